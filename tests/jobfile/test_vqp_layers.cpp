// Job-file reader: raster planes decoded into coverage layers.
#include <gtest/gtest.h>

#include <cstring>

#include "jobfile/reader/vqp_file.h"
#include "support/job_builder.h"
#include "support/temp_dir.h"
#include "support/vqp_test_access.h"

using pymtest::Bytes;
using pymtest::JobBuilder;
using pymtest::StartGraphic;
using View = CVqpFileTestAccess::View;

namespace {

// One-inch platen: lines of 300 bytes, 150 display rows.
constexpr int kRows = 150;

// Each test writes a small job to disk, loads it with CVqpFile and reads the decoded cells back
// through CVqpFileTestAccess. Entries 0 to n-1 are the graphics kept and entry n is the total
// layer, where n is GetLayerCount().
class LayersTest : public ::testing::Test {
 protected:
  // Records every job here starts with. Tests whose graphics have white kind 0 pass mode 0x10;
  // those that read white keep the default 0x14. A platen of 600 by 600 gives 300 columns at two
  // bits a dot and 150 rows.
  JobBuilder header(std::uint8_t mode = 0x14) {
    JobBuilder b;
    b.zeros(8).start(mode, 1, 1).platen_size(600, 600).head_fast_move(0);
    return b;
  }
  // Loads b followed by the job end; fails the test on a load error.
  std::unique_ptr<CVqpFile> load(JobBuilder b, int whiteChannel = 0, int expected = 0) {
    // b is a copy, so the end record never reaches the caller's builder. Tests that go through
    // load() must not add their own.
    b.end(0);
    auto f = std::make_unique<CVqpFile>(dir.write("job.ovk6", b.str()).c_str());
    char message[CVqpFile::kMessageSize] = {};
    // EXPECT rather than ASSERT, because this function returns a value; after an unexpected code
    // the test goes on with whatever was loaded.
    EXPECT_EQ(f->LoadData(message, whiteChannel, nullptr, false, false), expected) << message;
    return f;
  }
  // Lives as long as one test. Loops that call load() repeatedly write the same file name again in
  // it.
  pymtest::TempDir dir;
};

// The default dotBits of 5 means two bits a dot for both colour and white, 1 means two bits for
// colour only, and 0 means one bit for both.
StartGraphic graphic(std::uint8_t whiteKind = 1, std::uint8_t dotBits = 5) {
  StartGraphic g;
  g.whiteKind = whiteKind;
  g.dotBits = dotBits;
  return g;
}

}  // namespace

TEST_F(LayersTest, EightFullLinesAtTwoBitsFillTheirRow) {
  JobBuilder b = header(0x10);
  b.start_graphic(graphic(0)).compression(0);
  for (int line = 0; line < 8; ++line) b.line_number(line).raster(0x0059, 0, 0, Bytes(4, 0xFF));
  b.end_graphic(0);
  auto f = load(b);
  const View v = CVqpFileTestAccess::entry(*f, 0);
  ASSERT_TRUE(v.present);
  EXPECT_EQ(v.width, 300);
  EXPECT_EQ(v.height, kRows);
  for (int col = 0; col < 4; ++col) EXPECT_EQ(v.c(kRows - 1, col, 0), 16384);  // direction 0: last row
  // The next column and the next channel must stay empty: four bytes touch four columns, and plane
  // 0x0059 feeds channel 0 alone.
  EXPECT_EQ(v.c(kRows - 1, 4, 0), 0);
  EXPECT_EQ(v.c(kRows - 1, 0, 1), 0);
  // The total layer sums it.
  EXPECT_EQ(CVqpFileTestAccess::entry(*f, 1).c(kRows - 1, 0, 0), 16384);
}

TEST_F(LayersTest, OneBitBytesCountTheirDots) {
  JobBuilder b = header(0x10);
  // Each set dot is worth 256 here: 0x81 has two, giving 512, and 0xFF has eight, giving 2048, the
  // same as a full byte at two bits.
  b.start_graphic(graphic(0, 0)).compression(0).line_number(0).raster(0x0057, 0, 0, Bytes{0x81, 0xFF});
  b.end_graphic(0);
  auto f = load(b);
  const View v = CVqpFileTestAccess::entry(*f, 0);
  // The 1200 dots need 150 bytes, but the width is rounded up to a multiple of four: 307 / 8 = 38,
  // times 4 is 152.
  EXPECT_EQ(v.width, 152);  // (300 + 7) / 8 * 4
  EXPECT_EQ(v.c(kRows - 1, 0, 3), 512);
  EXPECT_EQ(v.c(kRows - 1, 1, 3), 2048);
}

TEST_F(LayersTest, DirectionOneFillsFromTheTop) {
  StartGraphic g = graphic(0);
  g.direction = 1;
  JobBuilder b = header(0x10);
  b.start_graphic(g).compression(0).line_number(8).raster(0x0058, 0, 0, Bytes{0xFF}).end_graphic(0);
  auto f = load(b);
    const View v = CVqpFileTestAccess::entry(*f, 0);
  EXPECT_EQ(v.c(1, 0, 2), 2048);
}

TEST_F(LayersTest, LinesBeyondThePlatenAreIgnored) {
  JobBuilder b = header(0x10);
  b.start_graphic(graphic(0)).compression(0).line_number(1200).raster(0x0059, 0, 0, Bytes{0xFF});
  b.line_number(60000).raster(0x0059, 0, 0, Bytes{0xFF}).end_graphic(0);
  auto f = load(b);
    const View v = CVqpFileTestAccess::entry(*f, 0);
  for (std::uint16_t value : *v.colour) ASSERT_EQ(value, 0);
}

TEST_F(LayersTest, WhiteChannelZeroTakesItsPlanesOnly) {
  const std::pair<std::uint16_t, bool> planes[] = {
      {0x005B, false}, {0x005C, false}, {0x005D, true},  {0x005E, false}, {0x005F, false},
      {0x0060, false}, {0x0061, true},  {0x0062, false}, {0x0063, true},  {0x0064, true}};
  // A fresh job per plane code, so that a cell can only hold what this one plane added.
  for (auto [code, counted] : planes) {
    SCOPED_TRACE(code);
    JobBuilder b = header();
    b.start_graphic(graphic(1)).compression(0).line_number(0).raster(code, 0, 0, Bytes{0xFF});
    b.end_graphic(0);
    auto f = load(b);
    const View v = CVqpFileTestAccess::entry(*f, 0);
    // Stops the test before w() is read from a layer that has no white cells.
    ASSERT_TRUE(v.has_white());
    EXPECT_EQ(v.w(kRows - 1, 0), counted ? 2048 : 0);
  }
}

TEST_F(LayersTest, PackBitsControlByte0x80RepeatsTheValue129Times) {
  JobBuilder b = header(0x10);
  // No compression record is written, so the data is read as PackBits. Control 0x80 repeats the
  // next byte 257 - 128 = 129 times, where common PackBits treats it as a no-op; control 0x01 then
  // copies two literal bytes.
  b.start_graphic(graphic(0)).line_number(0).raster(0x0059, 0, 0, Bytes{0x80, 0xFF, 0x01, 0x55, 0xAA});
  b.end_graphic(0);
  auto f = load(b);
    const View v = CVqpFileTestAccess::entry(*f, 0);
  for (int col = 0; col < 129; ++col) ASSERT_EQ(v.c(kRows - 1, col, 0), 2048) << col;
  // 0x55 is four dots of value 1, so 512 * 4 / 3 = 682; 0xAA is four dots of value 2, so 1365.
  // Integer division drops the remainder.
  EXPECT_EQ(v.c(kRows - 1, 129, 0), 512 * 4 / 3);  // 0x55
  EXPECT_EQ(v.c(kRows - 1, 130, 0), 512 * 8 / 3);  // 0xAA
  EXPECT_EQ(v.c(kRows - 1, 131, 0), 0);
}

// Calls LoadData directly instead of load(), because the message text is checked along with the
// code. The letter that ends the message names the plane: C for 0x0059, K for 0x0057.
TEST_F(LayersTest, PackBitsFailuresCarryThePlane) {
  struct Case {
    Bytes data;
    int code;
    const char* text;
  };
  const Case cases[] = {
      {{0x80}, 0, ""},                                    // a lone repeat control ends the data
      {{0x81, 0x11, 0x81}, 0, ""},
      {{0x7F}, -1085, "incomplete compress raw raster. C"},  // a literal run past the payload
  };
  for (const Case& c : cases) {
    JobBuilder b = header(0x10);
    b.start_graphic(graphic(0)).line_number(0).raster(0x0059, 0, 0, c.data).end_graphic(0);
    b.end(0);
    CVqpFile f(dir.write("p.ovk6", b.str()).c_str());
    char message[CVqpFile::kMessageSize] = {};
    EXPECT_EQ(f.LoadData(message, 0, nullptr, false, false), c.code);
    EXPECT_STREQ(message, c.text);
  }
  // Repeats and literals that would run past the line fail before writing.
  JobBuilder b = header(0x10);
  // A lead of 1200 pixels is 1200 / 4 = 300 bytes, the whole line, so there is no room left for
  // even the first of the 129 repeated bytes.
  b.start_graphic(graphic(0)).line_number(0).raster(0x0057, 1200, 0, Bytes{0x80, 0xFF});
  b.end_graphic(0);
  CVqpFile f(dir.write("q.ovk6", b.str()).c_str());
  char message[CVqpFile::kMessageSize] = {};
  EXPECT_EQ(f.LoadData(message, 0, nullptr, false, false), -83 - 1300);
  EXPECT_STREQ(message, "overflow compress repeat raster. K");
}

TEST_F(LayersTest, RawLineOfExactlyTheLineSizeFits) {
  JobBuilder b = header(0x10);
  // The blanks count towards the line: 4 pixels are one byte on each side, and 1 + 298 + 1 = 300
  // fills it exactly. The outer columns 0 and 299 therefore stay empty.
  b.start_graphic(graphic(0)).compression(0).line_number(0).raster(0x0057, 4, 4, Bytes(298, 0xFF));
  b.end_graphic(0);
  auto f = load(b);
    const View v = CVqpFileTestAccess::entry(*f, 0);
  EXPECT_EQ(v.c(kRows - 1, 0, 3), 0);
  EXPECT_EQ(v.c(kRows - 1, 1, 3), 2048);
  EXPECT_EQ(v.c(kRows - 1, 298, 3), 2048);
  EXPECT_EQ(v.c(kRows - 1, 299, 3), 0);
}

// The writer counts blank pixels at four a byte for 2-bit dots: an odd byte count must
// not lose a column.
TEST_F(LayersTest, OddLeadAtTwoBitsKeepsTheWritersColumns) {
  JobBuilder b = header(0x10);
  // 12 blank pixels are 12 / 4 = 3 bytes, so the data byte belongs in column 3 and column 2 stays
  // empty.
  b.start_graphic(graphic(0, 5)).compression(0).line_number(0).raster(0x0057, 12, 0, Bytes{0xFF});
  b.end_graphic(0);
  auto f = load(b);
    const View v = CVqpFileTestAccess::entry(*f, 0);
  EXPECT_EQ(v.c(kRows - 1, 2, 3), 0);
  EXPECT_EQ(v.c(kRows - 1, 3, 3), 2048);
  // At one bit a dot eight pixels make a byte.
  JobBuilder one = header(0x10);
  one.start_graphic(graphic(0, 0)).compression(0).line_number(0).raster(0x0057, 24, 0, Bytes{0xFF});
  one.end_graphic(0);
  // The loaded file is a temporary that lives until the end of this statement, so the cell has to
  // be read within the same expression.
  EXPECT_EQ(CVqpFileTestAccess::entry(*load(one), 0).c(kRows - 1, 3, 3), 2048);
}

// Eight lines of four planes add up to 32 * 2048 = 65536, which wraps to 0 in 16 bits. The
// graphic's own layer only has to stay at or above a full cell, while the total is held to exactly
// 16384.
TEST_F(LayersTest, FourWhitePlanesSaturateInsteadOfWrapping) {
  JobBuilder b = header();
  b.start_graphic(graphic(1)).compression(0);
  for (int line = 0; line < 8; ++line) {
    b.line_number(line);
    for (int plane = 0; plane < 4; ++plane) b.raster(0x0063, 0, 0, Bytes{0xFF});
  }
  b.end_graphic(0);
  auto f = load(b);
  EXPECT_GE(CVqpFileTestAccess::entry(*f, 0).w(kRows - 1, 0), 16384);
  EXPECT_EQ(CVqpFileTestAccess::entry(*f, 1).w(kRows - 1, 0), 16384);  // total clamps
}

TEST_F(LayersTest, WhiteKindsAndFactors) {
  struct Case {
    const char* name;
    std::uint8_t whiteKind;
    std::uint8_t scanFlags;  // white factor index in bits 1-4
    std::uint8_t boost;      // driver settings byte 30
    std::uint16_t expected;  // from one plane 0x63 of 0x55 (682) per line, two lines
  };
  // The base value is 2 * 682 = 1364, not 1365, because each line is rounded down before it is
  // added. The casts cut off the fraction too: 1364 * 20 / 19 = 1435.8 becomes 1435.
  const Case cases[] = {
      {"one channel", 1, 0, 0, 1364},
      {"both channels double", 2, 0, 0, 2728},
      {"two selectors clamp", 3, 0, 0, 1364},
      {"factor 2.0 (index 8)", 1, 8 << 1, 0, 2728},
      {"index 15 takes the last factor", 1, 15 << 1, 0, static_cast<std::uint16_t>(1364 * 1.75)},
      {"boost", 1, 0, 1, static_cast<std::uint16_t>(1364 * (20.0 / 19.0))},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    JobBuilder b = header();
    std::array<std::uint8_t, 32> ds{};
    ds[30] = c.boost;
    StartGraphic g = graphic(c.whiteKind);
    // The index sits one bit up, so index 8 is stored as 16 and index 15 as 30.
    g.scanFlags = c.scanFlags;
    b.driver_settings(ds).start_graphic(g).compression(0);
    for (int line = 0; line < 2; ++line) b.line_number(line).raster(0x0063, 0, 0, Bytes{0x55});
    b.end_graphic(0);
    EXPECT_EQ(CVqpFileTestAccess::entry(*load(b), 0).w(kRows - 1, 0), c.expected);
  }
}

TEST_F(LayersTest, HighlightScalesWhiteUnlessHighQuality) {
  // The same job and the same highlight setting for both mode codes: 11 scales white to 2048 * 1.5
  // = 3072, '#' leaves it at 2048.
  for (std::uint8_t mode : {std::uint8_t{11}, std::uint8_t{'#'}}) {
    JobBuilder b = header();
    std::array<std::uint8_t, 32> ds{};
    ds[15] = 9;  // factor 1.5
    StartGraphic g = graphic(1);
    g.modeCode = mode;
    b.driver_settings(ds).start_graphic(g).compression(0).line_number(0).raster(0x0063, 0, 0, Bytes{0xFF});
    b.end_graphic(0);
    EXPECT_EQ(CVqpFileTestAccess::entry(*load(b), 0).w(kRows - 1, 0), mode == 11 ? 3072 : 2048);
  }
}

TEST_F(LayersTest, OneBitWhiteUnderTwoBitColourIsStretched) {
  JobBuilder b = header();
  // A one-bit white byte covers eight dots, the width of two colour columns, so its count goes to
  // both. 0x0F has four dots set, 4 * 256 = 1024, and columns 2 and 3 each get 1024 rather than 0
  // and 2048 for the two halves.
  b.start_graphic(graphic(1, 0x01)).compression(0).line_number(0).raster(0x0063, 0, 0, Bytes{0xFF, 0x0F});
  b.end_graphic(0);
  auto f = load(b);
    const View v = CVqpFileTestAccess::entry(*f, 0);
  EXPECT_EQ(v.w(kRows - 1, 0), 2048);
  EXPECT_EQ(v.w(kRows - 1, 1), 2048);
  EXPECT_EQ(v.w(kRows - 1, 2), 1024);
  EXPECT_EQ(v.w(kRows - 1, 3), 1024);
  EXPECT_EQ(v.w(kRows - 1, 4), 0);
}

TEST_F(LayersTest, SpreadAt1200By600) {
  // 600-dpi lines fill the lower 75 of 150 rows; the spread doubles them over all rows.
  // (Platens are whole inches, 150 rows each, so the display height is always even.)
  JobBuilder b = header(0x10);
  StartGraphic g = graphic(0);
  g.dpiY = 600;
  b.start_graphic(g).compression(0);
  // Steps of eight put one line in each display row. The byte written is the row's number, at most
  // 592 / 8 = 74, so a misplaced row shows up as a wrong value.
  for (int line = 0; line < 600; line += 8)
    b.line_number(line).raster(0x0059, 0, 0, Bytes{static_cast<std::uint8_t>(line / 8)});
  b.end_graphic(0);
  auto f = load(b);
  const View v = CVqpFileTestAccess::entry(*f, 0);
  // Adds up the four two-bit dots of a byte as the reader does. For 74, which is 0x4A, the dots
  // are 1, 0, 2 and 2, so the result is 512 * 5 / 3 = 853.
  auto coverage_of = [](int value) {
    int sum = 0;
    for (int i = 0; i < 4; ++i) sum += (value >> (2 * i)) & 3;
    return 512 * sum / 3;
  };
  // Line 8k (value k) lands in row 149 - k; row 75 + j then fills rows 2j and 2j + 1.
  for (int j = 0; j < 75; ++j) {
    // Row 75 + j was filled by k = 149 - (75 + j) = 74 - j. Both copies must hold the full value,
    // not half of it.
    ASSERT_EQ(v.c(2 * j, 0, 0), coverage_of(74 - j)) << j;
    ASSERT_EQ(v.c(2 * j + 1, 0, 0), coverage_of(74 - j)) << j;
  }
}

TEST_F(LayersTest, SpreadAt900And600) {
  {
    StartGraphic g = graphic(0);
    g.dpiY = 900;
    JobBuilder b = header(0x10);
    b.start_graphic(g).compression(0).line_number(0).raster(0x0059, 0, 0, Bytes{0xFF}).end_graphic(0);
    auto f = load(b);
    const View v = CVqpFileTestAccess::entry(*f, 0);
    // n = 112; k = 111 copies row 149 to rows 148 and 149.
    EXPECT_EQ(v.c(149, 0, 0), 2048);
    EXPECT_EQ(v.c(148, 0, 0), 2048);
    EXPECT_EQ(v.c(147, 0, 0), 0);
  }
  {
    StartGraphic g = graphic(0);
    g.dpiX = 600;
    g.dpiY = 600;
    JobBuilder b = header(0x10);
    // At 600 dpi both ways each byte fills a block of two columns by two rows: 0xFF takes columns
    // 0 and 1, 0x55 takes columns 2 and 3, in rows 148 and 149.
    b.start_graphic(g).compression(0).line_number(0).raster(0x0059, 0, 0, Bytes{0xFF, 0x55}).end_graphic(0);
    auto f = load(b);
    const View v = CVqpFileTestAccess::entry(*f, 0);
    for (int row : {148, 149})
      for (int col : {0, 1}) EXPECT_EQ(v.c(row, col, 0), 2048) << row << "," << col;
    EXPECT_EQ(v.c(149, 2, 0), 682);
    EXPECT_EQ(v.c(148, 3, 0), 682);
    EXPECT_EQ(v.c(147, 0, 0), 0);
  }
}

TEST_F(LayersTest, ZlibPlanesLoadBlank) {
  JobBuilder b = header(0x10);
  // 0x78 0x9C is a common zlib header. Under compression 2 the load still succeeds, but nothing of
  // the plane reaches the graphic or the total.
  b.start_graphic(graphic(0)).compression(2).line_number(0).raster(0x0059, 0, 0, Bytes{0x78, 0x9C, 1, 2, 3});
  b.end_graphic(0);
  auto f = load(b);
  for (std::uint16_t v : *CVqpFileTestAccess::entry(*f, 0).colour) ASSERT_EQ(v, 0);
  for (std::uint16_t v : *CVqpFileTestAccess::entry(*f, 1).colour) ASSERT_EQ(v, 0);
}

TEST_F(LayersTest, TwoBitCopyOfAOneBitGraphicIsSkipped) {
  JobBuilder b = header(0x10);
  b.start_graphic(graphic(0, 0)).compression(0).line_number(0).raster(0x0059, 0, 0, Bytes{0xFF}).end_graphic(0);
  // The second graphic repeats the first at two bits a dot and must not become a layer. The total
  // shows it as well: 2048, where counting both would give 4096.
  b.start_graphic(graphic(0, 5)).compression(0).line_number(0).raster(0x0059, 0, 0, Bytes{0xFF}).end_graphic(0);
  auto f = load(b);
  EXPECT_EQ(f->GetLayerCount(), 1);  // one graphic and the total
  EXPECT_EQ(CVqpFileTestAccess::entry(*f, 1).c(kRows - 1, 0, 0), 2048);
}

// Graphics of different dot depths have different widths: each layer keeps its own,
// the total layer and the picture follow the latest graphic without reading past one.
TEST_F(LayersTest, GraphicsOfDifferentWidths) {
  JobBuilder b = header(0x10);
  b.start_graphic(graphic(0, 0)).compression(0).line_number(0).raster(0x0059, 0, 0, Bytes(152, 0xFF)).end_graphic(0);
  // dotBits 1 keeps this graphic after a one-bit one, unlike the value 5 in the test above. It is
  // wider and on another channel, so each graphic's share of the total can be told apart.
  b.start_graphic(graphic(0, 1)).compression(0).line_number(0).raster(0x0057, 0, 0, Bytes(300, 0xFF)).end_graphic(0);
  auto f = load(b);
  EXPECT_EQ(CVqpFileTestAccess::entry(*f, 0).width, 152);
  EXPECT_EQ(CVqpFileTestAccess::entry(*f, 1).width, 300);
  const View total = CVqpFileTestAccess::entry(*f, 2);
  EXPECT_EQ(total.width, 300);
  EXPECT_EQ(total.c(kRows - 1, 151, 0), 2048);
  // The narrow graphic ends at column 151; beyond it the total must hold zero, not cells taken
  // from the narrow layer's next row.
  EXPECT_EQ(total.c(kRows - 1, 152, 0), 0);
  EXPECT_EQ(total.c(kRows - 1, 299, 3), 2048);
  // The bound is inclusive because the total layer sits at index GetLayerCount(), after the
  // graphics.
  for (int e = 0; e <= f->GetLayerCount(); ++e) EXPECT_TRUE(f->ReShow(e, false, false, 0));
}

TEST_F(LayersTest, RasterOutsideAGraphicIsDecodedButNotKept) {
  JobBuilder b = header(0x10);
  // The raster comes after the graphic's end. It must neither fail the load nor add a layer, so
  // the count stays at one.
  b.start_graphic(graphic(0)).compression(0).end_graphic(0).line_number(0).raster(0x0059, 0, 0, Bytes{0xFF});
  auto f = load(b);
  EXPECT_EQ(f->GetLayerCount(), 1);
}

TEST_F(LayersTest, PlatenChangedAfterTheFirstGraphic) {
  JobBuilder b = header(0x10);
  b.start_graphic(graphic(0)).compression(0).line_number(0).raster(0x0059, 0, 0, Bytes(300, 0xFF)).end_graphic(0);
  // Doubles the platen between two graphics, so the layers of one job differ in height as well as
  // width: 300 by 150 first, then 600 by 300.
  b.platen_size(1200, 1200);
  b.start_graphic(graphic(0)).compression(0).line_number(0).raster(0x0059, 0, 0, Bytes(600, 0xFF)).end_graphic(0);
  auto f = load(b);
  EXPECT_EQ(CVqpFileTestAccess::entry(*f, 1).width, 600);
  EXPECT_EQ(CVqpFileTestAccess::entry(*f, 2).height, 300);
  for (int e = 0; e <= f->GetLayerCount(); ++e) EXPECT_TRUE(f->ReShow(e, false, false, 0));
  // The buffer must have grown to the larger picture, 600 * 300 cells at four bytes each, or
  // 720000 bytes.
  EXPECT_GE(f->GetDisplayBitmapSize(), 600u * 300u * 4u);
}
