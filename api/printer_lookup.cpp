#include <cstring>
#include <memory>
#include <new>
#include <optional>

#include "api/printer_record.h"

namespace {

std::optional<PYM_PRINTER> find_printer(const char* name) {
  if (!name) return std::nullopt;
  auto queue = pym::platform::find_print_queue(name);
  if (!queue) return std::nullopt;
  std::string address = pym::api::queue_address(*queue);
  return PYM_PRINTER{std::move(*queue), std::move(address)};
}

// Copies `text` with its terminator when it fits into `capacity` bytes.
bool copy_bounded(char* destination, std::string_view text, std::size_t capacity) {
  if (text.size() >= capacity) return false;
  std::memcpy(destination, text.data(), text.size());
  destination[text.size()] = '\0';
  return true;
}

}  // namespace

extern "C" PYM_PRINTER* PrinterGetPMPrinter(const char* name) {
  auto printer = find_printer(name);
  if (!printer) return nullptr;
  return new (std::nothrow) PYM_PRINTER(std::move(*printer));
}

extern "C" void PrinterRelease(PYM_PRINTER* printer) {
  std::unique_ptr<PYM_PRINTER> owner(printer);
}

extern "C" PYM_PRINTER_TYPE PYM_GetPrinterType(const char* name) {
  const auto printer = find_printer(name);
  return printer ? GetPrinterType(&*printer) : 0;
}

extern "C" void PYM_SUB_GetPID(char* identifier, const char* name) {
  if (!identifier) return;
  if (const auto printer = find_printer(name))
    copy_bounded(identifier, printer->queue.name, PYM_PRINTER_ID_SIZE);
}

extern "C" bool PYM_GetPrinterAddress(char* address, const char* name) {
  const auto printer = find_printer(name);
  if (!printer || printer->address.empty()) return false;
  return !address || copy_bounded(address, printer->address, PYM_PRINTER_ADDRESS_SIZE);
}
