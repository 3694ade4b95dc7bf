#pragma once
// The print handle: one page of 8-bit RGB or RGBA bands into a job file, either imaged
// here (a job file or a caller's stream) or handed raw to a print queue's raster filter
// through a temporary image file in the cache folder.
#include <stdint.h>
#include <stdio.h>
#ifndef __cplusplus
#include <assert.h>
#include <stdbool.h>
#endif

#include "api/api_codes.h"
#include "jobfile/options/pym6sp_option.h"
#include "platform/pym_export.h"

// Callers see only a pointer.
typedef struct PRINTER_PARAM PRINTER_PARAM;

// A band's size, passed by value (one 64-bit value: width low, lines high).
typedef struct PYM_BAND_SIZE {
  int32_t width;  // pixels; must equal the platen width
  int32_t lines;
} PYM_BAND_SIZE;

static_assert(sizeof(PYM_BAND_SIZE) == 8, "band size record");

// Record header of the temporary image file, machine byte order. Each header is
// followed by width x lines x bytesPerPixel pixel bytes; a header of zeros and 16 more
// zero bytes end the file.
typedef struct SPOOL_BAND_HEADER {
  int32_t width;
  int32_t lines;          // after clipping to the platen
  int32_t bytesPerPixel;  // 3 RGB, 4 RGBA
  int32_t y;              // first page line, 0 or more
} SPOOL_BAND_HEADER;

static_assert(sizeof(SPOOL_BAND_HEADER) == 16, "temporary image file record header");

// Bytes that end a temporary image file.
#define SPOOL_END_RECORD_SIZE 32
// Its name: cache folder, the stamp in decimal, this extension ("%s%d.tmp").
#define SPOOL_FILE_EXTENSION ".tmp"
// A cache-folder job file: "%s%d.ovk6".
#define PRINT_JOB_FILE_EXTENSION ".ovk6"
// The file's mode while a record is being appended, and when it ends on a record.
// Only the owner may open it while it is written; the reader takes exactly the ready
// mode as complete.
#define SPOOL_MODE_WRITING 0200
#define SPOOL_MODE_READY 0444
// A finished job file at the caller's own output path.
#define PRINT_JOB_MODE_COMPLETE 0777
// A finished job file in the shared cache folder: read-only for all, so no other user
// can change a job before the viewer shows it or it is sent on (the folder still lets
// the viewer move or remove it). The viewer takes this and PRINT_JOB_MODE_COMPLETE.
#define CACHE_JOB_MODE_COMPLETE 0444

// Printer names containing this are file-output queues.
#define PRINT_FILE_OUTPUT_MARK "FileOutput"
// The job-file viewer, which must run for file output.
#define PRINT_FILE_VIEWER_NAME "PYM6SPFileViewer"

PYM_API int ZROpenPrinter(PRINTER_PARAM** handle, const char* printerName, PYM6SP_OPTION option);
// Direct mode on the caller's stream, which the caller keeps and closes.
PYM_API int ZROpenPrinterFile(PRINTER_PARAM** handle, FILE* stream, PYM6SP_OPTION option);
PYM_API int ZRProcessImage(PRINTER_PARAM* handle, PYM_BAND_SIZE size, const unsigned char* rgb,
                           int y);
// The band is prepared in place (white kept or laid over white).
PYM_API int ZRProcessImage_RGBA(PRINTER_PARAM* handle, PYM_BAND_SIZE size, unsigned char* rgba,
                                int y, bool keepWhite);
// special: 4 bytes a pixel, same size as rgba; R of 254 or more marks special ink.
PYM_API int ZRProcessImage_RGBA_SP(PRINTER_PARAM* handle, PYM_BAND_SIZE size, unsigned char* rgba,
                                   const unsigned char* special, int y, bool keepWhite);
PYM_API int ZRClosePrinter(PRINTER_PARAM* handle);
// Reduces the option's title to its last path component.
PYM_API void FixJobName(PYM6SP_OPTION* option);

PYM_API int PYM6SPOpenPrinter(PRINTER_PARAM** handle, const char* printerName,
                              PYM6SP_OPTION option);
PYM_API int PYM6SPOpenPrinterFile(PRINTER_PARAM** handle, FILE* stream, PYM6SP_OPTION option);
PYM_API int PYM6SPProcessImage(PRINTER_PARAM* handle, PYM_BAND_SIZE size,
                               const unsigned char* rgb, int y);
PYM_API int PYM6SPProcessImage_RGBA(PRINTER_PARAM* handle, PYM_BAND_SIZE size,
                                    unsigned char* rgba, int y, bool keepWhite);
PYM_API int PYM6SPProcessImage_RGBA_SP(PRINTER_PARAM* handle, PYM_BAND_SIZE size,
                                       unsigned char* rgba, const unsigned char* special, int y,
                                       bool keepWhite);
PYM_API int PYM6SPClosePrinter(PRINTER_PARAM* handle);

// Spooler submission: queues a print job for the temporary image file `stamp` on one
// serial worker and returns at once. PrintDummySub submits at once on the calling thread.
PYM_API void PrintDummy(const char* printerName, int stamp, PYM6SP_OPTION option);
PYM_API void PrintDummySub(const char* printerName, int stamp, PYM6SP_OPTION option);
