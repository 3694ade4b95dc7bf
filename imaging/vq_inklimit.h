#pragma once
// Total ink limit: the sum of a pixel's colour planes stays within a percentage of one
// full plane; black is protected by its factor.
#include <cstdint>

struct VQINKLimitParam;

enum : int {
  kInkLimitCloseBad = -120,
  kInkLimitApplyBad = -123,
  kInkLimitArgumentBad = -124,
};

VQINKLimitParam* OpenVQINKLimitParam(int planes, int limitPercent, int* err, bool sixteenBit,
                                     float blackFactor);
int CloseVQINKLimitParam(VQINKLimitParam* handle);
// Columns 0 .. count - 1 of planes 0 (black) .. planes - 1.
int VQINKLimit16(VQINKLimitParam* handle, std::uint16_t** planes, int count);
