#pragma once
// The imaging pipeline: one page of 600-dpi RGB(A) bands into a complete job file.
// Open with the print and output records, feed bands in page order, end the page,
// close. Each band passes the stages in this order:
//   colour     RGB to ink planes through the colour tables (vq_color_match.h), with
//              the white planes generated beside them
//   choke      the white underbase pulled in from the colour's edges (white_choke.h)
//   halftone   16-bit ink planes into dots, one method of a table (binarization.h)
//   line out   each layer's planes as line and raster commands (line_output.h)
// band_driver.h runs the first three over a band, band_stream.h the halftoning and
// line output on workers; img_process_band.cpp holds the order itself. A failed band call marks the pipeline failed: the page is not ended and no
// end of job is written, so the job file stays visibly incomplete.
#include <stddef.h>
#include <stdint.h>

#include "imaging/imaging_codes.h"
#include "jobfile/options/print_info.h"
#include "jobfile/writer/send_data_proc.h"
#include "platform/pym_export.h"

#define VQIMG_INFO_VERSION 3
// The band record that callers hand with each band: laid out like a bitmap information
// header; only the width and the line count are read. The one definition for the
// writers (print handles, tests, benchmarks) and the readers (pipeline, side files).
#define VQIMG_BAND_HEADER_SIZE 40
typedef struct VQIMG_BAND_HEADER {
  int32_t size;  // VQIMG_BAND_HEADER_SIZE
  int32_t width;
  int32_t lines;
  int32_t unused[7];
} VQIMG_BAND_HEADER;
static_assert(sizeof(VQIMG_BAND_HEADER) == VQIMG_BAND_HEADER_SIZE, "band record size");
static_assert(offsetof(VQIMG_BAND_HEADER, width) == 4, "band width");
static_assert(offsetof(VQIMG_BAND_HEADER, lines) == 8, "band lines");

PYM_API int GetInfoVersion(void);
// The handle, or the value -1 with *error set.
PYM_API void* OpenVQImgProcessParam(int width, void* sinkUser, SENDDATA_PROC send, int* error,
                                    PRINT_INFO print, OUTPUT_INFO output);
// rgb: 3 bytes a pixel, NULL for empty lines; never written to.
PYM_API int VQImgProcess(void* handle, const uint8_t* rgb, const void* bandHeader, int firstLine,
                         int8_t whiteChannels, int8_t colourFlag);
// rgba: 4 bytes a pixel, the alpha byte the mask; NULL for transparent lines.
PYM_API int VQImgProcess_RGBA(void* handle, const uint8_t* rgba, const void* bandHeader,
                              int firstLine, int8_t whiteChannels, int8_t colourFlag);
// special: 2 bytes a pixel (S1, S2) or NULL.
PYM_API int VQImgProcess_RGBA_SP(void* handle, const uint8_t* rgba, const uint8_t* special,
                                 const void* bandHeader, int firstLine, int8_t whiteChannels,
                                 int8_t colourFlag);
PYM_API int VQEndPage(void* handle, int8_t whiteChannels);
PYM_API int CloseVQImgProcessParam(void* handle);
