#pragma once
// The loop shared by the line kernels: runs of equal pixels reuse the previous result,
// and the white rule gives (254, 254, 254) no colour and full white.
#include <cstdint>

#include "imaging/colour_file_format.h"
#include "imaging/lut_interpolation.h"

namespace pym {

template <int Channels, bool WhiteRule, class Pixel>
inline void convert_pixels(const LineJob& job, const Pixel& pixel) {
  std::uint16_t* out[Channels];
  for (int c = 0; c < Channels; ++c) out[c] = job.planes[c] + job.start;
  alignas(16) std::uint16_t value[8] = {};
  const std::uint8_t* rgb = job.rgb;
  const std::uint8_t* previous = nullptr;
  for (int i = 0; i < job.count; ++i, rgb += 3) {
    if (!previous || previous[0] != rgb[0] || previous[1] != rgb[1] || previous[2] != rgb[2]) {
      if (WhiteRule && rgb[0] == 254 && rgb[1] == 254 && rgb[2] == 254) {
        for (int c = 0; c < Channels - 1; ++c) value[c] = 0;
        value[Channels - 1] = colour_file::kLutMaxValue;
      } else {
        pixel(rgb, value);
      }
      previous = rgb;
    }
    for (int c = 0; c < Channels; ++c) out[c][i] = value[c];
  }
}

}  // namespace pym
