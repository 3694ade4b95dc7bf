#pragma once
// Fast form of the tetrahedral interpolation for lattices whose values stay within
// 0..4080: the four corners of each weight entry with their weights, and the
// entry's division done as an exact multiply and shift.
#include <array>
#include <cstdint>

namespace pym {

struct TetraCorners {
  // Corner 0 is the base node and corner 3 the node (1,1,1); 1 and 2 lie between.
  std::array<std::uint16_t, 2> offset;  // node offsets of corners 1 and 2 from the base
  std::array<std::uint16_t, 4> weight;
  std::uint32_t reciprocal;  // ceil(2^47 / divisor)
};

inline constexpr int kFarCornerOffset = 307;  // (1,1,1)
inline constexpr int kReciprocalShift = 47;

// Per 8-bit coordinate: its node's offset on the axis and its fraction's share of the
// weight-entry index, for the R, G and B axes.
struct AxisLookup {
  std::array<std::uint16_t, 256> node;
  std::array<std::uint16_t, 256> entry;
};
struct InterpolationTables {
  AxisLookup r, g, b;
  std::array<TetraCorners, 17 * 17 * 17> corners;  // (fb * 17 + fg) * 17 + fr
};
const InterpolationTables& interpolation_tables();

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

// All `Channels` channels of one pixel of a lattice holding 0..4080 only.
template <int Channels>
inline void interpolate_fixed(const InterpolationTables& t, const std::uint16_t* lattice, int r,
                              int g, int b, std::uint16_t* out) {
  const TetraCorners& c = t.corners[t.r.entry[r] + t.g.entry[g] + t.b.entry[b]];
  const std::uint16_t* n0 = lattice + (t.r.node[r] + t.g.node[g] + t.b.node[b]) * Channels;
  const std::uint16_t* n1 = n0 + c.offset[0] * Channels;
  const std::uint16_t* n2 = n0 + c.offset[1] * Channels;
  const std::uint16_t* n3 = n0 + kFarCornerOffset * Channels;
  for (int ch = 0; ch < Channels; ++ch) {
    const std::uint32_t sum = std::uint32_t{c.weight[0]} * n0[ch] + std::uint32_t{c.weight[1]} * n1[ch] +
                              std::uint32_t{c.weight[2]} * n2[ch] + std::uint32_t{c.weight[3]} * n3[ch];
    out[ch] = static_cast<std::uint16_t>(divide_by_reciprocal(sum, c.reciprocal));
  }
}

// Any channel count up to 7.
void interpolate_clamped(const std::uint16_t* lattice, int channels, int r, int g, int b,
                         std::uint16_t* out);

// Lattices are stored with this many spare values after the last node, so that a
// vector kernel may load 8 values at any node.
inline constexpr int kLatticePadding = 8;

// One line through a lattice of `channels` (1..7) values a node into planes 0..channels-1
// at columns start..; runs of equal pixels reuse the previous result; with `whiteRule`
// (254, 254, 254) gives no colour and 4080 in the last channel.
struct LineJob {
  const std::uint16_t* lattice;  // padded by kLatticePadding
  int channels;
  const std::uint8_t* rgb;
  std::uint16_t** planes;
  int count;
  int start;
  bool whiteRule;
};
void convert_line_scalar(const LineJob& job);
// The same results with AVX2 vectors; only where avx2_available().
bool avx2_available();
void convert_line_avx2(const LineJob& job);
// The fastest kernel this processor has, chosen once.
void convert_line(const LineJob& job);

}  // namespace pym
