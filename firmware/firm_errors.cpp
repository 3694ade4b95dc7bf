#include "firmware/firm_errors.h"

namespace pym::firmware {

static bool operation_code(int code) { return code == 1 || (code >= 14 && code <= 18) || code == 1009; }

const char* operation_error_key(int code) {
  if (code == 1009) return "IDS_ERR_USB_BUSY";
  return operation_code(code) ? "IDS_ERR_MAINTE" : nullptr;
}

const char* communication_error_key(int code) {
  if (code == 0 || operation_code(code)) return nullptr;
  switch (code) {
    case 6: return "IDS_ERR_DEVICE";
    case 7: return "IDS_ERR_EEPROM_WRITE";
    case 1001: case 1002: case 1003: case 1004: case 1007: case 1010:
      return "IDS_ERR_UNEXPECTED_ERROR";
    default: return "IDS_ERR_COMMU_1";
  }
}

const char* error_key(int code) {
  if (const char* key = operation_error_key(code)) return key;
  if (code == kNotFirmwareFile) return "IDS_ERR_NOTQWF";
  if (code == kUnsupportedPrinter) return "IDS_ERR_SUPPORT";
  return communication_error_key(code);
}

}  // namespace pym::firmware
