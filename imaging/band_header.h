#pragma once
// Writing and reading the band record of imaging/img_process.h.
#include <cstddef>
#include <cstdint>
#include <cstring>

#include "imaging/img_process.h"

namespace pym {

inline VQIMG_BAND_HEADER band_header(int width, int lines) {
  return VQIMG_BAND_HEADER{VQIMG_BAND_HEADER_SIZE, width, lines, {}};
}

struct BandSize {
  int width = 0;
  int lines = 0;
};

// The record comes from a caller as an untyped, possibly unaligned pointer; only the two
// fields read are touched.
inline BandSize read_band_header(const void* header) {
  const auto* p = static_cast<const unsigned char*>(header);
  std::int32_t width, lines;
  std::memcpy(&width, p + offsetof(VQIMG_BAND_HEADER, width), sizeof width);
  std::memcpy(&lines, p + offsetof(VQIMG_BAND_HEADER, lines), sizeof lines);
  return {width, lines};
}

}  // namespace pym
