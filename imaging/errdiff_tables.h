#pragma once
// Constant tables of both error-diffusion families; in units of 1/255 of full ink,
// used shifted left by 16 onto the error scale (0xFF0000 = full ink).
#include <array>
#include <cstdint>

namespace pym {

inline constexpr int kSeedCount = 256;
inline constexpr int kThresholdCount = 4096;

// Error seeds of empty pixels and of freshly started rows.
extern const std::array<std::int16_t, kSeedCount> INITERR;
// Thresholds, walked one entry a pixel from a random start on every line.
extern const std::array<std::uint8_t, kThresholdCount> THREOK;

}  // namespace pym
