// Check patterns from the resource folder to the printer: through a print system of the
// test's own, whose queue leads to the simulated printer, byte for byte at its raw job
// port; a reset first goes to the same printer as a control job.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <functional>
#include <string>

#include "bidi/commands/command_catalogue.h"
#include "maintenance/wizard/ZrBidiWrap.h"
#include "maintenance/wizard/ZrPrinter.h"
#include "maintenance/wizard/sheet_operations.h"
#include "support/private_cupsd.h"
#include "support/temp_dir.h"
#include "tools/printer_simulator/printer_simulator.h"

using namespace pym::wizard;
namespace catalogue = ZrBidi::commands::catalogue;

namespace {

constexpr char kQueue[] = "ZR_Patterns";
constexpr char kModel[] = "Tessary PYM-6 Extra Colors ORGR";

// A distinct job file per pattern, every byte value in it.
std::string PatternBytes(const std::string& name) {
  // The length is given because the literal holds zero bytes, at the first of which a plain C
  // string would end.
  std::string bytes("\x1B|10@\0\0\0", 8);
  bytes += name;
  // 7 shares no factor with 256, so each run of 256 steps gives every byte value once, 16 runs in
  // all. Zeros and line ends within the data thus show whether the path alters binary content.
  for (int i = 0; i < 4096; ++i) bytes += static_cast<char>(i * 7 + name.size());
  return bytes;
}

class CheckPatterns : public ::testing::Test {
 protected:
  // Runs once per test suite, so once for CheckPatterns and again for the parameterized Patterns.
  // The simulator has to come first, since the queue's address needs its port.
  static void SetUpTestSuite() {
    sim_ = new pym::simulator::PrinterSimulator();
    // The raw port goes in the queue's address: the standard one may be taken on this machine.
    const std::string uri = "socket://" + sim_->address() + ":" + std::to_string(sim_->raw_jobs().port());
    cupsd_ = new pymtest::PrivateCupsd({{kQueue, kModel, false, {}, uri}});
    resources_ = new pymtest::TempDir();
    for (const char* name : {"ColorAdjustWhite", "ColorAdjustSpecial", "FireSpecial1", "SetPosSpecial2", "SameColor",
                             "PlatenFeeding1", "PlatenFeeding2"})
      resources_->write(std::string(name) + ".ovk6", PatternBytes(name));
    setenv("PYM6SP_RESOURCE_DIR", resources_->path().c_str(), 1);
  }
  // The print system goes before the simulator its queue leads to. The pointers are left as they
  // are, because the next suite's set-up assigns new ones.
  static void TearDownTestSuite() {
    unsetenv("PYM6SP_RESOURCE_DIR");
    delete cupsd_;
    delete resources_;
    delete sim_;
  }
  // A skip here keeps the test body from running, but TearDown still runs. The sheet state
  // outlives a single test, so it is reset on both sides.
  void SetUp() override {
    if (!cupsd_->available()) GTEST_SKIP() << cupsd_->skip_reason();
    sheet_state::resetForTesting();
    sheet_state::setPrinter(std::string(kQueue));
  }
  void TearDown() override { sheet_state::resetForTesting(); }

  static pym::simulator::PrinterSimulator* sim_;
  static pymtest::PrivateCupsd* cupsd_;
  static pymtest::TempDir* resources_;
};
pym::simulator::PrinterSimulator* CheckPatterns::sim_ = nullptr;
pymtest::PrivateCupsd* CheckPatterns::cupsd_ = nullptr;
pymtest::TempDir* CheckPatterns::resources_ = nullptr;

struct PatternCase {
  const char* name;
  std::function<int(const SheetOperations&)> operation;
  const char* pattern;
  int resetRequest;  // -1: the printer is not asked
  int posBack = 0;
};

// WithParamInterface adds only the parameter; TestWithParam would bring in a second Test base
// beside the fixture's.
class Patterns : public CheckPatterns, public ::testing::WithParamInterface<PatternCase> {};

TEST_P(Patterns, ReachThePrinterUnchanged) {
  sheet_state::setPosBack(GetParam().posBack);
  // The simulator serves the whole suite and its lists keep growing, so both counts are taken
  // before the operation and only later jobs are judged.
  const std::size_t before = sim_->raw_jobs().jobs().size();
  const std::size_t controlJobs = sim_->received_jobs().size();
  ASSERT_EQ(GetParam().operation(SheetOperations::current()), 0);
  // The pattern among the jobs that arrive from now on (an abandoned send may come too).
  const std::string expected = PatternBytes(GetParam().pattern);
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
  bool arrived = false;
  // Each pass waits for one job more than already seen, then compares the new ones. With 2 seen it
  // waits for 3, and a job that does not match moves seen on to 3. The wait gets only the time
  // left, so unrelated jobs cannot stretch the 30 seconds.
  for (std::size_t seen = before; !arrived && std::chrono::steady_clock::now() < deadline;) {
    const auto jobs = sim_->raw_jobs().wait_for_jobs(
        seen + 1, std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now()));
    for (; seen < jobs.size(); ++seen) arrived = arrived || std::string(jobs[seen].begin(), jobs[seen].end()) == expected;
  }
  EXPECT_TRUE(arrived) << GetParam().pattern;

  // Read after the pattern's arrival, by which time a reset sent ahead of it has been recorded.
  const auto control = sim_->received_jobs();
  if (GetParam().resetRequest < 0) {
    EXPECT_EQ(control.size(), controlJobs);
  } else {
    // Fatal on a mismatch, since back() on an empty list would be undefined.
    ASSERT_EQ(control.size(), controlJobs + 1);
    EXPECT_EQ(control.back().commands.back().id, GetParam().resetRequest);
  }
}

using D = const SheetOperations&;

// Each pattern named here must also be among the files SetUpTestSuite writes. The position case
// needs posBack 1 to get SetPosSpecial2.
INSTANTIATE_TEST_SUITE_P(
    Operations, Patterns,
    ::testing::Values(
        PatternCase{"colour_only", [](D d) { return d.resetColorAndSendCheckColor(1, false); }, "ColorAdjustWhite", -1},
        PatternCase{"colour_after_reset", [](D d) { return d.resetColorAndSendCheckColor(2, true); },
                    "ColorAdjustSpecial", catalogue::UpdateVRatingAdjustment.requestId},
        PatternCase{"fire", [](D d) { return d.resetFireAndSendCheckFire(4); }, "FireSpecial1",
                    catalogue::UpdateFiringAdjustmentWithIndex.requestId},
        PatternCase{"position_back", [](D d) { return d.sendCheckPos(true, false); }, "SetPosSpecial2", -1, 1},
        PatternCase{"same", [](D d) { return d.sendCheckSameHead(0, false); }, "SameColor", -1},
        PatternCase{"feed1", [](D d) { return d.resetFeedAndSendCheckFeed1(); }, "PlatenFeeding1",
                    catalogue::UpdateCarriageRoundTripMisalignmentCorrection.requestId},
        PatternCase{"feed2", [](D d) { return d.sendCheckFeed2(); }, "PlatenFeeding2", -1}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(CheckPatterns, ThePrintSystemsQueueIsOfferedAsANetworkPrinter) {
  const PrinterList list = ZrPrinter::getList();
  ASSERT_EQ(list.size(), 1u);
  EXPECT_EQ(list[0].first, kQueue);
  EXPECT_EQ(list[0].second, 0x20000010u);
}

// Sending codes are negative and are lowered by 1000, so a failure of -1 arrives as -1001. The
// test sets just that upper bound, leaving open which sending code a missing file gives.
TEST_F(CheckPatterns, AMissingPatternIsASendingFailureShifted) {
  const int code = SheetOperations::current().sendCheckSameHead(1, false);  // "SameWhite" is not there
  EXPECT_LE(code, -1001);
  EXPECT_STREQ(ZrBidiWrap::getErrMsg(code), "IDS_ERR_BUG");
}

}  // namespace
