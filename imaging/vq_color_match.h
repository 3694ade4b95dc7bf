#pragma once
// The colour-match object: calibration, white generation and white amount, the mask
// line and the total ink limit of every converted band line. The colour-conversion
// workers call it at once, each with its own slot and its own lines.
#include <cstdint>
#include <string>
#include <vector>

#include "imaging/imaging_codes.h"
#include "imaging/line_ordering_data.h"
#include "imaging/vq_calibration.h"
#include "imaging/vq_inklimit.h"
#include "imaging/vq_trans_color.h"
#include "imaging/vq_white_amount.h"
#include "jobfile/options/print_info.h"

struct VQColorMatchParam {
  VQCalibration12Param* calibration = nullptr;
  VQINKLimitParam* inkLimit = nullptr;
  TRANS_COLOR_PARAM* trans = nullptr;  // white jobs only
  VQW400Param* whiteAmount = nullptr;  // white jobs whose mode has a white-amount switch
  double whiteScale = 1.0;
  std::vector<std::uint16_t> whiteShape;  // white value to its scaled, bounded value
  bool cmykInputCalibrated = false;
  bool white = false;
  int whiteFloor = 0;    // 16-bit scale
  int whiteCeiling = 0;  // 16-bit scale
  bool transOn = false;
  int whiteKind = 0;  // WHITE_IN_TYPE
  bool scaled095 = false;
};

VQColorMatchParam* OpenVQColorMatchParam(OUTPUT_INFO output, int colourPlanes, int width,
                                         bool copyRgb, int* err, int start);
// The ink-limit close code if negative, else the calibration's, else 0.
int CloseVQColorMatchParam(VQColorMatchParam* handle);
// One slot for each of `workers` workers; call it while none converts.
int VQSetColorMatchSlots(VQColorMatchParam* handle, int workers);
// Registers a worker's unconverted RGB line; call it before VQ_RGB8toCMYK16 of that line.
int VQSetRGBData_ForTransColor(VQColorMatchParam* handle, const std::uint8_t* rgb, int slot);
// Jobs with white.
int VQColorMatch_OnlyTR_Cal_InKLimit(VQColorMatchParam* handle, const std::uint8_t* rgb,
                                     const std::uint8_t* maskLine, int count,
                                     LINE_ORDERING_DATA* line, int start, int y,
                                     bool skipInkLimit, int slot);
// Jobs without white.
int VQColorMatch_Only_Cal_InKLimit(VQColorMatchParam* handle, const std::uint8_t* rgb,
                                   const std::uint8_t* maskLine, int count,
                                   LINE_ORDERING_DATA* line, int start, int y,
                                   bool skipInkLimit);
// A line of 8-bit CMYK (C, M, Y, K a pixel); null input marks the line null.
int VQColorMatch_CMYKInput(VQColorMatchParam* handle, const std::uint8_t* cmyk, int count,
                           LINE_ORDERING_DATA* line, int start);
