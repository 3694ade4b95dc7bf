// The rules the adjustment procedures share: head rows offered and preselected by done
// mask, completion, button masks, popup indexes to steps and bytes, and the stored
// position value's range.
#include <gtest/gtest.h>

#include "maintenance/pages/adjust_logic.h"

using namespace pym::maintenance::adjust;

namespace {

// One row of the table: done holds a bit per head row, bit 0 for row 0, and row is the index
// expected to be preselected.
struct PreselectCase {
  HeadRows rows;
  std::int32_t done;
  int row;
  bool complete;
};

// Preselection takes the lowest offered row whose bit is clear, and falls back to 0 once none is
// left. With the extra heads, colorRows offers rows 0 and 2 but not 1, so done 1 gives row 2 and
// done 5 (bits 0 and 2) is complete. For fireRows(true), 47 lacks only bit 4, hence row 4.
TEST(HeadRows, PreselectionAndCompletion) {
  const PreselectCase cases[] = {
      {colorRows(false), 0, 0, false}, {colorRows(false), 1, 0, true},  {colorRows(true), 1, 2, false},
      {colorRows(true), 5, 0, true},   {colorRows(true), 4, 0, false},  {fireRows(false), 3, 2, false},
      {fireRows(false), 15, 0, true},  {fireRows(true), 15, 4, false},  {fireRows(true), 47, 4, false},
      {fireRows(true), 31, 5, false},  {fireRows(true), 63, 0, true},   {sameRows(false), 1, 1, false},
      {sameRows(false), 3, 0, true},   {sameRows(true), 3, 2, false},   {sameRows(true), 7, 0, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::Message() << "offered " << c.rows.offered << " done " << c.done);
    EXPECT_EQ(preselect(c.rows, c.done), c.row);
    EXPECT_EQ(allDone(c.rows, c.done), c.complete);
  }
}

TEST(HeadRows, ARowTheModelHasNotShowsDone) {
  EXPECT_TRUE(showsDone(colorRows(false), 0, 2));
  EXPECT_FALSE(showsDone(colorRows(true), 0, 2));
  EXPECT_TRUE(showsDone(colorRows(true), 4, 2));
  EXPECT_TRUE(showsDone(fireRows(false), 0, 5));
  EXPECT_FALSE(showsDone(fireRows(false), 0, 3));
}

// The value 4 is missing from the mask until the preparation box is ticked, and on the result page
// until column 0 is chosen; the check page lacks 2 instead. A role of -1 matches no page, so
// position gets 7 on page 0 though prepared is false.
TEST(ButtonMask, PreparationCheckAndResultPages) {
  const PageRoles headed;                  // 0, 5, 6
  const PageRoles position{-1, 5, 6};      // no preparation box
  const PageRoles feed{0, 4, 5};
  struct Case {
    PageRoles roles;
    int page;
    bool prepared;
    int column;
    int mask;
  } cases[] = {
      {headed, 0, false, -1, 3}, {headed, 0, true, -1, 7}, {headed, 5, true, -1, 5}, {headed, 6, true, -1, 3},
      {headed, 6, true, 1, 3},   {headed, 6, true, 0, 7},  {headed, 7, true, 1, 7},  {position, 0, false, -1, 7},
      {feed, 4, true, -1, 5},    {feed, 5, true, 1, 3},    {feed, 5, true, 0, 7},    {feed, 8, true, -1, 7},
  };
  for (const auto& c : cases) EXPECT_EQ(buttonMask(c.roles, c.page, c.prepared, c.column), c.mask) << c.page;
}

TEST(Steps, IndexesToSteps) {
  EXPECT_EQ(colorStep(0), -4);
  EXPECT_EQ(colorStep(kColorDefault), 0);
  EXPECT_EQ(fireStep(0), 4);
  EXPECT_EQ(fireStep(8), -4);
  EXPECT_EQ(sameStep(0), 8);
  EXPECT_EQ(sameStep(9), -1);
  EXPECT_EQ(positionStepX(2), 4);
  EXPECT_EQ(positionStepY(2), -4);
  EXPECT_EQ(feedStep(8), 2);
  // The step goes out as one two's complement byte: index 12 is step -2, and 256 - 2 = 254.
  EXPECT_EQ(beltByte(12), 254);
  EXPECT_EQ(beltByte(0), 10);
}

TEST(Steps, PopupItemsNameWhatTheySend) {
  const auto colour = stepItems(9, colorStep);
  EXPECT_EQ(colour.front(), "-4");
  EXPECT_EQ(colour[4], "0");
  EXPECT_EQ(colour.back(), "+4");
  EXPECT_EQ(stepItems(13, positionStepX).front(), "+6");
  EXPECT_EQ(stepItems(21, feedStep).back(), "-10");
  const auto scale = scaleItems(9);
  EXPECT_EQ(scale.front(), "1");
  EXPECT_EQ(scale.back(), "9");
}

// Only the sum counts: -128 + 64 = -64 fits although -128 itself does not, while 127 fails even
// with a step of 0.
TEST(StoredPosition, TheMovedValueStaysInASignedSevenBitRange) {
  EXPECT_TRUE(positionFits(60, 3));
  EXPECT_FALSE(positionFits(60, 4));
  EXPECT_TRUE(positionFits(-60, -4));
  EXPECT_FALSE(positionFits(-60, -5));
  EXPECT_TRUE(positionFits(-128, 64));
  EXPECT_FALSE(positionFits(127, 0));
}

}  // namespace
