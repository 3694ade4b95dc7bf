#include "api/printer_record.h"

extern "C" int PYM_EnumPrinter(uint32_t mask, PYM_ENUM_PRINTER_PROC callback, void* user) {
  using namespace pym::api;
  if (!callback) return 0;
  for (const pym::platform::PrintQueue& queue : pym::platform::list_print_queues()) {
    const std::string address = queue_address(queue);
    const PYM_PRINTER_TYPE type = queue_type(queue, address);
    const std::uint32_t matched = type & mask;
    if ((matched & PYM_PRINTER_MODEL_MASK) == 0 || (matched & PYM_PRINTER_CONNECTION_MASK) == 0)
      continue;
    if (queue_is_remote(queue)) continue;
    if (!(matched & PYM_PRINTER_FILE_OUTPUT) && !queue_is_online(queue, address)) continue;
    try {
      if (!callback(type, queue.name.c_str(), user)) return PYM_ENUM_STOPPED;
    } catch (...) {
      return PYM_ENUM_EXCEPTION;
    }
  }
  return 0;
}
