#pragma once
// Status, number and control functions for outside applications.
#include <stddef.h>
#include <stdint.h>

#include "api/api_codes.h"
#include "platform/pym_export.h"

// ZRControlPrinter's selector for the printer actions: "pym6", first character highest.
#define ZR_SELECTOR_PYM6 0x70796D36u

enum {
  ZR_OPERATION_START_PRINT = 10,
  ZR_OPERATION_PLATEN_HEIGHT = 101,
  ZR_OPERATION_PLATEN_DRIVE = 102,
  ZR_OPERATION_PUSH_BUTTON = 103,
};

PYM_API int ZRGetStatus(const char* printerName, const char* statusPath, const char* optionPath,
                        const char* maintPath);
PYM_API int ZRGetNumber(const char* printerName, const char* digitsPath, const char* serialPath,
                        const char* macPath);
PYM_API int ZRControlPrinter(const char* printer, int operation, int value, uint32_t selector);
PYM_API int ZROperatePrinter(const char* printer, int operation, int value);
PYM_API int ZRConfigurePrinter(const char* printer, int index);
// 0, or -2701 / -2702: the first `length` bytes of the print port's realtime status.
PYM_API int ZRGetStatusUSB(const char* printerName, uint8_t* block, size_t length);
// 0, or -1 no connection, -2 the request not sent, -3 no valid reply.
PYM_API int ZRGetStatusLAN(const char* address, uint8_t* block, size_t length);

PYM_API int PYM6SPGetStatus(const char* printerName, const char* statusPath, const char* optionPath,
                            const char* maintPath);
PYM_API int PYM6SPGetNumber(const char* printerName, const char* digitsPath, const char* serialPath,
                            const char* macPath);
PYM_API int PYM6SPControlPrinter(const char* printer, int operation, int value, uint32_t selector);

#ifdef __cplusplus
namespace pym::api {
// The status functions' bodies that also tell how many status bytes the printer sent.
int get_status_usb(const char* printerName, uint8_t* block, size_t length, size_t* held);
int get_status_lan(const char* address, uint8_t* block, size_t length, size_t* held);
}  // namespace pym::api
#endif
