#pragma once
// Adapter of the printer enumeration for callers that want queue names only.
#include <stdint.h>
#ifndef __cplusplus
#include <stdbool.h>
#endif

#include "platform/pym_export.h"

typedef bool (*PYM_PRINTER_NAME_PROC)(const char* printerName);

// `context` is the caller's PYM_PRINTER_NAME_PROC; it gets `name` and its answer is
// returned (false stops the enumeration). The printer type is not passed on.
PYM_API bool printerProc(uint32_t type, const char* name, void* context);
