// The humidifier procedure driven through its outlets against the simulated printer:
// the schedule shown, typing repaired in place, the checks, the clock and the schedule
// written on leaving the times, the level, and the path without a schedule.
#include <gtest/gtest.h>

#include <QCheckBox>

#include "bidi/commands/command_catalogue.h"
#include "maintenance/pages/HumidPages.h"
#include "maintenance/wizard/sheet_operations.h"
#include "procedure_fixture.h"

using namespace pym::wizard;
using pym::maintenance::HumidPages;
using pym::simulator::Bytes;
using pym::simulator::CommandReply;
namespace catalogue = ZrBidi::commands::catalogue;

namespace {

// The printer's week: day 2 from 09:30 to 17:45, no other day.
Bytes HumidifierWeek() {
  // Builds the 64-byte schedule payload: eight leading bytes, then seven fields of eight bytes
  // each. Within a field, byte 1 is the day, bytes 2 and 3 the start hour and minute, bytes 4 and
  // 5 the stop. Days count from 0 here but from 1 on the page, so day 2 is checked as check2Day3.
  Bytes payload(64, 0);
  for (int day = 0; day < 7; ++day) {
    std::uint8_t* field = payload.data() + 8 + 8 * day;
    field[1] = static_cast<std::uint8_t>(day);
    // 255 in the hour and minute bytes marks a day without times. The zeros of the fresh buffer
    // would otherwise stand there as 00:00.
    field[2] = field[3] = field[4] = field[5] = 255;
  }
  std::uint8_t* day2 = payload.data() + 8 + 8 * 2;
  day2[2] = 9, day2[3] = 30, day2[4] = 17, day2[5] = 45;
  return payload;
}

class Humidifier : public ::testing::Test {
 protected:
  Humidifier() {
    app.sim.set_reply(catalogue::FetchHumidifySchedule.requestId,
                      CommandReply{catalogue::FetchHumidifySchedule.responseId, HumidifierWeek()});
  }
  // Puts the level into byte 4 of a 16-byte reply, replacing the simulator's own level of 1. Call
  // it before app.open so that the procedure meets the new value whenever it reads it.
  void SetExtension(std::uint8_t level) {
    Bytes payload(16, 0);
    payload[4] = level;
    app.sim.set_reply(catalogue::FetchHumidifyExtension.requestId,
                      CommandReply{catalogue::FetchHumidifyExtension.responseId, payload});
  }
  // Takes the page's number, 1 to 7, which is one more than the day in the payload.
  QCheckBox* day(int number) const { return app.outlet<QCheckBox>(("check2Day" + std::to_string(number)).c_str()); }
  // The request a direct call of the sheet makes, for comparing the page's with it.
  Bytes Reference(std::uint16_t id, const std::function<void(const SheetOperations&)>& call) {
    // The call goes to the same simulator and is recorded like the page's own request, so the
    // newest entry under this id is the reference. It also makes the recorded list one longer,
    // which matters to a test that counts requests afterwards.
    call(SheetOperations::current());
    return app.requests(id).back();
  }
  HumidPages* humid() const { return app.pagesAs<HumidPages>(); }

  pymtest::ProcedureApp app;
};

// Walks the whole procedure, steps 0 to 3 and back to the main page. The parts build on each
// other: the times typed for day 1 are the ones compared in the request at the end.
TEST_F(Humidifier, AWeekAndItsLevel) {
  app.open("radioHumid");
  ASSERT_NE(humid(), nullptr);
  EXPECT_EQ(app.step(), 0);
  EXPECT_EQ(app.text("label1Step"), pym::qt::text("IDS_STEP1"));
  // The third flag is Next. The other tests here watch it go off when a step lacks a choice.
  EXPECT_EQ(app.buttons(), (std::vector<bool>{true, true, true, false}));

  app.next();
  ASSERT_EQ(app.step(), 1);
  EXPECT_EQ(app.text("label2Step"), pym::qt::text("IDS_STEP2"));
  // The printer's schedule, read when the procedure opened.
  EXPECT_TRUE(day(3)->isChecked());
  EXPECT_EQ(app.text("text2Start3"), "09:30");
  EXPECT_EQ(app.text("text2Stop3"), "17:45");
  EXPECT_FALSE(day(1)->isChecked());
  // The time fields follow their check box: day 1 came without times, so its field stays disabled
  // until the box is clicked below.
  EXPECT_FALSE(app.field("text2Start1")->isEnabled());
  EXPECT_TRUE(humid()->isClockRunning());
  // The clock's text depends on when the test runs, so just its length is checked: five
  // characters, as in 09:30.
  EXPECT_EQ(app.text("text2Time").size(), 5);

  // Typing four digits is a time at once; a time out of range is emptied with its alert.
  app.click("check2Day1");
  EXPECT_TRUE(app.field("text2Start1")->isEnabled());
  app.type("text2Start1", "0930");
  EXPECT_EQ(app.text("text2Start1"), "09:30");
  EXPECT_FALSE(app.takeAlert().shown);
  // 24 is past the last hour and 60 past the last minute, so the completed time is refused, the
  // field emptied and the alert raised while still typing.
  app.type("text2Stop1", "2460");
  EXPECT_EQ(app.text("text2Stop1"), "");
  EXPECT_TRUE(pymtest::ProcedureApp::IsAlertOf(app.takeAlert(), "IDS_CIRCULATION_SCHEDULE2_MESSAGEBOX3", -222));
  // Text with letters also ends as an empty field, but without an alert, unlike a time that is out
  // of range.
  app.type("text2Stop1", "ab12");
  EXPECT_EQ(app.text("text2Stop1"), "");
  EXPECT_FALSE(app.takeAlert().shown);
  // Shorter times are normalised when their editing ends.
  app.type("text2Stop1", "7");
  // One digit may be the beginning of a longer time, so it is left alone until Return ends the
  // editing. It then counts as minutes: 7 becomes 00:07.
  EXPECT_EQ(app.text("text2Stop1"), "7");
  QTest::keyClick(app.field("text2Stop1"), Qt::Key_Return);
  EXPECT_EQ(app.text("text2Stop1"), "00:07");
  // Emptied again so that day 1 is checked with a start of 09:30 and no stop, the state the next
  // check needs.
  app.type("text2Stop1", "");

  // A checked day without its stop.
  const std::size_t schedulesBefore = app.requests(catalogue::UpdateHumidifySchedule.requestId).size();
  app.next();
  EXPECT_EQ(app.step(), 1);
  EXPECT_TRUE(pymtest::ProcedureApp::IsAlertOf(app.takeAlert(), "IDS_HUMID2_MESSAGE1", -227));
  // With a start of 09:30, a stop of 9:5 is refused by a different check than the missing stop,
  // hence the other text and the code -228.
  app.type("text2Stop1", "9:5");
  app.next();
  EXPECT_EQ(app.step(), 1);
  EXPECT_TRUE(pymtest::ProcedureApp::IsAlertOf(app.takeAlert(), "IDS_HUMID2_MESSAGE2", -228));
  // An unchanged count shows that neither refused Next sent a schedule.
  EXPECT_EQ(app.requests(catalogue::UpdateHumidifySchedule.requestId).size(), schedulesBefore);

  app.type("text2Stop1", "1800");
  app.next();
  ASSERT_EQ(app.step(), 2);
  EXPECT_FALSE(app.takeAlert().shown);
  EXPECT_FALSE(humid()->isClockRunning());
  EXPECT_FALSE(humid()->isObservingTyping());
  // One request in total means that the two refused Nexts did not set the printer's clock either:
  // the times are checked before anything is written.
  EXPECT_EQ(app.requests(catalogue::UpdateLocalTime.requestId).size(), 1u);
  // Copied before Reference runs, because that call records another request under the same id and
  // back() would then return the reference itself.
  const Bytes sent = app.requests(catalogue::UpdateHumidifySchedule.requestId).back();
  EXPECT_EQ(sent, Reference(catalogue::UpdateHumidifySchedule.requestId, [](const SheetOperations& d) {
              // Times are passed as hour times 100 plus minute, so 09:30 is 930 and 17:45 is 1745.
              // Index 0 is the page's day 1, typed above; index 2 is day 3, untouched since it was
              // read from the printer. Days not checked carry kNoScheduleTime.
              std::array<int, 7> starts{930, kNoScheduleTime, 930, kNoScheduleTime, kNoScheduleTime, kNoScheduleTime,
                                        kNoScheduleTime};
              std::array<int, 7> stops{1800, kNoScheduleTime, 1745, kNoScheduleTime, kNoScheduleTime, kNoScheduleTime,
                                       kNoScheduleTime};
              d.setHumidifySchedule(7, starts, stops);
            }));

  // The level the printer reported (the simulator's 1), then the operator's choice.
  EXPECT_EQ(app.text("label3Step"), pym::qt::text("IDS_STEP3"));
  EXPECT_EQ(app.text("label4Step"), pym::qt::text("IDS_STEP4"));
  EXPECT_TRUE(app.outlet<QRadioButton>("radio3Extension1")->isChecked());
  app.click("radio3Extension3");
  app.next();
  ASSERT_EQ(app.step(), 3);
  EXPECT_EQ(app.requests(catalogue::UpdateHumidifyExtension.requestId).back(),
            Reference(catalogue::UpdateHumidifyExtension.requestId,
                      [](const SheetOperations& d) { d.setHumidifyExtension(3); }));
  app.next();
  EXPECT_TRUE(app.onMain());
}

// Day 3 is the one day the printer reports, so clearing it leaves the week empty and Next must go
// off.
TEST_F(Humidifier, NoDayCheckedKeepsNextOff) {
  app.open("radioHumid");
  app.next();
  ASSERT_EQ(app.step(), 1);
  EXPECT_EQ(app.buttons(), (std::vector<bool>{true, true, true, false}));
  app.click("check2Day3");
  EXPECT_FALSE(day(3)->isChecked());
  EXPECT_FALSE(app.field("text2Start3")->isEnabled());
  EXPECT_EQ(app.buttons(), (std::vector<bool>{true, true, false, false}));
  // Day 7 has no times yet, but Next comes on: the button depends on the check boxes, and the
  // times are not examined until Next is clicked.
  app.click("check2Day7");
  EXPECT_EQ(app.buttons(), (std::vector<bool>{true, true, true, false}));

  // Back from the times stops the clock and the typing rules.
  app.back();
  EXPECT_EQ(app.step(), 0);
  // Leaving by Back has to stop both, just as leaving by Next does in the first test.
  EXPECT_FALSE(app.pagesAs<HumidPages>()->isClockRunning());
  EXPECT_FALSE(app.pagesAs<HumidPages>()->isObservingTyping());
}

// Without a schedule the times page, step 1, is skipped. The labels are renumbered so that the
// operator sees no gap: step 2 is shown as the second step and step 3 as the third.
TEST_F(Humidifier, WithoutAScheduleTheStepsAreCountedAgain) {
  app.open("radioHumid");
  app.click("radio1Schedule2");
  app.next();
  ASSERT_EQ(app.step(), 2);
  // The reset travels under the same request id as a schedule, so the payload is what tells them
  // apart.
  EXPECT_EQ(app.requests(catalogue::UpdateHumidifySchedule.requestId).back(),
            Reference(catalogue::UpdateHumidifySchedule.requestId,
                      [](const SheetOperations& d) { d.resetHumidifySchedule(); }));
  // The printer's clock is set along with a schedule, and none is written on this path.
  EXPECT_TRUE(app.requests(catalogue::UpdateLocalTime.requestId).empty());
  EXPECT_EQ(app.text("label3Step"), pym::qt::text("IDS_STEP2"));
  EXPECT_EQ(app.text("label4Step"), pym::qt::text("IDS_STEP3"));
  // Back must skip the times page too, and going forward a second time must keep the shortened
  // numbering.
  app.back();
  EXPECT_EQ(app.step(), 0);
  app.next();
  app.next();
  EXPECT_EQ(app.step(), 3);
  EXPECT_EQ(app.text("label4Step"), pym::qt::text("IDS_STEP3"));
}

// The reset is written while leaving step 0, so a refusal has to hold the procedure there. The
// printer's result code, 14, is passed on in the alert.
TEST_F(Humidifier, AFailedResetStays) {
  app.sim.set_result_code(catalogue::UpdateHumidifySchedule.requestId, 14);
  app.open("radioHumid");
  app.click("radio1Schedule2");
  app.next();
  EXPECT_EQ(app.step(), 0);
  EXPECT_TRUE(pymtest::ProcedureApp::IsAlertOf(app.takeAlert(), "IDS_ERR_MAINTE", 14));
}

// The local time goes out before the schedule. When it fails with 19, the schedule is held back
// and the times page stays live, its clock still running.
TEST_F(Humidifier, AClockThatCannotBeSetSendsNoSchedule) {
  app.sim.set_result_code(catalogue::UpdateLocalTime.requestId, 19);
  app.open("radioHumid");
  app.next();
  app.next();
  EXPECT_EQ(app.step(), 1);
  EXPECT_TRUE(pymtest::ProcedureApp::IsAlertOf(app.takeAlert(), "IDS_ERR_TIME", 19));
  EXPECT_EQ(app.requests(catalogue::UpdateLocalTime.requestId).size(), 1u);
  EXPECT_TRUE(app.requests(catalogue::UpdateHumidifySchedule.requestId).empty());
  EXPECT_TRUE(app.pagesAs<HumidPages>()->isClockRunning());
}

// Level 0 matches none of the three radio buttons. None may be preselected, and Next stays off
// until the operator picks one, so no unchosen level is sent.
TEST_F(Humidifier, AnUnreadLevelIsChosenBeforeNext) {
  SetExtension(0);
  app.open("radioHumid");
  app.next();
  app.next();
  ASSERT_EQ(app.step(), 2);
  for (const char* row : {"radio3Extension1", "radio3Extension2", "radio3Extension3"})
    EXPECT_FALSE(app.outlet<QRadioButton>(row)->isChecked()) << row;
  EXPECT_EQ(app.buttons(), (std::vector<bool>{true, true, false, false}));
  app.click("radio3Extension2");
  EXPECT_EQ(app.buttons(), (std::vector<bool>{true, true, true, false}));
  app.next();
  EXPECT_EQ(app.step(), 3);
  EXPECT_EQ(app.requests(catalogue::UpdateHumidifyExtension.requestId).back(),
            Reference(catalogue::UpdateHumidifyExtension.requestId,
                      [](const SheetOperations& d) { d.setHumidifyExtension(2); }));
}

}  // namespace
