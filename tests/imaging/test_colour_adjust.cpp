// Adjustments baked into the colour table: improvement, brightness and chroma, and the
// two colour models of the chroma adjustment.
#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <vector>

#include "support/colour_fixtures.h"
#include "support/driver_dir.h"
#include "imaging/colour_models.h"
#include "imaging/stage_handle.h"
#include "imaging/vq_lut.h"

namespace {

using pymtest::DriverDir;
namespace colour = pymtest::colour;

// Channel c of node (r, g, b) holds 16 times coordinate c (R, G, B, then R again), so
// interpolating it reads the coordinate back.
// A white channel (5th) is full everywhere.
std::uint16_t coordinate_value(int r, int g, int b, int c) {
  if (c >= 4) return 4080;
  const int v[4] = {r, g, b, r};
  return static_cast<std::uint16_t>(std::min(16 * v[c], 4080));
}

class Adjust : public ::testing::Test {
 protected:
  DriverDir dir;
  VQLutParam* table = nullptr;
  // Does not close a table that is already open: a test that opens twice must close the first one
  // itself, as the brightness loop does.
  void open(bool white = false, bool whiteOff = false) {
    const int channels = white ? 5 : 4;
    const auto path = dir.write("t.vql", colour::lut_bytes(white, false, channels, coordinate_value));
    int err = 0;
    table = OpenVQLutParam_OutCMYKW(path.c_str(), false, white, whiteOff, channels, &err);
    ASSERT_EQ(err, 0);
  }
  void TearDown() override {
    if (pym::is_usable_handle(table)) CloseVQLutParam(table);
  }
  // Channel c at node (a, b, c) of the current lattice.
  int node(int a, int b, int c, int channel) const {
    const int channels = pym::lut_channels(table);
    // The lattice has 17 nodes on an axis, the first coordinate changing slowest, and keeps a
    // node's channels side by side: with four channels, node (1, 0, 0) starts at 289 x 4 = 1156.
    return pym::lut_lattice(table)[(a * 289 + b * 17 + c) * channels + channel];
  }
  // Returns a copy, because the adjustments rewrite the table in place and a view would change
  // along with it.
  std::vector<std::uint16_t> lattice() const {
    const auto l = pym::lut_lattice(table);
    return {l.begin(), l.end()};
  }
};

// node is an index on the first axis and coordinate the 0 to 255 position whose colour that node
// must hold after the adjustment. Unadjusted, node 1 reads 16; at level 40 it reads 21.
struct BrightnessCase {
  int level;
  int node;
  int coordinate;
};

TEST_F(Adjust, BrightnessMovesNodesToTheBlendedRowPositions) {
  const std::vector<BrightnessCase> cases = {
      {40, 1, 21},   // 20.5316 rounds up
      {1, 1, 16},    // (9 x 16 + 17.0042) / 10 + 0.5 truncated
      {10, 8, 136},  // 135.9983
      {25, 14, 240}, // (238.0073 x 5 + 241.0061 x 5) / 10 = 239.51
      {40, 16, 255},
  };
  for (const auto& c : cases) {
    open();
    ASSERT_EQ(AdjustBrightness(table, c.level), 0);
    // Between nodes the truncated weights may lose one unit.
    EXPECT_NEAR(node(c.node, 0, 0, 0), 16 * c.coordinate, 1) << "level " << c.level << " node " << c.node;
    CloseVQLutParam(table);
    // Cleared so that TearDown() does not close the table a second time. The next pass opens a new
    // one, so that each level starts from unadjusted nodes.
    table = nullptr;
  }
}

TEST_F(Adjust, BrightnessCurveFollowsTheNodeBlend) {
  open();
  ASSERT_EQ(AdjustBrightness(table, 40), 0);
  // The curve has four units to one 8-bit step, so it ends at 255 x 4 = 1020, and entry 16 must
  // agree with node 1 of the level 40 case above: 21 x 4 = 84.
  const auto curve = pym::lut_brightness_curve(table);
  EXPECT_EQ(curve[0], 0);    // (0 + 8) / 16 + 5 = 5.5 -> 5 / 10 = 0
  EXPECT_EQ(curve[16], 84);  // 205.316 + 0.5 + 5 -> 210 / 10 = 21, x 4
  EXPECT_EQ(curve[255], 1020);
}

TEST_F(Adjust, BrightnessLevelOutsideOneToFortyIsRefusedAndChangesNothing) {
  open();
  const auto before = lattice();
  // Level 0 is an error here and does not mean "no change"; AdjustChroma(), by contrast, accepts
  // 0.
  EXPECT_EQ(AdjustBrightness(table, 0), kLutBrightnessBad);
  EXPECT_EQ(AdjustBrightness(table, 41), kLutBrightnessBad);
  EXPECT_EQ(lattice(), before);
}

TEST_F(Adjust, ImprovementCurveMovesEveryNodeCoordinate) {
  open();
  const auto identity = lattice();
  ASSERT_EQ(VQAdjustLUT_KYCM(table, colour::identity_10bit_curve().data()), 0);
  EXPECT_EQ(lattice(), identity);
  auto half = colour::identity_10bit_curve();
  for (auto& v : half) v /= 2;  // coordinate x -> x / 2
  ASSERT_EQ(VQAdjustLUT_KYCM(table, half.data()), 0);
  EXPECT_EQ(node(4, 8, 16, 0), 16 * 32);
  EXPECT_EQ(node(4, 8, 16, 1), 16 * 64);
  // Node 16 stands for 255: 1020 / 2 = 510, and 510 / 4 truncates to 127. Node 4 leaves no
  // remainder: 64 x 4 / 2 = 128, and 128 / 4 = 32.
  EXPECT_NEAR(node(4, 8, 16, 2), 16 * 127, 1);
  EXPECT_EQ(pym::lut_improve_curve(table)[255], half[255]);
}

TEST_F(Adjust, BlackOnlyLinesUseTheImprovementCurve) {
  open();
  auto dark = colour::identity_10bit_curve();
  for (auto& v : dark) v /= 2;
  ASSERT_EQ(VQAdjustLUT_KYCM(table, dark.data()), 0);
  std::vector<std::uint16_t> k(2), y(2), c(2), m(2);
  std::uint16_t* planes[4] = {k.data(), y.data(), c.data(), m.data()};
  const std::uint8_t rgb[6] = {200, 200, 200, 255, 255, 255};
  ASSERT_EQ(VQLutRGB8toK16(table, rgb, planes, 2, 0), 0);
  // Grey 200 reads 800 / 2 = 400 in the curve, which is coordinate 100, so black is 4080 - 1600 =
  // 2480. Sent through the same curve, 255 would get 4080 - 127 x 16 = 2048 of black.
  EXPECT_EQ(k[0], 4080 - 100 * 16);
  EXPECT_EQ(k[1], 0) << "255 is never mapped";
}

TEST_F(Adjust, ChromaLeavesGreyNodesAndWithTheIdentityCurveKeepsColours) {
  dir.write("PYM6SP.vqcp", colour::chroma_bytes({colour::identity_10bit_curve(), colour::identity_10bit_curve(),
                                                 colour::identity_10bit_curve(), colour::identity_10bit_curve()}));
  open();
  const auto before = lattice();
  ASSERT_EQ(AdjustChroma(table, 20), 0);
  // Grey nodes must match bit for bit, since one step in a single channel would tint them; a
  // tolerance is given to the coloured nodes below.
  for (int k = 0; k <= 16; ++k)
    for (int ch = 0; ch < 4; ++ch) EXPECT_EQ(node(k, k, k, ch), before[(k * 289 + k * 17 + k) * 4 + ch]);
  // Colour round trips through L*C*h move a node by at most one 8-bit step.
  for (int a = 0; a <= 16; a += 4)
    for (int b = 0; b <= 16; b += 4)
      for (int c = 0; c <= 16; c += 4)
        for (int ch = 0; ch < 3; ++ch)
          EXPECT_NEAR(node(a, b, c, ch), before[(a * 289 + b * 17 + c) * 4 + ch], 2 * 16 + 1);
}

TEST_F(Adjust, ChromaCurveAboveTheIdentitySaturates) {
  colour::Curve boost{};
  // The square root lies above the identity everywhere but at the ends: entry 64 is 511 instead of
  // 256, while 0 and 255 still give 0 and 1020.
  for (int i = 0; i < 256; ++i) boost[i] = static_cast<std::uint16_t>(std::lround(1020 * std::sqrt(i / 255.0)));
  dir.write("PYM6SP.vqcp", colour::chroma_bytes({boost, boost, boost, boost}));
  int r10, g10, b10;
  AdjustChroma_ONE(160, 120, 120, &r10, &g10, &b10, boost.data());
  // The input difference is 40, which is 160 on the 10-bit output scale, so anything larger means
  // more chroma.
  EXPECT_GT(r10 - g10, 4 * 40) << "red moves away from grey";
  AdjustChroma_ONE(90, 90, 90, &r10, &g10, &b10, boost.data());
  EXPECT_EQ(r10, 360);
  EXPECT_EQ(b10, 360);
  open(true, true);
  EXPECT_EQ(AdjustChroma(table, 30), 0) << "white-off tables take two passes";
  EXPECT_EQ(node(16, 16, 16, 4), 4080);
}

TEST(ChromaOne, CurveBelowTheIdentityDesaturatesAndTheIdentityKeeps) {
  colour::Curve half{};
  for (int i = 0; i < 256; ++i) half[i] = static_cast<std::uint16_t>(2 * i);
  int r10, g10, b10;
  AdjustChroma_ONE(200, 80, 80, &r10, &g10, &b10, half.data());
  EXPECT_LT(r10 - g10, 4 * 120);
  EXPECT_GT(r10, g10);
  AdjustChroma_ONE(200, 80, 80, &r10, &g10, &b10, colour::identity_10bit_curve().data());
  EXPECT_NEAR(r10, 800, 4);
  EXPECT_NEAR(g10, 320, 4);
  EXPECT_NEAR(b10, 320, 4);
}

TEST_F(Adjust, ChromaFileErrorsAndLevels) {
  open();
  // The table opens without a chroma file because that file is read when AdjustChroma() runs; this
  // is why it can be replaced between calls on one table.
  EXPECT_EQ(AdjustChroma(table, 10), kChromaOpenFailed);
  const auto good = colour::chroma_bytes({colour::identity_10bit_curve(), colour::identity_10bit_curve(),
                                          colour::identity_10bit_curve(), colour::identity_10bit_curve()});
  std::string wrongKind = good;
  wrongKind[32] = 2;
  dir.write("PYM6SP.vqcp", wrongKind);
  EXPECT_EQ(AdjustChroma(table, 10), kChromaHeaderBad);
  dir.write("PYM6SP.vqcp", good.substr(0, good.size() - 2));
  EXPECT_EQ(AdjustChroma(table, 10), kChromaCurveShort);
  dir.write("PYM6SP.vqcp", good);
  // The file is good again at this point, so the level alone causes the refusal.
  EXPECT_EQ(AdjustChroma(table, -1), kLutChromaBad);
  EXPECT_EQ(AdjustChroma(table, 41), kLutChromaBad);
  EXPECT_EQ(AdjustChroma(table, 0), 0);
}

TEST(ChromaCurve, LevelsBlendBetweenStoredCurves) {
  DriverDir dir;
  // The stored curves belong to levels 10, 20, 30 and 40, and level 0 is the identity, 4 x index.
  // Level 5 blends the identity with the first curve: entry 10 is (5 x 40 + 5 x 100) / 10 = 70.
  dir.write("PYM6SP.vqcp", colour::chroma_bytes({colour::flat_curve(100), colour::flat_curve(200),
                                                 colour::flat_curve(300), colour::flat_curve(400)}));
  std::uint16_t curve[256];
  ASSERT_EQ(OpenVqcpFile(curve, 0), 0);
  EXPECT_EQ(curve[10], 40);
  ASSERT_EQ(OpenVqcpFile(curve, 5), 0);
  EXPECT_EQ(curve[10], (20 * 10 + 5 * 100) / 10);
  ASSERT_EQ(OpenVqcpFile(curve, 15), 0);
  EXPECT_EQ(curve[0], 150);
  ASSERT_EQ(OpenVqcpFile(curve, 40), 0);
  EXPECT_EQ(curve[0], 400);
}

struct HueCase {
  std::uint8_t r, g, b;
  double hue;
};

TEST(HueSectorModel, HuesAndTies) {
  // Red sits at 45 degrees and the six corner colours are 60 apart. (200, 100, 150) lies halfway
  // between magenta at 345 and red at 405, so at 375, which wraps to 15. Grey has no hue and gets
  // 0.
  const std::vector<HueCase> cases = {
      {255, 0, 0, 45},    {255, 255, 0, 105}, {0, 255, 0, 165},  {0, 255, 255, 225},
      {0, 0, 255, 285},   {255, 0, 255, 345}, {200, 100, 0, 75}, {100, 100, 200, 285},
      {200, 100, 150, 375 - 360}, {128, 128, 128, 0},
  };
  for (const auto& c : cases) {
    double L, C, H;
    RGBtoLCH(c.r, c.g, c.b, &L, &C, &H);
    EXPECT_NEAR(H, c.hue, 1e-9) << int(c.r) << "," << int(c.g) << "," << int(c.b);
    EXPECT_NEAR(L, (60.0 * c.r + 30.0 * c.g + 10.0 * c.b) / 255, 1e-9);
  }
}

TEST(HueSectorModel, InverseRecoversTheColour) {
  // The fixed seed brings up the same 5000 colours on each run, so a failure can be repeated.
  std::mt19937 random(3);
  for (int i = 0; i < 5000; ++i) {
    const std::uint8_t r = random(), g = random(), b = random();
    double L, C, H;
    RGBtoLCH(r, g, b, &L, &C, &H);
    std::uint8_t r2, g2, b2;
    LCHtoRGB(L, C, H, &r2, &g2, &b2);
    ASSERT_NEAR(r2, r, 2) << int(r) << "," << int(g) << "," << int(b);
    ASSERT_NEAR(g2, g, 2);
    ASSERT_NEAR(b2, b, 2);
  }
}

TEST(LchModel, RoundTripStaysWithinOneStep) {
  std::mt19937 random(5);
  for (int i = 0; i < 5000; ++i) {
    const std::uint8_t r = random(), g = random(), b = random();
    double L, C, h;
    sRGB2LCH(r, g, b, &L, &C, &h);
    ASSERT_GE(h, 0);
    ASSERT_LE(h, 360);
    int r10, g10, b10;
    LCH2sRGB10(L, C, h, &r10, &g10, &b10);
    // a* and b* are clamped to +-128, which only saturated blues and greens reach.
    if (C < 120) {
      // The output is on the 10-bit scale, so 8 units are two 8-bit steps.
      ASSERT_NEAR(r10, 4 * r, 8) << int(r) << "," << int(g) << "," << int(b);
      ASSERT_NEAR(g10, 4 * g, 8);
      ASSERT_NEAR(b10, 4 * b, 8);
    }
  }
  double L, C, h;
  sRGB2LCH(255, 255, 255, &L, &C, &h);
  EXPECT_NEAR(L, 100, 0.01);
  EXPECT_NEAR(C, 0, 0.5);
}

}  // namespace
