// Colour table: weight tables, interpolation, loading and the three line conversions.
#include <gtest/gtest.h>

#include <random>
#include <vector>

#include "support/colour_fixtures.h"
#include "support/driver_dir.h"
#include "imaging/colour_file_format.h"
#include "imaging/lut_interpolation.h"
#include "imaging/santai_table.h"
#include "imaging/stage_handle.h"
#include "imaging/vq_lut.h"

namespace {

using pymtest::DriverDir;
namespace colour = pymtest::colour;
namespace cf = pym::colour_file;

// Owns an open table.
struct Table {
  int err = 0;  // before the handle: the constructor's open writes it
  VQLutParam* handle = nullptr;
  // The open call takes whiteOff ahead of channels, while this constructor puts it last so that it
  // can default to false. Swapping the two in the call would still compile, since bool and int
  // convert silently.
  Table(const std::string& path, bool special, bool white, int channels, bool whiteOff = false)
      : handle(OpenVQLutParam_OutCMYKW(path.c_str(), special, white, whiteOff, channels, &err)) {}
  // A failed open leaves a marker in handle that is not null, so a plain null test would not be
  // enough here.
  ~Table() {
    if (pym::is_usable_handle(handle)) CloseVQLutParam(handle);
  }
  bool ok() const { return pym::is_usable_handle(handle) && err == 0; }
};

// Planes of one line.
struct Line {
  std::vector<std::vector<std::uint16_t>> data;
  std::vector<std::uint16_t*> planes;
  // The pointers in planes are taken once data has its final size; resizing a plane later would
  // leave them dangling. Samples start at zero, and the tests use that to recognise columns a
  // conversion has not touched.
  Line(int channels, int width) : data(channels, std::vector<std::uint16_t>(width)) {
    for (auto& p : data) planes.push_back(p.data());
  }
};

// Gives each node and channel a repeatable value that jumps between neighbours, so a wrong corner
// or channel shows up. The remainder by 4081 keeps values within 0 to 4080, so the clamp on
// loading changes none of them. Example: r 255 with g, b and c at 0 gives 33405 % 4081 = 757.
std::uint16_t random_node_value(int r, int g, int b, int c) {
  return static_cast<std::uint16_t>((r * 131 + g * 71 + b * 29 + c * 997) % 4081);
}

TEST(SanTaiTable, WeightsFollowTheTetrahedralRule) {
  int lowDivisors = 0;
  for (int fb = 0; fb <= 16; ++fb)
    for (int fg = 0; fg <= 16; ++fg)
      for (int fr = 0; fr <= 16; ++fr) {
        // Blue selects the row, and green and red share the second index with 17 steps per green.
        // Fractions run to 16 inclusive, hence 17 entries and not 16.
        const auto& e = pym::SanTaiTbl[fb][fg * 17 + fr];
        int sum = 0, nonZero = 0;
        for (auto w : e.weight) sum += w, nonZero += w != 0;
        ASSERT_EQ(e.divisor, sum);
        // A colour lies in a tetrahedron of its cell, so no more than four of the eight corners
        // may carry weight.
        ASSERT_LE(nonZero, 4);
        // A full cell is 131072 / 3 = 43690.67 before truncation, and each corner weight is cut
        // down on its own, so the divisor varies by entry. For fr 12, fg 8, fb 4 all four corners
        // get 4/16, which is 10922 each, and the sum is 43688.
        ASSERT_GE(e.divisor, 43688);
        ASSERT_LE(e.divisor, 43690);
        lowDivisors += e.divisor == 43688;
        // Corner (1,1,1) weighs the smallest fraction.
        ASSERT_EQ(e.weight[7], pym::santai_weight(std::min({fr, fg, fb})));
      }
  // The rule reaches 43688 where three truncations meet.
  EXPECT_GT(lowDivisors, 0);
  // A whole product is kept whole: six sixteenths give 16384.
  EXPECT_EQ(pym::santai_weight(6), 16384);
  // fr 6, fg 0, fb 0: base 10/16, red corner 6/16.
  const auto& e = pym::SanTaiTbl[0][6];
  // Base and red corner together make 27306 + 16384 = 43690. Red therefore owns the corner index
  // bit worth 4.
  EXPECT_EQ(e.weight[0], pym::santai_weight(10));
  EXPECT_EQ(e.weight[4], 16384);
}

// Tries the divisors the table may hold with quotients up to 4080, the largest ink value. For each
// quotient it takes the first, a middle and the last numerator, because a rounding error would
// show first at the ends.
TEST(SanTaiTable, ReciprocalDivisionIsExactOverTheTableRange) {
  for (std::uint32_t d : {43688u, 43689u, 43690u}) {
    // Adding d - 1 rounds the reciprocal up; rounded down, an exact multiple q * d could come out
    // as q - 1. The shift is done on a 64-bit one so that it is not bound to the width of int.
    const auto reciprocal = static_cast<std::uint32_t>(((std::uint64_t{1} << pym::kReciprocalShift) + d - 1) / d);
    for (std::uint32_t q = 0; q <= 4080; ++q)
      for (std::uint32_t n : {q * d, q * d + d - 1, q * d + d / 2}) ASSERT_EQ(pym::divide_by_reciprocal(n, reciprocal), n / d) << n;
  }
}

// The weight-table form serves as the reference for the fast one. The fixed seed makes a failing
// colour come back on every run.
TEST(Interpolation, FastFormEqualsTheWeightTableForm) {
  const auto lattice = colour::make_lattice(6, random_node_value);
  std::mt19937 random(7);
  for (int i = 0; i < 20000; ++i) {
    const std::uint8_t rgb[3] = {static_cast<std::uint8_t>(random()), static_cast<std::uint8_t>(random()),
                                 static_cast<std::uint8_t>(random())};
    std::uint16_t slow[6], fast[6];
    RGB8ToCMYK16_Sankaku(rgb, slow, lattice.data(), 6);
    pym::interpolate_clamped(lattice.data(), 6, rgb[0], rgb[1], rgb[2], fast);
    for (int c = 0; c < 6; ++c) ASSERT_EQ(slow[c], fast[c]) << int(rgb[0]) << "," << int(rgb[1]) << "," << int(rgb[2]);
  }
}

TEST(Interpolation, ExactAtTheNodesAnd255ReadsNode16) {
  const auto lattice = colour::make_lattice(4, random_node_value);
  for (int a = 0; a <= 16; ++a)
    for (int b = 0; b <= 16; ++b)
      for (int c = 0; c <= 16; ++c) {
        // Node 16 would sit at 256, which wraps to 0 in a byte, so 255 stands for it. The expected
        // value is computed from the coordinate, not the node index, which means the last node is
        // filled for 255.
        auto coord = [](int k) { return static_cast<std::uint8_t>(k == 16 ? 255 : 16 * k); };
        const std::uint8_t rgb[3] = {coord(a), coord(b), coord(c)};
        std::uint16_t out[4];
        RGB8ToCMYK16_Sankaku(rgb, out, lattice.data(), 4);
        for (int ch = 0; ch < 4; ++ch) ASSERT_EQ(out[ch], random_node_value(rgb[0], rgb[1], rgb[2], ch));
      }
}

// The node values spell out their position as decimal digits, so corner (1,0,1) reads 101 and the
// result tells which corners were mixed.
TEST(Interpolation, WeighsTheTetrahedronOfTheLargestFractions) {
  // (8, 4, 0): red 8/16, green 4/16, blue 0: base 8/16, (1,0,0) 4/16, (1,1,0) 4/16.
  auto node_id = [](int r, int g, int b, int) { return static_cast<std::uint16_t>((r / 16) * 100 + (g / 16) * 10 + b / 16); };
  const auto lattice = colour::make_lattice(1, node_id);
  const std::uint8_t rgb[3] = {8, 4, 0};
  std::uint16_t out = 0;
  RGB8ToCMYK16_Sankaku(rgb, &out, lattice.data(), 1);
  // Both weights truncate: w8 is 21845 and w4 is 10922, so the divisor is 43689. The first colour
  // gives 10922 * 210 / 43689 = 52, the second (21845 + 10922 * 101) / 43689 = 25.
  const std::uint32_t w8 = 8 * 131072 / 48, w4 = 4 * 131072 / 48;
  EXPECT_EQ(out, (w8 * 0 + w4 * 100 + w4 * 110) / (w8 + 2 * w4));
  // (4, 0, 12): blue leads, then red: base 4/16, (0,0,1) 8/16, (1,0,1) 4/16.
  const std::uint8_t rgb2[3] = {4, 0, 12};
  RGB8ToCMYK16_Sankaku(rgb2, &out, lattice.data(), 1);
  EXPECT_EQ(out, (w4 * 0 + w8 * 1 + w4 * 101) / (w8 + 2 * w4));
}

TEST(Interpolation, ReproducesALinearTableWithinOneUnit) {
  const auto lattice = colour::make_lattice(1, [](int r, int g, int b, int) {
    return static_cast<std::uint16_t>((8 * r + 5 * g + 3 * b) / 4);
  });
  // Below 240: the last cell spans 15 coordinates in 16 fractions and is not linear.
  for (int r = 0; r < 240; r += 3)
    for (int g = 0; g < 240; g += 5)
      for (int b = 0; b < 240; b += 7) {
        const std::uint8_t rgb[3] = {std::uint8_t(r), std::uint8_t(g), std::uint8_t(b)};
        std::uint16_t out;
        RGB8ToCMYK16_Sankaku(rgb, &out, lattice.data(), 1);
        ASSERT_NEAR(out, (8 * r + 5 * g + 3 * b) / 4.0, 1.5);
      }
}

TEST(LineKernels, VectorKernelEqualsThePortableOne) {
  // The skip leaves the test function at once, so the AVX2 kernel is not run on a processor that
  // lacks its instructions.
  if (!pym::avx2_available()) GTEST_SKIP() << "no AVX2 on this processor";
  std::mt19937 random(9);
  std::vector<std::uint8_t> rgb(3 * 4000);
  // About a quarter of the bytes are forced to 254, so that pixels with all three at 254 turn up,
  // roughly one in 64. Purely random bytes would hardly ever exercise the white rule.
  for (auto& v : rgb) v = static_cast<std::uint8_t>(random() % 4 == 0 ? 254 : random());
  for (int i = 0; i < 300; ++i) rgb[3 * (2000 + i)] = rgb[3 * 2000];  // a run of one colour
  for (int channels = 1; channels <= 7; ++channels) {
    auto lattice = colour::make_lattice(channels, random_node_value);
    // The kernels are called directly here, without the loader, so the test has to append the
    // padding entries itself.
    lattice.resize(lattice.size() + pym::kLatticePadding, 0);
    for (bool whiteRule : {false, true}) {
      Line scalar(channels, 4000), vector(channels, 4000);
      pym::convert_line_scalar({lattice.data(), channels, rgb.data(), scalar.planes.data(), 4000, 0, whiteRule});
      pym::convert_line_avx2({lattice.data(), channels, rgb.data(), vector.planes.data(), 4000, 0, whiteRule});
      ASSERT_EQ(scalar.data, vector.data) << channels << " channels";
    }
  }
}

struct OpenCase {
  const char* name;
  std::string bytes;
  int expected;
};

// Every case is opened as a white table without special inks and with five channels, so a file of
// another kind must fail even though it is well formed. Note the flag order: lut_bytes takes white
// first, Table takes special first.
TEST(ColourTableFile, MalformedFilesGetTheirCodes) {
  const std::string good = colour::lut_bytes(true, false, 5, random_node_value);
  std::string wrongMagic = good;
  wrongMagic[0] = 'X';
  const std::vector<OpenCase> cases = {
      {"short header", good.substr(0, 100), kLutHeaderBad},
      {"wrong magic", wrongMagic, kLutHeaderBad},
      {"table kind without white", colour::lut_bytes(false, false, 5, random_node_value), kLutHeaderBad},
      {"table kind with special inks", colour::lut_bytes(true, true, 5, random_node_value), kLutHeaderBad},
      {"data one byte short", good.substr(0, good.size() - 1), kLutDataShort},
      {"complete", good, 0},
  };
  DriverDir dir;
  for (const auto& c : cases) {
    const auto path = dir.write("t.vql", c.bytes);
    Table table(path, false, true, 5);
    EXPECT_EQ(table.err, c.expected) << c.name;
    EXPECT_EQ(pym::is_usable_handle(table.handle), c.expected == 0) << c.name;
  }
  // An absent file yields the failed marker as its handle, not null. Below, a valid file opened
  // with zero channels is reported under the header code as well.
  Table missing((dir.path() / "absent.vql").string(), false, true, 5);
  EXPECT_EQ(missing.err, kLutOpenFailed);
  EXPECT_EQ(missing.handle, pym::failed_handle<VQLutParam>());
  Table noChannels(dir.write("t.vql", good), false, true, 0);
  EXPECT_EQ(noChannels.err, kLutHeaderBad);
}

TEST(ColourTableFile, ValuesAbove4080AreClampedOnLoading) {
  DriverDir dir;
  // Covers both ends of the illegal range: 65535, the largest 16-bit value, and 4081, one above
  // the limit.
  const auto path = dir.write("t.vql", colour::lut_bytes(false, false, 4, [](int r, int, int, int c) {
    return static_cast<std::uint16_t>(c == 0 && r == 0 ? 65535 : 4081);
  }));
  Table table(path, false, false, 4);
  ASSERT_TRUE(table.ok());
  for (auto v : pym::lut_lattice(table.handle)) ASSERT_LE(v, 4080);
}

class LineConversion : public ::testing::Test {
 protected:
  DriverDir dir;
  // White and colour tables get different file names, so a test can hold both in the same folder.
  std::string path(bool white, int channels) {
    return dir.write(white ? "w.vql" : "c.vql", colour::lut_bytes(white, false, channels, random_node_value)).string();
  }
};

TEST_F(LineConversion, PlanesTakeTheInterpolatedValuesFromTheStartColumn) {
  Table table(path(false, 4), false, false, 4);
  ASSERT_TRUE(table.ok());
  const std::vector<std::uint8_t> rgb = {10, 20, 30, 10, 20, 30, 254, 254, 254, 255, 0, 128};
  // Four pixels written from column 3 fill columns 3 to 6 of eight, leaving zeroed columns on both
  // sides.
  Line line(4, 8);
  ASSERT_EQ(VQLutRGB8toCMYK16(table.handle, rgb.data(), line.planes.data(), 4, 3), 0);
  for (int i = 0; i < 4; ++i) {
    std::uint16_t expected[4];
    RGB8ToCMYK16_Sankaku(&rgb[3 * i], expected, pym::lut_lattice(table.handle).data(), 4);
    for (int c = 0; c < 4; ++c) EXPECT_EQ(line.data[c][3 + i], expected[c]);
  }
  for (int c = 0; c < 4; ++c) EXPECT_EQ(line.data[c][0], 0) << "columns before start stay";
}

TEST_F(LineConversion, NearWhiteGivesOnlyWhiteOnWhiteTables) {
  Table white(path(true, 5), false, true, 5);
  ASSERT_TRUE(white.ok());
  // The first pixel, 254 in all components, still counts as white; the second misses by one in
  // blue and has to be interpolated like any other colour.
  const std::vector<std::uint8_t> rgb = {254, 254, 254, 254, 254, 253};
  Line line(5, 2);
  ASSERT_EQ(VQLutRGB8toCMYKW16(white.handle, rgb.data(), line.planes.data(), 2, 0), 0);
  for (int c = 0; c < 4; ++c) EXPECT_EQ(line.data[c][0], 0);
  EXPECT_EQ(line.data[4][0], 4080);
  std::uint16_t expected[5];
  RGB8ToCMYK16_Sankaku(&rgb[3], expected, pym::lut_lattice(white.handle).data(), 5);
  for (int c = 0; c < 5; ++c) EXPECT_EQ(line.data[c][1], expected[c]);
  // Without the white rule the same pixel interpolates.
  Line plain(5, 1);
  ASSERT_EQ(VQLutRGB8toCMYK16(white.handle, rgb.data(), plain.planes.data(), 1, 0), 0);
  RGB8ToCMYK16_Sankaku(rgb.data(), expected, pym::lut_lattice(white.handle).data(), 5);
  for (int c = 0; c < 5; ++c) EXPECT_EQ(plain.data[c][0], expected[c]);
}

TEST_F(LineConversion, BlackOnlyLinesComputeGreyWithoutTheLattice) {
  Table table(path(false, 4), false, false, 4);
  ASSERT_TRUE(table.ok());
  const std::vector<std::uint8_t> rgb = {0, 0, 0, 255, 255, 255, 100, 50, 200};
  Line line(4, 3);
  // A leftover value in another ink plane shows that the black-only conversion clears that plane
  // and does not just skip it.
  line.data[1][0] = 77;
  ASSERT_EQ(VQLutRGB8toK16(table.handle, rgb.data(), line.planes.data(), 3, 0), 0);
  EXPECT_EQ(line.data[0][0], 4080);
  EXPECT_EQ(line.data[0][1], 0);
  // Grey weighs red, green and blue 3 : 6 : 1. Here 800 / 10 = 80, times 16 is 1280, and 4080 -
  // 1280 leaves 2800 of black. White gives 255 * 16 = 4080 and so no ink at all.
  EXPECT_EQ(line.data[0][2], 4080 - ((300 + 300 + 200) / 10) * 16);
  EXPECT_EQ(line.data[1][0], 0);
}

TEST_F(LineConversion, BadHandlesAreRefused) {
  Line line(4, 1);
  const std::uint8_t rgb[3] = {};
  // Covers both unusable handles, null and the failed marker. The other arguments are valid, so
  // each refusal code can only come from the handle.
  for (VQLutParam* bad : {static_cast<VQLutParam*>(nullptr), pym::failed_handle<VQLutParam>()}) {
    EXPECT_EQ(VQLutRGB8toCMYK16(bad, rgb, line.planes.data(), 1, 0), kLutConvertBad);
    EXPECT_EQ(VQLutRGB8toCMYKW16(bad, rgb, line.planes.data(), 1, 0), kLutConvertBad);
    EXPECT_EQ(VQLutRGB8toK16(bad, rgb, line.planes.data(), 1, 0), kLutConvertBad);
    EXPECT_EQ(CloseVQLutParam(bad), kLutCloseBad);
    EXPECT_EQ(VQAdjustLUT_KYCM(bad, colour::identity_10bit_curve().data()), kLutImproveBad);
    EXPECT_EQ(AdjustBrightness(bad, 10), kLutBrightnessBad);
    EXPECT_EQ(AdjustChroma(bad, 10), kLutChromaBad);
  }
}

}  // namespace
