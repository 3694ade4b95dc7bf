#pragma once
// The library's view of the print queues: printer type, network address, online state,
// look-up by name and enumeration. A queue's name is its CUPS queue name, which is also
// its identifier.
#include <stddef.h>
#include <stdint.h>
#ifndef __cplusplus
#include <stdbool.h>
#endif

#include "platform/pym_export.h"

// One model bit (low 24 bits) and one connection bit (high 8 bits); 0 means no queue.
typedef uint32_t PYM_PRINTER_TYPE;

#define PYM_PRINTER_MODEL_ZR3 0x01u
#define PYM_PRINTER_MODEL_PYM4 0x02u
#define PYM_PRINTER_MODEL_PYMPRO 0x04u
#define PYM_PRINTER_MODEL_PYM6 0x08u
#define PYM_PRINTER_MODEL_PYM6SP 0x10u  // the two-special-ink model of this package
#define PYM_PRINTER_MODEL_INK_SERVER 0x20u
#define PYM_PRINTER_MODEL_MASK 0x00FFFFFFu
#define PYM_PRINTER_NETWORK 0x20000000u
#define PYM_PRINTER_USB 0x40000000u
#define PYM_PRINTER_FILE_OUTPUT 0x80000000u
#define PYM_PRINTER_CONNECTION_MASK 0xFF000000u

// Buffer sizes the C callers provide: an identifier (PYM_SUB_GetPID) and an address
// (PYM_GetPrinterAddress), terminator included.
#define PYM_PRINTER_ID_SIZE 1024
#define PYM_PRINTER_ADDRESS_SIZE 260

// Results of PYM_EnumPrinter besides 0.
#define PYM_ENUM_STOPPED (-4)
#define PYM_ENUM_EXCEPTION (-3)

// A print queue as the platform lists it, in place of the platform's printer object.
typedef struct PYM_PRINTER PYM_PRINTER;

// Gets the full type, the queue's name (valid during the call only) and `user`;
// returns true to go on.
typedef bool (*PYM_ENUM_PRINTER_PROC)(PYM_PRINTER_TYPE type, const char* name, void* user);

// The network address of the queue's device URI ("" for usb and for none); the text
// lives as long as the printer.
PYM_API const char* PrinterGetAddress(const PYM_PRINTER* printer);
// Echo test of a host name or address, 1 second at most.
PYM_API bool PrinterIsOnlineLAN(const char* address);
// The local print system's state of the queue: not "paused" nor "offline-report".
PYM_API bool PrinterIsOnlineUSB(const char* identifier);
PYM_API bool PrinterIsOnline(const PYM_PRINTER* printer);
PYM_API PYM_PRINTER_TYPE GetPrinterType(const PYM_PRINTER* printer);
// The first queue of that name, or NULL; release it with PrinterRelease.
PYM_API PYM_PRINTER* PrinterGetPMPrinter(const char* name);
PYM_API void PrinterRelease(PYM_PRINTER* printer);

PYM_API PYM_PRINTER_TYPE PYM_GetPrinterType(const char* name);
// Copies the queue's identifier into `identifier` (PYM_PRINTER_ID_SIZE bytes); leaves it
// untouched when there is no such queue or the identifier does not fit.
PYM_API void PYM_SUB_GetPID(char* identifier, const char* name);
// False for no such queue or no address; else true, and the address is copied when
// `address` (PYM_PRINTER_ADDRESS_SIZE bytes) is not NULL; an address that does not fit
// gives false and nothing written.
PYM_API bool PYM_GetPrinterAddress(char* address, const char* name);
PYM_API bool PYM_IsOnlineAddress(const char* address);
// 0 at the end of the list, -4 when the callback stopped, -3 when it threw.
PYM_API int PYM_EnumPrinter(uint32_t mask, PYM_ENUM_PRINTER_PROC callback, void* user);
