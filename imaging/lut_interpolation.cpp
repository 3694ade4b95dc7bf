#include "imaging/lut_interpolation.h"

#include "imaging/colour_file_format.h"
#include "imaging/santai_table.h"

namespace pym {

namespace {

TetraCorners corners_of(const SanTaiEntry& entry) {
  // Corners (0,0,0) and (1,1,1) carry weights in every entry, at most two others do.
  TetraCorners corners{{0, 0, 0, static_cast<std::uint16_t>(kSanTaiCornerOffsets[7])},
                       {entry.weight[0], 0, 0, entry.weight[7]},
                       0};
  int slot = 1;
  for (int i = 1; i < 7; ++i) {
    if (entry.weight[i] == 0) continue;
    corners.offset[slot] = static_cast<std::uint16_t>(kSanTaiCornerOffsets[i]);
    corners.weight[slot] = entry.weight[i];
    ++slot;
  }
  const std::uint64_t divisor = entry.divisor;
  corners.reciprocal =
      static_cast<std::uint32_t>(((std::uint64_t{1} << kReciprocalShift) + divisor - 1) / divisor);
  return corners;
}

std::array<TetraCorners, 17 * 17 * 17> make_tetra_corners() {
  std::array<TetraCorners, 17 * 17 * 17> all{};
  for (int fb = 0; fb <= 16; ++fb)
    for (int entry = 0; entry < 17 * 17; ++entry)
      all[fb * 289 + entry] = corners_of(SanTaiTbl[fb][entry]);
  return all;
}

}  // namespace

const std::array<TetraCorners, 17 * 17 * 17>& tetra_corners() {
  static const std::array<TetraCorners, 17 * 17 * 17> table = make_tetra_corners();
  return table;
}

void interpolate_clamped(const std::uint16_t* lattice, int channels, int r, int g, int b,
                         std::uint16_t* out) {
  const AxisStep sr = axis_step(r), sg = axis_step(g), sb = axis_step(b);
  const TetraCorners& t = tetra_corners()[(sb.fraction * 17 + sg.fraction) * 17 + sr.fraction];
  const int base = sr.node * colour_file::kLutStrideR + sg.node * colour_file::kLutStrideG + sb.node;
  const std::uint16_t* n0 = lattice + (base + t.offset[0]) * channels;
  const std::uint16_t* n1 = lattice + (base + t.offset[1]) * channels;
  const std::uint16_t* n2 = lattice + (base + t.offset[2]) * channels;
  const std::uint16_t* n3 = lattice + (base + t.offset[3]) * channels;
  for (int c = 0; c < channels; ++c) {
    const std::uint32_t sum = t.weight[0] * n0[c] + t.weight[1] * n1[c] + t.weight[2] * n2[c] +
                              t.weight[3] * n3[c];
    out[c] = static_cast<std::uint16_t>(divide_by_reciprocal(sum, t.reciprocal));
  }
}

}  // namespace pym
