#pragma once
// The page preview: a coarse grid of colour sums sampled from the page's RGB lines,
// scaled, knocked out and rendered on an ink-set background, then encoded as an 8-bit
// RGB PNG for the job file's preview command.
#include <stdint.h>

#include "jobfile/jobfile_codes.h"
#include "jobfile/options/print_info.h"
#include "platform/pym_export.h"

// lineWidth: pixels of the band lines that will be fed. Never fails.
PYM_API void* OpenVQMakePreViewParam(PRINT_INFO print, OUTPUT_INFO output, int lineWidth);
PYM_API int CloseVQMakePreViewParam(void* preview);
// One band of `lines` lines from `firstLine` on: RGB 3 bytes a pixel, alpha (or NULL)
// one byte, special inks (or NULL) two bytes (S1, S2) a pixel.
PYM_API int VQMakePreview(void* preview, const uint8_t* rgb, const uint8_t* alpha,
                          const uint8_t* special, int firstLine, int lines);
PYM_API int VQMakePreviewX(void* preview, const uint8_t* rgb, const uint8_t* alpha,
                           const uint8_t* special, int8_t* unused, int line);
// The rendered preview, R, G, B a pixel, row by row; the caller frees it with free().
PYM_API int VQGetPreviewRAW(void* preview, int* size, uint8_t** rgb);
// The rendered preview as PNG; the caller frees it with free().
PYM_API int VQGetPreviewPNG(void* preview, int* size, uint8_t** png);
// Scales a grid of 4-channel ints (R, G, B, A) to a 4-byte-per-pixel picture.
PYM_API void Bilinear(const int* grid, int gridWidth, int gridHeight, uint8_t* out, int outWidth,
                      int outHeight);
