/*
 * Checks two ways of turning 16-bit ink planes into output bytes: VQDither, which packs
 * random-threshold dots eight to a byte, and the QL13v4 case, which thins pixels and writes level
 * codes. Both take arrays of plane pointers plus an inclusive range of planes, and Planes supplies
 * these. Dither generators carry on from call to call, so the number and order of runs decide
 * which dots come out. Double mode gives two dots per pixel in the dither and keeps twice as many
 * pixels in the case.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "imaging/case_ql13v4.h"
#include "imaging/dither.h"

namespace {

struct Planes {
  std::vector<std::vector<std::uint16_t>> in;
  std::vector<std::vector<std::uint8_t>> out;
  std::vector<std::uint16_t*> inPtr;
  std::vector<std::uint8_t*> outPtr;
  // Each output plane gets one byte more than the test expects to be written, and everything
  // starts as 0xEE. A changed last byte reveals an overrun, and an unchanged first byte a plane
  // that was left alone.
  Planes(int planes, std::vector<std::uint16_t> values, int outBytes)
      : in(planes, values), out(planes, std::vector<std::uint8_t>(outBytes + 1, 0xEE)) {
    for (auto& p : in) inPtr.push_back(p.data());
    for (auto& p : out) outPtr.push_back(p.data());
  }
  int width() const { return static_cast<int>(in[0].size()); }
};

struct Dither {
  VQDitherParam* handle;
  explicit Dither(bool isDouble) : handle(OpenVQDitherParam(isDouble)) {}
  ~Dither() { CloseVQDitherParam(handle); }
  // A failed ASSERT returns only from run, not from the calling test, which then goes on to its
  // own checks.
  void run(Planes& p, int first, int last) {
    ASSERT_EQ(VQDither(handle, p.inPtr.data(), p.outPtr.data(), p.width(), 0, first, last), 0);
  }
};

TEST(Dither, EmptyNeverPrintsAndFromAQuarterInkAlwaysPrints) {
  for (bool isDouble : {false, true}) {
    // Ten pixels make 10 dots in 2 bytes, or 20 dots in 3 bytes when doubled.
    const int bytes = isDouble ? 3 : 2;
    Dither dither(isDouble);
    Planes none(1, std::vector<std::uint16_t>(10, 0), bytes);
    // 16384 is a quarter of the 16-bit range and already means certain ink. Each of the 50 lines
    // draws new numbers, so one lucky draw cannot pass the test.
    Planes full(1, std::vector<std::uint16_t>(10, 16384), bytes);
    for (int line = 0; line < 50; ++line) {
      dither.run(none, 0, 0);
      dither.run(full, 0, 0);
      EXPECT_EQ(none.out[0][0], 0);
      EXPECT_EQ(full.out[0][0], 0xFF);
      if (isDouble) {
        EXPECT_EQ(full.out[0][2], 0xF0);  // 20 dots: the last byte holds four on top
      } else {
        EXPECT_EQ(full.out[0][1], 0xC0);  // width 10: two dots in the top bits
      }
      EXPECT_EQ(full.out[0][bytes], 0xEE);
    }
  }
}

TEST(Dither, DensityFollowsTheValueOnAQuarterScale) {
  Dither dither(false);
  // 8192 / 16384 asks for half the dots. Over 16 * 4096 = 65536 dots the spread of independent
  // draws is about 0.002, well inside the 0.01 allowed.
  Planes half(1, std::vector<std::uint16_t>(4096, 8192), 512);
  long count = 0;
  for (int line = 0; line < 16; ++line) {
    dither.run(half, 0, 0);
    for (int k = 0; k < 512; ++k) count += __builtin_popcount(half.out[0][k]);
  }
  EXPECT_NEAR(count / (16.0 * 4096), 0.5, 0.01);
}

TEST(Dither, EveryPlaneOwnsItsGenerator) {
  std::vector<std::uint16_t> ramp(64);
  // The ramp ends at 63 * 256 = 16128, just below certain ink, so every pixel but the first
  // depends on the number drawn.
  for (int i = 0; i < 64; ++i) ramp[i] = static_cast<std::uint16_t>(i * 256);
  Dither together(false), apart(false);
  Planes both(3, ramp, 8), single(3, ramp, 8);
  for (int line = 0; line < 4; ++line) {
    together.run(both, 0, 2);
    apart.run(single, 2, 2);  // plane 2 alone draws the same numbers
    EXPECT_EQ(both.out[0], both.out[2]);
    EXPECT_EQ(both.out[2], single.out[2]);
  }
  ResetVQDither(together.handle);  // leaves the generators running
  // The other object was not reset, so equal output means both generators continue with their
  // fifth line.
  together.run(both, 2, 2);
  apart.run(single, 2, 2);
  EXPECT_EQ(both.out[2], single.out[2]);
}

TEST(Dither, RefusesTheFailedHandle) {
  VQDitherParam* failed = reinterpret_cast<VQDitherParam*>(std::intptr_t{-1});
  // The buffers are null as well, so the handle has to be refused before any plane is touched.
  EXPECT_EQ(VQDither(nullptr, nullptr, nullptr, 8, 0, 0, 0), kDitherInvalid);
  EXPECT_EQ(VQDither(failed, nullptr, nullptr, 8, 0, 0, 0), kDitherInvalid);
  EXPECT_EQ(CloseVQDitherParam(nullptr), kDitherCloseInvalid);
  EXPECT_EQ(CloseVQDitherParam(failed), kDitherCloseInvalid);
}

TEST(CaseQL13v4, KeepsEveryFourthPixelOrEverySecondInDouble) {
  const std::vector<std::uint16_t> values = {0x1000, 0x2000, 0x3000, 0x4000, 0x5000, 0x6000, 0x7000, 0xFF00};
  struct Case {
    bool isDouble;
    std::vector<std::uint8_t> expected;
  };
  // The last pixel of each group is kept and its level is the top four bits: 0x4000 gives 4,
  // 0xFF00 gives 15. Double mode writes the level twice, shifted by two bits, so 0x6000 becomes 6
  // | 24 = 30.
  const Case cases[] = {
      {false, {4, 15}},
      {true, {2 | 2 << 2, 4 | 4 << 2, 6 | 6 << 2, 15 | 15 << 2}},
  };
  for (const Case& c : cases) {
    CaseQL13v4* state = OpenCase_QL13v4(8, c.isDouble, 2);
    ASSERT_NE(state, nullptr);
    Planes p(2, values, static_cast<int>(c.expected.size()));
    ResetCase_QL13v4(state);
    ASSERT_EQ(WriteCase_QL13v4(state, p.inPtr.data(), p.outPtr.data(), 8, 0, 1, 1), 0);
    EXPECT_EQ(std::vector<std::uint8_t>(p.out[1].begin(), p.out[1].end() - 1), c.expected);
    EXPECT_EQ(p.out[1].back(), 0xEE);
    EXPECT_EQ(p.out[0][0], 0xEE);  // plane 0 not asked for
    CloseCase_QL13v4(state);
  }
}

TEST(CaseQL13v4, EmptyAndFullLines) {
  for (bool isDouble : {false, true}) {
    CaseQL13v4* state = OpenCase_QL13v4(16, isDouble, 1);
    const int bytes = isDouble ? 8 : 4;
    Planes none(1, std::vector<std::uint16_t>(16, 0), bytes), full(1, std::vector<std::uint16_t>(16, 0xFF00), bytes);
    WriteCase_QL13v4(state, none.inPtr.data(), none.outPtr.data(), 16, 0, 0, 0);
    WriteCase_QL13v4(state, full.inPtr.data(), full.outPtr.data(), 16, 0, 0, 0);
    for (int k = 0; k < bytes; ++k) {
      EXPECT_EQ(none.out[0][k], 0);
      // Full ink in double mode is 15 | 15 << 2 = 63.
      EXPECT_EQ(full.out[0][k], isDouble ? 63 : 15);
    }
    CloseCase_QL13v4(state);
  }
}

}  // namespace
