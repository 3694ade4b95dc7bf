#include "api/printer_proc.h"

bool printerProc(uint32_t /*type*/, const char* name, void* context) {
  auto callback = reinterpret_cast<PYM_PRINTER_NAME_PROC>(context);
  return callback ? callback(name) : false;
}
