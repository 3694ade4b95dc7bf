#pragma once
// Random-threshold dither of binarisation type 0: each plane has its own xoshiro128++
// generator, so planes halftoned on different threads never share one.
#include <array>
#include <cstdint>

#include "imaging/halftone_limits.h"
#include "imaging/xoshiro128.h"

struct VQDitherParam {
  bool isDouble = false;  // two dots a pixel
  std::array<pym::Xoshiro128pp, pym::kMaxHalftonePlanes> generators;
};

enum : int { kDitherCloseInvalid = -160, kDitherInvalid = -161 };

VQDitherParam* OpenVQDitherParam(bool isDouble);
int CloseVQDitherParam(VQDitherParam* dither);
// The generators run on across pages: a reset leaves them alone.
void ResetVQDither(VQDitherParam* dither);
// outWidth is not used.
int VQDither(VQDitherParam* dither, std::uint16_t** in, std::uint8_t** out, int width, int outWidth,
             int firstPlane, int lastPlane);
