#pragma once
// The conversion object of colour matching: one line of 8-bit RGB into the 12-bit
// planes of a band line through the job's colour table (adjustments baked in), then
// on through the colour-match object to calibrated 16-bit ink with white.
#include <cstdint>

#include "imaging/imaging_codes.h"
#include "imaging/line_ordering_data.h"
#include "imaging/vq_lut.h"
#include "jobfile/options/print_info.h"

struct VQ_RGB8toCMYK16Param {
  VQLutParam* table = nullptr;
  bool white = false;
  bool blackOnly = false;
};

// Both records by value; planeCount = channels of the colour table. -1 on failure.
VQ_RGB8toCMYK16Param* OpenVQ_RGB8toCMYK16Param(OUTPUT_INFO output, PRINT_INFO print,
                                               int planeCount, int* err);
int CloseVQ_RGB8toCMYK16Param(VQ_RGB8toCMYK16Param* handle);
// `count` pixels into columns start .. start + count - 1 of `line`. maskLine: one byte a
// pixel or null; specialLine: two bytes a pixel (S1, S2) or null; colourFlag: direct
// mode (no colour table, no ink limit); colourMatch: the VQColorMatchParam; slot 0..3.
int VQ_RGB8toCMYK16(VQ_RGB8toCMYK16Param* handle, const std::uint8_t* rgb,
                    const std::uint8_t* maskLine, const std::uint8_t* specialLine, int count,
                    LINE_ORDERING_DATA* line, int start, int y, bool colourFlag,
                    void* colourMatch, int slot);
