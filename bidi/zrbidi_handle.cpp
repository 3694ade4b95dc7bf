// Open, close, identity and the release functions of the C interface.
#include <memory>
#include <string>

#include "bidi/c_boundary.h"
#include "bidi/eeprom_block_owner.h"

using namespace ZrBidi;
using namespace ZrBidi::cabi;

namespace {

using PrinterFactory = std::unique_ptr<Printer> (*)(const std::string&);

// Opening looks nothing up: a missing queue shows itself at the first operation.
zrbidi_printer_tag* OpenHandle(const char* name, zrbidi_error_tag* err, PrinterFactory makePrinter) {
  if (name == nullptr) {
    SetError(err, static_cast<std::int32_t>(ErrorCode::InvalidArgument), "printer_name");
    return nullptr;
  }
  return Guarded(err, static_cast<zrbidi_printer_tag*>(nullptr), [&] {
    zrbidi_printer_tag* handle = std::make_unique<zrbidi_printer_tag>(makePrinter(std::string(name))).release();
    MarkOpened(handle);
    return handle;
  });
}

constexpr int kUsbResult = 1;
constexpr int kNetworkResult = 2;

}  // namespace

PYM_API zrbidi_printer_tag* zrbidi_open_printer(const char* printer_name, zrbidi_error_tag* err) {
  return OpenHandle(printer_name, err, &SystemPrinter::FromName);
}

PYM_API zrbidi_printer_tag* zrbidi_open_network_printer(const char* address, zrbidi_error_tag* err) {
  return OpenHandle(address, err, &SystemPrinter::FromNetworkAddress);
}

// A handle closed before, or not made by zrbidi_open_*, is left alone.
PYM_API void zrbidi_close_printer(zrbidi_printer_tag* printer) {
  if (TakeOpened(printer)) std::unique_ptr<zrbidi_printer_tag> owned(printer);
}

PYM_API char* zrbidi_get_ieee1284_device_id(zrbidi_printer_tag* printer, zrbidi_error_tag* err) {
  return WithPrinter(printer, err, static_cast<char*>(nullptr), [](zrbidi_printer_tag& handle) {
    const std::string id = handle.printer().CreateConnector()->GetIEEE1284DeviceID();
    return CopyText(id);
  });
}

PYM_API int zrbidi_get_connection_interface(zrbidi_printer_tag* printer, zrbidi_error_tag* err) {
  return WithPrinter(printer, err, 0, [](zrbidi_printer_tag& handle) {
    const int kind = handle.printer().CreateConnector()->Interface();
    if (kind == communications::kUsbInterface) return kUsbResult;
    if (kind == communications::kNetworkInterface) return kNetworkResult;
    throw Error::UnsupportedPrinter("Unknown interface");
  });
}

PYM_API bool zrbidi_is_maintenance_mode_acceptable(zrbidi_printer_tag* printer, zrbidi_error_tag* err) {
  return WithPrinter(printer, err, false, [](zrbidi_printer_tag& handle) {
    handle.bidi().ExecuteMaintenanceMode();
    return true;
  });
}

PYM_API char* zrbidi_get_device_info(zrbidi_printer_tag* printer, zrbidi_error_tag* err) {
  return WithPrinter(printer, err, static_cast<char*>(nullptr),
                     [](zrbidi_printer_tag& handle) { return CopyText(handle.bidi().GetDeviceInfo()); });
}

PYM_API void zrbidi_free_string(char* text) { std::unique_ptr<char[]> owned(text); }

PYM_API void zrbidi_free_bytes(uint8_t* bytes) { std::unique_ptr<uint8_t[]> owned(bytes); }

PYM_API void zrbidi_free_eeprom_block_info(zrbidi_eeprom_block_info_tag* items) {
  std::unique_ptr<zrbidi_eeprom_block_info_tag[]> owned(items);
}

PYM_API void zrbidi_free_eeprom_block_data(zrbidi_eeprom_block_data_tag* block) { ReleaseLoadedBlock(block); }
