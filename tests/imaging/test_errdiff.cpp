/*
 * Checks the two error-diffusion writers, which turn 16-bit planes into packed one-bit dots and
 * carry the rounding error along in a state. A test opens a state, sends lines through write, and
 * then reads the output bytes as well as the error cells of a plane. The state lives on between
 * calls: the direction alternates from line to line and the seed index and threshold generator run
 * on, so the number and order of writes matter. Expected errors are worked out again from
 * pym::INITERR and pym::THREOK.
 */
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "imaging/errdiff_corvane.h"
#include "imaging/errdiff_tables.h"
#include "imaging/errdiff_variable.h"

namespace {

// Full ink, 255 * 256. Times 256 it is 0xFF0000, the amount that a printed dot takes off the
// error.
constexpr std::uint16_t kFull = 65280;

// unique_ptr does not call its deleter on null, so a refused open never reaches the close
// function.
struct CorvaneCloser {
  void operator()(ErrdiffCorvane* s) const { CloseErrdiff_Corvane(s); }
};
struct VariableCloser {
  void operator()(ErrdiffVariable* s) const { CloseErrdiff_Variable(s); }
};
using Corvane = std::unique_ptr<ErrdiffCorvane, CorvaneCloser>;
using Variable = std::unique_ptr<ErrdiffVariable, VariableCloser>;

// Planes of one line: `planes` inputs of `width` values and their packed outputs.
struct Line {
  std::vector<std::vector<std::uint16_t>> in;
  std::vector<std::vector<std::uint8_t>> out;
  // These point into the buffers of in and out, so the buffers must not be resized, and a copied
  // Line would still write through the original's memory.
  std::vector<std::uint16_t*> inPtr;
  std::vector<std::uint8_t*> outPtr;
  // The output size is rounded up to whole bytes with one spare byte behind them: 300 dots need 38
  // bytes and get 39. The 0xEE filling shows whether a byte was written at all.
  Line(int planes, int width, std::uint16_t value, int dotsPerPixel = 1)
      : in(planes, std::vector<std::uint16_t>(width, value)),
        out(planes, std::vector<std::uint8_t>((width * dotsPerPixel + 7) / 8 + 1, 0xEE)) {
    for (auto& p : in) inPtr.push_back(p.data());
    for (auto& p : out) outPtr.push_back(p.data());
  }
  void clear_out() {
    for (auto& p : out) std::fill(p.begin(), p.end(), 0);
  }
};

// Works for both writers. first and last are plane numbers and both are included, so 0 and 3 run
// four planes. The width is taken from the first plane.
template <class State, class Write>
void write(State& s, Line& line, int first, int last, Write fn) {
  fn(s.get(), line.inPtr.data(), line.outPtr.data(), static_cast<int>(line.in[0].size()), 0, first, last);
}

const auto corvane_write = WriteErrdiff_From2_Corvane_InFF00;
const auto variable_write = WriteErrdiff_From2_Variable_InFF00;

int dots(const std::vector<std::uint8_t>& bytes, int count) {
  int n = 0;
  // The first dot is the top bit of a byte. Counting stops at count, so the filling behind the
  // last dot is left out: dot 299 is bit 4 of byte 37.
  for (int k = 0; k < count; ++k) n += (bytes[k / 8] >> (7 - k % 8)) & 1;
  return n;
}

// The seeds of the line just written, read in the direction the line ran.
bool seeded_in_order(const errdiff_f_st_tag& plane, int width, bool leftToRight) {
  for (int s = 0; s < width; ++s) {
    // k is the place of cell s in the order the line ran. The comparison starts at seed 0, so it
    // holds only for a line that began with seed index 0.
    const int k = leftToRight ? s : width - 1 - s;
    // Two rows of error lie interleaved in cells, which puts neighbouring dots two entries apart.
    // After a write, prev is the offset of the row just written.
    if (plane.cells[plane.prev + 2 * s] != pym::INITERR[k % 256] * 65536) return false;
  }
  return true;
}

TEST(ErrdiffCorvane, FullAndEmptyLines) {
  Corvane s(OpenErrdiff_Corvane(300, false, 4, 0, nullptr));
  ASSERT_TRUE(s);
  Line full(4, 300, kFull);
  write(s, full, 0, 3, corvane_write);
  for (int p = 0; p < 4; ++p) {
    EXPECT_EQ(dots(full.out[p], 300), 300);
    EXPECT_EQ(full.out[p][37], 0xF0);  // the partial last byte keeps its bits on top
    EXPECT_EQ(full.out[p][38], 0xEE);  // and nothing beyond it is written
  }
  Line empty(4, 300, 0);
  write(s, empty, 0, 3, corvane_write);
  for (int p = 0; p < 4; ++p) {
    EXPECT_EQ(dots(empty.out[p], 300), 0);
    // The second line ran right to left and re-seeded every cell, wrapping after 256.
    EXPECT_TRUE(seeded_in_order(s->plane(p), 300, false));
    // The index stands at 44, the count of one line, after two lines: the full line before took no
    // seeds. Had it taken them, the index would be 600 % 256 = 88.
    EXPECT_EQ(s->plane(p).seedIndex, 300 % 256);
  }
}

TEST(ErrdiffCorvane, FullInkCarriesTheIncomingErrorLessFullScale) {
  Corvane s(OpenErrdiff_Corvane(1, false, 1, 0, nullptr));
  Line line(1, 1, kFull);
  write(s, line, 0, 0, corvane_write);
  // With one pixel, the neighbour is the seed of cell 2 and the cell above is the seed of cell 5,
  // each weighing one half. Taking off full scale below leaves just that mean.
  const std::int32_t d = kFull * 256 + ((pym::INITERR[2] * 65536 + pym::INITERR[5] * 65536) >> 1);
  EXPECT_EQ(s->plane(0).cells[s->plane(0).prev], d - 0xFF0000);
}

TEST(ErrdiffCorvane, ColourPlanesStartLeftToRightAndTheWhitePlaneOpposite) {
  struct Case {
    int planes, first, last;
    bool colourFirst;
  };
  // The plane count decides which plane is white: plane 4 is white among five but a colour among
  // seven, and plane 5 of six is a colour too.
  const Case cases[] = {{5, 0, 3, true}, {5, 4, 4, false}, {7, 6, 6, false}, {7, 4, 5, true},
                        {6, 5, 5, true}};
  for (const Case& c : cases) {
    Corvane s(OpenErrdiff_Corvane(40, false, c.planes, 0, nullptr));
    Line empty(c.planes, 40, 0);
    // Three lines in a row show the starting direction, the turn, and the turn back.
    for (bool expectLeftToRight : {c.colourFirst, !c.colourFirst, c.colourFirst}) {
      write(s, empty, c.first, c.last, corvane_write);
      for (int p = c.first; p <= c.last; ++p) {
        // Empty pixels take the seeds in the order the line runs; lines continue the index.
        const errdiff_f_st_tag& plane = s->plane(p);
        // The index has already moved past this line, so its first seed lies 40 back. An index
        // that had wrapped would make this negative, hence the 256 added below.
        const int start = plane.seedIndex - 40;
        bool ok = true;
        for (int k = 0; k < 40; ++k) {
          const int x = expectLeftToRight ? k : 39 - k;
          ok = ok && plane.cells[plane.prev + 2 * x] == pym::INITERR[(start + k + 256) % 256] * 65536;
        }
        EXPECT_TRUE(ok) << "planes " << c.planes << " plane " << p << " expected "
                        << (expectLeftToRight ? "left to right" : "right to left");
      }
    }
  }
}

TEST(ErrdiffCorvane, ResetRestartsRowsButTheGeneratorsRunOn) {
  Corvane s(OpenErrdiff_Corvane(64, false, 2, 0, nullptr));
  Line grey(2, 64, 20000);
  write(s, grey, 0, 1, corvane_write);
  const std::uint32_t h = s->plane(0).h;
  // The generator starts at 1, so any other value shows that the grey line drew thresholds from
  // it. Without that, the check after the reset would prove nothing.
  EXPECT_NE(h, 1u);
  ResetErrdiff_Corvane(s.get());
  const errdiff_f_st_tag& plane = s->plane(0);
  EXPECT_EQ(plane.h, h);
  EXPECT_EQ(plane.forward, 1);
  EXPECT_EQ(plane.seedIndex, 0);
  EXPECT_EQ(plane.cur, 4);
  for (std::size_t j = 0; j < plane.cells.size(); ++j)
    ASSERT_EQ(plane.cells[j], pym::INITERR[j % 256] * 65536) << j;
  // So the next line differs from the first line of a fresh state only by its thresholds.
  Corvane fresh(OpenErrdiff_Corvane(64, false, 2, 0, nullptr));
  Line a(2, 64, 20000), b(2, 64, 20000);
  write(s, a, 0, 0, corvane_write);
  write(fresh, b, 0, 0, corvane_write);
  EXPECT_NE(a.out[0], b.out[0]);
}

TEST(ErrdiffCorvane, DoubleModeGivesTwoDotsAPixel) {
  Corvane s(OpenErrdiff_Corvane(5, true, 1, 0, nullptr));
  Line full(1, 5, kFull, 2);
  write(s, full, 0, 0, corvane_write);
  EXPECT_EQ(full.out[0][0], 0xFF);
  EXPECT_EQ(full.out[0][1], 0xC0);
  // Five pixels of two dots in two rows, with 16 cells on top: 36.
  EXPECT_EQ(s->plane(0).cells.size(), 5u * 2 * 2 + 16);
  write(s, full, 0, 0, corvane_write);  // right to left, same packing
  EXPECT_EQ(full.out[0][0], 0xFF);
  EXPECT_EQ(full.out[0][1], 0xC0);
}

// Dot share of a flat patch after the rows have settled.
template <class State, class Write>
double density(State& s, std::uint16_t value, Write fn) {
  // The state passed in must have been opened for 512 pixels and one plane.
  const int width = 512, lines = 192;
  Line line(1, width, value);
  long total = 0;
  for (int y = 0; y < lines; ++y) {
    write(s, line, 0, 0, fn);
    // The first 32 lines still show the seeds, so only the other 160 count.
    if (y >= 32) total += dots(line.out[0], width);
  }
  return static_cast<double>(total) / (width * (lines - 32));
}

TEST(ErrdiffCorvane, DotDensityFollowsTheTone) {
  for (int v : {3264, 6528, 16320, 32640, 48960, 58752, 62000}) {
    Corvane s(OpenErrdiff_Corvane(512, false, 1, 0, nullptr));
    EXPECT_NEAR(density(s, static_cast<std::uint16_t>(v), corvane_write), v / 65280.0, 0.01) << v;
  }
}

TEST(ErrdiffVariable, DotDensityRisesWithTheTone) {
  double previous = 0;
  for (int v = 0; v <= 65280; v += 2176) {
    // A fresh state for each tone gives them all the same seeds and thresholds, so the densities
    // can be compared. Thirty steps of 2176 end exactly at full ink.
    Variable s(OpenErrdiff_Variable(512, false, 1, 0, nullptr));
    const double d = density(s, static_cast<std::uint16_t>(v), variable_write);
    EXPECT_GE(d, previous) << v;
    previous = d;
  }
  EXPECT_EQ(previous, 1.0);
}

TEST(ErrdiffVariable, ZeroLinesRelaxTheErrorWithoutDots) {
  Variable s(OpenErrdiff_Variable(40, false, 1, 0, nullptr));
  Line empty(1, 40, 0);
  for (int y = 0; y < 3; ++y) {
    // A copy, taken before the write changes the cells, while after refers to the live plane.
    const errdiff_f_st_tag before = s->plane(0);
    const bool leftToRight = before.forward != 0;
    write(s, empty, 0, 0, variable_write);
    EXPECT_EQ(dots(empty.out[0], 40), 0);
    const errdiff_f_st_tag& after = s->plane(0);
    // Replays the relaxation from the cells as they were.
    std::int32_t neighbour = leftToRight ? before.cells[before.cur - 2] : before.cells[before.cur + 80];
    for (int k = 0; k < 40; ++k) {
      const int x = leftToRight ? k : 39 - k;
      const std::int32_t d = (7 * neighbour + before.cells[before.prev + 2 * x]) >> 3;
      // An error below -0x30000 is raised and any other is lowered: -0x50000 becomes -0x10000, and
      // 0 becomes -0x950000.
      const std::int32_t e = d < -0x30000 ? d + 0x40000 : d - 0x950000;
      ASSERT_EQ(after.cells[after.prev + 2 * x], e) << "line " << y << " x " << x;
      neighbour = e;
    }
  }
}

// One pixel from the opened state: the neighbour is the seed of cell 2, the cell
// above the seed of cell 5, and the first threshold index is 5 (THREOK 2).
struct FirstPixel {
  std::int32_t error;
  bool dot;
};
// Opens a new state on each call, so results differ only through v.
FirstPixel first_pixel(std::uint16_t v) {
  Variable s(OpenErrdiff_Variable(1, false, 1, 0, nullptr));
  Line line(1, 1, v);
  write(s, line, 0, 0, variable_write);
  return {s->plane(0).cells[s->plane(0).prev], (line.out[0][0] & 0x80) != 0};
}

TEST(ErrdiffVariable, NeighbourShareAndThresholdFollowTheValue) {
  const std::int32_t n = pym::INITERR[2] * 65536, a = pym::INITERR[5] * 65536;
  // Guards the premise of the cases: from the start value 1 the generator gives 2745024, shifted
  // down to 41, and 41 >> 3 is index 5. If the table changed there, the threshold below would be
  // wrong.
  ASSERT_EQ(pym::THREOK[(((214013u + 2531011u) >> 16) & 0x7FFF) >> 3], 2);
  struct Case {
    std::uint16_t v;
    std::int32_t carried;
  };
  // The lighter the value, the more the neighbour weighs against the cell above: a half at 600,
  // three quarters at 100, seven eighths at 20.
  const Case cases[] = {{600, (n + a) >> 1}, {100, (3 * n + a) >> 2}, {20, (7 * n + a) >> 3},
                        {32000, (n + a) >> 1}, {12000, (n + a) >> 1}, {kFull, (n + a) >> 1}};
  for (const Case& c : cases) {
    const std::int32_t d = c.v * 256 + c.carried;
    // Full ink prints without a comparison. Otherwise the threshold rises with the value: 12000
    // gives 2 + 37 = 39, while the value itself counts 12000 / 256, about 46.9, so the carried
    // seeds must pull it below 39 to stay empty.
    const bool dot = c.v == kFull || d >= (2 + c.v / 320) * 65536;
    const FirstPixel got = first_pixel(c.v);
    EXPECT_EQ(got.dot, dot) << c.v;
    EXPECT_EQ(got.error, dot ? d - 0xFF0000 : d) << c.v;
  }
  // 12000 would print against the table alone; its own rise keeps it empty.
  EXPECT_FALSE(first_pixel(12000).dot);
}

TEST(Errdiff, RefusesPlaneCountsTheStateDoesNotHold) {
  // Seven planes open in the direction test above, so eight is the first count over the range.
  EXPECT_EQ(OpenErrdiff_Corvane(10, false, 8, 0, nullptr), nullptr);
  EXPECT_EQ(OpenErrdiff_Variable(10, false, 0, 0, nullptr), nullptr);
  EXPECT_EQ(OpenErrdiff_Variable(-1, false, 4, 0, nullptr), nullptr);
}

TEST(ThresholdTable, KeepsItsFixedStartAndStatistics) {
  const std::array<int, 32> start = {2, 2, 2, 2, 2, 2, 2, 221, 2, 2, 2, 2, 111, 2, 160, 171,
                                     2, 2, 2, 108, 2, 2, 201, 2, 2, 175, 2, 2, 164, 2, 2, 2};
  for (int i = 0; i < 32; ++i) EXPECT_EQ(pym::THREOK[i], start[i]) << i;
  int twos = 0, high = 0;
  long sum = 0;
  for (int v : pym::THREOK) {
    if (v == 2) {
      ++twos;
      continue;
    }
    ++high;
    sum += v;
    EXPECT_GE(v, 94);
    EXPECT_LE(v, 222);
  }
  // Together with the high entries this makes 4096, the range of the index: 15 bits shifted down
  // by 3.
  EXPECT_EQ(twos, 2869);
  EXPECT_EQ(high, 1227);
  EXPECT_NEAR(static_cast<double>(sum) / high, 158.0, 1.0);
}

}  // namespace
