#pragma once
// The printer log for outside applications: the raw download and its CSV files.
#include "platform/pym_export.h"

enum {
  ZR_LOG_NO_PRINTER = -2501,
  ZR_LOG_FILE_FAILED = -2502,
  ZR_LOG_TRANSFER_FAILED = -2503,
  ZR_PICK_NO_LOG = -2601,
  ZR_PICK_NO_RECORD = -2602,
  ZR_PICK_PRINT_FAILED = -2603,
  ZR_PICK_OPERATION_FAILED = -2604,
  ZR_PICK_MAINTENANCE_FAILED = -2605,
};

// `from` and `to` are printer times (seconds since 2000-01-01 UTC); `to` 0 means no end.
PYM_API int ZRGetLog(const char* printerName, const char* path);
PYM_API int ZRPickLog(const char* rawPath, const char* printPath, const char* operationPath,
                      const char* maintenancePath, long from, long to);
PYM_API int PYM6SPGetLog(const char* printerName, const char* path);
PYM_API int PYM6SPPickLog(const char* rawPath, const char* printPath, const char* operationPath,
                          const char* maintenancePath, long from, long to);
