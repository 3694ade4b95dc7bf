// The band driver: the choke's ring and lag, rest lines, the halftoning line rule,
// and every worker's failure reaching the caller.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <vector>

#include "imaging/layer_table.h"
#include "imaging/band_driver.h"
#include "imaging/vq_autosetting.h"
#include "support/colour_fixtures.h"
#include "support/option_builder.h"

namespace {

// A multiple of eight, so the byte lines have no partly used last byte.
constexpr int kWidth = 32;

// Runs the real set-up chain from options to an open record, and closes the record at the end of
// the test. The tests reach into `record` to check its ring and to swap a stage.
struct Driver {
  OUTPUT_INFO output{};
  PRINT_INFO print{};
  int inkNum = 0, colorNum = 0, layerCount = 0;
  std::array<LAYER_INFO, 4> layers{};
  _MAKE_NLINE_PARAM* record = nullptr;

  explicit Driver(std::initializer_list<pymtest::OptionField> fields) {
    // Comes first, because VQAutoSetting below needs the directory with the generated files.
    setenv("PYM6SP_DRIVER_DIR", (pymtest::colour::generated_driver_dir().string() + "/").c_str(), 1);
    const PYM6SP_OPTION option = pymtest::make_option(fields);
    print = PYM6SP_OptionToPrintInfo(option);
    output = PYM6SP_OptionToOutputInfo(1, option);
    EXPECT_EQ(VQAutoSetting(&output, &print), 0);
    const auto mode = pym::choose_layer_mode(print, output);
    EXPECT_TRUE(mode);
    // The mode's white values must be in `output` before the record is opened from it.
    output.white.whiteCeiling = mode->whiteCeiling;
    output.white.whiteFloor = mode->whiteFloor;
    output.white.whiteSwitch = mode->whiteSwitch;
    output.white.whitenessBase = mode->whitenessBase;
    layerCount = mode->layerCount;
    layers = mode->layers;
    // Four colour planes, two more for a special or fluorescent submode, and one for white. A
    // plain job with white has colorNum 4 and inkNum 5; a special one has 6 and 7.
    colorNum = 4 + (IsSpFlPrintMode(static_cast<PRINT_SUBMODE>(print.submode)) ? 2 : 0);
    inkNum = colorNum + (output.white.white ? 1 : 0);
    int err = 0;
    record = OpenVQMakeNLineParam(output, print, inkNum, colorNum, kWidth, kWidth, 0, bytes(),
                                  layerCount, layers.data(), &err);
    EXPECT_EQ(err, 0);
  }
  // Closing must succeed too, so a test that alters the record has to restore it before it ends.
  ~Driver() { EXPECT_EQ(CloseVQMakeNLineParam(record), 0); }
  // One bit a pixel, doubled for 1200 across: 32 pixels give 4 bytes, or 8 at 1200. It reads
  // `output`, so it is valid only once that is filled.
  int bytes() const { return (kWidth + 7) / 8 * (output.resolutionX == RESOLUTION_KIND_1200 ? 2 : 1); }
  // Word lines hold one 16-bit value a pixel, the form before halftoning; lines8 makes the byte
  // lines that halftoning writes.
  pym::LineOrderingBuffer lines16(int n, int width = kWidth) const {
    return pym::LineOrderingBuffer(n, width, inkNum, colorNum, true);
  }
  pym::LineOrderingBuffer lines8(int n) const { return pym::LineOrderingBuffer(n, bytes(), inkNum, colorNum, false); }
};

// Line i of a band carries the value i + 1 in plane 0, so it can be followed.
pym::LineOrderingBuffer marked(const Driver& d, int n) {
  auto lines = d.lines16(n);
  // Counting from 1 keeps the first line distinct from a plane of zeros.
  for (int i = 0; i < n; ++i) lines[i].wordPlanes[0][0] = static_cast<std::uint16_t>(i + 1);
  return lines;
}

// Rest steps until the last: the number of lines they produce.
int rest_lines(_MAKE_NLINE_PARAM* r) {
  // SetMakeRestDataFlag must run before the first MakeRestLine. When it reports that nothing is
  // left, no rest step is made at all.
  std::int8_t noRest = 0;
  EXPECT_EQ(SetMakeRestDataFlag(r, &noRest), 0);
  if (noRest) return 0;
  int produced = 0;
  // The cap makes a driver that never reports its last line fail the test instead of hanging it.
  for (int step = 0; step < 100; ++step) {
    std::int8_t last = 0, made = 0;
    EXPECT_EQ(MakeRestLine(r, &last, &made), 0);
    // Added before `last` is tested, because the last step can produce a line as well.
    produced += made;
    if (last) return produced;
  }
  ADD_FAILURE() << "no last rest line";
  return produced;
}

TEST(BandDriver, ChokeRingLagsByItsRadiusAndGivesTheRestAtTheEnd) {
  Driver d({{"ink", PYM6SP_INK_WHITE_COLOR}, {"choke", 3}});
  // The ring holds the line itself and 3 neighbours on either side: 2 * 3 + 1 = 7.
  ASSERT_EQ(d.record->ringSize, 7);
  auto in = marked(d, 5);
  auto out = d.lines16(5);
  ASSERT_EQ(VQMake_N_BlockData_Cut(d.record, in.get(), out.get(), 5), 0);
  for (int i = 0; i < 3; ++i) EXPECT_TRUE(out[i].isInvalid) << i;
  EXPECT_FALSE(out[3].isInvalid);
  EXPECT_EQ(out[3].wordPlanes[0][0], 1);
  EXPECT_EQ(out[4].wordPlanes[0][0], 2);
  EXPECT_EQ(rest_lines(d.record), 3);
  // Rest lines are gone: one more is refused.
  std::int8_t last = 0;
  EXPECT_EQ(MakeRestLine(d.record, &last), kMakeNLineNoRest);
}

// With a radius of 3 and at most 2 lines, every line comes out in the rest phase. The count must
// be that of the page, not of the radius. With 0 lines no band is run, so the rest phase must also
// cope with an untouched record.
TEST(BandDriver, PagesShorterThanTheRadiusGiveOnlyTheirOwnLines) {
  for (int lines : {0, 1, 2}) {
    Driver d({{"ink", PYM6SP_INK_WHITE_COLOR}, {"choke", 3}});
    auto in = marked(d, 3);
    auto out = d.lines16(3);
    if (lines > 0) {
      ASSERT_EQ(VQMake_N_BlockData_Cut(d.record, in.get(), out.get(), lines), 0);
    }
    EXPECT_EQ(rest_lines(d.record), lines) << lines;
  }
}

// The choke option is still 3, but without a white plane the ring shrinks to one line and the
// input comes out in the same call.
TEST(BandDriver, WithoutWhiteThereIsNoLag) {
  Driver d({{"ink", PYM6SP_INK_COLOR_ONLY}, {"choke", 3}});
  EXPECT_EQ(d.record->ringSize, 1);
  auto in = marked(d, 2);
  auto out = d.lines16(2);
  ASSERT_EQ(VQMake_N_BlockData_Cut(d.record, in.get(), out.get(), 2), 0);
  EXPECT_FALSE(out[0].isInvalid);
  EXPECT_EQ(out[0].wordPlanes[0][0], 1);
  EXPECT_EQ(rest_lines(d.record), 0);
}

TEST(BandDriver, HalftonedLinesByVerticalKind) {
  struct Case {
    int resolution;
    std::vector<int> nullLines, invalidLines;  // of 4 input lines: 0 null, 2 invalid
  };
  // Lists which outputs inherit the flags of inputs 0 and 2. At 1209 the inputs give 1, 2, 1, 2
  // lines, so input 0 becomes output 0, input 1 outputs 1 and 2, and input 2 output 3. At 1212
  // each input gives two, so input 2 becomes outputs 4 and 5.
  const Case cases[] = {
      {PYM6SP_RES_0606, {0}, {2}},
      {PYM6SP_RES_1212, {0, 1}, {4, 5}},
      {PYM6SP_RES_1209, {0}, {3}},  // 1, 2, 1, 2 lines
  };
  for (const Case& c : cases) {
    Driver d({{"ink", PYM6SP_INK_COLOR_ONLY}, {"resolution", c.resolution}});
    auto in = marked(d, 4);
    in[0].isNull = 1;
    in[2].isInvalid = 1;
    // The output buffer is sized by the same line rule the driver follows: 4 input lines give 4, 8
    // or 6 outputs for the three cases.
    const int n = halftoned_line_count(4, d.output.resolutionY);
    auto out = d.lines8(n);
    ASSERT_EQ(VQMake_N_BlockData_Bin(d.record, in.get(), out.get(), 4, d.record->resolution), 0);
    std::vector<int> nulls, invalid;
    for (int k = 0; k < n; ++k) {
      if (out[k].isNull) nulls.push_back(k);
      if (out[k].isInvalid) invalid.push_back(k);
    }
    EXPECT_EQ(nulls, c.nullLines) << c.resolution;
    EXPECT_EQ(invalid, c.invalidLines) << c.resolution;
  }
}

TEST(BandDriver, ABlockOfOneLineIsConvertedByTheLastWorker) {
  Driver d({{"ink", PYM6SP_INK_COLOR_ONLY}});
  std::vector<std::uint8_t> rgb(3 * kWidth, 0);
  auto out = d.lines16(1);
  // Set beforehand, so the check below proves that the conversion cleared it.
  out[0].isNull = 1;
  ASSERT_EQ(VQMake_N_BlockData_CMYK(d.record, rgb.data(), nullptr, nullptr, 0, 1, out.get(), 0), 0);
  EXPECT_FALSE(out[0].isNull);
  EXPECT_GT(out[0].wordPlanes[0][0], 0);  // black has K
  // No pixels: every line null.
  ASSERT_EQ(VQMake_N_BlockData_CMYK(d.record, nullptr, nullptr, nullptr, 0, 1, out.get(), 0), 0);
  EXPECT_TRUE(out[0].isNull);
}

TEST(BandDriver, ConvertedChunksComeInOrderEachOneWhole) {
  struct Case {
    int workers, threads, chunk;
  };
  // Chunks of 5 split 37 lines into seven full ones and one of 2. A chunk of 64 or of exactly 37
  // takes the band in one piece, and a chunk of 1 is smaller than the number of workers.
  const Case cases[] = {{1, 1, 5}, {4, 4, 5}, {4, 2, 64}, {8, 8, 1}, {3, 8, 37}};
  constexpr int kLines = 37;
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.workers << " workers, " << c.threads << " threads, chunk " << c.chunk);
    Driver d({{"ink", PYM6SP_INK_COLOR_ONLY}});
    ASSERT_EQ(SetMakeNLineWorkers(d.record, c.workers), 0);
    std::vector<std::uint8_t> rgb(3 * kWidth * kLines, 0);
    auto out = d.lines16(kLines);
    for (int i = 0; i < kLines; ++i) out[i].isNull = 1;
    int next = 0;
    // Called once a chunk. `next` catches a chunk that is skipped, repeated or out of order. All
    // lines of the chunk must already be converted, since a caller may use them right away.
    const auto converted = [&](int first, int lines) {
      EXPECT_EQ(first, next);
      EXPECT_EQ(lines, std::min(c.chunk, kLines - first));
      for (int i = first; i < first + lines; ++i) {
        EXPECT_FALSE(out[i].isNull) << "line " << i;
        EXPECT_GT(out[i].wordPlanes[0][0], 0) << "line " << i;
      }
      next = first + lines;
      return 0;
    };
    EXPECT_EQ(VQMake_N_BlockData_CMYK(d.record, rgb.data(), nullptr, nullptr, 0, kLines, out.get(), 0,
                                      {c.chunk, c.threads, converted}),
              0);
    EXPECT_EQ(next, kLines);
    // A chunk that fails ends the band with its code.
    int calls = 0;
    // Fails on the second chunk. The count must stop at 2, so no chunk is reported after the
    // failure. When one chunk covers the band there is no second call, and the result is 0.
    const auto failing = [&](int, int) { return ++calls == 2 ? -5 : 0; };
    EXPECT_EQ(VQMake_N_BlockData_CMYK(d.record, rgb.data(), nullptr, nullptr, 0, kLines, out.get(), 0,
                                      {c.chunk, c.threads, failing}),
              c.chunk < kLines ? -5 : 0);
    EXPECT_EQ(calls, c.chunk < kLines ? 2 : 1);
  }
}

TEST(BandDriver, EveryFailureReachesTheCaller) {
  Driver d({{"ink", PYM6SP_INK_WHITE_COLOR}});
  // A line of another width fails its copy; later good lines do not hide it.
  auto wide = d.lines16(3, kWidth + 1);
  auto good = d.lines16(3);
  // The bad line comes first, so a driver that returned the result of its last line would report
  // success.
  LINE_ORDERING_DATA in[3] = {wide[0], good[1], good[2]};
  auto out = d.lines16(3);
  EXPECT_EQ(VQMake_N_BlockData_Cut(d.record, in, out.get(), 3), kLineOrderingCopyMismatch);
  // Byte lines cannot be halftoned: the colour workers' failure is the result.
  auto bytesIn = d.lines8(2);
  auto bytesOut = d.lines8(halftoned_line_count(2, d.output.resolutionY));
  EXPECT_EQ(VQMake_N_BlockData_Bin(d.record, bytesIn.get(), bytesOut.get(), 2, d.record->resolution), -142);
  // A colour stage that refuses every line: the workers' code, not 0.
  auto* colourMatch = d.record->colourMatch;
  d.record->colourMatch = nullptr;
  std::vector<std::uint8_t> rgb(3 * kWidth * 8, 128);
  auto lines = d.lines16(8);
  EXPECT_EQ(VQMake_N_BlockData_CMYK(d.record, rgb.data(), nullptr, nullptr, 0, 8, lines.get(), 0), -69);
  d.record->colourMatch = colourMatch;
}

TEST(BandDriver, CmykInputLineIsCentredAndHalftoned) {
  Driver d({{"ink", PYM6SP_INK_COLOR_ONLY}});
  // Eight pixels of full K (C, M, Y, K a pixel; 0 is full ink) in the middle of the line.
  std::vector<std::uint8_t> cmyk(8 * 4, 255);
  for (int x = 0; x < 8; ++x) cmyk[static_cast<std::size_t>(4 * x + 3)] = 0;
  std::int8_t done = 0;
  ASSERT_EQ(VQMake_N_LineData_CMYKInput(d.record, cmyk.data(), 0, 8, &done), 0);
  EXPECT_EQ(done, 1);
  // Without white the ring has a single line, so the converted input is found in ring[0].
  const std::uint16_t* k = d.record->ring[0].wordPlanes[0];
  // (32 - 8) / 2 = 12, so pixels 12 to 19 carry ink and their neighbours 11 and 20 stay 0.
  const int left = (kWidth - 8) / 2;
  EXPECT_EQ(k[left - 1], 0);
  EXPECT_GT(k[left], 0);
  EXPECT_GT(k[left + 7], 0);
  EXPECT_EQ(k[left + 8], 0);
}

// The entry points do not share one code for a null record, and the reset accepts null with 0. The
// other pointers are mostly null as well, so the record has to be checked before they are used.
TEST(BandDriver, NullRecordCodes) {
  std::int8_t flag = 0;
  EXPECT_EQ(CloseVQMakeNLineParam(nullptr), kMakeNLineCloseNull);
  EXPECT_EQ(VQResetMakeNLineParam(nullptr), 0);
  EXPECT_EQ(VQMake_N_BlockData_CMYK(nullptr, nullptr, nullptr, nullptr, 0, 0, nullptr, 0), kMakeNLineNull);
  EXPECT_EQ(VQMake_N_BlockData_Cut(nullptr, nullptr, nullptr, 0), kMakeNLineNull);
  EXPECT_EQ(VQMake_N_BlockData_Bin(nullptr, nullptr, nullptr, 0, RESOLUTION{}), kMakeNLineNull);
  EXPECT_EQ(SetMakeRestDataFlag(nullptr, &flag), kMakeNLineRestFlagNull);
  EXPECT_EQ(MakeRestLine(nullptr, &flag), kMakeNLineRestNull);
  EXPECT_EQ(MakeRestLine_Bin(nullptr, &flag), kMakeNLineRestNull);
  EXPECT_EQ(VQGetNLineData(nullptr), nullptr);
  EXPECT_EQ(VQMake_N_LineData_CMYKInput(nullptr, nullptr, 0, 0, &flag), kMakeNLineNoCmykInput);
}

}  // namespace
