#include "imaging/dither.h"

#include <memory>
#include <new>

#include "imaging/stage_handle.h"

namespace {

// Bits fill each byte from its most significant end; a partial last byte keeps its
// bits at the top. The generator works on a local copy: the output bytes could
// otherwise alias its state and force it through memory at every step.
template <bool kDouble>
void dither_plane(pym::Xoshiro128pp& shared, const std::uint16_t* in, std::uint8_t* out, int width) {
  pym::Xoshiro128pp generator = shared;
  constexpr int kPixelsPerByte = kDouble ? 4 : 8;
  const auto dots = [&generator](std::uint32_t v) {
    const std::uint32_t r = generator();
    const unsigned first = (r & 0x3FFF) < v ? 1u : 0u;
    if constexpr (kDouble) return first << 1 | ((r >> 18) < v ? 1u : 0u);
    return first;
  };
  int x = 0;
  for (; x + kPixelsPerByte <= width; x += kPixelsPerByte) {
    unsigned byte = 0;
    for (int k = 0; k < kPixelsPerByte; ++k) byte = byte << (kDouble ? 2 : 1) | dots(in[x + k]);
    *out++ = static_cast<std::uint8_t>(byte);
  }
  if (x < width) {
    unsigned byte = 0;
    int bits = 0;
    for (; x < width; ++x, bits += kDouble ? 2 : 1) byte = byte << (kDouble ? 2 : 1) | dots(in[x]);
    *out = static_cast<std::uint8_t>(byte << (8 - bits));
  }
  shared = generator;
}

}  // namespace

VQDitherParam* OpenVQDitherParam(bool isDouble) {
  try {
    auto dither = std::make_unique<VQDitherParam>();
    dither->isDouble = isDouble;
    return dither.release();
  } catch (const std::bad_alloc&) {
    return nullptr;
  }
}

int CloseVQDitherParam(VQDitherParam* dither) {
  if (!pym::is_usable_handle(dither)) return kDitherCloseInvalid;
  std::unique_ptr<VQDitherParam> owned(dither);
  return 0;
}

void ResetVQDither(VQDitherParam*) {}

int VQDither(VQDitherParam* dither, std::uint16_t** in, std::uint8_t** out, int width, int,
             int firstPlane, int lastPlane) {
  if (!pym::is_usable_handle(dither)) return kDitherInvalid;
  if (width <= 0) return 0;
  for (int p = firstPlane; p <= lastPlane; ++p) {
    if (dither->isDouble) {
      dither_plane<true>(dither->generators[p], in[p], out[p], width);
    } else {
      dither_plane<false>(dither->generators[p], in[p], out[p], width);
    }
  }
  return 0;
}
