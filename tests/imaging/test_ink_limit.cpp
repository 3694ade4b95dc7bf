// Total ink limit.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "imaging/stage_handle.h"
#include "imaging/vq_inklimit.h"

namespace {

// percent is measured against one full plane of 65280, so 180 percent is a total of 117504.
struct LimitCase {
  const char* name;
  int percent;
  float factor;
  std::vector<std::uint16_t> in;  // K, Y, C, M
  std::vector<std::uint16_t> out;
};

// Repeats the float product and the cut towards zero, because the results are compared exactly and
// rounding would be off by one in places.
std::uint16_t scaled(std::uint16_t v, float factor) {
  return static_cast<std::uint16_t>(std::trunc(static_cast<float>(v) * factor));
}

TEST(InkLimit, Formulas) {
  // Black keeps its 10000, and what is left of the limit is shared by the other three planes,
  // which add up to 130000: a factor of about 0.83.
  const float f1 = static_cast<float>(117504 - 10000) / 130000.0f;
  // With factor 2 black is scaled as well, so the divisor is the sum of all four planes, 150000,
  // and the factor is about 0.38.
  const float f2 = static_cast<float>(117504 - 60000) / 150000.0f;
  const std::vector<LimitCase> cases = {
      {"other planes within the limit", 180, 1, {40000, 30000, 20000, 0}, {40000, 30000, 20000, 0}},
      {"other planes scaled, black kept", 180, 1, {10000, 60000, 40000, 30000},
       {10000, scaled(60000, f1), scaled(40000, f1), scaled(30000, f1)}},
      {"black above the limit", 50, 1, {40000, 1000, 2000, 3000}, {32640, 0, 0, 0}},
      {"factor 2: all planes scaled", 180, 2, {60000, 40000, 30000, 20000},
       {scaled(60000, f2), scaled(40000, f2), scaled(30000, f2), scaled(20000, f2)}},
      {"factor 2: black over twice the limit", 40, 2, {60000, 1, 1, 1}, {26112, 0, 0, 0}},
      // Black between the limit and twice it: the factor would be negative and wrap.
      {"factor 2: negative factor takes the ink away", 50, 2, {60000, 10000, 5000, 5000}, {0, 0, 0, 0}},
      {"400 percent applies", 400, 1, {65280, 65280, 65280, 65280}, {65280, 65280, 65280, 65280}},
  };
  for (const auto& c : cases) {
    int err = 1;
    VQINKLimitParam* ink = OpenVQINKLimitParam(4, c.percent, &err, true, c.factor);
    ASSERT_EQ(err, 0) << c.name;
    std::vector<std::vector<std::uint16_t>> data;
    // The second column holds a marker. The call below is given a count of 1, so the 7 must
    // survive.
    for (auto v : c.in) data.push_back({v, 7});
    std::vector<std::uint16_t*> planes;
    for (auto& p : data) planes.push_back(p.data());
    ASSERT_EQ(VQINKLimit16(ink, planes.data(), 1), 0);
    for (int p = 0; p < 4; ++p) {
      EXPECT_EQ(data[p][0], c.out[p]) << c.name << " plane " << p;
      EXPECT_EQ(data[p][1], 7) << "only `count` columns";
    }
    EXPECT_EQ(CloseVQINKLimitParam(ink), 0);
  }
}

TEST(InkLimit, ArgumentsOutOfRangeAreRefused) {
  struct Bad {
    int percent;
    float factor;
  };
  // One value just outside each end of the accepted ranges, and NaN, which compares false with
  // everything and would slip through a check that only asks whether the factor is too small or
  // too large.
  for (const Bad& b : {Bad{-1, 1}, Bad{401, 1}, Bad{100, 0.5f}, Bad{100, 1000.5f},
                       Bad{100, std::numeric_limits<float>::quiet_NaN()}}) {
    int err = 0;
    EXPECT_EQ(OpenVQINKLimitParam(4, b.percent, &err, true, b.factor), pym::failed_handle<VQINKLimitParam>());
    EXPECT_EQ(err, kInkLimitArgumentBad);
  }
  EXPECT_EQ(CloseVQINKLimitParam(nullptr), kInkLimitCloseBad);
  EXPECT_EQ(VQINKLimit16(pym::failed_handle<VQINKLimitParam>(), nullptr, 1), kInkLimitApplyBad);
}

TEST(InkLimit, EightBitScaleForcesTheFactorToOne) {
  int err = 0;
  // 100 % of 255: black 300/2 would pass with factor 2, but 8-bit planes use factor 1.
  VQINKLimitParam* ink = OpenVQINKLimitParam(2, 100, &err, false, 2.0f);
  ASSERT_EQ(err, 0);
  std::uint16_t k = 300, y = 0;
  std::uint16_t* planes[2] = {&k, &y};
  ASSERT_EQ(VQINKLimit16(ink, planes, 1), 0);
  // With factor 1, black alone above the limit is set to the limit itself, like the 50 percent
  // case of the formulas.
  EXPECT_EQ(k, 255);
  CloseVQINKLimitParam(ink);
}

TEST(InkLimit, ALineGivesWhatEachColumnAloneGives) {
  // Long lines are checked a block of columns at a time; a block with one column over the
  // limit anywhere in it must still get the rule of each column.
  struct Setting {
    int percent;
    float factor;
  };
  // Light columns reach at most 4 * 8999 = 35996, below even the 100 percent limit of 65280, so
  // only columns with a heavy value can need the cut.
  const Setting settings[] = {{100, 1}, {180, 1}, {250, 2}, {300, 1.5f}, {400, 1}};
  constexpr int kColumns = 200;  // three blocks and a short end
  // A fixed seed gives the same columns on every run, so a failure can be repeated.
  std::uint32_t seed = 12345;
  const auto next = [&seed] {
    seed = seed * 1664525u + 1013904223u;
    // The low bits of such a generator repeat after short periods, so the lowest eight are dropped
    // before the remainders are taken.
    return seed >> 8;
  };
  for (const Setting& setting : settings) {
    SCOPED_TRACE(testing::Message() << setting.percent << " %, factor " << setting.factor);
    std::vector<std::vector<std::uint16_t>> line(4, std::vector<std::uint16_t>(kColumns));
    for (int c = 0; c < kColumns; ++c)
      for (auto& plane : line)
        // Mostly light ink, so most blocks are within the limit; now and then a heavy column.
        plane[static_cast<std::size_t>(c)] = static_cast<std::uint16_t>(next() % 97 == 0 ? next() % 65281 : next() % 9000);
    // The limit works in place, so the copy has to be made before the line is processed.
    std::vector<std::vector<std::uint16_t>> alone = line;
    int err = 0;
    VQINKLimitParam* ink = OpenVQINKLimitParam(4, setting.percent, &err, true, setting.factor);
    ASSERT_EQ(err, 0);
    std::uint16_t* planes[4] = {line[0].data(), line[1].data(), line[2].data(), line[3].data()};
    ASSERT_EQ(VQINKLimit16(ink, planes, kColumns), 0);
    for (int c = 0; c < kColumns; ++c) {
      // Points at a single column of the copy, which makes it a line of length 1. The same handle
      // serves both ways, so only the number of columns per call differs.
      std::uint16_t* column[4] = {&alone[0][c], &alone[1][c], &alone[2][c], &alone[3][c]};
      ASSERT_EQ(VQINKLimit16(ink, column, 1), 0);
    }
    EXPECT_EQ(line, alone);
    CloseVQINKLimitParam(ink);
  }
}

}  // namespace
