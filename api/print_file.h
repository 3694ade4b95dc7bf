#pragma once
// Convenience functions of the print interface: an image file placed on the platen, a
// finished job file sent to a queue, estimates of an option record, this driver's
// printers, and two fixed answers. Each also under its PYM6SP name.
#include <stdint.h>
#ifndef __cplusplus
#include <assert.h>
#include <stdbool.h>
#endif

#include "api/printer_proc.h"
#include "jobfile/options/pym6sp_option.h"
#include "platform/pym_export.h"

// A corner of the image on the platen in 600-dpi pixels from its top-left corner, passed
// by value as one 64-bit value (x low).
typedef struct ZRPOINT {
  int32_t x;
  int32_t y;
} ZRPOINT;

static_assert(sizeof(ZRPOINT) == 8, "image corner record");

enum {
  PRINTFILE_BAND_LINES = 600,  // every band of an image print has this many lines
  PRINTFILE_MODEL = 16         // settings selector of this printer model
};

// The printer types ZREnumPrinters lists: network, USB and file-output queues of the
// two-special-ink model.
#define PRINTFILE_ENUM_MASK 0xE0000010u

// keepWhite: pure white pixels of the image print white ink (254, 254, 254).
PYM_API int ZRPrintFile(const char* printerName, ZRPOINT topLeft, ZRPOINT bottomRight,
                        const char* imagePath, bool keepWhite, PYM6SP_OPTION option);
PYM_API int ZRPrintData(const char* printerName, const char* jobPath, const char* title);
PYM_API int ZRPrintData_AJD(const char* printerName, const char* jobPath, int value);
// Leaves both outputs alone when the option fails its check.
PYM_API int ZRCalcOption(int* printTime, int* whiteness, PYM6SP_OPTION option);
PYM_API int ZREnumPrinters(PYM_PRINTER_NAME_PROC callback);
PYM_API int ZRCheckStatus(void);
PYM_API int ZRGetCustom(void);

PYM_API int PYM6SPPrintFile(const char* printerName, ZRPOINT topLeft, ZRPOINT bottomRight,
                            const char* imagePath, bool keepWhite, PYM6SP_OPTION option);
PYM_API int PYM6SPPrintData(const char* printerName, const char* jobPath, const char* title);
PYM_API int PYM6SPPrintData_AJD(const char* printerName, const char* jobPath, int value);
PYM_API int PYM6SPCalcOption(int* printTime, int* whiteness, PYM6SP_OPTION option);
PYM_API int PYM6SPEnumPrinters(PYM_PRINTER_NAME_PROC callback);
PYM_API int PYM6SPCheckStatus(void);
PYM_API int PYM6SPGetCustom(void);

#ifdef __cplusplus
#include <functional>
#include "api/api_codes.h"

namespace pym::api {

struct PlatenInches {
  int width;
  int height;
};

// Platen size of the option's page-size index; none for an index outside the table.
bool platen_inches(int pageSize, PlatenInches* size);

// Calls `band(line)` for the start line of each 600-line band that covers page lines
// max(top, 0) up to min(bottom, platen height); stops at the first negative result.
int for_each_band_start(int top, int bottom, int platenHeight,
                        const std::function<int(int line)>& band);

}  // namespace pym::api
#endif
