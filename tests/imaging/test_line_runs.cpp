// The runs of a band's lines: handed out in order, converted from the start without a
// gap, and the earliest failure wins.
#include <gtest/gtest.h>

#include <thread>
#include <vector>

#include "imaging/line_runs.h"

namespace {

TEST(LineRuns, RunsComeInOrderAndTheLastIsShort) {
  pym::LineRuns runs(20, 8);
  std::vector<int> firsts, ends;
  // 0 is a valid first line, so the loop ends on a negative result and not on zero.
  for (int first; (first = runs.take()) >= 0;) {
    firsts.push_back(first);
    ends.push_back(runs.run_end(first));
  }
  EXPECT_EQ(firsts, (std::vector<int>{0, 8, 16}));
  EXPECT_EQ(ends, (std::vector<int>{8, 16, 20}));
}

TEST(LineRuns, ConvertedCountsOnlyLinesWithoutAGapBefore) {
  pym::LineRuns runs(20, 8);
  for (int i = 0; i < 3; ++i) runs.take();
  runs.done(8);
  runs.done(16);
  EXPECT_FALSE(runs.converted(1)) << "the first run is not done";
  runs.done(0);
  EXPECT_TRUE(runs.converted(20));
  EXPECT_EQ(runs.wait_converted(20), 0);
}

TEST(LineRuns, EarliestFailureIsReportedAndNothingMoreHandedOut) {
  pym::LineRuns runs(32, 8);
  for (int i = 0; i < 3; ++i) runs.take();
  runs.fail(16, -3);
  runs.fail(8, -7);
  runs.fail(16, -9);
  EXPECT_EQ(runs.take(), -1);
  EXPECT_TRUE(runs.converted(32));
  EXPECT_EQ(runs.wait_converted(32), -7);
}

TEST(LineRuns, WaitEndsWhenAnotherThreadConverts) {
  pym::LineRuns runs(16, 4);
  std::thread worker([&runs] {
    for (int first; (first = runs.take()) >= 0;) runs.done(first);
  });
  EXPECT_EQ(runs.wait_converted(16), 0);
  worker.join();
  EXPECT_TRUE(runs.converted(16));
}

}  // namespace
