#pragma once
// The grey of an RGB pixel as white-only jobs and side-file masks take it.
#include <cstdint>

namespace pym {

inline std::uint8_t grey_value(const std::uint8_t* rgb) {
  return static_cast<std::uint8_t>((3 * rgb[0] + 6 * rgb[1] + rgb[2]) / 10);
}

}  // namespace pym
