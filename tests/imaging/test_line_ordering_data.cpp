/*
 * Exercises the records that hold one line's ink planes, in 8-bit or 16-bit samples, from
 * allocation through copying and resetting to release. LineOrderingBuffer supplies the arrays in
 * most tests; the refusal and release tests call the C-style functions directly. A call that
 * succeeds returns 0, and failures are told apart by their own codes. The null and invalid flags
 * sit beside the planes and follow different rules from them when a line is copied.
 */
#include "imaging/line_ordering_data.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace {

using pym::LineOrderingBuffer;

TEST(LineOrderingData, AllocatesZeroedPlanesOfTheRequestedKind) {
  LineOrderingBuffer words(3, 10, 5, 4, true);
  ASSERT_TRUE(words);
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(VQGetInkNum_LineOrdering(&words[i]), 5);
    EXPECT_EQ(VQGetColorNum_LineOrdering(&words[i]), 4);
    EXPECT_EQ(VQGetDataSize_LineOrdering(&words[i]), 10);
    EXPECT_EQ(VQGetB16bit_LineOrderingData(&words[i]), 1);
    EXPECT_EQ(VQGetNull_LineOrderingData(&words[i]), 0);
    EXPECT_EQ(VQGetInvalid_LineOrderingData(&words[i]), 0);
    // A line has planes of one width; the pointer for the other width stays null.
    EXPECT_EQ(VQGetByteData_LineOrdering(&words[i]), nullptr);
    for (int p = 0; p < 5; ++p)
      for (int x = 0; x < 10; ++x) EXPECT_EQ(VQGet16bitData_LineOrdering(&words[i])[p][x], 0);
  }
  LineOrderingBuffer bytes(1, 7, 2, 2, false);
  ASSERT_TRUE(bytes);
  EXPECT_EQ(VQGet16bitData_LineOrdering(&bytes[0]), nullptr);
  EXPECT_EQ(VQGetByteData_LineOrdering(&bytes[0])[1][6], 0);
}

// A count of 0 is refused like a negative size. With both pointers null, the copy functions report
// the source.
TEST(LineOrderingData, RefusesNegativeSizesAndNullArrays) {
  EXPECT_EQ(VQAlloc_N_LineOrderingData(0, 4, 1, 1, 0), nullptr);
  EXPECT_EQ(VQAlloc_N_LineOrderingData(2, -1, 1, 1, 0), nullptr);
  EXPECT_EQ(VQFree_N_LineOrderingData(nullptr, 3), kLineOrderingFreeNull);
  EXPECT_EQ(VQReset_N_LineOrderingData(nullptr, 3), kLineOrderingResetNull);
  EXPECT_EQ(VQCopyLineOrderingData(nullptr, nullptr), kLineOrderingCopySourceNull);
  EXPECT_EQ(VQCopyLineOrderingData(nullptr, nullptr, 0, 1), kLineOrderingRangeSourceNull);
}

// The copy succeeds by passing on the flag alone, so a line marked null can still hold old
// samples, here the 77.
TEST(LineOrderingData, CopyOfANullSourceMarksTheDestinationAndKeepsItsPlanes) {
  LineOrderingBuffer src(1, 4, 2, 2, true), dst(1, 4, 2, 2, true);
  dst[0].wordPlanes[1][3] = 77;
  VQSetNull_LineOrderingData(&src[0], 1);
  EXPECT_EQ(VQCopyLineOrderingData(&dst[0], &src[0]), 0);
  EXPECT_EQ(dst[0].isNull, 1);
  EXPECT_EQ(dst[0].wordPlanes[1][3], 77);
}

TEST(LineOrderingData, WholeCopyTakesPlanesAndNullFlagButNotInvalid) {
  LineOrderingBuffer src(1, 4, 2, 2, true), dst(1, 4, 2, 2, true);
  src[0].wordPlanes[0][0] = 1;
  // 65280 needs more than eight bits, so a copy that moved one byte per sample would show.
  src[0].wordPlanes[1][3] = 65280;
  src[0].isInvalid = 1;
  dst[0].isNull = 1;
  EXPECT_EQ(VQCopyLineOrderingData(&dst[0], &src[0]), 0);
  EXPECT_EQ(dst[0].isNull, 0);
  EXPECT_EQ(dst[0].isInvalid, 0);
  EXPECT_EQ(dst[0].wordPlanes[0][0], 1);
  EXPECT_EQ(dst[0].wordPlanes[1][3], 65280);
}

TEST(LineOrderingData, CopiesBetweenDifferentLinesFailWithTheNullFlagCopied) {
  struct Case {
    int dataSize, inkNum;
    bool is16bit;
  };
  // Each case differs from the source in one property: sample width, data size or number of inks.
  const Case cases[] = {{4, 2, false}, {5, 2, true}, {4, 3, true}};
  for (const Case& c : cases) {
    LineOrderingBuffer src(1, 4, 2, 2, true), dst(1, c.dataSize, c.inkNum, 2, c.is16bit);
    dst[0].isNull = 1;
    EXPECT_EQ(VQCopyLineOrderingData(&dst[0], &src[0]), kLineOrderingCopyMismatch);
    EXPECT_EQ(dst[0].isNull, 0);
  }
}

// Both ends of the range are included, and the planes are renumbered from 0: planes 2 and 3 of the
// source, holding 102 and 103, land in planes 0 and 1.
TEST(LineOrderingData, RangeCopyNeedsADestinationOfExactlyTheRange) {
  LineOrderingBuffer src(1, 3, 5, 4, true), two(1, 3, 2, 2, true), three(1, 3, 3, 3, true);
  for (int p = 0; p < 5; ++p) src[0].wordPlanes[p][1] = static_cast<std::uint16_t>(100 + p);
  EXPECT_EQ(VQCopyLineOrderingData(&two[0], &src[0], 2, 3), 0);
  EXPECT_EQ(two[0].wordPlanes[0][1], 102);
  EXPECT_EQ(two[0].wordPlanes[1][1], 103);
  EXPECT_EQ(VQCopyLineOrderingData(&three[0], &src[0], 2, 3), kLineOrderingRangeMismatch);
  // Past the source's planes is a mismatch, not a read beyond them.
  EXPECT_EQ(VQCopyLineOrderingData(&two[0], &src[0], 4, 5), kLineOrderingRangeMismatch);
  EXPECT_EQ(VQCopyLineOrderingData(&two[0], &src[0], -1, 0), kLineOrderingRangeMismatch);
}

TEST(LineOrderingData, ResetClearsFlagsAndPlanes) {
  LineOrderingBuffer lines(2, 4, 2, 2, false);
  lines[1].bytePlanes[1][2] = 9;
  lines[0].isNull = 1;
  lines[1].isInvalid = 1;
  // A count of 0 succeeds and touches no line.
  EXPECT_EQ(VQReset_N_LineOrderingData(lines.get(), 0), 0);
  EXPECT_EQ(lines[0].isNull, 1);
  EXPECT_EQ(VQReset_N_LineOrderingData(lines.get(), 2), 0);
  EXPECT_EQ(lines[0].isNull, 0);
  EXPECT_EQ(lines[1].isInvalid, 0);
  EXPECT_EQ(lines[1].bytePlanes[1][2], 0);
}

TEST(LineOrderingData, FreeSkipsALineWithoutPlanes) {
  LINE_ORDERING_DATA* lines = VQAlloc_N_LineOrderingData(2, 4, 2, 2, 1);
  ASSERT_NE(lines, nullptr);
  // Releases by hand both planes and then the array that pointed to them. The pointer must be
  // cleared afterwards, or the free call below would release the same memory again.
  std::free(lines[1].wordPlanes[0]);
  std::free(lines[1].wordPlanes[1]);
  std::free(lines[1].wordPlanes);
  lines[1].wordPlanes = nullptr;
  EXPECT_EQ(VQFree_N_LineOrderingData(lines, 2), 0);
}

}  // namespace
