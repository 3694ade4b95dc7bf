#pragma once
// The colour tables as the inverse of the job-file viewer's display conversion: for each
// lattice node, the ink levels whose rendering is nearest the node's sRGB colour in
// CIEDE2000, with black taking the grey component of dark colours, special inks taking
// the hues they show, and colours the inks cannot reach mapped towards grey at the same
// hue, keeping the order of lightness.
#include <array>
#include <cstdint>
#include <utility>
#include <vector>

#include "jobfile/reader/display_colour.h"
#include "tools/driver_data/colour_measure.h"

namespace pym::driver_data {

// How the viewer shows a table's jobs.
struct DisplaySetup {
  display::Converter convert;
  int family = 0;       // 0 process, 2 special, 3 fluorescent inks
  bool white = false;   // white under the colour, at `whiteLevel`
  int whiteLevel = 64;  // the level a full white reaches on the display
  std::uint32_t background = 0xFFFFFF;  // garment, 0xBBGGRR
  bool black = true;    // black ink takes the grey component
};

// Displayed colour over the levels of cyan, magenta and yellow as the converter reads
// them (after black and special inks), continuous between the levels.
class DisplayGamut {
 public:
  DisplayGamut(const DisplaySetup& setup, const SrgbToLab& toLab);

  Lab at(double c, double m, double y) const;
  // RGB the viewer shows for one pixel of ink levels (C, M, Y, K, S1, S2).
  std::array<std::uint8_t, 3> shown(const std::array<std::uint8_t, 6>& levels) const;
  // Lightness where the inks show hue `hue` (degrees) at their most colourful.
  double cusp_lightness(double hue) const;
  // Levels by which black of level k (0..64, fractions between) moves every colour curve.
  double black_shift(double k) const;
  // The black level whose shift is `shift` (the least one where several give it).
  double black_for_shift(double shift) const;
  // Folded cyan, magenta, yellow of special ink `ink` (0 or 1) at level s (0..64).
  std::array<double, 3> special_fold(int ink, double s) const;
  const DisplaySetup& setup() const { return setup_; }

  struct Levels {
    double c = 0, m = 0, y = 0;
    double error = 0;  // CIEDE2000 to the target
  };
  // Nearest levels to `target` whose ink after black generation stays within `inkLimit`
  // (levels summed, 64 a full plane); starts at `start` when given.
  Levels nearest(const Lab& target, double inkLimit, const Levels* start = nullptr) const;
  // Ink summed after black generation for these folded levels.
  double ink_total(double c, double m, double y) const;

 private:
  double scan_black_for_shift(double shift) const;

  static constexpr int kInverseSteps = 8;  // black_for_shift's table, per level of shift
  static constexpr int kCoarse = 4;        // levels between the starting points of a search
  static constexpr int kCoarseSide = 64 / kCoarse + 1;
  std::vector<double> coarseInk_;
  std::vector<std::pair<double, double>> cusp_;  // hue, lightness
  DisplaySetup setup_;
  std::vector<double> blackFor_;
  std::vector<Lab> grid_;  // 65^3, one point a level
  std::array<int, 65> shift_{};
  std::array<std::array<std::array<int, 3>, 65>, 2> fold_{};
};

// Black generation: the shift that black takes over from a grey component of g levels.
double black_share(double g);

struct TableInks {
  bool black = true;     // K channel used
  bool special = false;  // S1, S2 channels
  bool white = false;    // W channel
  bool vibrant = false;  // more chroma at the same hue
  double specialShare = 1.0;  // how much of its hue a special ink takes over
  double inkLimit = 128;      // levels summed, 64 a full plane
};

// Folded cyan, magenta, yellow levels of every node (R slowest), nearest to the node's
// colour or gamut-mapped; the same for every table that the same gamut shows.
std::vector<std::array<double, 3>> fit_nodes(const DisplayGamut& gamut, bool vibrant, double inkLimit,
                                             const SrgbToLab& toLab);
// Lattice of 4913 nodes x channels K, Y, C, M, [S1, S2], [W] on the 12-bit scale: the
// fitted levels with black generation and the special inks.
std::vector<std::uint16_t> inverse_lattice(const DisplayGamut& gamut, const TableInks& inks,
                                           const std::vector<std::array<double, 3>>& fit, const SrgbToLab& toLab);

}  // namespace pym::driver_data
