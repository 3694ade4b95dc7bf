/*
 * Checks iTRANS_TABLE at its ends and plateau edges; the sorted check extends 253 over 203 to 217
 * and 254 over 218 to 255.
 */
#include "jobfile/writer/trans_table.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

TEST(TransTable, RisesFromRemovedToAlmostKeptWithTheTwoPlateaus) {
  const auto& t = pym::iTRANS_TABLE;
  EXPECT_EQ(t[0], 0);
  EXPECT_EQ(t[1], 3);
  EXPECT_EQ(t[202], 252);
  EXPECT_EQ(t[203], 253);
  EXPECT_EQ(t[217], 253);
  EXPECT_EQ(t[218], 254);
  EXPECT_EQ(t[255], 254);
  EXPECT_TRUE(std::is_sorted(t.begin(), t.end()));
}

}  // namespace
