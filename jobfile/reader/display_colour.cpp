/*
 * Converts ink levels into preview pixels, written as three bytes in blue, green, red order. For a
 * coloured pixel, extra inks are folded into cyan, magenta and yellow, black shifts the curve
 * lookups, and a colour cube gives the printed colour, which is then combined with white ink and
 * the garment background. The converters differ in their curves and in how they treat white; those
 * that use a white plane fall back to a no-white converter when it is null. The derived level
 * tables are built on first use and then only read.
 */
#include "jobfile/reader/display_colour.h"

#include <algorithm>
#include <cmath>

#include "jobfile/reader/display_tables.h"

namespace pym::display {
namespace {

constexpr int kFamilySpecial = 2;
constexpr int kFamilyFluorescent = 3;

// The pow() terms depend only on a level 0 to 64, so they are worked out once, with the
// same double arithmetic as per pixel.
using LevelTable = std::array<int, kMaxLevel + 1>;

// The two truncations are part of the result. Level 48 gives 52.83, cut to 52, then 41.6, cut to
// 41; cutting only once would give 42.
const LevelTable& special_hue() {  // int(int(pow(S2 / 64, 2/3) * 64) * 0.8)
  static const LevelTable table = [] {
    LevelTable t{};
    for (int s = 0; s <= kMaxLevel; ++s)
      t[s] = static_cast<int>(static_cast<int>(std::pow(s / 64.0, 2.0 / 3.0) * 64) * 0.8);
    return t;
  }();
  return table;
}

// Lifts thin white strongly: level 8 becomes 32, while 0 and 64 keep their values.
const LevelTable& white_spread() {  // min(64, int(pow(W / 64, 0.333) * 64))
  static const LevelTable table = [] {
    LevelTable t{};
    for (int w = 0; w <= kMaxLevel; ++w)
      t[w] = std::min(kMaxLevel, static_cast<int>(std::pow(w / 64.0, 0.333) * 64));
    return t;
  }();
  return table;
}

// Level bytes may exceed the scale; clamping them here keeps the lookups within tables of
// kMaxLevel + 1 entries.
int clamp_level(std::uint8_t v) { return std::min<int>(v, kMaxLevel); }

struct Inks {
  int c, m, y, k;
};

// Special and fluorescent inks seen as cyan, magenta and yellow.
Inks fold(const std::uint8_t* px, int channels, int family) {
  Inks in{clamp_level(px[0]), clamp_level(px[1]), clamp_level(px[2]), clamp_level(px[3])};
  // Only six-channel pixels have bytes 4 and 5, so this return must come before they are read.
  if (channels != 6) return in;
  const int s1 = clamp_level(px[4]);
  const int s2 = clamp_level(px[5]);
  if (family == kFamilyFluorescent) {
    in.m = static_cast<int>(in.m + 0.9 * s2);
    in.y = static_cast<int>(s1 + 0.1 * s2 + in.y);
    in.c = static_cast<int>(in.c + 0.03 * s1);
  } else if (family == kFamilySpecial) {
    // With s1 = 20, s2 = 48 and no other ink, h is 41, so magenta becomes int(12.3) = 12, yellow
    // int(8 + 28.7) = 36 and cyan 8.
    const int h = special_hue()[s2];
    in.m = static_cast<int>(in.m + 0.3 * h);
    in.y = static_cast<int>(0.4 * s1 + 0.7 * h + in.y);
    in.c = static_cast<int>(in.c + 0.4 * s1);
  }
  // The sums are not clamped again and may pass kMaxLevel; the curve readers below must therefore
  // test the level before indexing.
  return in;
}

// Black darkens every ink: their curves are read that many levels further on.
int black_shift(const Curve& curve, int k) { return k > kMaxLevel ? kMaxLevel : curve[k] / 4; }

// A curve read past its end is full density.
int density(const Curve& curve, int level) { return level > kMaxLevel ? 255 : curve[level]; }
int truncated_coordinate(const Curve& curve, int level) {
  return level > kMaxLevel ? kCubeMax : curve[level] / 8;
}
// Rounds where truncated_coordinate cuts: a value of 100 gives 13 here and 12 there, and 255 gives
// 32 against 31, so the two cannot be swapped without shifting colours.
int rounded_coordinate(int density) { return static_cast<int>(density * 0.125 + 0.5); }

struct Rgb {
  int r, g, b;
};

// Cyan varies slowest and yellow fastest, with red, green and blue bytes per entry. There is no
// range check, so coordinates must already lie within 0 to kCubeMax.
Rgb cube(int c, int m, int y) {
  const std::uint8_t* e = &ViewerColorTable[3 * (c * kCubeSide * kCubeSide + m * kCubeSide + y)];
  return {e[0], e[1], e[2]};
}

// The background word keeps red in its low byte: 0xFF8000 splits into red 0, green 128 and blue
// 255.
Rgb split(std::uint32_t bg) {
  return {static_cast<int>(bg & 0xFF), static_cast<int>((bg >> 8) & 0xFF),
          static_cast<int>((bg >> 16) & 0xFF)};
}

void put(std::uint8_t* out, Rgb v) {
  out[0] = static_cast<std::uint8_t>(v.b);
  out[1] = static_cast<std::uint8_t>(v.g);
  out[2] = static_cast<std::uint8_t>(v.r);
}

template <class F>
Rgb per_component(Rgb a, Rgb b, F f) {
  return {f(a.r, b.r), f(a.g, b.g), f(a.b, b.b)};
}

// White ink of curve value w on the garment.
Rgb lighten(Rgb bg, int w) {
  // Moves each component towards 255 by w / 255: w = 0 leaves the garment as it is, w = 255 gives
  // full white, and w = 128 on black gives 128.
  return {bg.r + (255 - bg.r) * w / 255, bg.g + (255 - bg.g) * w / 255,
          bg.b + (255 - bg.b) * w / 255};
}

// Colour printed straight on the garment.
Rgb on_garment(Rgb colour, Rgb bg) {
  // A white garment leaves the colour unchanged and a black one swallows it; 200 on 100 gives 45.
  return per_component(colour, bg, [](int c, int g) { return std::max(0, c + g - 255); });
}

// Colour over white of curve value w on the garment, subtractive.
Rgb over_white(Rgb colour, Rgb bg, int w) {
  return per_component(colour, bg, [w](int c, int g) {
    // The garment is first lightened by w, then the colour is taken off as in on_garment. With g =
    // 0, w = 128 and c = 200 the result is 73; with w = 0 it equals on_garment.
    return std::max(0, w * (255 - g) / 255 + g + c - 255);
  });
}

// Colour mixed in by the white coverage w: without white it shows at full density.
Rgb mixed_by_white(int dc, int dm, int dy, Rgb bg, int w) {
  auto coordinate = [w](int d) {
    // Less white means more density: d = 155 has lightness 100, which w = 200 lowers to 45, so the
    // cube is read at density 210, coordinate 26. At w = 255 the density is unchanged.
    const int lightness = d >= 255 ? 0 : 255 - d;
    return rounded_coordinate(255 - std::max(0, lightness + w - 255));
  };
  const Rgb colour = cube(coordinate(dc), coordinate(dm), coordinate(dy));
  // The white coverage also weighs colour against garment, so at w = 0 only the garment is seen,
  // whatever the ink.
  return per_component(colour, bg, [w](int c, int g) { return g * (255 - w) / 255 + w * c / 255; });
}

struct Densities {
  int c, m, y;
  bool none() const { return c == 0 && m == 0 && y == 0; }
};

// Undoes the 255 - density step of GetOriginalZRQRGB_AdvancedCM_HR, so with_white can work on
// densities for both curve sets.
Densities from_lightness(const std::array<int, 3>& l) { return {255 - l[0], 255 - l[1], 255 - l[2]}; }

void fill_background(std::uint8_t* out, std::size_t pixels, Rgb bg) {
  for (std::size_t i = 0; i < pixels; ++i) put(out + 3 * i, bg);
}

// The colour-only converters, by the curves they read.
struct NoWhiteCurves {
  // Callers fill these members by position, black first, so reordering them would silently swap
  // curves.
  const Curve& k;
  const Curve& c;
  const Curve& m;
  const Curve& y;
};

void no_white(std::uint8_t* out, const std::uint8_t* levels, int channels, int family,
              std::size_t pixels, bool whiteOnly, std::uint32_t background, NoWhiteCurves cv) {
  const Rgb bg = split(background);
  // With no white plane a white-only job has nothing to show, so the bare garment is painted.
  if (whiteOnly) return fill_background(out, pixels, bg);
  for (std::size_t i = 0; i < pixels; ++i) {
    const Inks in = fold(levels + i * channels, channels, family);
    const int k = black_shift(cv.k, in.k);
    // Black has no cube axis of its own; it acts only through the shift k added to all three inks.
    const Rgb colour = cube(truncated_coordinate(cv.c, in.c + k), truncated_coordinate(cv.m, in.m + k),
                            truncated_coordinate(cv.y, in.y + k));
    put(out + 3 * i, on_garment(colour, bg));
  }
}

// The white-aware converters share their per-pixel frame; `densities` gives the colour.
enum class WhiteRule { kOverWhite, kMixed };

template <class DensityOf>
void with_white(std::uint8_t* out, const std::uint8_t* levels, int channels, int family,
                const std::uint8_t* white, std::size_t pixels, bool whiteOnly,
                std::uint32_t background, WhiteRule rule, DensityOf densities) {
  // Expects one white byte, `channels` level bytes and three output bytes per pixel.
  const Rgb bg = split(background);
  const LevelTable& spread = white_spread();
  for (std::size_t i = 0; i < pixels; ++i) {
    const int W = clamp_level(white[i]);
    if (whiteOnly) {
      put(out + 3 * i, lighten(bg, CalW[W]));
      continue;
    }
    // The callback gets both folded inks and raw levels: the 600 variant uses the former, while
    // the HR variant folds the raw levels itself.
    const Densities d = densities(fold(levels + i * channels, channels, family), levels + i * channels);
    // A pixel without colour shows plain white, read from the curve at its own level and not at
    // the spread one.
    if (d.none()) {
      put(out + 3 * i, lighten(bg, CalW[W]));
      continue;
    }
    // Under colour the white level is spread first, so level 8 reads CalW[32] here but CalW[8]
    // where white stands alone.
    const int w = CalW[spread[W]];
    if (rule == WhiteRule::kOverWhite) {
      const Rgb colour = cube(rounded_coordinate(d.c), rounded_coordinate(d.m), rounded_coordinate(d.y));
      put(out + 3 * i, over_white(colour, bg, w));
    } else {
      put(out + 3 * i, mixed_by_white(d.c, d.m, d.y, bg, w));
    }
  }
}

auto densities_600(const Curve& c, const Curve& m, const Curve& y, double mScale, double yScale) {
  // The curves are captured by reference, so they must outlive the returned function; the scales
  // are copied. Cyan has no scale, and a magenta scale of 0.9 turns full density 255 into 229.
  return [&c, &m, &y, mScale, yScale](const Inks& in, const std::uint8_t*) {
    const int k = black_shift(CalK2, in.k);
    return Densities{density(c, in.c + k), static_cast<int>(mScale * density(m, in.m + k)),
                     static_cast<int>(yScale * density(y, in.y + k))};
  };
}

auto densities_hr(int channels, int family) {
  return [channels, family](const Inks&, const std::uint8_t* px) {
    return from_lightness(GetOriginalZRQRGB_AdvancedCM_HR(px, channels, family));
  };
}

int averaged_white(int level) { return (CalW[level] + CalW2[level]) / 2; }

}  // namespace

// Gives cyan, magenta, yellow and black in that order. The first three can exceed kMaxLevel after
// folding; black cannot.
std::array<int, 4> FoldedLevels(const std::uint8_t* levels, int channels, int family) {
  const Inks in = fold(levels, channels, family);
  return {in.c, in.m, in.y, in.k};
}

std::array<int, 3> GetOriginalZRQRGB_AdvancedCM_HR(const std::uint8_t* levels, int channels,
                                                   int family) {
  // Returns lightness, 255 meaning no ink. Cyan and magenta share one blend of two curves weighted
  // 2 to 1, while yellow takes an even mean of another pair; curve values 90 and 60 blend to (180
  // + 60) / 3 = 80, the index into Pow105Table.
  const Inks in = fold(levels, channels, family);
  const int k = black_shift(CalK3, in.k);
  auto cyan_like = [k](int level) {
    const int l = level + k;
    return l > kMaxLevel ? 255 : Pow105Table[(2 * CalC3[l] + CalY3[l]) / 3];
  };
  const int yl = in.y + k;
  const int dy = yl > kMaxLevel ? 255 : Pow105Table[(CalC3[yl] + CalY4[yl]) / 2];
  return {std::max(0, 255 - cyan_like(in.c)), std::max(0, 255 - cyan_like(in.m)),
          std::max(0, 255 - dy)};
}

// The white plane is ignored; the parameter keeps the signature equal to that of the other
// converters.
void MatQuickColor_NoWhite(std::uint8_t* out, const std::uint8_t* levels, int channels,
                           int family, const std::uint8_t*, std::size_t pixels, bool whiteOnly,
                           std::uint32_t background) {
  no_white(out, levels, channels, family, pixels, whiteOnly, background, {CalK2, CalC, CalM, CalY});
}

void MatQuickColor_NoWhite_HR(std::uint8_t* out, const std::uint8_t* levels, int channels,
                              int family, const std::uint8_t*, std::size_t pixels,
                              bool whiteOnly, std::uint32_t background) {
  // One curve, CalM_HR, serves both cyan and magenta.
  no_white(out, levels, channels, family, pixels, whiteOnly, background,
           {CalK_HR, CalM_HR, CalM_HR, CalY_HR});
}

void MatQuickColor_AdvancedCM(std::uint8_t* out, const std::uint8_t* levels, int channels,
                              int family, const std::uint8_t* white, std::size_t pixels,
                              bool whiteOnly, std::uint32_t background) {
  // The fallback reads a different curve set, so a null plane does not give the same picture as a
  // plane of zeros.
  if (!white)
    return MatQuickColor_NoWhite(out, levels, channels, family, white, pixels, whiteOnly, background);
  with_white(out, levels, channels, family, white, pixels, whiteOnly, background,
             WhiteRule::kOverWhite, densities_600(CalM2, CalM2, CalY2, 1.0, 1.0));
}

void MatQuickColor_AdvancedCM_HR(std::uint8_t* out, const std::uint8_t* levels, int channels,
                                 int family, const std::uint8_t* white, std::size_t pixels,
                                 bool whiteOnly, std::uint32_t background) {
  if (!white)
    return MatQuickColor_NoWhite_HR(out, levels, channels, family, white, pixels, whiteOnly,
                                    background);
  with_white(out, levels, channels, family, white, pixels, whiteOnly, background,
             WhiteRule::kOverWhite, densities_hr(channels, family));
}

void MatQuickColor_AdvancedCM_WCMY(std::uint8_t* out, const std::uint8_t* levels, int channels,
                                   int family, const std::uint8_t* white, std::size_t pixels,
                                   bool whiteOnly, std::uint32_t background) {
  if (!white)
    return MatQuickColor_NoWhite(out, levels, channels, family, white, pixels, whiteOnly, background);
  // Same curves as MatQuickColor_AdvancedCM; only the rule for combining colour with white
  // differs.
  with_white(out, levels, channels, family, white, pixels, whiteOnly, background, WhiteRule::kMixed,
             densities_600(CalM2, CalM2, CalY2, 1.0, 1.0));
}

void MatQuickColor_AdvancedCM_WCMY_HR(std::uint8_t* out, const std::uint8_t* levels,
                                      int channels, int family, const std::uint8_t* white,
                                      std::size_t pixels, bool whiteOnly,
                                      std::uint32_t background) {
  if (!white)
    return MatQuickColor_NoWhite_HR(out, levels, channels, family, white, pixels, whiteOnly,
                                    background);
  with_white(out, levels, channels, family, white, pixels, whiteOnly, background, WhiteRule::kMixed,
             densities_hr(channels, family));
}

void MatQuickColor_AdvancedCM_NoBKS(std::uint8_t* out, const std::uint8_t* levels, int channels,
                                    int family, const std::uint8_t* white, std::size_t pixels,
                                    bool whiteOnly, std::uint32_t background) {
  if (!white)
    return MatQuickColor_NoWhite(out, levels, channels, family, white, pixels, whiteOnly, background);
  // Differs from the WCMY converter only in the 0.9 scales, which make magenta and yellow lighter.
  with_white(out, levels, channels, family, white, pixels, whiteOnly, background, WhiteRule::kMixed,
             densities_600(CalM2, CalM2, CalY2, 0.9, 0.9));
}

void MatQuickColor_WCMY_HR(std::uint8_t* out, const std::uint8_t* levels, int channels,
                           int family, const std::uint8_t* white, std::size_t pixels,
                           bool whiteOnly, std::uint32_t background) {
  if (!white)
    return MatQuickColor_NoWhite_HR(out, levels, channels, family, white, pixels, whiteOnly,
                                    background);
  // Has its own loop because it skips the density step, averages two white curves and tints the
  // result by the white-only colour.
  const Rgb bg = split(background);
  const LevelTable& spread = white_spread();
  // Cube coordinates straight from the yellow curves; past the curve's end, full.
  auto coordinate = [](int level, int twice, int divisor, double scale) {
    if (level > kMaxLevel) return kCubeMax;
    // The integer division comes before scaling: with both curves at 255, cyan gets 510 / 16 = 31,
    // then int(27.9) = 27, and magenta 765 / 24 = 31, then 24.
    return static_cast<int>((twice * CalY3[level] + CalY4[level]) / divisor * scale);
  };
  for (std::size_t i = 0; i < pixels; ++i) {
    const int W = clamp_level(white[i]);
    const Rgb alone = lighten(bg, averaged_white(W));
    if (whiteOnly) {
      put(out + 3 * i, alone);
      continue;
    }
    const Inks in = fold(levels + i * channels, channels, family);
    const int k = black_shift(CalK_HR, in.k);
    const Rgb colour = cube(coordinate(in.c + k, 1, 16, 0.9), coordinate(in.m + k, 2, 24, 0.8),
                            coordinate(in.y + k, 1, 16, 0.9));
    // Here a pure white cube entry stands for no colour, where with_white tests the densities
    // instead.
    if (colour.r == 255 && colour.g == 255 && colour.b == 255) {
      put(out + 3 * i, alone);
      continue;
    }
    const int wc = averaged_white(spread[W]);
    const Rgb lit = lighten(bg, wc);
    auto scaled = [](int c, int litc, int alonec) {
      // The subtractive result is darkened again by the white-only colour and rounded: c = 200,
      // lit = 180 and alone = 150 give 125 * 150 / 255 = 73.5, stored as 74.
      return static_cast<int>(std::max(0, c + litc - 255) * alonec / 255.0 + 0.5);
    };
    put(out + 3 * i, {scaled(colour.r, lit.r, alone.r), scaled(colour.g, lit.g, alone.g),
                      scaled(colour.b, lit.b, alone.b)});
  }
}

}  // namespace pym::display
