#pragma once
// The colour-table object behind VQLutParam, shared by its loader, line conversions
// and adjustments.
#include <array>
#include <cstdint>
#include <vector>

#include "imaging/lut_interpolation.h"

struct VQLutParam {
  std::vector<std::uint16_t> lattice;  // 4913 nodes x channels, each 0..4080, then kLatticePadding zeros
  int channels = 0;
  bool whiteOff = false;
  std::array<std::uint16_t, 256> improveCurve{};     // present when the last entry is not 0
  std::array<std::uint16_t, 256> brightnessCurve{};  // likewise
};

namespace pym {

// 8-bit coordinate of node k (0..16) on any axis.
inline int node_coordinate(int k) { return k == 16 ? 255 : k * 16; }

struct Rgb8 {
  std::uint8_t r, g, b;
};

// Each node takes the lattice's value at the coordinate `move(r-node, g-node, b-node)`.
template <class Move>
void resample_lattice(VQLutParam& table, Move move) {
  std::vector<std::uint16_t> moved(table.lattice.size());
  const int channels = table.channels;
  std::uint16_t* out = moved.data();
  for (int a = 0; a <= 16; ++a)
    for (int b = 0; b <= 16; ++b)
      for (int c = 0; c <= 16; ++c, out += channels) {
        const Rgb8 p = move(a, b, c);
        interpolate_clamped(table.lattice.data(), channels, p.r, p.g, p.b, out);
      }
  table.lattice.swap(moved);
}

}  // namespace pym
