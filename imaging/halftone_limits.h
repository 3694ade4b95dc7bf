#pragma once
// Shared limits of the halftoning methods.
#include <cstdint>

namespace pym {

// K, Y, C, M, two special inks and white.
inline constexpr int kMaxHalftonePlanes = 7;
// Full ink on the 16-bit scale of the halftoning input.
inline constexpr std::uint16_t kFullInk = 0xFF00;

}  // namespace pym
