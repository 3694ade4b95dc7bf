#include "imaging/dither.h"

#include <memory>
#include <new>

#include "imaging/stage_handle.h"

namespace {

// Bits fill each byte from its most significant end; a partial last byte keeps its
// bits at the top.
class BitWriter {
 public:
  explicit BitWriter(std::uint8_t* out) : out_(out) {}
  void put(unsigned bit) {
    byte_ = (byte_ << 1) | bit;
    if (++count_ == 8) flush_full();
  }
  void finish() {
    if (count_ > 0) *out_ = static_cast<std::uint8_t>(byte_ << (8 - count_));
  }

 private:
  void flush_full() {
    *out_++ = static_cast<std::uint8_t>(byte_);
    byte_ = 0;
    count_ = 0;
  }
  std::uint8_t* out_;
  unsigned byte_ = 0;
  int count_ = 0;
};

template <bool kDouble>
void dither_plane(pym::Xoshiro128pp& generator, const std::uint16_t* in, std::uint8_t* out, int width) {
  BitWriter bits(out);
  for (int x = 0; x < width; ++x) {
    const std::uint32_t v = in[x];
    const std::uint32_t r = generator();
    bits.put((r & 0x3FFF) < v ? 1u : 0u);
    if constexpr (kDouble) bits.put((r >> 18) < v ? 1u : 0u);
  }
  bits.finish();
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
