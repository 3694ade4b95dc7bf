#pragma once
// Fast form of the tetrahedral interpolation for lattices whose values stay within
// 0..4080: the four corners of each weight entry with their weights, and the
// entry's division done as an exact multiply and shift.
#include <array>
#include <cstdint>

namespace pym {

struct TetraCorners {
  std::array<std::uint16_t, 4> offset;  // node offsets from the base node
  std::array<std::uint32_t, 4> weight;
  std::uint32_t reciprocal;  // ceil(2^47 / divisor)
};

// Index (blue fraction * 17 + green fraction) * 17 + red fraction.
const std::array<TetraCorners, 17 * 17 * 17>& tetra_corners();

inline constexpr int kReciprocalShift = 47;
// Exact floor(sum / divisor) for sums up to divisor * 4080 (the error of the reciprocal
// stays below 1 / divisor there).
inline std::uint32_t divide_by_reciprocal(std::uint32_t sum, std::uint32_t reciprocal) {
  return static_cast<std::uint32_t>((static_cast<std::uint64_t>(sum) * reciprocal) >>
                                    kReciprocalShift);
}

// Node and fraction (sixteenths) of an 8-bit coordinate: 255 is node 15 + 16/16.
struct AxisStep {
  int node;
  int fraction;
};
inline AxisStep axis_step(int v) { return {v >> 4, (v & 15) + (v == 255 ? 1 : 0)}; }

// All channels of one pixel of a lattice holding 0..4080 only.
void interpolate_clamped(const std::uint16_t* lattice, int channels, int r, int g, int b,
                         std::uint16_t* out);

}  // namespace pym
