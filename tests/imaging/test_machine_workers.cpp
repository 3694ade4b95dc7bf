// The pipeline's worker count: the usable cores, capped by PYM6SP_WORKERS when that is
// a positive number.
#include <gtest/gtest.h>
#include <sched.h>

#include <cstdlib>

#include "imaging/machine_workers.h"

namespace {

// The setting must be a number from its first character to its last, so "3x" and " 3" are ignored.
// It can lower the count but not raise it, and the result is at least 1 even for 0 cores.
TEST(MachineWorkers, TheSettingCapsTheCoresWhenItIsAPositiveNumber) {
  struct Case {
    int cores;
    const char* setting;
    int workers;
  };
  const Case cases[] = {
      {8, nullptr, 8}, {8, "", 8},    {8, "4", 4},   {8, "1", 1},     {8, "16", 8},
      {8, "0", 8},     {8, "-2", 8},  {8, "3x", 8},  {8, " 3", 8},    {8, "99999999999", 8},
      {0, nullptr, 1}, {200, nullptr, pym::kMaxPipelineWorkers},   {200, "100", pym::kMaxPipelineWorkers},
  };
  for (const Case& c : cases)
    EXPECT_EQ(pym::capped_workers(c.cores, c.setting), c.workers)
        << c.cores << " cores, setting " << (c.setting ? c.setting : "(none)");
}

TEST(MachineWorkers, FollowTheCoresThisProcessMayUse) {
  cpu_set_t set;
  CPU_ZERO(&set);
  ASSERT_EQ(sched_getaffinity(0, sizeof set, &set), 0);
  // Cleared first so that a value from the caller's environment does not change the count, and
  // again at the end so that it does not reach later tests in this process.
  unsetenv("PYM6SP_WORKERS");
  EXPECT_EQ(pym::machine_workers(), std::min(CPU_COUNT(&set), pym::kMaxPipelineWorkers));
  setenv("PYM6SP_WORKERS", "1", 1);
  EXPECT_EQ(pym::machine_workers(), 1);
  unsetenv("PYM6SP_WORKERS");
}

}  // namespace
