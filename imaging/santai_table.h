#pragma once
// Weights of tetrahedral interpolation in a 17-node lattice, for every combination of
// the three fractions in sixteenths (0..16). Generated at compile time from the rule:
// with the fractions sorted f1 >= f2 >= f3, the base corner weighs 16 - f1, the corner
// one step along the largest axis f1 - f2, the one along the two largest axes f2 - f3 and
// (1,1,1) f3, each times 131072/3/16 truncated; the divisor is the sum of the weights.
#include <array>
#include <cstdint>

namespace pym {

// Corner order: (R, G, B) steps (0,0,0) (0,1,0) (0,0,1) (0,1,1) (1,0,0) (1,1,0) (1,0,1) (1,1,1).
inline constexpr std::array<int, 8> kSanTaiCornerOffsets{0, 17, 1, 18, 289, 306, 290, 307};

struct SanTaiEntry {
  std::uint16_t divisor;
  std::array<std::uint16_t, 8> weight;
};
using SanTaiBlueTable = std::array<SanTaiEntry, 17 * 17>;  // index green * 17 + red

constexpr std::uint16_t santai_weight(int sixteenths) {
  return static_cast<std::uint16_t>(sixteenths * 131072 / 48);
}

constexpr SanTaiEntry make_santai_entry(int fr, int fg, int fb) {
  // Axes as bits of the corner index: R 4, G 1, B 2.
  struct Axis {
    int fraction;
    int bit;
  };
  std::array<Axis, 3> axes{Axis{fr, 4}, Axis{fg, 1}, Axis{fb, 2}};
  for (int i = 0; i < 2; ++i)
    for (int j = 0; j < 2 - i; ++j)
      if (axes[j].fraction < axes[j + 1].fraction) std::swap(axes[j], axes[j + 1]);
  SanTaiEntry entry{};
  const int f1 = axes[0].fraction, f2 = axes[1].fraction, f3 = axes[2].fraction;
  entry.weight[0] = santai_weight(16 - f1);
  entry.weight[axes[0].bit] += santai_weight(f1 - f2);
  entry.weight[axes[0].bit | axes[1].bit] += santai_weight(f2 - f3);
  entry.weight[7] += santai_weight(f3);
  int sum = 0;
  for (auto w : entry.weight) sum += w;
  entry.divisor = static_cast<std::uint16_t>(sum);
  return entry;
}

constexpr SanTaiBlueTable make_santai_blue_table(int fb) {
  SanTaiBlueTable table{};
  for (int fg = 0; fg <= 16; ++fg)
    for (int fr = 0; fr <= 16; ++fr) table[fg * 17 + fr] = make_santai_entry(fr, fg, fb);
  return table;
}

constexpr std::array<SanTaiBlueTable, 17> make_santai_tables() {
  std::array<SanTaiBlueTable, 17> tables{};
  for (int fb = 0; fb <= 16; ++fb) tables[fb] = make_santai_blue_table(fb);
  return tables;
}

// One table per blue fraction: SanTaiTbl[fb] is SanTaiTbl_B<fb>.
inline constexpr std::array<SanTaiBlueTable, 17> SanTaiTbl = make_santai_tables();
inline constexpr const SanTaiBlueTable& SanTaiTbl_B00 = SanTaiTbl[0];
inline constexpr const SanTaiBlueTable& SanTaiTbl_B01 = SanTaiTbl[1];
inline constexpr const SanTaiBlueTable& SanTaiTbl_B02 = SanTaiTbl[2];
inline constexpr const SanTaiBlueTable& SanTaiTbl_B03 = SanTaiTbl[3];
inline constexpr const SanTaiBlueTable& SanTaiTbl_B04 = SanTaiTbl[4];
inline constexpr const SanTaiBlueTable& SanTaiTbl_B05 = SanTaiTbl[5];
inline constexpr const SanTaiBlueTable& SanTaiTbl_B06 = SanTaiTbl[6];
inline constexpr const SanTaiBlueTable& SanTaiTbl_B07 = SanTaiTbl[7];
inline constexpr const SanTaiBlueTable& SanTaiTbl_B08 = SanTaiTbl[8];
inline constexpr const SanTaiBlueTable& SanTaiTbl_B09 = SanTaiTbl[9];
inline constexpr const SanTaiBlueTable& SanTaiTbl_B10 = SanTaiTbl[10];
inline constexpr const SanTaiBlueTable& SanTaiTbl_B11 = SanTaiTbl[11];
inline constexpr const SanTaiBlueTable& SanTaiTbl_B12 = SanTaiTbl[12];
inline constexpr const SanTaiBlueTable& SanTaiTbl_B13 = SanTaiTbl[13];
inline constexpr const SanTaiBlueTable& SanTaiTbl_B14 = SanTaiTbl[14];
inline constexpr const SanTaiBlueTable& SanTaiTbl_B15 = SanTaiTbl[15];
inline constexpr const SanTaiBlueTable& SanTaiTbl_B16 = SanTaiTbl[16];

}  // namespace pym
