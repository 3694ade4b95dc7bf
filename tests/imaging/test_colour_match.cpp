// Colour matching: the white path with its white kinds, white amount and floor, the
// mask line and the ink limit after white, direct mode, CMYK input, special inks, and a
// band converted on four workers against the same band on one.
#include <gtest/gtest.h>

#include <random>
#include <thread>
#include <vector>

#include "imaging/trans_conv_table.h"
#include "imaging/vq_improve.h"
#include "white_job_fixture.h"

namespace {

using pymtest::white::ColourJob;
using pymtest::white::flat_row;
using pymtest::white::JobSetup;

// Plane indices in a converted line. Index 4 is white in the four-colour white jobs; in a job with
// special inks, planes 4 and 5 carry those instead.
constexpr int K = 0, Y = 1, C = 2, M = 3, W = 4;

std::vector<std::uint8_t> pixels(std::initializer_list<std::array<int, 3>> list) {
  std::vector<std::uint8_t> rgb;
  for (const auto& p : list)
    for (int v : p) rgb.push_back(static_cast<std::uint8_t>(v));
  return rgb;
}

// Converts `rgb` as one line; the line's planes afterwards.
struct Converted {
  pym::LineOrderingBuffer line;
  int code;
  std::uint16_t at(int plane, int x) const { return line[0].wordPlanes[plane][x]; }
};

Converted convert(ColourJob& job, const std::vector<std::uint8_t>& rgb,
                  const std::uint8_t* mask = nullptr, bool direct = false) {
  const int width = static_cast<int>(rgb.size() / 3);
  const auto opened = job.open(width);
  EXPECT_EQ(opened.first, 0);
  EXPECT_EQ(opened.second, 0);
  Converted out{job.lines(1, width), 0};
  // A job that did not open gives -1, so a test's ASSERT on code stops it before it reads planes
  // that were not converted.
  out.code = job.opened() ? job.convert(rgb.data(), out.line[0], 0, mask, nullptr, direct) : -1;
  return out;
}

TEST(ColourMatchWhite, FloorByWhiteKind) {
  // Full white scaled by 10 % is 6528, below the floor of 20000.
  struct Case {
    int kind;
    std::uint16_t white;
  };
  // The floor lifts 6528 to 20000 for two of the kinds but leaves material black alone, whose
  // faint white stays as computed.
  for (const Case c : {Case{WHITE_IN_MATERIAL_BLACK, 6528}, Case{WHITE_IN_WHITE_COLOR, 20000},
                       Case{WHITE_IN_OTHER, 20000}}) {
    SCOPED_TRACE(c.kind);
    JobSetup setup;
    setup.whiteKind = c.kind;
    setup.whiteness = 10;
    ColourJob job(setup);
    const auto out = convert(job, pixels({{128, 128, 128}}));
    ASSERT_EQ(out.code, 0);
    EXPECT_EQ(out.at(W, 0), c.white);
  }
}

TEST(ColourMatchWhite, PureWhiteGetsNoWhite) {
  for (int kind : {WHITE_IN_MATERIAL_BLACK, WHITE_IN_WHITE_COLOR})
    for (bool transparent : {false, true}) {
      SCOPED_TRACE(testing::Message() << "kind " << kind << " transparent " << transparent);
      JobSetup setup;
      setup.whiteKind = kind;
      setup.transparent = transparent;
      setup.tolerance = 5;
      ColourJob job(setup);
      const auto out = convert(job, pixels({{255, 255, 255}, {128, 128, 128}}));
      ASSERT_EQ(out.code, 0);
      // The floor must not lift a pixel that is to get no white at all: pure white stays at 0 even
      // for the kind whose small amounts are raised.
      EXPECT_EQ(out.at(W, 0), 0);
      EXPECT_EQ(out.at(W, 1), 65280);
    }
}

TEST(ColourMatchWhite, WhiteAmountShapesAllButTheWhiteOnlyPixel) {
  JobSetup setup;
  // Both rows hold 50, so the amount is 50 % at any level and 253 gets 65280 x 50 / 100 = 32640.
  // 254 still counts as white only: no colour ink, and full white to which the amount is not
  // applied.
  setup.whiteAmount = {flat_row(0, 50), flat_row(255, 50)};
  ColourJob job(setup);
  const auto out = convert(job, pixels({{254, 254, 254}, {253, 253, 253}}));
  ASSERT_EQ(out.code, 0);
  for (int p : {K, Y, C, M}) EXPECT_EQ(out.at(p, 0), 0) << "white only";
  EXPECT_EQ(out.at(W, 0), 65280);
  EXPECT_EQ(out.at(W, 1), 32640);
}

TEST(ColourMatchWhite, ScaleOf095AppliesToWhiteAndCeiling) {
  JobSetup setup;
  setup.scaled095 = true;
  ColourJob job(setup);
  const auto out = convert(job, pixels({{128, 128, 128}}));
  ASSERT_EQ(out.code, 0);
  // 65280 x 0.949999988 = 62015.9992, truncated; the ceiling 62016 does not bind.
  EXPECT_EQ(out.at(W, 0), 62015);
  // Floor and ceiling are scaled along with the white: 65280 becomes 62016 and 20000 becomes
  // 19000. The pixel ends one below the ceiling because its own product is truncated.
  EXPECT_EQ(job.match()->whiteCeiling, 62016);
  EXPECT_EQ(job.match()->whiteFloor, 19000);
}

TEST(ColourMatchWhite, TransparentColourKnocksOutColourAndWhite) {
  JobSetup setup;
  setup.transparent = true;
  setup.transparentColor = 0x102030;  // B 0x10, G 0x20, R 0x30
  setup.tolerance = 4;
  ColourJob job(setup);
  // Red is off by 0, 11 and 12. With tolerance 4, a distance of 11 already prints colour, while
  // white uses 3 x 4 = 12 as its limit: 11 still fades and 12 itself is outside.
  const auto out = convert(job, pixels({{0x30, 0x20, 0x10}, {0x30 + 11, 0x20, 0x10}, {0x30 + 12, 0x20, 0x10}}));
  ASSERT_EQ(out.code, 0);
  for (int p : {Y, C, M}) EXPECT_EQ(out.at(p, 0), 0);
  EXPECT_EQ(out.at(W, 0), 0) << "white fades within three times the tolerance";
  EXPECT_GT(out.at(C, 1), 0) << "colour outside the tolerance";
  EXPECT_LT(out.at(W, 1), 65280) << "white inside three times the tolerance";
  EXPECT_EQ(out.at(W, 2), 65280) << "white outside three times the tolerance";
}

TEST(ColourMatchInkLimit, AppliedToTheColourPlanesAfterWhiteAndMask) {
  JobSetup setup;
  setup.inkLimit = 200;  // 130560
  ColourJob job(setup);
  const std::uint8_t mask[] = {255, 200};
  const auto out = convert(job, pixels({{0, 0, 0}, {0, 0, 0}}), mask);
  ASSERT_EQ(out.code, 0);
  // Three full inks (300 %) limited to 200 %: each 65280 x 130560 / 195840.
  for (int p : {Y, C, M}) EXPECT_EQ(out.at(p, 0), 43520);
  EXPECT_EQ(out.at(W, 0), 65280) << "white is not part of the sum";
  // The mask first (51200 each, 153600 in all), then the limit: 43520 again; the other
  // order would give 43520 x 200 / 255 = 34133.
  for (int p : {Y, C, M}) EXPECT_EQ(out.at(p, 1), 43520);
  // White follows wConvTable and not the mask / 255 used for the colours. The unsigned constant
  // matters: a product with a table value near 65535 fits in 32 unsigned bits but would overflow a
  // signed int.
  EXPECT_EQ(out.at(W, 1), 65280u * wConvTable[200] / 65535);
}

TEST(ColourMatchDirect, OnOffInksAndNoInkLimit) {
  JobSetup setup;
  // Low enough to bind if direct mode applied it, since the first pixel ends with two full inks.
  setup.inkLimit = 100;
  ColourJob job(setup);
  // (0, 0, 128): C 255, M 255, Y 127, K 127 -> C 128, M 128, Y 0 after grey removal.
  const auto out = convert(job, pixels({{0, 0, 128}, {255, 255, 255}}), nullptr, true);
  ASSERT_EQ(out.code, 0);
  EXPECT_EQ(out.at(K, 0), 0);
  EXPECT_EQ(out.at(Y, 0), 0);
  EXPECT_EQ(out.at(C, 0), 65280);
  EXPECT_EQ(out.at(M, 0), 65280) << "200 % stays: direct mode skips the ink limit";
  EXPECT_EQ(out.at(W, 0), 65280);
  for (int p : {K, Y, C, M, W}) EXPECT_EQ(out.at(p, 1), 0);
}

TEST(ColourMatchColour, CalibratedPlanesWithMaskAndNoWhite) {
  JobSetup setup;
  setup.white = false;
  ColourJob job(setup);
  const std::uint8_t mask[] = {255, 0, 51};
  const auto out = convert(job, pixels({{0, 255, 255}, {0, 255, 255}, {0, 255, 255}}), mask);
  ASSERT_EQ(out.code, 0);
  EXPECT_EQ(out.at(C, 0), 65280);
  EXPECT_EQ(out.at(C, 1), 0);
  // The colour mask is linear: 51 / 255 is one fifth, so the full 65280 drops to 13056.
  EXPECT_EQ(out.at(C, 2), 51u * 65280 / 255);
  EXPECT_EQ(out.at(M, 0), 0);
}

TEST(ColourMatchColour, SpecialLineReplacesTheTablesSpecialPlanes) {
  JobSetup setup;
  setup.white = false;
  setup.special = true;
  ColourJob job(setup);
  ASSERT_EQ(job.open(2), std::make_pair(0, 0));
  auto line = job.lines(1, 2);
  const auto rgb = pixels({{10, 20, 30}, {40, 50, 60}});
  // Two bytes to a pixel, one for each special ink, side by side. A byte is scaled by 256, so 1
  // gives 256 and 255 gives 65280, full ink.
  const std::uint8_t special[] = {1, 2, 255, 0};
  ASSERT_EQ(job.convert(rgb.data(), line[0], 0, nullptr, special), 0);
  EXPECT_EQ(line[0].wordPlanes[4][0], 256);
  EXPECT_EQ(line[0].wordPlanes[5][0], 512);
  EXPECT_EQ(line[0].wordPlanes[4][1], 65280);
  EXPECT_EQ(line[0].wordPlanes[5][1], 0);
}

TEST(ColourMatchColour, BlackOnlyJobsTakeBlackFromGrey) {
  JobSetup setup;
  setup.white = false;
  setup.ink = 3;
  ColourJob job(setup);
  const auto out = convert(job, pixels({{0, 0, 0}, {255, 255, 255}}));
  ASSERT_EQ(out.code, 0);
  EXPECT_EQ(out.at(K, 0), 65280);
  for (int p : {Y, C, M}) EXPECT_EQ(out.at(p, 0), 0);
  EXPECT_EQ(out.at(K, 1), 0);
}

TEST(ColourMatchColour, AdjustmentsAreBakedIntoTheTable) {
  JobSetup setup;
  setup.white = false;
  ColourJob plain(setup);
  const auto before = convert(plain, pixels({{100, 100, 100}}));
  ColourJob brighter(setup);
  // Has to be set before convert() opens the job: the adjustment is worked into the table at
  // opening, so a later change would not reach the lines.
  brighter.output().brightness = 40;
  const auto after = convert(brighter, pixels({{100, 100, 100}}));
  ASSERT_EQ(after.code, 0);
  EXPECT_NE(after.at(C, 0), before.at(C, 0));

  ColourJob contrast(setup);
  contrast.output().contrast = 10;  // no improvement file in the folder
  int err = 0;
  // A contrast other than 0 makes the opening depend on the improvement file, which the brightness
  // job above did without. The failed handle comes back with the code, so there is nothing to
  // close.
  EXPECT_EQ(OpenVQ_RGB8toCMYK16Param(contrast.output(), contrast.print(), 4, &err),
            pym::failed_handle<VQ_RGB8toCMYK16Param>());
  EXPECT_EQ(err, kImproveOpenFailed);
}

TEST(ColourMatchCmykInput, CalibratedOrStraight) {
  for (bool calibrated : {false, true}) {
    SCOPED_TRACE(calibrated);
    JobSetup setup;
    setup.cmykInputCalibrated = calibrated;
    ColourJob job(setup);
    ASSERT_EQ(job.open(2), std::make_pair(0, 0));
    auto line = job.lines(1, 2);
    // One byte for each ink, cyan first and black last, and inverted: 0 is full ink and 255 none.
    // The first pixel is pure cyan, the second pure black.
    const std::uint8_t cmyk[] = {0, 255, 255, 255, 255, 255, 255, 0};
    ASSERT_EQ(VQColorMatch_CMYKInput(job.match(), cmyk, 2, &line[0], 0), 0);
    EXPECT_EQ(line[0].isNull, 0);
    EXPECT_EQ(line[0].wordPlanes[C][0], 65280);
    EXPECT_EQ(line[0].wordPlanes[M][0], 0);
    EXPECT_EQ(line[0].wordPlanes[K][1], 65280);
    EXPECT_EQ(line[0].wordPlanes[Y][1], 0);
    ASSERT_EQ(VQColorMatch_CMYKInput(job.match(), nullptr, 2, &line[0], 0), 0);
    // A null input line is not an error: the call returns 0 and marks the line, so the return code
    // alone does not tell that the line has no data.
    EXPECT_EQ(line[0].isNull, 1);
  }
}

TEST(ColourMatchOpen, FailuresCloseWhatWasOpened) {
  {
    ColourJob job;
    // Each block spoils one input of a new job and leaves the others as they were, so the code
    // names the stage that failed: calibration curves, white amount, ink limit or colour table.
    job.output().calibrationPath[0] = '\0';
    int err = 0;
    EXPECT_EQ(OpenVQColorMatchParam(job.output(), 4, 8, false, &err, 0),
              pym::failed_handle<VQColorMatchParam>());
    EXPECT_EQ(err, kCalibrationOpenFailed);
  }
  {
    ColourJob job;
    job.output().white.highlight = 0;  // no white-amount file for level 0
    int err = 0;
    EXPECT_EQ(OpenVQColorMatchParam(job.output(), 4, 8, false, &err, 0),
              pym::failed_handle<VQColorMatchParam>());
    EXPECT_EQ(err, kWhiteAmountOpenFailed);
  }
  {
    ColourJob job;
    job.output().inkLimit = 401;
    int err = 0;
    EXPECT_EQ(OpenVQColorMatchParam(job.output(), 4, 8, false, &err, 0),
              pym::failed_handle<VQColorMatchParam>());
    EXPECT_EQ(err, kInkLimitArgumentBad);
  }
  {
    ColourJob job;
    job.output().lutPath[0] = '\0';
    PRINT_INFO print{};
    int err = 0;
    EXPECT_EQ(OpenVQ_RGB8toCMYK16Param(job.output(), print, 5, &err),
              pym::failed_handle<VQ_RGB8toCMYK16Param>());
    EXPECT_EQ(err, kLutOpenFailed);
  }
}

TEST(ColourMatchOpen, NoWhiteAmountObjectMeansAWhiteLineFails) {
  JobSetup setup;
  setup.whiteSwitch = 0;
  ColourJob job(setup);
  const auto out = convert(job, pixels({{1, 2, 3}}));
  // Opening still succeeds without the white-amount object; the error appears when a line with a
  // white plane is converted, so checking the codes from opening is not enough.
  EXPECT_EQ(out.code, kWhiteAmountApplyBad);
}

TEST(ColourMatch, RefusesUnusableHandles) {
  auto line = pym::LineOrderingBuffer(1, 4, 5, 4, true);
  const std::uint8_t rgb[12] = {};
  // The cast gives both list elements one type, which the loop needs to deduce its range. The line
  // and the RGB data are valid, so the handle is the reason for each refusal.
  for (VQColorMatchParam* bad : {static_cast<VQColorMatchParam*>(nullptr),
                                 pym::failed_handle<VQColorMatchParam>()}) {
    EXPECT_EQ(CloseVQColorMatchParam(bad), kColorMatchCloseBad);
    EXPECT_EQ(VQSetRGBData_ForTransColor(bad, rgb, 0), kColorMatchSetRgbBad);
    EXPECT_EQ(VQColorMatch_OnlyTR_Cal_InKLimit(bad, rgb, nullptr, 4, &line[0], 0, 0, false, 0),
              kColorMatchPathBad);
    EXPECT_EQ(VQColorMatch_Only_Cal_InKLimit(bad, rgb, nullptr, 4, &line[0], 0, 0, false),
              kColorMatchPathBad);
    EXPECT_EQ(VQColorMatch_CMYKInput(bad, rgb, 1, &line[0], 0), kColorMatchCmykBad);
  }
  for (VQ_RGB8toCMYK16Param* bad : {static_cast<VQ_RGB8toCMYK16Param*>(nullptr),
                                    pym::failed_handle<VQ_RGB8toCMYK16Param>()}) {
    EXPECT_EQ(CloseVQ_RGB8toCMYK16Param(bad), kRgbToCmykCloseBad);
    EXPECT_EQ(VQ_RGB8toCMYK16(bad, rgb, nullptr, nullptr, 4, &line[0], 0, 0, false, nullptr, 0),
              kRgbToCmykConvertBad);
  }
}

TEST(ColourMatch, LineThatTheColumnsDoNotFitIsRefused) {
  ColourJob job;
  ASSERT_EQ(job.open(8), std::make_pair(0, 0));
  auto line = job.lines(1, 4);
  const std::vector<std::uint8_t> rgb(3 * 8, 100);
  // The job is open for 8 columns but the line holds 4, so the refusal is what keeps the
  // conversion from writing past the end of the planes.
  EXPECT_EQ(VQ_RGB8toCMYK16(job.conversion(), rgb.data(), nullptr, nullptr, 8, &line[0], 0, 0,
                            false, job.match(), 0),
            kRgbToCmykConvertBad);
}

// A band of lines converted the way the band processing does, with `workers` workers.
std::vector<std::uint16_t> convert_band(int workers, const std::vector<std::uint8_t>& band,
                                        const std::vector<std::uint8_t>& alpha, int width,
                                        int lines) {
  // A white-only job as the band processing hands it on: kind 1, RGB copied when
  // registered and then turned grey in place.
  JobSetup setup;
  setup.whiteKind = WHITE_IN_MATERIAL_BLACK;
  setup.transparent = true;
  setup.transparentColor = 0x406080;
  setup.tolerance = 30;
  setup.inkLimit = 220;
  setup.whiteAmount = {flat_row(0, 40), flat_row(90, 80), flat_row(200, 120), flat_row(255, 60)};
  for (int k = 2; k < 14; ++k) setup.whiteAmount[1][k] = 30 + 10 * k;
  ColourJob job(setup);
  EXPECT_EQ(job.open(width, true), std::make_pair(0, 0));
  auto out = job.lines(lines, width);
  auto work = [&](int slot, int first, int last) {
    std::vector<std::uint8_t> rgb(3 * static_cast<std::size_t>(width));
    for (int i = first; i < last; ++i) {
      std::copy_n(&band[3 * static_cast<std::size_t>(width) * i], rgb.size(), rgb.begin());
      // The colours must be registered before the loop below turns them grey: the transparent
      // colour has unequal channels and could not be recognised afterwards. The slot must be the
      // one passed to VQ_RGB8toCMYK16() for the same line.
      ASSERT_EQ(VQSetRGBData_ForTransColor(job.match(), rgb.data(), slot), 0);
      for (int x = 0; x < width; ++x) {
        std::uint8_t* p = &rgb[3 * x];
        p[0] = p[1] = p[2] = static_cast<std::uint8_t>((3 * p[0] + 6 * p[1] + p[2]) / 10);
      }
      ASSERT_EQ(VQ_RGB8toCMYK16(job.conversion(), rgb.data(), &alpha[static_cast<std::size_t>(width) * i],
                                nullptr, width, &out[i], 0, first + i, false, job.match(), slot),
                0);
    }
  };
  if (workers == 1) {
    work(0, 0, lines);
  } else {
    std::vector<std::thread> threads;
    // Slot 0 runs on the calling thread and 1 to 3 on their own. One range ends where the next
    // starts, so a count that 4 does not divide leaves no gap: 37 lines split into 0-9, 9-18,
    // 18-27 and 27-37, ends excluded.
    for (int slot = 1; slot < 4; ++slot)
      threads.emplace_back(work, slot, slot * lines / 4, (slot + 1) * lines / 4);
    work(0, 0, lines / 4);
    // The workers write into out and use job by reference, so they must be finished before the
    // planes are read and before either object goes out of scope.
    for (auto& t : threads) t.join();
  }
  std::vector<std::uint16_t> planes;
  for (int i = 0; i < lines; ++i)
    for (int p = 0; p < job.planes(); ++p)
      planes.insert(planes.end(), out[i].wordPlanes[p], out[i].wordPlanes[p] + width);
  return planes;
}

TEST(ColourMatchWorkers, FourWorkersEqualOne) {
  constexpr int kWidth = 333, kLines = 37;
  std::mt19937 random(11);
  std::vector<std::uint8_t> band(3 * kWidth * kLines), alpha(kWidth * kLines);
  for (auto& v : band) v = static_cast<std::uint8_t>(random() % 7 * 40);  // repeated colours
  for (auto& v : alpha) v = random() % 4 ? 255 : static_cast<std::uint8_t>(random());
  for (int i = 0; i < 30; ++i) {  // some pixels at and near the transparent colour
    // Red runs from 0x80 to 0x93, at most 19 above the transparent colour and inside the tolerance
    // of 30, so the comparison covers the knock-out as well.
    std::uint8_t* p = &band[3 * (random() % (kWidth * kLines))];
    p[0] = static_cast<std::uint8_t>(0x80 + random() % 20);
    p[1] = 0x60;
    p[2] = 0x40;
  }
  const auto one = convert_band(1, band, alpha, kWidth, kLines);
  const auto four = convert_band(4, band, alpha, kWidth, kLines);
  ASSERT_EQ(one.size(), four.size());
  // Compared without tolerance: splitting the band must not change a single value.
  EXPECT_TRUE(one == four);
}

}  // namespace
