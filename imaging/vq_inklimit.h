#pragma once
// Total ink limit: the sum of a pixel's colour planes stays within a percentage of one
// full plane; black is protected by its factor.
#include <cstdint>
#include "imaging/imaging_codes.h"

struct VQINKLimitParam;

VQINKLimitParam* OpenVQINKLimitParam(int planes, int limitPercent, int* err, bool sixteenBit,
                                     float blackFactor);
int CloseVQINKLimitParam(VQINKLimitParam* handle);
// Columns 0 .. count - 1 of planes 0 (black) .. planes - 1.
int VQINKLimit16(VQINKLimitParam* handle, std::uint16_t** planes, int count);
