#pragma once
// Colour improvement: the tone curve of the contrast level (0..40), blended from the
// five curves of the improvement file, on the 10-bit scale (0..1020).
#include <cstdint>
#include "imaging/imaging_codes.h"

struct VQImproveColorParam;

VQImproveColorParam* OpenVQImproveColorParam(const char* path, int level, int* err);
int CloseVQImproveColorParam(VQImproveColorParam* handle);
const std::uint16_t* VQGetImproveColorTable(VQImproveColorParam* handle, int* err);
void MakeVividTable(const std::uint16_t* c0, const std::uint16_t* c10, const std::uint16_t* c20,
                    const std::uint16_t* c30, const std::uint16_t* c40, int level,
                    std::uint16_t* out);
// 3 x count bytes through the curve.
int VQImproveColor(VQImproveColorParam* handle, const std::uint8_t* rgb, std::uint16_t* out,
                   int count);
