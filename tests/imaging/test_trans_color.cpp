// Transparent-colour knock-out, the white kinds and the white fade.
#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "imaging/stage_handle.h"
#include "imaging/vq_trans_color.h"
#include "jobfile/writer/trans_table.h"

namespace {

constexpr int kColourPlanes = 4;
// Red sits in the lowest byte: pack(100, 150, 200) is 0xC89664.
constexpr std::uint32_t pack(int r, int g, int b) {
  return static_cast<std::uint32_t>(r | (g << 8) | (b << 16));
}

// One pixel through a transparent-colour object: four colour planes and a white plane.
class OnePixel {
 public:
  // The target colour is (100, 150, 200) for each object. The line length is one pixel and copying
  // is off, so the registered line is read from rgb_ itself.
  OnePixel(bool transOn, WHITE_IN_TYPE kind, int tolerance = 10, int start = 0)
      : start_(start) {
    int err = -1;
    t_ = OpenVQTransColorParam(transOn, pack(100, 150, 200), tolerance, start, 1, false, kind,
                               kColourPlanes, &err);
    EXPECT_EQ(err, 0);
    // The two tables are told apart by content: forTrans_ stays all zero and noTrans_ multiplies
    // by 16. The last index, 4080, gives 65280, which still fits 16 bits.
    for (int i = 0; i < 4081; ++i) noTrans_[i] = static_cast<std::uint16_t>(i * 16);
    SetWhiteCalibrationTable(t_, forTrans_.data(), noTrans_.data());
    for (int p = 0; p < 5; ++p) {
      // The planes are just long enough for the pixel at index start; the entries before it are
      // zero.
      values_[p].assign(start + 1, 0);
      planes_[p] = values_[p].data();
    }
  }
  ~OnePixel() { CloseVQTransColorParam(t_); }

  void set(std::array<int, 3> rgb, std::uint16_t colour, std::uint16_t white) {
    // The bytes go into a member because VQSetRGBData_TransColor registers the line here and the
    // apply functions read it later, after set has returned.
    rgb_ = {static_cast<std::uint8_t>(rgb[0]), static_cast<std::uint8_t>(rgb[1]),
            static_cast<std::uint8_t>(rgb[2])};
    // White is the plane after the colour planes, index 4, and the four colour planes share one
    // value.
    for (int p = 0; p < kColourPlanes; ++p) values_[p][start_] = colour;
    values_[kColourPlanes][start_] = white;
    ASSERT_EQ(VQSetRGBData_TransColor(t_, rgb_.data(), 0), 0);
  }
  std::uint16_t colour(int p = 0) const { return values_[p][start_]; }
  std::uint16_t white() const { return values_[kColourPlanes][start_]; }
  TRANS_COLOR_PARAM* handle() const { return t_; }
  std::uint16_t** planes() { return planes_.data(); }

 private:
  int start_;
  TRANS_COLOR_PARAM* t_ = nullptr;
  std::array<std::uint8_t, 3> rgb_{};
  std::array<std::vector<std::uint16_t>, 5> values_;
  std::array<std::uint16_t*, 5> planes_{};
  std::array<std::uint16_t, 4081> forTrans_{};
  std::array<std::uint16_t, 4081> noTrans_{};
};

struct FadeCase {
  const char* name;
  std::array<int, 3> rgb;
  std::uint16_t expected;  // of a colour value 2550
};

// (109, 153, 203) is 81 + 9 + 9 = 99 away from the target, against a limit of 10 * 10. The fade
// index is 99 * 255 / 100 = 252, and 254 of 255 parts of the ink remain: 2540 of 2550.
TEST(TransColor, ColourPlanesFadeWithinTheTolerance) {
  // Tolerance 10: squared distance 99 is just inside, 100 is outside.
  const FadeCase cases[] = {
      {"at the target colour", {100, 150, 200}, 0},
      {"squared distance 99", {109, 153, 203}, 2550 * 254 / 255},
      {"squared distance 100", {110, 150, 200}, 2550},
      {"far away", {0, 0, 0}, 2550},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    OnePixel px(true, WHITE_IN_WHITE_COLOR);
    px.set(c.rgb, 2550, 1000);
    ASSERT_EQ(VQTransColor(px.handle(), px.planes(), 0), 0);
    for (int p = 0; p < kColourPlanes; ++p) EXPECT_EQ(px.colour(p), c.expected);
  }
}

// (129, 157, 203) is 841 + 49 + 9 = 899 away, against 30 * 30 = 900, so the index is 254 and 50800
// of 51000 remains. The same pixel lies far outside the colour tolerance.
TEST(TransColor, WhiteFadesWithinThreeTimesTheTolerance) {
  // tolW = 30: squared distance 899 is inside, 900 outside; the colour tolerance is 10.
  const FadeCase cases[] = {
      {"at the target colour", {100, 150, 200}, 0},
      {"squared distance 899", {129, 157, 203}, 51000 * 254 / 255},
      {"squared distance 900", {130, 150, 200}, 51000},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    OnePixel px(true, WHITE_IN_WHITE_COLOR);
    px.set(c.rgb, 0, 51000);
    ASSERT_EQ(VQTransColor_White(px.handle(), px.planes(), 0), 0);
    EXPECT_EQ(px.white(), c.expected);
  }
  // The pixel equals the target colour exactly, so the switch alone can be what keeps its white.
  OnePixel off(false, WHITE_IN_WHITE_COLOR);
  off.set({100, 150, 200}, 0, 51000);
  ASSERT_EQ(VQTransColor_White(off.handle(), off.planes(), 0), 0);
  EXPECT_EQ(off.white(), 51000) << "no fade without transparent colour";
}

TEST(TransColor, FadeIndexUsesTheTableOverTheSquaredDistance) {
  OnePixel px(true, WHITE_IN_WHITE_COLOR, 20);
  // 100 * 255 / 400 is 63.75 and is cut to 63. The ink value 25500 is a multiple of 255, so the
  // scaling leaves no remainder to hide a wrong table entry.
  px.set({110, 150, 200}, 25500, 0);  // d2 = 100 of 400 -> index 63
  ASSERT_EQ(VQTransColor(px.handle(), px.planes(), 0), 0);
  EXPECT_EQ(px.colour(), 25500u * pym::iTRANS_TABLE[63] / 255);
}

struct KindCase {
  const char* name;
  bool transOn;
  WHITE_IN_TYPE kind;
  std::uint16_t whiteOfGrey;  // the table gave white 1000 to a grey pixel far from the target
};

// Outside the tolerance noTrans_ applies: 1000 becomes 16000, while the zero table would give 0.
// Kind 3 yields 4080 with and without transparency, so its value is not calibrated again, which
// would make it 65280.
TEST(TransColor, WhiteKindsShapeTheFirstWhite) {
  const KindCase cases[] = {
      {"kind 1 kept", false, WHITE_IN_MATERIAL_BLACK, 1000},
      {"kind 2 kept", false, WHITE_IN_WHITE_COLOR, 1000},
      {"kind 3 full white", false, WHITE_IN_OTHER, 4080},
      {"kind 1 calibrated", true, WHITE_IN_MATERIAL_BLACK, 16000},
      {"kind 2 calibrated", true, WHITE_IN_WHITE_COLOR, 16000},
      {"kind 3 full white", true, WHITE_IN_OTHER, 4080},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    OnePixel grey(c.transOn, c.kind);
    // This grey is 784 + 484 + 5184 = 6452 away from the target, outside both tolerances, so no
    // fade mixes with the effect of the kind.
    grey.set({128, 128, 128}, 3000, 1000);
    ASSERT_EQ(VQTransColor(grey.handle(), grey.planes(), 0), 0);
    EXPECT_EQ(grey.white(), c.whiteOfGrey);
    EXPECT_EQ(grey.colour(), 3000);

    OnePixel pure(c.transOn, c.kind);
    // A pure white pixel needs no white ink, and this overrides each of the kinds, including the
    // one that otherwise sets full white.
    pure.set({255, 255, 255}, 0, 1000);
    ASSERT_EQ(VQTransColor(pure.handle(), pure.planes(), 0), 0);
    EXPECT_EQ(pure.white(), 0) << "no white under a pure white pixel";
  }
}

TEST(TransColor, Only255ClearsWhiteUnderPureWhiteOnly) {
  OnePixel pure(false, WHITE_IN_WHITE_COLOR);
  pure.set({255, 255, 255}, 0, 40000);
  ASSERT_EQ(VQTransColor_Only255Whtie(pure.handle(), pure.planes(), 0), 0);
  EXPECT_EQ(pure.white(), 0);
  OnePixel near(false, WHITE_IN_WHITE_COLOR);
  // One step below white in a single channel is enough to keep the ink.
  near.set({255, 255, 254}, 0, 40000);
  ASSERT_EQ(VQTransColor_Only255Whtie(near.handle(), near.planes(), 0), 0);
  EXPECT_EQ(near.white(), 40000);
}

TEST(TransColor, WritesFromTheStartColumn) {
  // Start 3 moves the output and not the input: the ink is at index 3 of its plane, while the
  // colour is still the first pixel of the RGB line.
  OnePixel px(true, WHITE_IN_WHITE_COLOR, 10, 3);
  px.set({100, 150, 200}, 2550, 0);
  ASSERT_EQ(VQTransColor(px.handle(), px.planes(), 0), 0);
  EXPECT_EQ(px.colour(), 0);
}

TEST(TransColor, NoRegisteredLineChangesNothing) {
  OnePixel px(true, WHITE_IN_OTHER);
  px.set({100, 150, 200}, 2550, 7);
  // Registering null takes away the line that set put in slot 0. The apply calls then return 0 and
  // touch nothing, although the pixel had the target colour and a kind that sets full white.
  ASSERT_EQ(VQSetRGBData_TransColor(px.handle(), nullptr, 0), 0);
  EXPECT_EQ(VQTransColor(px.handle(), px.planes(), 0), 0);
  EXPECT_EQ(VQTransColor_White(px.handle(), px.planes(), 0), 0);
  EXPECT_EQ(VQTransColor_Only255Whtie(px.handle(), px.planes(), 0), 0);
  EXPECT_EQ(px.colour(), 2550);
  EXPECT_EQ(px.white(), 7);
}

TEST(TransColor, CopiedLinesOutliveTheCallersRewrite) {
  int err = -1;
  // Copying is on here and there is one colour plane, so planes[0] is colour and planes[1] is
  // white.
  TRANS_COLOR_PARAM* t = OpenVQTransColorParam(true, pack(10, 20, 30), 5, 0, 2, true,
                                               WHITE_IN_WHITE_COLOR, 1, &err);
  ASSERT_EQ(err, 0);
  std::uint8_t rgb[6] = {10, 20, 30, 10, 20, 30};
  ASSERT_EQ(VQSetRGBData_TransColor(t, rgb, 2), 0);
  for (auto& v : rgb) v = 200;  // the band processing greys the line in place
  std::vector<std::uint16_t> colour(2, 900), white(2, 0);
  std::uint16_t* planes[2] = {colour.data(), white.data()};
  ASSERT_EQ(VQTransColor(t, planes, 2), 0);
  // (200, 200, 200) is far outside the tolerance of 5 and would leave 900. A zero therefore proves
  // that the copied colours were used.
  EXPECT_EQ(colour[0], 0);
  EXPECT_EQ(colour[1], 0);
  EXPECT_EQ(CloseVQTransColorParam(t), 0);
}

TEST(TransColor, RefusesUnusableHandlesAndSlots) {
  // The plane pointer is null, so a refusal has to come before any pixel is touched.
  std::uint16_t* planes[1] = {nullptr};
  const std::uint8_t rgb[3] = {};
  for (TRANS_COLOR_PARAM* bad : {static_cast<TRANS_COLOR_PARAM*>(nullptr),
                                 pym::failed_handle<TRANS_COLOR_PARAM>()}) {
    EXPECT_EQ(CloseVQTransColorParam(bad), kTransColorCloseBad);
    EXPECT_EQ(VQSetRGBData_TransColor(bad, rgb, 0), kTransColorSetRgbBad);
    EXPECT_EQ(VQTransColor(bad, planes, 0), kTransColorApplyBad);
    EXPECT_EQ(VQTransColor_White(bad, planes, 0), kTransColorApplyBad);
    EXPECT_EQ(VQTransColor_Only255Whtie(bad, planes, 0), kTransColorOnly255Bad);
    EXPECT_EQ(SetWhiteCalibrationTable(bad, nullptr, nullptr), kTransColorSetTableBad);
  }
  OnePixel px(true, WHITE_IN_WHITE_COLOR);
  // Slots run from 0 to kTransColorSlots - 1; these are the neighbours just outside that range.
  for (int slot : {-1, kTransColorSlots}) {
    EXPECT_EQ(VQSetRGBData_TransColor(px.handle(), rgb, slot), kTransColorSetRgbBad);
    EXPECT_EQ(VQTransColor(px.handle(), px.planes(), slot), kTransColorApplyBad);
  }
}

}  // namespace
