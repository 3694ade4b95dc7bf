// Print-time estimate of a job file.
#include <gtest/gtest.h>

#include "jobfile/tools/print_time.h"
#include "support/job_builder.h"
#include "support/temp_dir.h"

using pymtest::JobBuilder;
using pymtest::StartGraphic;

namespace {

// One graphic with line-number commands from `first` to `last` (none when first > last).
void graphic(JobBuilder& b, StartGraphic g, int first, int last) {
  b.start_graphic(g).compression(0);
  // Two commands are enough, because the line count comes from the range: 0 to 9999 counts as
  // 10000 lines. Both ends must fit in 16 bits.
  if (first <= last) b.line_number(static_cast<std::uint16_t>(first)).line_number(static_cast<std::uint16_t>(last));
  b.end_graphic(0);
}

JobBuilder header(int layers, std::uint16_t width600 = 9600, std::uint8_t pause = 0) {
  JobBuilder b;
  std::array<std::uint8_t, 32> ds2{};
  ds2.fill(0xFE);
  // Byte 2 of the second driver settings is the pause switch; the rest keep the filler 0xFE.
  ds2[2] = pause;
  b.zeros(64).start(0x10, static_cast<std::uint8_t>(layers), static_cast<std::uint8_t>(layers))
      .platen_size(width600, 10800).driver_settings2(ds2).head_fast_move(0);
  return b;
}

}  // namespace

TEST(PrintTime, OneColourLayerAt1200) {
  JobBuilder b = header(1);
  StartGraphic g;
  graphic(b, g, 0, 9999);
  b.end(0).final_padding();
  pymtest::TempDir dir;
  CPrintTime t;
  ASSERT_EQ(t.Open(dir.write("t.ovk6", b.str()).c_str()), 0);
  std::uint32_t estimate = 0;
  EXPECT_EQ(t.Process(&estimate), 0);
  EXPECT_EQ(estimate, 47u);  // 30 scans x (16 / 16.65 + 0.6) = 46.83
  EXPECT_EQ(t.Close(), 0);
  // A missing file is reported by Open itself, before any call to Process.
  EXPECT_EQ(CPrintTime().Open((dir / "none").c_str()), -101);
}

TEST(PrintTime, PausesBetweenGraphicsAndEmptyGraphics) {
  // Spans 0 and 30: max(0, 0) + max(30, t1) + t2.
  JobBuilder b = header(3, 6000);
  StartGraphic g;
  graphic(b, g, 0, 99);
  StartGraphic second = g;
  // The span is time that must pass before the second graphic, and it overlaps the printing of the
  // first. The longer of the two counts, not their sum.
  second.hasSpan = 1;
  second.span = 30;
  graphic(b, second, 0, 20000);
  graphic(b, g, 1, 0);  // no line numbers: no scans, and no wrap of an empty range
  b.end(0);
  // The 10 is the platen width, 6000 / 600, just as 9600 gives the 16 in the test above.
  const double factor = 10 / 16.65 + 0.6;
  const double t1 = CPrintTime::ProcessGraphic_CalcScan(100, 1, 0, 1200, 1, 0, 0, 0) * factor;
  const double t2 = CPrintTime::ProcessGraphic_CalcScan(20001, 1, 0, 1200, 1, 0, 0, 0) * factor;
  pymtest::TempDir dir;
  CPrintTime t;
  ASSERT_EQ(t.Open(dir.write("t.ovk6", b.str()).c_str()), 0);
  std::uint32_t estimate = 0;
  EXPECT_EQ(t.Process(&estimate), 0);
  // Adding 0.5 before the cast rounds to the nearest whole number.
  EXPECT_EQ(estimate, static_cast<std::uint32_t>(0 + std::max(30.0, t1) + std::max(0.0, t2) + 0 + 0.5));
}

TEST(PrintTime, ScanCounts) {
  struct Case {
    std::uint32_t lines;
    int colour, white;
    std::uint32_t dpi, passes;
    int pause, doubleScan, mode;
    std::uint32_t scans;
  };
  // Adding the divisor less one before dividing rounds up. The double-scan row is (1000 + 840 +
  // 335) / 336 = 6, plus 1, times 2 = 14 scans.
  const Case cases[] = {
      {10000, 1, 0, 1200, 1, 0, 0, 0, 30},        // (10000 + 1680) / 420 up, + 2
      {10000, 1, 0, 1200, 1, 1, 0, 0, 31},        // + 3 with pause
      {10000, 1, 0, 900, 2, 0, 0, 0, (28 + 1) * 2},  // (11260 / 420 up = 27) ... see below
      {1000, 1, 1, 1200, 1, 0, 0, 9, (2 * 1000 + 3360 + 239) / 240},  // below 5173: no extra
      {6000, 1, 1, 1200, 1, 0, 0, 8, (2 * 6000 + 1680 + 287) / 288},
      {7000, 1, 1, 1200, 1, 0, 0, 13, (7000 + 6852 + 335) / 336 + 2},
      {1000, 1, 0, 600, 1, 0, 1, 0, ((1000 + 840 + 335) / 336 + 1) * 2},  // double scans
      {1000, 0, 1, 600, 3, 1, 0, 11, ((1000 + 840 + 287) / 288 + 2) * 3},
  };
  for (const Case& c : cases) {
    std::uint32_t expected = c.scans;
    // The 900dpi colour row takes its count from here and not from the table: (10000 + 1260 + 419)
    // / 420 = 27, plus 1, times 2 passes = 56.
    if (c.dpi == 900 && !c.white) expected = ((c.lines + 1260 + 419) / 420 + 1) * c.passes;
    EXPECT_EQ(CPrintTime::ProcessGraphic_CalcScan(c.lines, c.colour, c.white, c.dpi, c.passes, c.pause,
                                                  c.doubleScan, c.mode),
              expected)
        << c.lines << " " << c.dpi;
  }
}

TEST(PrintTime, ReadFailuresAreReturned) {
  JobBuilder b = header(1);
  // The length field promises 16 payload bytes and one follows. Open still succeeds; the error
  // appears when Process reads the record.
  b.raw({0x23, 0x23, 0, 0x50, 0, 0, 0, 16, 1});  // a start graphic cut short
  pymtest::TempDir dir;
  CPrintTime t;
  ASSERT_EQ(t.Open(dir.write("t.ovk6", b.str()).c_str()), 0);
  std::uint32_t estimate = 5;
  EXPECT_EQ(t.Process(&estimate), -206);
}
