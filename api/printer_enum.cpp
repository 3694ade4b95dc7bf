#include "api/printer_record.h"

namespace {

// The queue passes the mask in both halves, is local and, unless it is a file-output
// queue, answers.
bool offered(const pym::platform::PrintQueue& queue, PYM_PRINTER_TYPE type,
             const std::string& address, std::uint32_t mask) {
  const std::uint32_t matched = type & mask;
  if ((matched & PYM_PRINTER_MODEL_MASK) == 0 || (matched & PYM_PRINTER_CONNECTION_MASK) == 0)
    return false;
  if (pym::api::queue_is_remote(queue)) return false;
  return (matched & PYM_PRINTER_FILE_OUTPUT) || pym::api::queue_is_online(queue, address);
}

}  // namespace

extern "C" int PYM_EnumPrinter(uint32_t mask, PYM_ENUM_PRINTER_PROC callback, void* user) {
  if (!callback) return 0;
  // Nothing may leave a C function; whatever throws ends the walk.
  try {
    for (const pym::platform::PrintQueue& queue : pym::platform::list_print_queues()) {
      const std::string address = pym::api::queue_address(queue);
      const PYM_PRINTER_TYPE type = pym::api::queue_type(queue, address);
      if (!offered(queue, type, address, mask)) continue;
      if (!callback(type, queue.name.c_str(), user)) return PYM_ENUM_STOPPED;
    }
  } catch (...) {
    return PYM_ENUM_EXCEPTION;
  }
  return 0;
}
