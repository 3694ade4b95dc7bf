// Ink-to-screen colour: tables, converters and layer rendering.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "jobfile/reader/display_colour.h"
#include "jobfile/reader/display_tables.h"
#include "jobfile/reader/vqp_file.h"
#include "support/job_builder.h"
#include "support/temp_dir.h"

namespace d = pym::display;
using pymtest::Bytes;
using pymtest::JobBuilder;
using pymtest::StartGraphic;

namespace {

// The table is a cube with 33 steps an axis and three values a node: cyan moves by 33 * 33 = 1089
// nodes, magenta by 33 and yellow by 1. The result is red, green, blue, the reverse of what
// convert() below returns.
std::array<int, 3> cube(int c, int m, int y) {
  const auto* e = &d::ViewerColorTable[3 * (c * 1089 + m * 33 + y)];
  return {e[0], e[1], e[2]};
}

// One pixel through a converter; returns blue, green, red.
std::array<int, 3> convert(d::Converter f, std::vector<std::uint8_t> levels, int white,
                           std::uint32_t bg, bool whiteOnly = false, int family = 0) {
  // The output starts with odd values, so a converter that writes nothing is noticed. Levels run
  // C, M, Y, K, then S1 and S2. A negative white passes a null pointer, meaning no white plane,
  // which is a different case from a white level of 0.
  std::uint8_t out[3] = {1, 2, 3};
  const std::uint8_t w = static_cast<std::uint8_t>(white);
  f(out, levels.data(), static_cast<int>(levels.size()), family, white < 0 ? nullptr : &w, 1,
    whiteOnly, bg);
  return {out[0], out[1], out[2]};
}

}  // namespace

TEST(DisplayTables, PassThroughTheMeasuredRows) {
  EXPECT_EQ(cube(0, 0, 0), (std::array<int, 3>{255, 255, 255}));
  EXPECT_EQ(cube(32, 0, 0), (std::array<int, 3>{75, 210, 255}));
  EXPECT_EQ(cube(0, 32, 0), (std::array<int, 3>{250, 15, 255}));
  EXPECT_EQ(cube(0, 0, 32), (std::array<int, 3>{255, 255, 42}));
  EXPECT_EQ(cube(16, 16, 16), (std::array<int, 3>{63, 63, 63}));
  EXPECT_EQ(cube(32, 32, 32), (std::array<int, 3>{0, 0, 0}));

  // The curve is held by reference, so the checks read the real table. Its first eight values, the
  // middle and the end are pinned, and the loop below adds that it never falls between them.
  struct Known {
    const d::Curve& curve;
    std::array<int, 8> first;
    int at32;
  };
  const Known known[] = {
      {d::CalW, {0, 17, 33, 47, 60, 71, 81, 91}, 200},
      {d::CalW2, {0, 23, 45, 66, 87, 106, 124, 140}, 234},
      {d::CalK_HR, {0, 7, 14, 21, 28, 34, 41, 48}, 180},
      {d::CalM_HR, {0, 12, 24, 36, 47, 57, 66, 75}, 210},
      {d::CalY_HR, {0, 11, 21, 32, 41, 50, 59, 67}, 199},
      {d::CalY, {0, 11, 21, 32, 41, 50, 59, 67}, 199},
      {d::CalM2, {0, 6, 12, 18, 24, 31, 37, 43}, 182},
      {d::CalY2, {0, 9, 18, 27, 35, 43, 51, 59}, 193},
      {d::CalC, {0, 9, 18, 27, 36, 45, 54, 63}, 200},
      {d::CalM, {0, 10, 20, 30, 40, 49, 58, 67}, 203},
      {d::CalK3, {0, 2, 4, 7, 9, 11, 13, 16}, 76},
      {d::CalC3, {0, 12, 24, 35, 46, 57, 68, 77}, 211},
      {d::CalY3, {0, 11, 22, 33, 44, 55, 68, 81}, 226},
      {d::CalY4, {0, 26, 50, 70, 88, 103, 117, 129}, 226},
      {d::CalK2, {0, 4, 8, 12, 16, 20, 24, 28}, 128},
  };
  for (const Known& k : known) {
    for (int i = 0; i < 8; ++i) EXPECT_EQ(k.curve[i], k.first[i]) << i;
    EXPECT_EQ(k.curve[32], k.at32);
    EXPECT_EQ(k.curve[64], 255);
    for (int i = 0; i < 64; ++i) EXPECT_LE(k.curve[i], k.curve[i + 1]) << i;
  }
  // This curve rises by 4 a level: 4 * 63 = 252, but 4 * 64 = 256 would not fit in a byte, so the
  // last entry is 255.
  EXPECT_EQ(d::CalK2[63], 252);
  for (int i = 0; i < 256; ++i)
    EXPECT_EQ(d::Pow105Table[i], static_cast<int>(std::floor(255.0 * std::pow(i / 255.0, 1.05)))) << i;
}

TEST(DisplayTables, CubeDarkensAlongEveryAxis) {
  // The innermost level stops at 31 because its successor is read as well. It takes the place of
  // yellow, magenta and cyan in turn, so one loop covers all three axes; equal neighbours are
  // allowed.
  for (int c = 0; c < 33; ++c)
    for (int m = 0; m < 33; ++m)
      for (int y = 0; y < 32; ++y)
        for (int comp = 0; comp < 3; ++comp) {
          ASSERT_GE(cube(c, m, y)[comp], cube(c, m, y + 1)[comp]);
          ASSERT_GE(cube(c, y, m)[comp], cube(c, y + 1, m)[comp]);
          ASSERT_GE(cube(y, c, m)[comp], cube(y + 1, c, m)[comp]);
        }
}

TEST(DisplayColour, NoWhiteBlendsOnTheGarment) {
  // Cyan 64 alone: CalC 255 / 8 = 31 on the cyan axis, over white.
  const auto c = cube(31, 0, 0);
  // The cube gives red first and the converter blue first, hence the reversed indices.
  EXPECT_EQ(convert(d::MatQuickColor_NoWhite, {64, 0, 0, 0}, -1, 0xFFFFFF),
            (std::array<int, 3>{c[2], c[1], c[0]}));
  // Over a grey garment each component loses 255 - grey, not below 0.
  EXPECT_EQ(convert(d::MatQuickColor_NoWhite, {0, 0, 0, 0}, -1, 0x808080),
            (std::array<int, 3>{128, 128, 128}));
  // Three different bytes make the order visible: the high byte of the garment colour comes out as
  // the first component. White only, without a white plane, leaves the garment unchanged.
  EXPECT_EQ(convert(d::MatQuickColor_NoWhite, {0, 0, 0, 0}, -1, 0x112233, true),
            (std::array<int, 3>{0x11, 0x22, 0x33}));
}

TEST(DisplayColour, FullLevelReachesTheCubeEdgeAndFullBlackIsBlack) {
  // Rounded coordinates: density 255 is cube coordinate 32.
  const auto c = cube(32, 0, 0);
  // Cutting off 255 / 8 would give 31, the coordinate expected of the converter without white;
  // rounding reaches 32, the far edge of the cube.
  EXPECT_EQ(convert(d::MatQuickColor_AdvancedCM_WCMY, {64, 0, 0, 0}, 64, 0xFFFFFF),
            (std::array<int, 3>{c[2], c[1], c[0]}));
  for (d::Converter f : {d::MatQuickColor_AdvancedCM, d::MatQuickColor_AdvancedCM_WCMY,
                         d::MatQuickColor_AdvancedCM_HR, d::MatQuickColor_AdvancedCM_WCMY_HR})
    EXPECT_EQ(convert(f, {0, 0, 0, 64}, 64, 0xFFFFFF), (std::array<int, 3>{0, 0, 0}));
}

TEST(DisplayColour, WhiteOnlyOfNoWhiteIsTheGarment) {
  // The process levels are not zero, so the bare garment colour also proves that white only leaves
  // the colour inks out.
  for (d::Converter f : {d::MatQuickColor_AdvancedCM, d::MatQuickColor_AdvancedCM_HR,
                         d::MatQuickColor_AdvancedCM_WCMY, d::MatQuickColor_AdvancedCM_WCMY_HR,
                         d::MatQuickColor_AdvancedCM_NoBKS, d::MatQuickColor_WCMY_HR})
    EXPECT_EQ(convert(f, {30, 20, 10, 5}, 0, 0x204060, true), (std::array<int, 3>{0x20, 0x40, 0x60}));
  // White alone lightens the garment by its curve.
  const int w = d::CalW[32];
  // On a black garment nothing is added to the curve value, so level 32 shows as an even grey of
  // 200.
  EXPECT_EQ(convert(d::MatQuickColor_AdvancedCM, {0, 0, 0, 0}, 32, 0x000000),
            (std::array<int, 3>{w, w, w}));
}

TEST(DisplayColour, LevelsAboveTheTablesAreClamped) {
  // A malformed file can give levels far above 64: no read past a table.
  for (d::Converter f : {d::MatQuickColor_NoWhite, d::MatQuickColor_NoWhite_HR,
                         d::MatQuickColor_AdvancedCM, d::MatQuickColor_AdvancedCM_HR,
                         d::MatQuickColor_AdvancedCM_WCMY, d::MatQuickColor_AdvancedCM_WCMY_HR,
                         d::MatQuickColor_AdvancedCM_NoBKS, d::MatQuickColor_WCMY_HR})
    for (int family : {0, 2, 3}) {
      // Comparing with the same call at 64 asks for more than survival: a level too high must give
      // the colour of the top level, for the special inks and white as well.
      EXPECT_EQ(convert(f, {255, 255, 255, 255, 255, 255}, 255, 0xFFFFFF, false, family),
                convert(f, {64, 64, 64, 64, 64, 64}, 64, 0xFFFFFF, false, family));
    }
}

TEST(DisplayColour, SpecialInksFoldIntoProcessColours) {
  // Fluorescent: S1 goes to yellow (and a little cyan), S2 to magenta.
  const auto s1 = convert(d::MatQuickColor_NoWhite, {0, 0, 0, 0, 64, 0}, -1, 0xFFFFFF, false, 3);
  // The expected colour is made by hand, with the special ink's share entered as ordinary cyan and
  // yellow levels.
  const auto yellow = convert(d::MatQuickColor_NoWhite, {1, 0, 64, 0}, -1, 0xFFFFFF);
  EXPECT_EQ(s1, yellow);  // C = int(0.03 x 64) = 1, Y = 64
  // Family 0 ignores the special channels.
  EXPECT_EQ(convert(d::MatQuickColor_NoWhite, {0, 0, 0, 0, 64, 64}, -1, 0xFFFFFF, false, 0),
            (std::array<int, 3>{255, 255, 255}));
  // Lightness of the HR lookup for special S2 = 64: h = int(64 x 0.8) = 51.
  const std::uint8_t px[6] = {0, 0, 0, 0, 0, 64};
  const auto l = d::GetOriginalZRQRGB_AdvancedCM_HR(px, 6, 2);
  // The 51 is split 0.3 to 0.7 and each part is cut to a whole level: 15.3 becomes 15 and 35.7
  // becomes 35.
  const int m = static_cast<int>(0.3 * 51), y = static_cast<int>(0.7 * 51);
  // Two curves are mixed before the power table is applied, two parts to one here and evenly in
  // the next line. Component 0 gets no ink from S2 and stays at 255.
  EXPECT_EQ(l[1], 255 - d::Pow105Table[(2 * d::CalC3[m] + d::CalY3[m]) / 3]);
  EXPECT_EQ(l[2], 255 - d::Pow105Table[(d::CalC3[y] + d::CalY4[y]) / 2]);
  EXPECT_EQ(l[0], 255);
}

namespace {

class RenderTest : public ::testing::Test {
 protected:
  // Builds a one-graphic job of eight lines with every raster bit set and loads it. A plane count
  // of 6 adds the special raster and a non-zero whiteKind adds the white one; any other plane
  // count gives the plain colour raster only.
  std::unique_ptr<CVqpFile> load(std::uint8_t mode, std::uint8_t whiteKind, int channels_planes,
                                 std::array<std::uint8_t, 32> ds = {}) {
    JobBuilder b;
    b.zeros(4).start(mode, 1, 1).platen_size(600, 600).driver_settings(ds).head_fast_move(0);
    StartGraphic g;
    g.whiteKind = whiteKind;
    g.withColour = 1;
    b.start_graphic(g).compression(0);
    for (int line = 0; line < 8; ++line) {
      // The line number goes before the rasters that belong to it, so the order inside this loop
      // matters.
      b.line_number(line).raster(0x0059, 0, 0, Bytes(2, 0xFF));
      if (channels_planes == 6) b.raster(0x00AB, 0, 0, Bytes(2, 0xFF));
      if (whiteKind) b.raster(0x0063, 0, 0, Bytes(1, 0xFF));
    }
    b.end_graphic(0).end(0);
    auto f = std::make_unique<CVqpFile>(dir.write("r.ovk6", b.str()).c_str());
    EXPECT_EQ(f->LoadData(nullptr, 0, nullptr, false, false), 0);
    return f;
  }
  std::array<int, 3> pixel(CVqpFile& f, int row, int col) {
    // Rows follow each other without padding, three bytes a pixel. The pointer is fetched anew
    // each time, so nothing is kept across a ReShow().
    const std::uint8_t* p = f.GetDisplayBitmap() + 3 * (row * f.GetDisplayWidth() + col);
    return {p[0], p[1], p[2]};
  }
  // As a fixture member this outlives the file objects, which are locals of the test bodies.
  pymtest::TempDir dir;
};

}  // namespace

TEST_F(RenderTest, JobWithoutWhiteRendersOverWhite) {
  auto f = load(0x10, 0, 4);
  // Black is passed as the garment, yet bare pixels are expected to be white: without white ink
  // the garment colour is not used.
  ASSERT_TRUE(f->ReShow(0, false, false, 0x000000));
  EXPECT_EQ(pixel(*f, 0, 0), (std::array<int, 3>{255, 255, 255}));
  EXPECT_NE(pixel(*f, 149, 0), (std::array<int, 3>{255, 255, 255}));
  EXPECT_TRUE(f->ReShow(0, true, false, 0x000000));  // white only is ignored without white
  EXPECT_EQ(pixel(*f, 149, 3), (std::array<int, 3>{255, 255, 255}));
}

TEST_F(RenderTest, WhiteOnlyShowsTheWhiteInkOnTheGarment) {
  auto f = load(0x14, 1, 4);
  ASSERT_TRUE(f->ReShow(0, true, false, 0x000000));
  // Level 64 is the top of the curve, 255, so full white hides the black garment completely. The
  // next pixel has no white and stays black.
  const int w = d::CalW[64];
  EXPECT_EQ(pixel(*f, 149, 0), (std::array<int, 3>{w, w, w}));
  EXPECT_EQ(pixel(*f, 149, 1), (std::array<int, 3>{0, 0, 0}));  // no white there
}

TEST_F(RenderTest, SpecialOnlyHidesTheProcessInks) {
  auto f = load(0x50, 0, 6);
  ASSERT_TRUE(f->ReShow(0, false, false, 0xFFFFFF));
  // The pixel is copied out, so the second rendering cannot change the value it is compared with.
  const auto both = pixel(*f, 149, 0);
  ASSERT_TRUE(f->ReShow(0, false, true, 0xFFFFFF));
  const auto special = pixel(*f, 149, 0);
  EXPECT_NE(both, special);
  // On a four-channel job it changes nothing.
  auto g = load(0x10, 0, 4);
  // There are no special inks to single out here, so the process inks must stay visible and both
  // renderings must match.
  ASSERT_TRUE(g->ReShow(0, false, false, 0xFFFFFF));
  const auto plain = pixel(*g, 149, 0);
  ASSERT_TRUE(g->ReShow(0, false, true, 0xFFFFFF));
  EXPECT_EQ(pixel(*g, 149, 0), plain);
}

TEST_F(RenderTest, EntriesOutOfRangeAreRefused) {
  auto f = load(0x10, 0, 4);
  // Entries run from 0 up to and including the layer count, one more than there are layers: with a
  // count of 1, both 0 and 1 are accepted and 2 is refused.
  EXPECT_FALSE(f->ReShow(-1, false, false, 0));
  EXPECT_FALSE(f->ReShow(f->GetLayerCount() + 1, false, false, 0));
  EXPECT_TRUE(f->ReShow(f->GetLayerCount(), false, false, 0));
}
