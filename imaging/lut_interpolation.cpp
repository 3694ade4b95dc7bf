/*
 * Precomputes what one interpolation needs, so that a pixel costs a few table reads, four weighted
 * corners and a multiply. The per-axis tables are summed over R, G and B, once to find the base
 * node and once to find the weight entry. The tables are built on the first call of
 * interpolation_tables and only read afterwards.
 */
#include "imaging/lut_interpolation.h"

#include "imaging/colour_file_format.h"
#include "imaging/santai_table.h"

namespace pym {

namespace {

TetraCorners corners_of(const SanTaiEntry& entry) {
  // Corners (0,0,0) and (1,1,1) carry weights in every entry, at most two others do.
  TetraCorners corners{{0, 0}, {entry.weight[0], 0, 0, entry.weight[7]}, 0};
  // Slots left unused keep offset 0 and weight 0: they read the base node again and add nothing to
  // the sum.
  int slot = 0;
  for (int i = 1; i < 7; ++i) {
    if (entry.weight[i] == 0) continue;
    corners.offset[slot] = static_cast<std::uint16_t>(kSanTaiCornerOffsets[i]);
    corners.weight[1 + slot] = entry.weight[i];
    ++slot;
  }
  // Rounded up, because a truncated reciprocal would turn an exact multiple of the divisor into a
  // quotient one too low. The cast keeps the whole value only for divisors above 32768.
  const std::uint64_t divisor = entry.divisor;
  corners.reciprocal =
      static_cast<std::uint32_t>(((std::uint64_t{1} << kReciprocalShift) + divisor - 1) / divisor);
  return corners;
}

// With v = 100 the step is node 6, fraction 4, so an entry stride of 17 stores 68; v = 255 stores
// 16 * 17 = 272.
AxisLookup axis_lookup(int nodeStride, int entryStride) {
  AxisLookup axis{};
  for (int v = 0; v < 256; ++v) {
    const AxisStep step = axis_step(v);
    axis.node[v] = static_cast<std::uint16_t>(step.node * nodeStride);
    axis.entry[v] = static_cast<std::uint16_t>(step.fraction * entryStride);
  }
  return axis;
}

InterpolationTables make_tables() {
  InterpolationTables t{axis_lookup(colour_file::kLutStrideR, 1), axis_lookup(colour_file::kLutStrideG, 17),
                        axis_lookup(1, 289), {}};
  for (int fb = 0; fb <= 16; ++fb)
    for (int entry = 0; entry < 17 * 17; ++entry) t.corners[fb * 289 + entry] = corners_of(SanTaiTbl[fb][entry]);
  return t;
}

}  // namespace

const InterpolationTables& interpolation_tables() {
  // Initialisation of a function-local static runs once even when several threads arrive together.
  static const InterpolationTables tables = make_tables();
  return tables;
}

void interpolate_clamped(const std::uint16_t* lattice, int channels, int r, int g, int b,
                         std::uint16_t* out) {
  const InterpolationTables& t = interpolation_tables();
  // Any count outside 1..6 takes the last case, which writes seven values to out.
  switch (channels) {
    case 1: return interpolate_fixed<1>(t, lattice, r, g, b, out);
    case 2: return interpolate_fixed<2>(t, lattice, r, g, b, out);
    case 3: return interpolate_fixed<3>(t, lattice, r, g, b, out);
    case 4: return interpolate_fixed<4>(t, lattice, r, g, b, out);
    case 5: return interpolate_fixed<5>(t, lattice, r, g, b, out);
    case 6: return interpolate_fixed<6>(t, lattice, r, g, b, out);
    default: return interpolate_fixed<7>(t, lattice, r, g, b, out);
  }
}

}  // namespace pym
