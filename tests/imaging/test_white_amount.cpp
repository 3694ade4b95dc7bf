// White-amount tables: file choice, reading, the lightness and hue lookup worked out by
// hand, the white it gives, and the shared cache under four workers.
#include <gtest/gtest.h>

#include <cstdio>
#include <random>
#include <thread>
#include <vector>

#include "imaging/stage_handle.h"
#include "imaging/vq_white_amount.h"
#include "support/driver_dir.h"
#include "tools/driver_data/colour_file_writer.h"

namespace {

using pym::driver_data::WhiteAmountRow;
using pymtest::DriverDir;

constexpr RESOLUTION k600{RESOLUTION_KIND_600, RESOLUTION_KIND_600};

// A row: key, grey, then the twelve hues 45, 75, ... 375 (the rest from `hue375`).
WhiteAmountRow row(int key, int grey, int hue45, int hue75, int others = 0) {
  WhiteAmountRow r{};
  r[0] = key;
  r[1] = grey;
  r[2] = hue45;
  r[3] = hue75;
  // Fields 4 to 13 are hues 105 to 375, the ones not given by name.
  for (int k = 4; k < 14; ++k) r[k] = others;
  return r;
}

pym::WhiteAmountTable table_of(const std::string& text) {
  // The stream is opened for reading, so the cast leads to no write. It reads straight from the
  // text, which must outlive it; it is closed before this function returns.
  std::FILE* f = fmemopen(const_cast<char*>(text.data()), text.size(), "r");
  EXPECT_NE(f, nullptr);
  pym::WhiteAmountTable t = pym::read_white_amount_rows(f);
  std::fclose(f);
  return t;
}

pym::WhiteAmountTable table_of(std::vector<WhiteAmountRow> rows) {
  return table_of(pym::driver_data::white_amount_file(rows));
}

TEST(WhiteAmountFile, NameByLevelResolutionAndEco) {
  struct Case {
    int level, resolution;
    bool eco;
    const char* name;
  };
  // Resolution 3 selects the HR names, and eco counts only together with it: level 5 with eco at
  // resolution 4 still gets the plain name. Levels 1 and 5 share suffix 5 in the plain set,
  // whereas eco has a file of its own for level 1. Levels 12 and 13 use suffix 9.
  const Case cases[] = {
      {1, 0, false, "PYM6SP.vqw5"},      {5, 4, true, "PYM6SP.vqw5"},
      {6, 0, false, "PYM6SP.vqw6"},      {8, 0, false, "PYM6SP.vqw8"},
      {9, 0, false, "PYM6SP.vqw9"},      {13, 0, false, "PYM6SP.vqw9"},
      {1, 3, false, "PYM6SP_HR.vqw5"},   {7, 3, false, "PYM6SP_HR.vqw7"},
      {12, 3, false, "PYM6SP_HR.vqw9"},  {1, 3, true, "PYM6SP_HR_ECO.vqw1"},
      {4, 3, true, "PYM6SP_HR_ECO.vqw4"}, {9, 3, true, "PYM6SP_HR_ECO.vqw9"},
      {13, 3, true, "PYM6SP_HR_ECO.vqw9"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(pym::white_amount_file_name(c.level, c.resolution, c.eco).value_or(""), c.name);
  }
  // 0 and 14 lie just outside the levels 1 to 13 used above, and have no name at all.
  EXPECT_FALSE(pym::white_amount_file_name(0, 0, false));
  EXPECT_FALSE(pym::white_amount_file_name(14, 3, true));
}

TEST(WhiteAmountFile, RowsAfterTheHeadingWithMissingFieldsZero) {
  // The first row has three of the 14 fields. The second has 16, so its last field is the text
  // 13,14,15, which reads as 13. The repeated column lets a hue between 375 and 405 be
  // interpolated like any other.
  const auto t = table_of(std::string("heading,that,is,skipped\n") + "10,20,30\n" +
                          "40,1,2,3,4,5,6,7,8,9,10,11,12,13,14,15\n");
  ASSERT_EQ(t.rows, 2);
  EXPECT_EQ(t.column[0][0], 10);
  EXPECT_EQ(t.column[2][0], 30);
  EXPECT_EQ(t.column[3][0], 0);
  EXPECT_EQ(t.column[13][1], 13) << "the rest of the line is the 14th field";
  EXPECT_EQ(t.column[14][1], t.column[2][1]) << "hue 405 repeats hue 45";
}

TEST(WhiteAmountFile, AtMost64Rows) {
  std::vector<WhiteAmountRow> rows;
  for (int k = 0; k < 70; ++k) rows.push_back(row(k, 1, 1, 1));
  EXPECT_EQ(table_of(rows).rows, 64);
}

TEST(WhiteAmountFile, OpenNeedsALevelAFileAndRisingKeys) {
  DriverDir dir;
  int err = 0;
  // This comes before any file is written to the folder, so the level is valid and the missing
  // file is the cause.
  EXPECT_EQ(OpenVQW400Param(10, 0, 5, k600, false, &err), pym::failed_handle<VQW400Param>());
  EXPECT_EQ(err, kWhiteAmountOpenFailed) << "no file";
  const std::vector<WhiteAmountRow> rising{row(0, 50, 50, 50), row(128, 60, 60, 60)};
  dir.write("PYM6SP.vqw5", pym::driver_data::white_amount_file(rising));
  EXPECT_EQ(OpenVQW400Param(10, 0, 0, k600, false, &err), pym::failed_handle<VQW400Param>());
  EXPECT_EQ(err, kWhiteAmountOpenFailed) << "level 0 has no file";
  VQW400Param* w = OpenVQW400Param(10, 0, 5, k600, false, &err);
  ASSERT_TRUE(pym::is_usable_handle(w));
  EXPECT_EQ(err, 0);
  EXPECT_EQ(w->table.rows, 2);
  EXPECT_EQ(CloseVQW400Param(w), 0);

  // Keys must rise strictly, because interpolation divides by the difference between neighbouring
  // keys.
  const std::vector<WhiteAmountRow> equalKeys{row(0, 50, 50, 50), row(64, 60, 60, 60), row(64, 70, 70, 70)};
  dir.write("PYM6SP.vqw6", pym::driver_data::white_amount_file(equalKeys));
  EXPECT_EQ(OpenVQW400Param(10, 0, 6, k600, false, &err), pym::failed_handle<VQW400Param>());
  EXPECT_EQ(err, kWhiteAmountOpenFailed) << "equal keys would divide by a zero span";
}

// Rows with keys 0, 100, 200 and distinct percentages.
const std::vector<WhiteAmountRow> kThreeRows{row(0, 10, 20, 50), row(100, 40, 60, 90),
                                            row(200, 80, 100, 120)};

// Expected results are cut to whole numbers at each division, as in the working beside the cases.
struct HandCase {
  const char* name;
  int r, g, b;
  int expected;
};

TEST(WhiteAmountPercentage, WorkedOutByHand) {
  // In that working c is the largest channel minus the smallest, and lightness is the mean of the
  // two. For (100, 40, 0) the hue is 45 + 60 * 40 / 100 = 69. The more colour, the more the hue
  // columns count: they weigh c of 255, and grey has the rest.
  const auto t = table_of(kThreeRows);
  const HandCase cases[] = {
      // Grey 50: rows 0 and 1, offset 50 of 100: (50 x 10 + 50 x 40) / 100.
      {"grey between rows", 50, 50, 50, 25},
      // Grey 0 is not above the first key: row 0 alone.
      {"grey at the first key", 0, 0, 0, 10},
      // (100, 40, 0): c 100, lightness 50, hue 69 -> 24 of 30 towards hue 75.
      // lower (20x6 + 50x24)/30 = 44, upper (60x6 + 90x24)/30 = 84; grey 25, hue 64;
      // f = (155 x 25 + 100 x 64) / 255 = 40.
      {"hue between columns", 100, 40, 0, 40},
      // (200, 10, 10): c 190, lightness 105, hue 45; rows 1 and 2, offset 5 of 100:
      // grey (95x40 + 5x80)/100 = 42, hue (95x60 + 5x100)/100 = 62;
      // f = (65 x 42 + 190 x 62) / 255 = 56.
      {"hue 45", 200, 10, 10, 56},
      // (200, 10, 11): the sector formula gives hue 405, the same hue as 45.
      {"hue 405 folds to 45", 200, 10, 11, 56},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(pym::white_amount_percentage(t, c.r, c.g, c.b), c.expected);
  }
}

// Past the last key the final two rows go on in a straight line, with weights 200 - 250 = -50 and
// 250 - 100 = 150 over a span of 100.
TEST(WhiteAmountPercentage, ExtrapolationPastTheLastKeyStaysWithinAByte) {
  // Grey 250 lies 150 past key 100 in a span of 100 from key 100 to 200.
  const auto rising = table_of({row(0, 0, 0, 0), row(100, 100, 0, 0), row(200, 240, 0, 0)});
  // (-50 x 100 + 150 x 240) / 100 = 310: held at 255, not wrapped to 54.
  EXPECT_EQ(pym::white_amount_percentage(rising, 250, 250, 250), 255);
  const auto falling = table_of({row(0, 0, 0, 0), row(100, 200, 0, 0), row(200, 50, 0, 0)});
  // (-50 x 200 + 150 x 50) / 100 = -25: held at 0, not wrapped to 231.
  EXPECT_EQ(pym::white_amount_percentage(falling, 250, 250, 250), 0);
}

TEST(WhiteAmountPercentage, OneRowIsTheWholeTable) {
  // There is no second row to interpolate with, so greys above and below key 128 get the same
  // value.
  const auto t = table_of({row(128, 70, 30, 90)});
  EXPECT_EQ(pym::white_amount_percentage(t, 200, 200, 200), 70);
  EXPECT_EQ(pym::white_amount_percentage(t, 10, 10, 10), 70);
  // (255, 0, 0): c 255, hue 45: f = hue column 45 of row 0.
  EXPECT_EQ(pym::white_amount_percentage(t, 255, 0, 0), 30);
}

class WhiteAmountLine : public ::testing::Test {
 protected:
  DriverDir dir;
  VQW400Param* w = nullptr;
  void open(const std::vector<WhiteAmountRow>& rows, int count, int start = 0) {
    // The file name has to match the arguments of the open call: level 2, resolution 3 and eco.
    // The file must exist before the handle is opened.
    dir.write("PYM6SP_HR_ECO.vqw2", pym::driver_data::white_amount_file(rows));
    int err = -1;
    w = OpenVQW400Param(count, start, 2, RESOLUTION{3, 3}, true, &err);
    ASSERT_EQ(err, 0);
  }
  void TearDown() override {
    // A handle that is still null or that failed to open is skipped, so a test that stops early in
    // open still tears down properly.
    if (pym::is_usable_handle(w)) CloseVQW400Param(w);
  }
};

TEST_F(WhiteAmountLine, ScalesWhiteByThePercentageAndCapsAtFullInk) {
  open({row(0, 255, 255, 255, 255), row(100, 50, 50, 50, 50), row(200, 255, 255, 255, 255)}, 5, 1);
  // Five colours for six white values: with start 1, colour k belongs to white[k + 1].
  const std::uint8_t rgb[] = {100, 100, 100,  0, 0, 0,  0, 0, 0,  254, 254, 254,  100, 100, 100};
  std::vector<std::uint16_t> white{9, 1000, 65280, 25600, 30000, 30000};
  ASSERT_EQ(VQW400(w, rgb, white.data()), 0);
  EXPECT_EQ(white[0], 9) << "before the start column";
  EXPECT_EQ(white[1], 500) << "grey 100: 50 %";
  EXPECT_EQ(white[2], 65280) << "255 % of full white is capped";
  EXPECT_EQ(white[3], 65280) << "25600 x 255 = 6528000 is just below the cap";
  // The table would give 255 % here and push 30000 up to the cap, so an unchanged value shows that
  // the lookup is skipped for near white.
  EXPECT_EQ(white[4], 30000) << "(254, 254, 254) keeps its white";
  // The same colour as the first pixel gets the same 50 %, now for a different amount of white.
  EXPECT_EQ(white[5], 15000);
}

TEST_F(WhiteAmountLine, FourWorkersFillTheCacheAsOneWould) {
  constexpr int kWidth = 4096;
  open(kThreeRows, kWidth);
  std::mt19937 random(7);
  std::vector<std::vector<std::uint8_t>> lines(16, std::vector<std::uint8_t>(3 * kWidth));
  // Six bits per channel allow 262144 colours for 65536 pixels, and the four workers handle the
  // same lines. The fixed seed makes each run use the same colours.
  for (auto& line : lines)
    for (auto& v : line) v = static_cast<std::uint8_t>(random() & 0x3F);  // colours repeat
  // Each worker shapes its own copy of every line, starting at a different line.
  using Lines16 = std::vector<std::vector<std::uint16_t>>;
  // Each worker writes to its own buffers, so the handle with its cache is the thing they share.
  std::vector<Lines16> white(4, Lines16(lines.size(), std::vector<std::uint16_t>(kWidth, 10000)));
  std::vector<std::thread> workers;
  for (int slot = 0; slot < 4; ++slot)
    workers.emplace_back([&, slot] {
      for (std::size_t k = 0; k < lines.size(); ++k) {
        const std::size_t i = (k + 4 * slot) % lines.size();
        VQW400(w, lines[i].data(), white[slot][i].data());
      }
    });
  for (auto& t : workers) t.join();
  for (std::size_t i = 0; i < lines.size(); ++i)
    for (int x = 0; x < kWidth; ++x) {
      const std::uint8_t* p = &lines[i][3 * x];
      // Computed from the table without the cache, so a wrong or half-written entry shows as a
      // difference. The percentages stay well below the point where 10000 would reach the cap.
      const int expected = 10000 * pym::white_amount_percentage(w->table, p[0], p[1], p[2]) / 100;
      for (int slot = 0; slot < 4; ++slot)
        ASSERT_EQ(white[slot][i][x], expected) << "worker " << slot << " line " << i << " pixel " << x;
    }
}

TEST(WhiteAmount, RefusesUnusableHandles) {
  std::uint16_t white[1] = {};
  const std::uint8_t rgb[3] = {};
  // Null and the failed handle are both refused, each function with its own code.
  for (VQW400Param* bad : {static_cast<VQW400Param*>(nullptr), pym::failed_handle<VQW400Param>()}) {
    EXPECT_EQ(CloseVQW400Param(bad), kWhiteAmountCloseBad);
    EXPECT_EQ(VQW400(bad, rgb, white), kWhiteAmountApplyBad);
  }
}

}  // namespace
