#pragma once
// The printer log for outside applications: the raw download and its CSV files.
#include "api/api_codes.h"
#include "platform/pym_export.h"

// `from` and `to` are printer times (seconds since 2000-01-01 UTC); `to` 0 means no end.
PYM_API int ZRGetLog(const char* printerName, const char* path);
PYM_API int ZRPickLog(const char* rawPath, const char* printPath, const char* operationPath,
                      const char* maintenancePath, long from, long to);
PYM_API int PYM6SPGetLog(const char* printerName, const char* path);
PYM_API int PYM6SPPickLog(const char* rawPath, const char* printPath, const char* operationPath,
                          const char* maintenancePath, long from, long to);
