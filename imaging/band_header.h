#pragma once
// The band record callers hand to the pipeline: laid out like a bitmap information
// header; only the width (offset 4) and the line count (offset 8) are read.
#include <cstdint>
#include <cstring>

namespace pym {

inline constexpr std::size_t kBandHeaderWidth = 4;
inline constexpr std::size_t kBandHeaderLines = 8;

struct BandSize {
  int width = 0;
  int lines = 0;
};

inline BandSize read_band_header(const void* header) {
  BandSize size;
  const auto* p = static_cast<const unsigned char*>(header);
  std::int32_t v;
  std::memcpy(&v, p + kBandHeaderWidth, sizeof v);
  size.width = v;
  std::memcpy(&v, p + kBandHeaderLines, sizeof v);
  size.lines = v;
  return size;
}

}  // namespace pym
