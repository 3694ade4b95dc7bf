#include <array>
#include <charconv>
#include <string_view>

#include "api/printer_record.h"
#include "platform/device_uri.h"

namespace pym::api {
namespace {

struct ModelRow {
  std::string_view makeAndModel;
  std::uint32_t bit;
};

// Compared whole and exactly: case and spacing included.
constexpr std::array<ModelRow, 6> kModels{{
    {"Tessary ZR-3", PYM_PRINTER_MODEL_ZR3},
    {"Tessary PYM-4", PYM_PRINTER_MODEL_PYM4},
    {"Tessary PYM pro", PYM_PRINTER_MODEL_PYMPRO},
    {"Tessary PYM-6", PYM_PRINTER_MODEL_PYM6},
    {"Tessary PYM-6 Extra Colors ORGR", PYM_PRINTER_MODEL_PYM6SP},
    {"Tessary PYM-6 Ink Server", PYM_PRINTER_MODEL_INK_SERVER},
}};

constexpr std::string_view kFileOutputSuffix = "_FileOutput";
// The print system's flag of a queue shared by another computer.
constexpr unsigned kCupsRemoteFlag = 0x0002;

std::uint32_t model_bit(const platform::PrintQueue& queue) {
  const auto makeAndModel = queue.option("printer-make-and-model");
  if (!makeAndModel) return 0;
  for (const ModelRow& row : kModels)
    if (*makeAndModel == row.makeAndModel) return row.bit;
  return 0;
}

}  // namespace

std::string queue_address(const platform::PrintQueue& queue) {
  const auto uri = queue.option("device-uri");
  if (!uri) return {};
  const platform::DeviceUri parts = platform::split_device_uri(*uri);
  // The host alone: the printer is reached on its own ports, not the queue's.
  if (!platform::is_network_scheme(parts.scheme)) return {};
  return platform::authority_host(parts.netloc);
}

PYM_PRINTER_TYPE queue_type(const platform::PrintQueue& queue, std::string_view address) {
  std::uint32_t connection = PYM_PRINTER_USB;
  if (queue.name.ends_with(kFileOutputSuffix))
    connection = PYM_PRINTER_FILE_OUTPUT;
  else if (!address.empty())
    connection = PYM_PRINTER_NETWORK;
  return model_bit(queue) | connection;
}

bool queue_is_remote(const platform::PrintQueue& queue) {
  const auto type = queue.option("printer-type");
  if (!type) return false;
  unsigned flags = 0;
  const auto [end, error] = std::from_chars(type->data(), type->data() + type->size(), flags);
  return error == std::errc() && (flags & kCupsRemoteFlag) != 0;
}

std::uint32_t highest_model_bit(PYM_PRINTER_TYPE type) {
  for (std::uint32_t bit = PYM_PRINTER_MODEL_PYM6SP; bit != 0; bit >>= 1)
    if (type & bit) return bit;
  return 0;
}

}  // namespace pym::api

extern "C" const char* PrinterGetAddress(const PYM_PRINTER* printer) {
  return printer ? printer->address.c_str() : "";
}

extern "C" PYM_PRINTER_TYPE GetPrinterType(const PYM_PRINTER* printer) {
  return printer ? pym::api::queue_type(printer->queue, printer->address) : 0;
}
