// The printer clock procedure against the simulated printer: the computer's time shown
// and ticking, the time of the press sent, a refusal kept on the step and retried.
#include <gtest/gtest.h>

#include <QDateTime>
#include <QRegularExpression>

#include "bidi/commands/command_catalogue.h"
#include "maintenance/pages/TimePages.h"
#include "maintenance/wizard/sheet_operations.h"
#include "procedure_fixture.h"

using namespace pym::wizard;
using pym::maintenance::TimePages;
using pym::simulator::Bytes;
using pymtest::ProcedureApp;
namespace catalogue = ZrBidi::commands::catalogue;

namespace {

class Clock : public ::testing::Test {
 protected:
  // The seconds a clock request carries, found among those of a window of time.
  std::int64_t SentSeconds(const Bytes& payload, std::int64_t from, std::int64_t to) {
    for (std::int64_t t = from; t <= to; ++t) {
      SheetOperations::current().setLocalTime(static_cast<std::uint32_t>(t));
      if (app.requests(catalogue::UpdateLocalTime.requestId).back() == payload) return t;
    }
    return -1;
  }
  TimePages* clock() const { return app.pagesAs<TimePages>(); }

  ProcedureApp app;
};

TEST_F(Clock, TheTimeOfThePressIsSent) {
  app.open("radioTime");
  ASSERT_NE(clock(), nullptr);
  EXPECT_TRUE(QRegularExpression(QStringLiteral("^\\d\\d:\\d\\d$")).match(app.text("text1Time")).hasMatch())
      << app.text("text1Time").toStdString();
  EXPECT_TRUE(clock()->isClockRunning());
  EXPECT_EQ(app.text("label1Step"), pym::qt::text("IDS_STEP1"));

  const std::int64_t before = QDateTime::currentSecsSinceEpoch();
  app.next();
  const std::int64_t after = QDateTime::currentSecsSinceEpoch();
  ASSERT_EQ(app.step(), 1);
  EXPECT_FALSE(clock()->isClockRunning());
  const auto sent = app.requests(catalogue::UpdateLocalTime.requestId);
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_NE(SentSeconds(sent[0], before, after), -1);

  // Back shows the clock standing still and writes nothing.
  app.back();
  EXPECT_EQ(app.step(), 0);
  EXPECT_FALSE(clock()->isClockRunning());
  app.next();
  app.next();
  EXPECT_TRUE(app.onMain());
}

TEST_F(Clock, BackOnTheFirstStepTouchesNoPrinter) {
  app.open("radioTime");
  app.back();
  EXPECT_TRUE(app.onMain());
  EXPECT_TRUE(app.sim.received_jobs().empty());
}

TEST_F(Clock, ARefusedTimeStaysAndIsRetriedWithTheNewTime) {
  app.sim.set_result_code(catalogue::UpdateLocalTime.requestId, 19);
  app.open("radioTime");
  const std::int64_t first = QDateTime::currentSecsSinceEpoch();
  app.next();
  EXPECT_EQ(app.step(), 0);
  EXPECT_TRUE(ProcedureApp::IsAlertOf(app.takeAlert(), "IDS_ERR_TIME", 19));
  EXPECT_TRUE(clock()->isClockRunning());

  // Wait for the computer's clock to move on, so that the retry's time must be new.
  ASSERT_TRUE(ProcedureApp::waitFor([first] { return QDateTime::currentSecsSinceEpoch() > first + 1; }, 5000));
  app.sim.set_result_code(catalogue::UpdateLocalTime.requestId, 0);
  const std::int64_t second = QDateTime::currentSecsSinceEpoch();
  app.next();
  EXPECT_EQ(app.step(), 1);
  const auto sent = app.requests(catalogue::UpdateLocalTime.requestId);
  ASSERT_EQ(sent.size(), 2u);
  EXPECT_NE(SentSeconds(sent[1], second, QDateTime::currentSecsSinceEpoch()), -1);
}

}  // namespace
