#include "tools/driver_data/display_inverse.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "imaging/colour_file_format.h"
#include "jobfile/reader/display_tables.h"

namespace pym::driver_data {

namespace {

constexpr int kTop = display::kMaxLevel;  // 64
constexpr int kSide = kTop + 1;           // grid points per axis, one a level

std::size_t grid_index(int c, int m, int y) { return (static_cast<std::size_t>(c) * kSide + m) * kSide + y; }

Lab mix(const Lab& a, const Lab& b, double t) {
  return {a.L + (b.L - a.L) * t, a.a + (b.a - a.a) * t, a.b + (b.b - a.b) * t};
}

double lerp_table(const auto& table, double x) {
  const double v = std::clamp(x, 0.0, double(kTop));
  const int i = std::min(static_cast<int>(v), kTop - 1);
  return table[i] + (table[i + 1] - table[i]) * (v - i);
}

// A colour is reached when its rendering is this close (CIEDE2000).
constexpr double kReached = 1.0;

}  // namespace

double black_share(double g) {
  // No black in light colours (no grain there); it takes over most of the grey component
  // towards the shadows, a little colour under it keeps black rich and neutral.
  const double t = std::clamp((g - 12.0) / 44.0, 0.0, 1.0);
  return 0.85 * g * t * t * (3 - 2 * t);
}

DisplayGamut::DisplayGamut(const DisplaySetup& setup, const SrgbToLab& toLab) : setup_(setup) {
  const std::size_t points = static_cast<std::size_t>(kSide) * kSide * kSide;
  std::vector<double> rgb(points * 3);
  for (int c = 0; c < kSide; ++c)
    for (int m = 0; m < kSide; ++m)
      for (int y = 0; y < kSide; ++y) {
        const auto px = shown({std::uint8_t(c), std::uint8_t(m), std::uint8_t(y), 0, 0, 0});
        for (int k = 0; k < 3; ++k) rgb[grid_index(c, m, y) * 3 + k] = px[k];
      }
  // Halftoning prints a level as a spread of levels from pixel to pixel (about one level
  // either way, each plane on its own), and what shows is the mean over that spread: blur
  // the shown colour along each axis, except at no ink and full ink, which print exactly.
  const std::size_t stride[3] = {static_cast<std::size_t>(kSide) * kSide, static_cast<std::size_t>(kSide), 1};
  for (int axis = 0; axis < 3; ++axis) {
    const std::vector<double> before = rgb;
    for (std::size_t p = 0; p < points; ++p) {
      const int level = static_cast<int>(p / stride[axis] % kSide);
      if (level == 0 || level == kTop) continue;
      for (int k = 0; k < 3; ++k)
        rgb[p * 3 + k] = 0.25 * before[(p - stride[axis]) * 3 + k] + 0.5 * before[p * 3 + k] +
                         0.25 * before[(p + stride[axis]) * 3 + k];
    }
  }
  grid_ = toLab.convert_fractions(rgb);
  // Black reads every colour curve further on by a quarter of its own curve; which black
  // curve this converter reads shows in what black alone looks like. (Where black alone
  // already shows black, any shift shows the same, so the picture cannot tell by itself.)
  const display::Curve* candidates[] = {&display::CalK2, &display::CalK_HR, &display::CalK3};
  int fewest = 1 << 30;
  for (const display::Curve* curve : candidates) {
    int misses = 0;
    for (int k = 0; k <= kTop; ++k) {
      const auto s = static_cast<std::uint8_t>((*curve)[k] / 4);
      misses += shown({0, 0, 0, std::uint8_t(k), 0, 0}) != shown({s, s, s, 0, 0, 0});
    }
    if (misses < fewest) {
      fewest = misses;
      for (int k = 0; k <= kTop; ++k) shift_[k] = std::min(kTop, (*curve)[k] / 4);
    }
  }
  blackFor_.resize(kTop * kInverseSteps + 1);
  for (std::size_t i = 0; i < blackFor_.size(); ++i) blackFor_[i] = scan_black_for_shift(double(i) / kInverseSteps);
  for (int c = 0; c <= kTop; c += kCoarse)
    for (int m = 0; m <= kTop; m += kCoarse)
      for (int y = 0; y <= kTop; y += kCoarse) coarseInk_.push_back(ink_total(c, m, y));
  // The most colourful edge of the inks: one ink full, a second from none to full.
  for (int full = 0; full < 3; ++full)
    for (int other = 0; other < 3; ++other) {
      if (other == full) continue;
      for (int t = 0; t <= kTop; ++t) {
        double v[3] = {0, 0, 0};
        v[full] = kTop, v[other] = t;
        const Lab lab = grid_[grid_index(int(v[0]), int(v[1]), int(v[2]))];
        cusp_.push_back({hue_degrees(lab), lab.L});
      }
    }
  for (int ink = 0; ink < 2; ++ink)
    for (int s = 0; s <= kTop; ++s) {
      std::uint8_t px[6] = {0, 0, 0, 0, 0, 0};
      px[4 + ink] = static_cast<std::uint8_t>(s);
      const auto f = display::FoldedLevels(px, 6, setup_.family);
      fold_[ink][s] = {f[0], f[1], f[2]};
    }
}

std::array<std::uint8_t, 3> DisplayGamut::shown(const std::array<std::uint8_t, 6>& levels) const {
  std::uint8_t bgr[3];
  const std::uint8_t white = static_cast<std::uint8_t>(setup_.whiteLevel);
  setup_.convert(bgr, levels.data(), 6, setup_.family, setup_.white ? &white : nullptr, 1, false,
                 setup_.background);
  return {bgr[2], bgr[1], bgr[0]};
}

Lab DisplayGamut::at(double c, double m, double y) const {
  const double v[3] = {std::clamp(c, 0.0, double(kTop)), std::clamp(m, 0.0, double(kTop)),
                       std::clamp(y, 0.0, double(kTop))};
  int i[3];
  double f[3];
  for (int k = 0; k < 3; ++k) {
    i[k] = std::min(static_cast<int>(v[k]), kSide - 2);
    f[k] = v[k] - i[k];
  }
  auto g = [&](int dc, int dm, int dy) { return grid_[grid_index(i[0] + dc, i[1] + dm, i[2] + dy)]; };
  const Lab c00 = mix(g(0, 0, 0), g(0, 0, 1), f[2]), c01 = mix(g(0, 1, 0), g(0, 1, 1), f[2]);
  const Lab c10 = mix(g(1, 0, 0), g(1, 0, 1), f[2]), c11 = mix(g(1, 1, 0), g(1, 1, 1), f[2]);
  return mix(mix(c00, c01, f[1]), mix(c10, c11, f[1]), f[0]);
}

double DisplayGamut::cusp_lightness(double hue) const {
  double best = 1e300, lightness = 50;
  for (const auto& [h, L] : cusp_)
    if (const double d = hue_difference(h, hue); d < best) best = d, lightness = L;
  return lightness;
}

double DisplayGamut::black_shift(double k) const { return lerp_table(shift_, k); }

double DisplayGamut::black_for_shift(double shift) const {
  if (shift <= 0) return 0;
  const double v = std::min(shift, double(kTop)) * kInverseSteps;
  const int i = std::min(static_cast<int>(v), kTop * kInverseSteps - 1);
  return blackFor_[i] + (blackFor_[i + 1] - blackFor_[i]) * (v - i);
}

double DisplayGamut::scan_black_for_shift(double shift) const {
  if (shift <= 0) return 0;
  for (int k = 1; k <= kTop; ++k)
    if (shift_[k] >= shift) {
      const double below = shift_[k - 1];
      return k - 1 + (shift - below) / (shift_[k] - below);
    }
  return kTop;
}

std::array<double, 3> DisplayGamut::special_fold(int ink, double s) const {
  const double v = std::clamp(s, 0.0, double(kTop));
  const int i = std::min(static_cast<int>(v), kTop - 1);
  std::array<double, 3> out{};
  for (int k = 0; k < 3; ++k) out[k] = fold_[ink][i][k] + (fold_[ink][i + 1][k] - fold_[ink][i][k]) * (v - i);
  return out;
}

double DisplayGamut::ink_total(double c, double m, double y) const {
  const double s = setup_.black ? black_share(std::min({c, m, y})) : 0;
  return c + m + y - 3 * s + black_for_shift(s);
}

DisplayGamut::Levels DisplayGamut::nearest(const Lab& target, double inkLimit, const Levels* start) const {
  // The search runs on the plain Lab distance, which has the same minimum where the
  // colour is reached and costs a fraction of CIEDE2000; the result reports CIEDE2000.
  auto cost = [&](double c, double m, double y) {
    const double over = ink_total(c, m, y) - inkLimit;
    const Lab v = at(c, m, y);
    const double d = (v.L - target.L) * (v.L - target.L) + (v.a - target.a) * (v.a - target.a) +
                     (v.b - target.b) * (v.b - target.b);
    return d + (over > 0 ? 100 * over * over + 100 * over : 0);
  };
  Levels best;
  double step = 2;
  if (start) {
    best = *start;
  } else {
    // Coarse start over every fourth level, by plain Lab distance.
    double bestDistance = 1e300;
    for (int c = 0; c <= kTop; c += kCoarse)
      for (int m = 0; m <= kTop; m += kCoarse)
        for (int y = 0; y <= kTop; y += kCoarse) {
          if (coarseInk_[(c / kCoarse * kCoarseSide + m / kCoarse) * kCoarseSide + y / kCoarse] > inkLimit) continue;
          const Lab& v = grid_[grid_index(c, m, y)];
          const double d = (v.L - target.L) * (v.L - target.L) + (v.a - target.a) * (v.a - target.a) +
                           (v.b - target.b) * (v.b - target.b);
          if (d < bestDistance) bestDistance = d, best = {double(c), double(m), double(y), 0};
        }
  }
  double bestCost = cost(best.c, best.m, best.y);
  // Pattern search: along each axis and the diagonals, halving the step when none helps.
  static constexpr int kMoves[14][3] = {{1, 0, 0},  {-1, 0, 0}, {0, 1, 0},   {0, -1, 0},  {0, 0, 1},
                                        {0, 0, -1}, {1, 1, 1},  {-1, -1, -1}, {1, 1, -1}, {-1, -1, 1},
                                        {1, -1, 1}, {-1, 1, -1}, {-1, 1, 1},  {1, -1, -1}};
  for (; step >= 0.12; step /= 2)
    for (int round = 0; round < 16; ++round) {
      Levels move = best;
      double moveCost = bestCost;
      for (const auto& d : kMoves) {
        const double c = std::clamp(best.c + d[0] * step, 0.0, double(kTop));
        const double m = std::clamp(best.m + d[1] * step, 0.0, double(kTop));
        const double y = std::clamp(best.y + d[2] * step, 0.0, double(kTop));
        const double v = cost(c, m, y);
        if (v < moveCost) moveCost = v, move = {c, m, y, 0};
      }
      if (moveCost >= bestCost) break;
      best = move;
      bestCost = moveCost;
    }
  best.error = delta_e2000(at(best.c, best.m, best.y), target);
  return best;
}

namespace {

// Gamut mapping: a colour out of reach keeps its hue and moves towards a grey until the
// inks reach it: a light colour towards the grey of the lightness where the inks are most
// colourful at that hue, so that the most colourful picture colours land on the inks'
// most colourful ones; a darker colour towards the grey of its own lightness, which keeps
// the order of the shadows. Hue and lightness order survive.
DisplayGamut::Levels mapped(const DisplayGamut& gamut, const Lab& target, double inkLimit, bool& reached) {
  DisplayGamut::Levels found = gamut.nearest(target, inkLimit);
  reached = found.error <= kReached;
  if (reached) return found;
  const double C = chroma(target), h = hue_degrees(target), anchor = std::min(target.L, gamut.cusp_lightness(h));
  DisplayGamut::Levels inside = gamut.nearest({anchor, 0, 0}, inkLimit);
  double low = 0, high = 1;
  for (int i = 0; i < 7; ++i) {
    const double mid = (low + high) / 2;
    const DisplayGamut::Levels trial =
        gamut.nearest(from_lch(anchor + mid * (target.L - anchor), mid * C, h), inkLimit, &inside);
    if (trial.error <= kReached) low = mid, inside = trial;
    else high = mid;
  }
  return inside;
}

// Vibrant: from the natural fit as far towards the colour with more chroma (same hue) as
// the inks reach, so it never shows less chroma than Natural.
DisplayGamut::Levels more_chroma(const DisplayGamut& gamut, const DisplayGamut::Levels& natural, const Lab& target,
                                 double inkLimit) {
  const Lab from = gamut.at(natural.c, natural.m, natural.y);
  DisplayGamut::Levels inside = natural;
  double low = 0, high = 1;
  for (int i = 0; i < 7; ++i) {
    const double mid = (low + high) / 2;
    const Lab towards{from.L + mid * (target.L - from.L), from.a + mid * (target.a - from.a),
                      from.b + mid * (target.b - from.b)};
    const DisplayGamut::Levels trial = gamut.nearest(towards, inkLimit, &inside);
    if (trial.error <= kReached) low = mid, inside = trial;
    else high = mid;
  }
  return inside;
}

// The primaries and secondaries of the RGB cube print as the inks' own: full ink of their
// planes and nothing else (the gamut's corners); black is every ink full, the darkest
// the inks show, which black generation then turns mostly into K.
bool corner(int r, int g, int b, double out[3]) {
  const int v[3] = {r, g, b};
  bool high = false;
  for (int k = 0; k < 3; ++k) {
    if (v[k] != 0 && v[k] != 255) return false;
    high = high || v[k] == 255;
    out[k] = v[k] == 0 ? kTop : 0;
  }
  return !(high && r == 255 && g == 255 && b == 255);
}

// Calls visit(r, g, b) with the 8-bit coordinates of every node, R slowest.
template <class Visit>
void for_each_node(Visit visit) {
  auto coordinate = [](int k) { return k == 16 ? 255 : 16 * k; };
  for (int a = 0; a <= 16; ++a)
    for (int b = 0; b <= 16; ++b)
      for (int c = 0; c <= 16; ++c) visit(coordinate(a), coordinate(b), coordinate(c));
}

// What a node asks for: its sRGB colour, with more chroma at the same hue when vibrant.
Lab node_target(int r, int g, int b, bool vibrant, const SrgbToLab& toLab) {
  const Lab target = toLab(r, g, b);
  return vibrant ? from_lch(target.L, 1.2 * chroma(target), hue_degrees(target)) : target;
}

std::uint16_t to_table(double level) {
  return static_cast<std::uint16_t>(std::lround(std::clamp(level, 0.0, double(kTop)) * 4080 / kTop));
}

}  // namespace

namespace {

// The inks' primaries and secondaries are lighter or darker than the picture's (the
// inks' green is darker, their blue lighter). Colourful colours near such a hue move in
// lightness towards the inks' corner by their share of its chroma, so that ramps into
// the corners, which print as the inks' own, keep their lightness order; greys and quiet
// colours keep theirs.
class CornerLightness {
 public:
  CornerLightness(const DisplayGamut& gamut, const SrgbToLab& toLab) {
    for (int bits = 1; bits < 7; ++bits) {
      const int rgb[3] = {bits & 1 ? 255 : 0, bits & 2 ? 255 : 0, bits & 4 ? 255 : 0};
      double inks[3];
      corner(rgb[0], rgb[1], rgb[2], inks);
      const Lab picture = toLab(rgb[0], rgb[1], rgb[2]), shown = gamut.at(inks[0], inks[1], inks[2]);
      corners_.push_back({hue_degrees(picture), chroma(picture), shown.L - picture.L});
    }
    std::sort(corners_.begin(), corners_.end(), [](const Corner& x, const Corner& y) { return x.hue < y.hue; });
  }
  // Between the two corners whose hues enclose the target's, by hue.
  Lab operator()(const Lab& target) const {
    const double h = hue_degrees(target), C = chroma(target);
    std::size_t next = 0;
    while (next < corners_.size() && corners_[next].hue <= h) ++next;
    const Corner& a = corners_[(next + corners_.size() - 1) % corners_.size()];
    const Corner& b = corners_[next % corners_.size()];
    const double span = std::fmod(b.hue - a.hue + 360, 360), along = std::fmod(h - a.hue + 360, 360);
    const double w = span > 0 ? along / span : 0;
    auto pull = [C](const Corner& k) {
      const double t = std::clamp((C / k.chroma - 0.5) / 0.5, 0.0, 1.0);
      return t * t * (3 - 2 * t) * k.lightness;
    };
    return {std::clamp(target.L + (1 - w) * pull(a) + w * pull(b), 0.0, 100.0), target.a, target.b};
  }

 private:
  struct Corner {
    double hue, chroma, lightness;
  };
  std::vector<Corner> corners_;
};

// The level of special ink `ink` that takes over `share` of the process inks it folds
// into (the most whose fold fits within that share); they lose what it shows.
double take_over(const DisplayGamut& gamut, int ink, double share, double cmy[3]) {
  if (share <= 0) return 0;
  auto fits = [&](double level) {
    const auto f = gamut.special_fold(ink, level);
    for (int i = 0; i < 3; ++i)
      if (f[i] > share * cmy[i] + 1e-9) return false;
    return true;
  };
  double low = 0, high = kTop;
  if (fits(high)) low = high;
  for (int i = 0; i < 20 && high - low > 0.01; ++i) {
    const double mid = (low + high) / 2;
    (fits(mid) ? low : high) = mid;
  }
  const auto f = gamut.special_fold(ink, low);
  for (int i = 0; i < 3; ++i) cmy[i] = std::max(0.0, cmy[i] - f[i]);
  return low;
}

}  // namespace

std::vector<std::array<double, 3>> fit_nodes(const DisplayGamut& gamut, bool vibrant, double inkLimit,
                                             const SrgbToLab& toLab) {
  const CornerLightness towardsCorners(gamut, toLab);
  std::vector<std::array<double, 3>> fit;
  fit.reserve(colour_file::kLutNodes);
  // A corner prints as the inks' own where that stays within the ink limit; black only
  // where black ink takes its grey.
  auto forced = [&](int r, int g, int b, double folded[3]) {
    if (!corner(r, g, b, folded)) return false;
    if (r == 0 && g == 0 && b == 0 && !gamut.setup().black) return false;
    return gamut.ink_total(folded[0], folded[1], folded[2]) <= inkLimit;
  };
  for_each_node([&](int r, int g, int b) {
    double folded[3];
    if (!forced(r, g, b, folded)) {
      bool reached = false;
      DisplayGamut::Levels found = mapped(gamut, towardsCorners(node_target(r, g, b, false, toLab)), inkLimit, reached);
      if (vibrant) found = more_chroma(gamut, found, towardsCorners(node_target(r, g, b, true, toLab)), inkLimit);
      folded[0] = found.c, folded[1] = found.m, folded[2] = found.y;
    }
    fit.push_back({folded[0], folded[1], folded[2]});
  });
  return fit;
}

std::vector<std::uint16_t> inverse_lattice(const DisplayGamut& gamut, const TableInks& inks,
                                           const std::vector<std::array<double, 3>>& fit, const SrgbToLab& toLab) {
  const int channels = 4 + (inks.special ? 2 : 0) + (inks.white ? 1 : 0);
  std::vector<std::uint16_t> lattice;
  lattice.reserve(static_cast<std::size_t>(colour_file::kLutNodes) * channels);
  // The hue each special ink shows alone at full level.
  double inkHue[2] = {0, 0};
  for (int ink = 0; ink < 2; ++ink) {
    const auto f = gamut.special_fold(ink, kTop);
    inkHue[ink] = hue_degrees(gamut.at(f[0], f[1], f[2]));
  }
  std::size_t node = 0;
  for_each_node([&](int r, int g, int b) {
    const auto& folded = fit[node++];
    // Black generation: K takes a share of the grey component, CMY keep the rest.
    double s = inks.black ? black_share(std::min({folded[0], folded[1], folded[2]})) : 0;
    const double k = gamut.black_for_shift(s);
    s = gamut.black_shift(k);
    double cmy[3] = {folded[0] - s, folded[1] - s, folded[2] - s};
    // Special inks take over the process inks that make their hue; a special ink shows
    // less than its own amount of process ink, so it takes over less where the total
    // would pass the ink limit.
    double special[2] = {0, 0};
    if (inks.special && gamut.setup().family != 0) {
      const Lab target = node_target(r, g, b, inks.vibrant, toLab);
      const double hue = hue_degrees(target), C = chroma(target);
      double share[2];
      for (int ink = 0; ink < 2; ++ink)
        share[ink] = inks.specialShare * std::clamp(1 - hue_difference(hue, inkHue[ink]) / 40, 0.0, 1.0) *
                     std::clamp(C / 30, 0.0, 1.0);
      const double process[3] = {cmy[0], cmy[1], cmy[2]};
      const double limit = std::max(inks.inkLimit, k + process[0] + process[1] + process[2]);
      for (double scale = 1;; scale = scale > 0.02 ? scale * 0.8 : 0) {
        std::copy(process, process + 3, cmy);
        for (int ink = 0; ink < 2; ++ink) special[ink] = take_over(gamut, ink, scale * share[ink], cmy);
        if (scale == 0 || k + cmy[0] + cmy[1] + cmy[2] + special[0] + special[1] <= limit) break;
      }
    }
    for (double v : {k, cmy[2], cmy[0], cmy[1]}) lattice.push_back(to_table(v));
    if (inks.special) lattice.push_back(to_table(special[0])), lattice.push_back(to_table(special[1]));
    if (inks.white) lattice.push_back(to_table(kTop));
  });
  return lattice;
}

}  // namespace pym::driver_data
