// Calibration curves, the balance file and the white curves.
#include <gtest/gtest.h>

#include <clocale>
#include <cmath>
#include <vector>

#include "support/colour_fixtures.h"
#include "support/driver_dir.h"
#include "imaging/stage_handle.h"
#include "imaging/vq_calibration.h"

namespace {

using pymtest::DriverDir;
namespace colour = pymtest::colour;
using Curve = colour::Curve;

struct Options {
  int planes = 4;
  bool white = false;
  int whiteLevel = 0;
  std::uint16_t whiteMinimum = 0;
  bool materialBlack = false;
  bool forTrans = false;
  bool normalise = true;
  std::array<int, 6> balance{};  // C, M, Y, K, S1, S2
};

// A test can call open() repeatedly: it closes the previous handle, rewrites the same file and
// stores the new code in err, so the fixture holds at most one open calibration.
class Calibration : public ::testing::Test {
 protected:
  DriverDir dir;
  VQCalibration12Param* cal = nullptr;
  int err = 0;
  void SetUp() override { dir.write("PYM6SP.vqcb", colour::balance_bytes(1.0)); }
  void TearDown() override { close(); }
  void close() {
    // A failed open leaves a handle that is neither null nor usable, so a null check alone would
    // not do. Clearing cal afterwards lets TearDown() call close() again without closing one
    // handle twice.
    if (pym::is_usable_handle(cal)) CloseVQCalibration12Param(cal);
    cal = nullptr;
  }
  void open(const std::string& bytes, const Options& o = {}) {
    close();
    const auto path = dir.write("c.vqc", bytes);
    cal = OpenVQCalibration12Param(path.c_str(), o.planes, o.balance[0], o.balance[1], o.balance[2],
                                   o.balance[3], o.balance[4], o.balance[5], o.white, o.whiteLevel,
                                   o.whiteMinimum, 0, o.materialBlack, o.forTrans, &err, o.normalise);
  }
  // Slots 0 to 3 are K, Y, C, M, 4 and 5 the special inks, 6 the no-trans white curve and 7 the
  // for-trans one. The span is a view, so values needed after the next open() must be copied
  // first.
  std::span<const std::uint16_t, kCurve4081> slot(int i) const { return pym::calibration_slot(cal, i); }
};

std::vector<Curve> flat_curves(std::initializer_list<int> values) {
  std::vector<Curve> curves;
  for (int v : values) curves.push_back(colour::flat_curve(static_cast<std::uint16_t>(v)));
  return curves;
}

TEST(Make4081, StepsInSixteenthsAndEndsOnTheLastEntry) {
  Curve curve{};
  // 255 steps of 16 plus the end point make 4081 entries. Entry 16 x i + f is ((16 - f) x curve[i]
  // + f x curve[i + 1]) / 16; for 164, i is 10 and f is 4, giving (30720 + 11264) / 16 = 2624.
  for (int i = 0; i < 256; ++i) curve[i] = static_cast<std::uint16_t>(i * 256);
  // Breaks the ramp, which would end on 65280, so the last two checks show that curve[255] itself
  // is used: entry 4079 is (65024 + 900000) / 16 = 60314 and entry 4080 is a plain copy.
  curve[255] = 60000;
  std::vector<std::uint16_t> out(kCurve4081);
  Make4081Data(curve.data(), out.data());
  EXPECT_EQ(out[0], 0);
  EXPECT_EQ(out[16 * 10 + 4], (12 * 2560 + 4 * 2816) / 16);
  EXPECT_EQ(out[4079], (1 * curve[254] + 15 * curve[255]) / 16);
  EXPECT_EQ(out[4080], 60000);
}

TEST_F(Calibration, FileCurvesLandInPlaneOrder) {
  // The file stores C, M, Y, K while the slots run K, Y, C, M; mixing up the two orders would
  // calibrate one ink with another's curve.
  open(colour::calibration_bytes(false, flat_curves({1000, 2000, 3000, 4000})));
  ASSERT_EQ(err, 0);
  EXPECT_EQ(slot(0)[100], 4000);  // K
  EXPECT_EQ(slot(1)[100], 3000);  // Y
  EXPECT_EQ(slot(2)[100], 1000);  // C
  EXPECT_EQ(slot(3)[100], 2000);  // M
  Options six;
  six.planes = 6;
  open(colour::calibration_bytes(false, flat_curves({1, 2, 3, 4, 5, 6})), six);
  ASSERT_EQ(err, 0);
  EXPECT_EQ(slot(4)[0], 5);
  EXPECT_EQ(slot(5)[0], 6);
}

TEST_F(Calibration, LinesMapThroughTheCurvesAndLargeValuesAreClamped) {
  Options white;
  white.white = true;
  std::vector<Curve> curves(9, colour::straight_ink_curve());
  open(colour::calibration_bytes(true, curves), white);
  ASSERT_EQ(err, 0);
  // 4080 is the last index of a 4081-entry curve and 65535 lies far beyond it; without the clamp
  // the lookup would read outside the table.
  std::vector<std::vector<std::uint16_t>> data(5, std::vector<std::uint16_t>{0, 4080, 65535, 2040});
  std::vector<std::uint16_t*> planes;
  for (auto& p : data) planes.push_back(p.data());
  ASSERT_EQ(VQCalibration12_16_W(cal, planes.data(), 3, 1), 0);
  EXPECT_EQ(data[0][0], 0) << "before start";
  EXPECT_EQ(data[0][1], 65280);
  EXPECT_EQ(data[0][2], 65280) << "above 4080 reads the last entry";
  EXPECT_EQ(data[0][3], slot(0)[2040]);
  // White is plane 4 of the line but slot 6 of the calibration, because slots 4 and 5 belong to
  // the special inks.
  EXPECT_EQ(data[4][1], slot(6)[4080]);
  EXPECT_EQ(VQCalibration12_16(nullptr, planes.data(), 1, 0), kCalibrationApplyBad);
  EXPECT_EQ(VQCalibration12_16_W(pym::failed_handle<VQCalibration12Param>(), planes.data(), 1, 0),
            kCalibrationApplyWhiteBad);
  EXPECT_EQ(CloseVQCalibration12Param(nullptr), kCalibrationCloseBad);
  EXPECT_EQ(VQGetForTransTable(nullptr), nullptr);
  EXPECT_EQ(VQGetForNoTransTable(pym::failed_handle<VQCalibration12Param>()), nullptr);
  EXPECT_EQ(VQGetForTransTable(cal), slot(7).data());
  EXPECT_EQ(VQGetForNoTransTable(cal), slot(6).data());
}

struct FileCase {
  const char* name;
  std::string calibration;
  std::string balance;
  int expected;
};

TEST_F(Calibration, MalformedFilesGetTheirCodes) {
  const std::string good = colour::calibration_bytes(false, flat_curves({1, 2, 3, 4}));
  auto patched = [&](std::size_t at, char value) {
    std::string bytes = good;
    bytes[at] = value;
    return bytes;
  };
  const std::string ok = colour::balance_bytes(1.0);
  // Starting the search at size - 2 skips the final newline, so the cut falls right after the line
  // before the last and ten of the eleven lines remain.
  std::string missingLine = ok.substr(0, ok.rfind('\n', ok.size() - 2) + 1);
  std::string noComma = ok;
  noComma[noComma.find(',')] = ';';
  std::array<pym::driver_data::BalanceLine, 11> negative;
  negative.fill({1.0, 1.0});
  negative[3] = {-2.0, 1.0};
  std::array<pym::driver_data::BalanceLine, 11> tooLarge;
  tooLarge.fill({1.0, 1.0});
  tooLarge[0] = {10.5, 1.0};
  // Damage in the balance file gives the same code as a short curve, so kCalibrationCurveBad does
  // not tell which of the two files is bad.
  const std::vector<FileCase> cases = {
      {"header short", good.substr(0, 115), ok, kCalibrationHeaderBad},
      {"wrong magic", patched(3, 'x'), ok, kCalibrationHeaderBad},
      {"white kind for a colour job", patched(32, 10), ok, kCalibrationHeaderBad},
      {"size word not 16", patched(36, 17), ok, kCalibrationHeaderBad},
      {"last curve short", good.substr(0, good.size() - 1), ok, kCalibrationCurveBad},
      {"balance line missing", good, missingLine, kCalibrationCurveBad},
      {"balance line without comma", good, noComma, kCalibrationCurveBad},
      {"negative balance exponent", good, colour::balance_bytes(negative), kCalibrationCurveBad},
      {"balance exponent above 10", good, colour::balance_bytes(tooLarge), kCalibrationCurveBad},
      {"complete", good, ok, 0},
  };
  for (const auto& c : cases) {
    dir.write("PYM6SP.vqcb", c.balance);
    open(c.calibration);
    EXPECT_EQ(err, c.expected) << c.name;
    EXPECT_EQ(pym::is_usable_handle(cal), c.expected == 0) << c.name;
  }
  std::filesystem::remove(dir.path() / "PYM6SP.vqcb");
  open(good);
  EXPECT_EQ(err, kCalibrationOpenFailed) << "balance file missing";
  int code = 0;
  EXPECT_EQ(OpenVQCalibration12Param((dir.path() / "none.vqc").c_str(), 4, 0, 0, 0, 0, 0, 0, false, 0, 0, 0,
                                     false, false, &code, true),
            pym::failed_handle<VQCalibration12Param>());
  EXPECT_EQ(code, kCalibrationOpenFailed);
}

TEST(BalanceText, ParsesWhateverTheLocale) {
  // A locale whose decimal mark is a comma must not change how the file reads.
  const char* previous = std::setlocale(LC_NUMERIC, nullptr);
  // The string behind this pointer may be overwritten by the next setlocale call, so the name is
  // copied before the locale changes.
  const std::string saved = previous ? previous : "C";
  const bool commaLocale = std::setlocale(LC_NUMERIC, "de_DE.UTF-8") || std::setlocale(LC_NUMERIC, "fr_FR.UTF-8");
  pym::BalanceExponents exponents{};
  std::string text;
  for (int k = 0; k < 11; ++k) text += "b" + std::to_string(k) + ", 0.75 1.25\r\n";
  // EXPECT and not ASSERT: an early return would skip the setlocale below and leave the changed
  // locale to the tests that follow in this process.
  EXPECT_EQ(pym::parse_balance_text(text, exponents), 0);
  EXPECT_DOUBLE_EQ(exponents.x[10], 0.75);
  std::setlocale(LC_NUMERIC, saved.c_str());
  if (!commaLocale) GTEST_LOG_(INFO) << "no comma-decimal locale here; parsed in the C locale only";
}

TEST(BalanceCurve, OneLeavesTheCurveAndOtherExponentsReshapeAndSmooth) {
  Curve curve = colour::straight_ink_curve();
  const Curve original = curve;
  pym::apply_balance(curve.data(), 1.0);
  EXPECT_EQ(curve, original);
  pym::apply_balance(curve.data(), 2.0);
  EXPECT_EQ(curve[0], original[0]);
  EXPECT_EQ(curve[255], original[255]);
  // t[j] = curve[trunc(sqrt(j / 255) x 255)], then each entry the mean of its neighbours.
  auto t = [&](int j) { return original[static_cast<int>(std::trunc(std::pow(j / 255.0, 0.5) * 255))]; };
  // The neighbours of entry 64 are t(63), original entry 126 (sqrt(63 / 255) x 255 = 126.7), and
  // t(65), original entry 128. Their mean lies near entry 127, so exponent 2.0 lifts the middle of
  // the curve.
  EXPECT_EQ(curve[64], (t(63) + t(65)) >> 1);
  EXPECT_GT(curve[64], original[64]);
}

TEST_F(Calibration, BalanceOutsideTheFileIsClamped) {
  std::array<pym::driver_data::BalanceLine, 11> lines;
  lines.fill({1.0, 1.0});
  // The last of the eleven lines is the one that bends the curve, and balance 5 selects it; a 9
  // that yields the same curve was therefore clamped to 5.
  lines[10] = {2.0, 1.0};
  dir.write("PYM6SP.vqcb", colour::balance_bytes(lines));
  Options o;
  o.balance = {9, 0, 0, 0, 0, 0};  // cyan 9: a plane the option check may skip
  open(colour::calibration_bytes(false, std::vector<Curve>(4, colour::straight_ink_curve())), o);
  ASSERT_EQ(err, 0);
  Options five = o;
  five.balance[0] = 5;
  const std::vector<std::uint16_t> cyan9(slot(2).begin(), slot(2).end());
  open(colour::calibration_bytes(false, std::vector<Curve>(4, colour::straight_ink_curve())), five);
  EXPECT_EQ(std::vector<std::uint16_t>(slot(2).begin(), slot(2).end()), cyan9);
  // Without this check the equality above would also hold if the balance were ignored.
  EXPECT_NE(slot(2)[1000], slot(3)[1000]) << "cyan bent, magenta not";
}

std::vector<Curve> white_file(const std::array<int, 5>& whiteLevels) {
  std::vector<Curve> curves(4, colour::straight_ink_curve());
  for (int v : whiteLevels) curves.push_back(colour::flat_curve(static_cast<std::uint16_t>(v)));
  return curves;
}

struct LevelCase {
  int level;
  int expected;
};

TEST_F(Calibration, WhiteCurveBlendsTheLevelCurves) {
  // Levels between two stored ones blend in tenths: 5 gives (5 x 1000 + 5 x 2000) / 10 = 1500 and
  // 25 gives 3500. A level above 40 does not fail but falls back to the first curve, so 45 gives
  // 1000.
  const std::vector<LevelCase> cases = {{0, 1000}, {5, 1500}, {10, 2000}, {25, 3500}, {40, 5000}, {45, 1000}};
  for (const auto& c : cases) {
    Options o;
    o.white = true;
    o.forTrans = true;
    // Normalisation would scale a flat curve to 65280 at any level and hide the blend.
    o.normalise = false;
    o.whiteLevel = c.level;
    open(colour::calibration_bytes(true, white_file({1000, 2000, 3000, 4000, 5000})), o);
    ASSERT_EQ(err, 0);
    EXPECT_EQ(slot(6)[500], c.expected) << "level " << c.level;
    EXPECT_EQ(slot(7)[500], c.expected) << "level " << c.level;
  }
}

TEST_F(Calibration, SixColourWhiteFilesHoldElevenCurves) {
  Options o;
  o.white = true;
  o.planes = 6;
  o.normalise = false;
  o.forTrans = true;
  // Six ink curves come before the five white ones, so white starts at the seventh curve and a
  // file of ten is too short.
  std::vector<Curve> curves(6, colour::straight_ink_curve());
  for (int v : {100, 200, 300, 400, 500}) curves.push_back(colour::flat_curve(static_cast<std::uint16_t>(v)));
  open(colour::calibration_bytes(true, curves), o);
  ASSERT_EQ(err, 0);
  EXPECT_EQ(slot(6)[0], 100);
  curves.pop_back();
  open(colour::calibration_bytes(true, curves), o);
  EXPECT_EQ(err, kCalibrationCurveBad);
}

TEST_F(Calibration, NormalisationGivesFullWhiteFrom4064AndNeverWraps) {
  Options o;
  o.white = true;
  // A white curve that rises to 40000 and falls to 20000 at the end: scaled by 65280/20000
  // its peak would pass 16 bits.
  std::vector<Curve> curves(4, colour::straight_ink_curve());
  Curve bump{};
  for (int i = 0; i < 256; ++i) bump[i] = static_cast<std::uint16_t>(i < 128 ? i * 312 : 40000 - (i - 128) * 157);
  for (int l = 0; l < 5; ++l) curves.push_back(bump);
  open(colour::calibration_bytes(true, curves), o);
  ASSERT_EQ(err, 0);
  // Entry 4064 is 16 x 254, so the scale is taken from curve[254], here 20218, and not from the
  // last value, 20061.
  const std::uint32_t reference = (bump[254] * 16) / 16;
  EXPECT_EQ(slot(6)[4064], 65280);
  // Scaling alone would give 20070 x 65280 / 20218 = 64802 here; the entry is set to full white
  // instead.
  EXPECT_EQ(slot(6)[4079], 65280);
  EXPECT_EQ(slot(6)[4080], bump[255]) << "entry 4080 is not normalised";
  // 40000 x 65280 / 20218 is 129152; cut to 16 bits it would become 63616 and pass for a valid
  // value.
  EXPECT_EQ(slot(6)[16 * 128], 65535) << "clamped, not wrapped";
  EXPECT_EQ(slot(6)[16 * 10], std::min<std::uint32_t>(bump[10] * 65280u / reference, 65535));
  EXPECT_EQ(slot(7)[16 * 10], slot(6)[16 * 10]);
}

TEST_F(Calibration, MaterialBlackKeepsTheForTransCurveUnnormalised) {
  Options o;
  o.white = true;
  o.materialBlack = true;
  o.whiteMinimum = 30000;
  // Slot 6 is scaled by 65280 / 16000 to full white. Slot 7 keeps 16000 although whiteMinimum is
  // 30000, so neither the normalisation nor the minimum touches it.
  open(colour::calibration_bytes(true, white_file({16000, 16000, 16000, 16000, 16000})), o);
  ASSERT_EQ(err, 0);
  EXPECT_EQ(slot(6)[100], 65280);
  EXPECT_EQ(slot(7)[100], 16000);
}

TEST_F(Calibration, WhiteMinimumBoundsTheNoTransCurveUnlessForTrans) {
  Options o;
  o.white = true;
  o.normalise = false;
  o.whiteMinimum = 3000;
  std::vector<Curve> curves(4, colour::straight_ink_curve());
  for (int l = 0; l < 5; ++l) curves.push_back(colour::straight_ink_curve());
  open(colour::calibration_bytes(true, curves), o);
  ASSERT_EQ(err, 0);
  // The minimum is a floor and not an offset: entry 0 rises from 0 to 3000 while the top stays at
  // 65280.
  EXPECT_EQ(slot(6)[0], 3000);
  EXPECT_EQ(slot(7)[0], 0);
  EXPECT_EQ(slot(6)[4080], 65280);
  o.forTrans = true;
  open(colour::calibration_bytes(true, curves), o);
  EXPECT_EQ(slot(6)[0], 0);
}

}  // namespace
