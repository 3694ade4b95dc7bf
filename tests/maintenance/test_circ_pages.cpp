// The circulation procedure driven through its outlets against the simulated printer:
// the printer's times shown, the check with its sorted rewrite, the clock and the
// schedule written on leaving the times, and the path without a schedule.
#include <gtest/gtest.h>

#include <QCheckBox>

#include "bidi/commands/command_catalogue.h"
#include "maintenance/pages/CircPages.h"
#include "maintenance/wizard/sheet_operations.h"
#include "procedure_fixture.h"

using namespace pym::wizard;
using pym::maintenance::CircPages;
using pym::simulator::Bytes;
using pym::simulator::CommandReply;
using pymtest::ProcedureApp;
namespace catalogue = ZrBidi::commands::catalogue;

namespace {

// Builds a fake schedule reply for the simulated printer, then walks the circulation pages and
// compares what the fields show and what the printer received. The fixture installs that reply
// before a test opens the procedure, since step 1 takes its times from it. Expected request bytes
// come from calling the sheet operations directly through Reference, so no byte layout of an
// update is written out here. Those calls reach the same simulator as the pages' own, so a count
// of requests has to be taken before Reference runs.
struct Entry {
  std::uint8_t hour, minute;
  bool isLong;
};

// The reply is an 8-byte header followed by 4 bytes for each entry. Byte 4 of the header holds the
// count, and the untouched bytes stay zero. For {6, 30, true} the entry becomes 2, 0, 6, 30; a
// short one starts with 1.
Bytes CirculationReply(const std::vector<Entry>& entries) {
  Bytes payload(8 + 4 * entries.size(), 0);
  payload[4] = static_cast<std::uint8_t>(entries.size());
  for (std::size_t i = 0; i < entries.size(); ++i) {
    std::uint8_t* entry = payload.data() + 8 + 4 * i;
    entry[0] = entries[i].isLong ? 2 : 1;
    entry[2] = entries[i].hour;
    entry[3] = entries[i].minute;
  }
  return payload;
}

class Circulation : public ::testing::Test {
 protected:
  Circulation() {
    // The times are out of order on purpose, so that the ascending list expected at step 1 can
    // come only from the page's own sorting.
    app.sim.set_reply(catalogue::FetchCirculationSchedule.requestId,
                      CommandReply{catalogue::FetchCirculationSchedule.responseId,
                                   CirculationReply({{18, 0, false}, {6, 30, true}, {2, 0, false}, {10, 0, false},
                                                     {14, 0, false}, {22, 0, false}})});
  }
  QCheckBox* mark(int number) const { return app.outlet<QCheckBox>(("check2Long" + std::to_string(number)).c_str()); }
  // Writes all eight fields, blanking those beyond the end of the list, so nothing from an earlier
  // schedule stays behind to be sorted in with the new times.
  void typeTimes(const std::vector<QString>& times) {
    for (int i = 0; i < 8; ++i)
      app.paste(("text2Sche" + std::to_string(i + 1)).c_str(), i < static_cast<int>(times.size()) ? times[i] : QString());
  }
  std::vector<QString> shownTimes() const {
    std::vector<QString> times;
    for (int i = 1; i <= 8; ++i) times.push_back(app.text(("text2Sche" + std::to_string(i)).c_str()));
    return times;
  }
  // Runs the operation for real and picks up the request it has just added, which is therefore the
  // last one under this id. The id must be the one the operation sends.
  Bytes Reference(std::uint16_t id, const std::function<void(const SheetOperations&)>& call) {
    call(SheetOperations::current());
    return app.requests(id).back();
  }

  ProcedureApp app;
};

TEST_F(Circulation, TheTimesCheckedSortedAndWritten) {
  app.open("radioCirc");
  ASSERT_NE(app.pagesAs<CircPages>(), nullptr);
  app.next();
  ASSERT_EQ(app.step(), 1);
  EXPECT_EQ(app.text("label2Step"), pym::qt::text("IDS_STEP2"));
  EXPECT_EQ(shownTimes(), (std::vector<QString>{"02:00", "06:30", "10:00", "14:00", "18:00", "22:00", "", ""}));
  EXPECT_TRUE(mark(2)->isChecked());
  EXPECT_FALSE(mark(1)->isChecked());
  EXPECT_TRUE(app.pagesAs<CircPages>()->isClockRunning());

  // 16:00 to 22:30 is more than six hours.
  typeTimes({"2230", "0", "400", "800", "1200", "1600"});
  // The long mark belongs to a time, not to a row. It is moved to row 1, beside 22:30, so that the
  // sorting has to carry it along.
  mark(2)->setChecked(false);
  mark(1)->setChecked(true);  // beside 22:30, which stays marked when sorted last
  // Taken before Next, so that the later check of one more request covers both the refused press
  // and the accepted one.
  const std::size_t before = app.requests(catalogue::UpdateCirculationSchedule.requestId).size();
  app.next();
  EXPECT_EQ(app.step(), 1);
  EXPECT_TRUE(ProcedureApp::IsAlertOf(app.takeAlert(), "IDS_CIRCULATION_SCHEDULE2_MESSAGEBOX1", -221));
  // The sorted rewrite happens even though the check refuses the schedule: the operator corrects
  // the list in its new order, with 22:30 now in row 6 and its mark there too.
  EXPECT_EQ(shownTimes(), (std::vector<QString>{"00:00", "04:00", "08:00", "12:00", "16:00", "22:30", "", ""}));
  EXPECT_TRUE(mark(6)->isChecked());
  EXPECT_FALSE(mark(1)->isChecked());

  // 20:00 closes the gap that was refused: 16:00 to 20:00 is four hours, and so is 20:00 to
  // midnight. The digits alone are typed; the field adds the colon.
  app.type("text2Sche6", "2000");
  EXPECT_EQ(app.text("text2Sche6"), "20:00");
  mark(6)->setChecked(false);
  mark(3)->setChecked(true);
  app.next();
  ASSERT_EQ(app.step(), 2);
  EXPECT_FALSE(app.takeAlert().shown);
  EXPECT_FALSE(app.pagesAs<CircPages>()->isClockRunning());
  EXPECT_FALSE(app.pagesAs<CircPages>()->isObservingTyping());
  // One clock request after two presses of Next: the refused press did not set the clock.
  EXPECT_EQ(app.requests(catalogue::UpdateLocalTime.requestId).size(), 1u);
  EXPECT_EQ(app.requests(catalogue::UpdateCirculationSchedule.requestId).size(), before + 1);
  EXPECT_EQ(app.requests(catalogue::UpdateCirculationSchedule.requestId).back(),
            Reference(catalogue::UpdateCirculationSchedule.requestId, [](const SheetOperations& d) {
              // Times are hour * 100 + minute, so 400 is 04:00. The two places left out are zero,
              // which is also midnight, so only the count of 6 tells them from real entries. The
              // third flag marks 08:00, matching the box ticked above.
              std::array<int, 8> times{0, 400, 800, 1200, 1600, 2000};
              d.setCirculationSchedule(6, times, {false, false, true});
            }));
  EXPECT_EQ(app.text("label3Step"), pym::qt::text("IDS_STEP3"));
  EXPECT_EQ(app.text("label3Message"), pym::qt::text("IDS_CIRCULATION_SCHEDULE2_MESSAGEBOX2"));
  app.next();
  EXPECT_TRUE(app.onMain());
}

TEST_F(Circulation, MistakesAtNextAreAlertedAndNothingIsSent) {
  app.open("radioCirc");
  app.next();
  // A time out of range still in its field when Next is pressed.
  app.paste("text2Sche3", "25:00");
  app.next();
  EXPECT_EQ(app.step(), 1);
  EXPECT_TRUE(ProcedureApp::IsAlertOf(app.takeAlert(), "IDS_CIRCULATION_SCHEDULE2_MESSAGEBOX3", -222));
  // The bad time is removed from its field, which leaves five of the six times from the printer.
  EXPECT_EQ(app.text("text2Sche3"), "");

  // Four times left: sorted to the front, the rest emptied.
  app.paste("text2Sche1", "");
  app.next();
  EXPECT_TRUE(ProcedureApp::IsAlertOf(app.takeAlert(), "IDS_CIRCULATION_SCHEDULE2_MESSAGEBOX4", -224));
  // 06:30 to 14:00 is seven and a half hours, yet the alert is -224 and not the -221 given for too
  // long a gap, so having too few times is reported first.
  EXPECT_EQ(shownTimes(), (std::vector<QString>{"06:30", "14:00", "18:00", "22:00", "", "", "", ""}));
  EXPECT_TRUE(app.requests(catalogue::UpdateCirculationSchedule.requestId).empty());
  EXPECT_TRUE(app.requests(catalogue::UpdateLocalTime.requestId).empty());
}

TEST_F(Circulation, AClockThatCannotBeSetSendsNoSchedule) {
  // The clock is written before the schedule. Refusing it must stop the sequence there, with the
  // printer's own code 19 carried into the alert.
  app.sim.set_result_code(catalogue::UpdateLocalTime.requestId, 19);
  app.open("radioCirc");
  app.next();
  app.next();
  EXPECT_EQ(app.step(), 1);
  EXPECT_TRUE(ProcedureApp::IsAlertOf(app.takeAlert(), "IDS_ERR_TIME", 19));
  EXPECT_TRUE(app.requests(catalogue::UpdateCirculationSchedule.requestId).empty());
}

TEST_F(Circulation, WithoutASchedule) {
  app.open("radioCirc");
  app.click("radio1Schedule2");
  app.next();
  // Without a schedule there are no times to show, so Next goes from step 0 straight to step 2 and
  // sends the reset on the way.
  ASSERT_EQ(app.step(), 2);
  EXPECT_EQ(app.requests(catalogue::UpdateCirculationSchedule.requestId).back(),
            Reference(catalogue::UpdateCirculationSchedule.requestId,
                      [](const SheetOperations& d) { d.resetCirculationSchedule(); }));
  // The heading counts the pages the operator has seen, not the step index: this same page is
  // headed IDS_STEP3 when the times came before it.
  EXPECT_EQ(app.text("label3Step"), pym::qt::text("IDS_STEP2"));
  EXPECT_EQ(app.text("label3Message"), pym::qt::text("IDS_CIRCULATION_SCHEDULE1_MESSAGEBOX"));
  // Back skips the times page as well. The choice made on step 0 is kept, so the next press of
  // Next tries the reset again without another click.
  app.back();
  EXPECT_EQ(app.step(), 0);

  // Set only now, because the first pass needed the same request to succeed.
  app.sim.set_result_code(catalogue::UpdateCirculationSchedule.requestId, 1);
  app.next();
  EXPECT_EQ(app.step(), 0);
  EXPECT_TRUE(ProcedureApp::IsAlertOf(app.takeAlert(), "IDS_ERR_MAINTE", 1));
}

}  // namespace
