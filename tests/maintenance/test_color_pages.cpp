// The colour adjustment driven as an operator would: the head page's labels and
// preselection by done mask, the pattern printed with or without its reset, the step
// sent as +step and -step, the result page's Readjust, Return and Back, a failing reset,
// and demo mode to the completion page.
#include <QDir>
#include <QImage>
#include <QPainter>

#include "adjust_fixture.h"

using namespace pym::wizard;
using pymtest::AdjustProcedure;
namespace catalogue = ZrBidi::commands::catalogue;

namespace {

// Drives the colour adjustment page by page and checks the printer's side after each move: value
// changes are read as requests, patterns as raw jobs. The usual path is preparation 0, head 1,
// pattern 2, reading 3, value 4, then 5, result 6 and completion 7. A Yes on the result page marks
// the head group done, and the done mask then decides between another round from page 1 and
// completion. The mask is shared state outside the pages, so tests that preset it do so after
// opening and before the head page is entered.
class ColorProcedure : public AdjustProcedure {
 protected:
  // From the preparation page to the value page of `row`, the pattern printed.
  void toValuePage(int row, bool reset = false) {
    // Must start on page 0 with the box unticked. The ASSERTs below leave only this helper, not
    // the calling test, so a caller goes on after a failure here.
    click("check0Finish");
    next();
    click(row == 0 ? "radio8Color" : "radio8Special");
    next();
    if (reset) click("check2Reset");
    next();
    ASSERT_EQ(page(), 3);
    next();
    ASSERT_EQ(page(), 4);
  }
  // Lets the printer library encode the expected command, so the tests state signed steps only.
  // Kind is 0 for the colour heads and 2 for the special ones, the same numbers toValuePage takes
  // as its row.
  ZrBidi::Command pair(int kind, int first, int second) {
    return reference([=](zrbidi_printer_tag* p, zrbidi_error_tag* e) {
      zrbidi_update_v_rating_adjustment(p, kind, static_cast<std::int8_t>(first), static_cast<std::int8_t>(second), e);
    });
  }
};

TEST_F(ColorProcedure, WholeProcedureOnTheModelWithoutSpecialInks) {
  open(kPageColor, false);
  EXPECT_EQ(page(), 0);
  EXPECT_EQ(buttons(), 3);
  click("check0Finish");
  EXPECT_EQ(buttons(), 7);
  next();
  // Only the colour heads are offered; the cells of the others keep their place, disabled.
  EXPECT_TRUE(outlet<QAbstractButton>("radio8Color")->isChecked());
  // Hidden and also disabled, while the retained size keeps the layout from shifting on models
  // with fewer heads.
  EXPECT_FALSE(shown("radio8White"));
  EXPECT_FALSE(outlet("radio8White")->isEnabled());
  EXPECT_TRUE(outlet("radio8White")->sizePolicy().retainSizeWhenHidden());
  EXPECT_FALSE(shown("radio8Special"));
  EXPECT_EQ(text("label8Color"), key("IDS_NOT_DONE"));
  next();
  EXPECT_FALSE(outlet<QAbstractButton>("check2Reset")->isChecked());
  EXPECT_EQ(text("label2Memo"), key("IDS_COLOR2_5_COLOR"));
  next();  // prints without a reset
  EXPECT_TRUE(patternArrived("ColorAdjustColor"));
  // The box was left unticked, so printing alone must not touch the stored adjustment.
  EXPECT_TRUE(requests().empty());
  EXPECT_EQ(page(), 3);
  next();
  EXPECT_EQ(outlet<QComboBox>("popup4Number")->currentIndex(), 4);
  EXPECT_EQ(outlet<QComboBox>("popup4Number")->currentText(), "0");
  // Index 4 is the middle and means 0. Index 0 gives the first value 0 - 4 = -4 and the second its
  // opposite, +4.
  choose("popup4Number", 0);
  next();
  auto sent = requests();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].payload, pair(0, -4, 4).payload);
  EXPECT_EQ(page(), 5);
  EXPECT_EQ(buttons(), 5);
  next();
  EXPECT_EQ(page(), 6);
  EXPECT_EQ(buttons(), 3);
  EXPECT_FALSE(shown("button6Readjust"));
  EXPECT_FALSE(shown("label6Note"));
  click("radio6No");
  EXPECT_EQ(buttons(), 3);
  EXPECT_TRUE(shown("button6Readjust"));
  click("button6Readjust");
  EXPECT_EQ(page(), 4);
  // Readjust puts the list back to the middle, although index 0 had been chosen. Next without a
  // new choice therefore sends 0 and 0, not the earlier pair.
  EXPECT_EQ(outlet<QComboBox>("popup4Number")->currentIndex(), 4);
  next();  // the default sends 0 to both heads
  sent = requests();
  // One request again: requests() gives those that came since it was last read, so the earlier
  // pair is not counted twice.
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].payload, pair(0, 0, 0).payload);
  next();
  click("radio6Yes");
  EXPECT_EQ(buttons(), 7);
  EXPECT_TRUE(shown("label6Note"));
  EXPECT_FALSE(shown("button6Readjust"));
  next();
  // Bit 1, the colour group, is enough to complete on a model without special inks.
  EXPECT_EQ(page(), 7);
  EXPECT_EQ(sheet_state::getColorDone(), 1);
  next();
  EXPECT_EQ(pages(), delegate->kept(kPageMain).get());
}

TEST_F(ColorProcedure, TheResetComesFirstOnlyWithTheBoxTicked) {
  open(kPageColor, true);
  toValuePage(2, true);
  auto sent = requests();
  ASSERT_EQ(sent.size(), 1u);
  // The reset travels under the same request id as a new value, so the id alone cannot tell them
  // apart; the payload check below does.
  EXPECT_EQ(sent[0].id, catalogue::UpdateVRatingAdjustment.requestId);
  EXPECT_EQ(sent[0].payload,
            reference([](zrbidi_printer_tag* p, zrbidi_error_tag* e) { zrbidi_reset_v_rating_adjustment(p, 2, e); })
                .payload);
  EXPECT_TRUE(patternArrived("ColorAdjustSpecial"));
  // The far end of the list: 8 - 4 = 4 for the first value and -4 for the second, under kind 2.
  choose("popup4Number", 8);
  next();
  sent = requests();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].payload, pair(2, 4, -4).payload);
}

TEST_F(ColorProcedure, AFailingResetPrintsNothingAndKeepsThePage) {
  open(kPageColor, false);
  // Reset and value share this id, so failing it hits the reset, the first of them to be sent. The
  // steps are spelled out because toValuePage asserts that page 3 is reached.
  failRequest(catalogue::UpdateVRatingAdjustment.requestId, 3);
  click("check0Finish");
  next();
  next();
  click("check2Reset");
  next();
  EXPECT_EQ(takeAlert(), "Error code : 3");
  EXPECT_EQ(page(), 2);
  // The tick survives the failure, so pressing Next again still asks for the reset and does not
  // print over the old adjustment.
  EXPECT_TRUE(outlet<QAbstractButton>("check2Reset")->isChecked());
  EXPECT_EQ(rawJobsSinceMark(), 0u);
  EXPECT_EQ(buttons(), 7);
}

TEST_F(ColorProcedure, APatternThatCannotBeSentKeepsThePage) {
  open(kPageColor, false);
  // Changed after the procedure is open, so the test also relies on the folder being looked up
  // when the pattern is printed. The variable belongs to the whole process and is put back before
  // the checks.
  setenv("PYM6SP_RESOURCE_DIR", PYM_BINARY_DIR, 1);  // no patterns there
  click("check0Finish");
  next();
  next();
  next();
  setenv("PYM6SP_RESOURCE_DIR", pymtest::kPatternFolder.c_str(), 1);
  const QString alert = takeAlert();
  EXPECT_TRUE(alert.startsWith("Error code : -10")) << alert.toStdString();
  EXPECT_EQ(page(), 2);
  EXPECT_EQ(rawJobsSinceMark(), 0u);
  next();  // Next again, the pattern there now
  EXPECT_EQ(page(), 3);
  EXPECT_TRUE(patternArrived("ColorAdjustColor"));
}

TEST_F(ColorProcedure, AnUnansweringPrinterEndsInItsAlertWithTheButtonsOffMeanwhile) {
  open(kPageColor, false);
  toValuePage(0);
  // Set only after the value page is reached, because the pattern before it has to be printed
  // normally.
  sim_->set_job_fault(pym::simulator::JobFault::Silence);
  // Clicked directly, then settled, so that the buttons can be examined while the answer is still
  // outstanding. The alert is awaited only afterwards.
  QTest::mouseClick(outlet<QAbstractButton>("btnNext"), Qt::LeftButton);
  pymtest::settle();
  // While the printer is silent.
  for (const char* button : {"btnClose", "btnBack", "btnNext"})
    EXPECT_FALSE(outlet<QAbstractButton>(button)->isEnabled()) << button;
  const QString alert = waitForAlert();
  sim_->set_job_fault(pym::simulator::JobFault::None);
  EXPECT_EQ(alert, "Error code : 1005");
  EXPECT_EQ(page(), 4);
  // The buttons come back after the alert and the value page stays, so the operator can try again.
  EXPECT_EQ(buttons(), 7);
}

// One state of the head page. In the done mask 1 stands for the colour group and 4 for the special
// group, so 5 is both. The name becomes the test's suffix and must be unique within the suite.
struct HeadCase {
  const char* name;
  bool special;
  std::int32_t done;
  const char* preselected;
  const char* colourLabel;
  const char* specialLabel;
};

class ColorHeads : public ColorProcedure, public ::testing::WithParamInterface<HeadCase> {};

TEST_P(ColorHeads, LabelsAndPreselectionFollowTheDoneMask) {
  const HeadCase& c = GetParam();
  open(kPageColor, c.special);
  // Set before the head page is entered, since its labels and preselection are worked out from the
  // mask on the way in.
  sheet_state::setColorDone(c.done);
  click("check0Finish");
  next();
  EXPECT_TRUE(outlet<QAbstractButton>(c.preselected)->isChecked());
  EXPECT_EQ(text("label8Color"), key(c.colourLabel));
  EXPECT_EQ(text("label8Special"), key(c.specialLabel));
  EXPECT_EQ(shown("radio8Special"), c.special);
}

// The first group not yet done is preselected, and colour again when none is left. With mask 4
// that is colour, with mask 1 special. Without special inks the special group reads as done even
// though its bit is missing, so mask 1 already counts as complete there.
INSTANTIATE_TEST_SUITE_P(
    Masks, ColorHeads,
    ::testing::Values(HeadCase{"none_done", true, 0, "radio8Color", "IDS_NOT_DONE", "IDS_NOT_DONE"},
                      HeadCase{"colour_done", true, 1, "radio8Special", "IDS_DONE", "IDS_NOT_DONE"},
                      HeadCase{"both_done", true, 5, "radio8Color", "IDS_DONE", "IDS_DONE"},
                      HeadCase{"special_done", true, 4, "radio8Color", "IDS_NOT_DONE", "IDS_DONE"},
                      HeadCase{"no_special_inks", false, 1, "radio8Color", "IDS_DONE", "IDS_DONE"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ColorProcedure, TheSpecialModelCompletesOnlyWithBothHeadGroups) {
  open(kPageColor, true, true);
  toValuePage(0);
  next();
  next();
  click("radio6Yes");
  next();
  // Only bit 1 is set, so Yes leads back to the head page and not to completion, with the special
  // group preselected.
  EXPECT_EQ(page(), 1);
  EXPECT_EQ(sheet_state::getColorDone(), 1);
  EXPECT_TRUE(outlet<QAbstractButton>("radio8Special")->isChecked());
  // Five presses from the head page: 2, 3, 4, 5, then the result page 6. The preselected group is
  // used as it stands.
  next();
  next();
  next();
  next();
  next();
  click("radio6Yes");
  next();
  EXPECT_EQ(page(), 7);
  // 1 for the colour group plus 4 for the special one.
  EXPECT_EQ(sheet_state::getColorDone(), 5);
}

TEST_F(ColorProcedure, ReturnBackAndReadjustMoves) {
  open(kPageColor, true, true);
  toValuePage(2);
  next();
  next();
  // Return: the head page again, nothing marked done, No kept until the result page.
  click("radio6No");
  click("button6Return");
  EXPECT_EQ(page(), 1);
  EXPECT_EQ(sheet_state::getColorDone(), 0);
  EXPECT_EQ(text("label8Special"), key("IDS_NOT_DONE"));
  // Chosen by hand, because an empty mask does not lead to the special group.
  click("radio8Special");
  next();
  // Back from the pattern page keeps the head chosen.
  back();
  EXPECT_EQ(page(), 1);
  EXPECT_TRUE(outlet<QAbstractButton>("radio8Special")->isChecked());
  next();
  click("check2Reset");
  next();
  // Back from the reading page unticks the reset box.
  back();
  EXPECT_EQ(page(), 2);
  // Were the tick kept, the next print would reset the adjustment a second time without being
  // asked.
  EXPECT_FALSE(outlet<QAbstractButton>("check2Reset")->isChecked());
  next();
  next();
  // No is still chosen from the pass before: Back leads to the result page, cleared.
  back();
  EXPECT_EQ(page(), 6);
  EXPECT_EQ(outlet<QAbstractButton>("radio6No")->isChecked(), false);
  EXPECT_EQ(buttons(), 3);
  // Readjust, then Back from the value page: the result page again.
  click("radio6No");
  click("button6Readjust");
  EXPECT_EQ(page(), 4);
  back();
  EXPECT_EQ(page(), 6);
  EXPECT_FALSE(shown("button6Readjust"));
}

TEST_F(ColorProcedure, BackOnThePreparationPageReturnsToTheMainPage) {
  open(kPageColor, false, true);
  back();
  EXPECT_EQ(pages(), delegate->kept(kPageMain).get());
}

TEST_F(ColorProcedure, DemoModeWalksToTheCompletionPage) {
  open(kPageColor, false, true);
  // The reset box is ticked here so that the empty request list at the end covers the reset as
  // well as the value.
  toValuePage(0, true);
  next();
  next();
  click("radio6Yes");
  next();
  EXPECT_EQ(page(), 7);
  EXPECT_TRUE(requests().empty());
  EXPECT_EQ(rawJobsSinceMark(), 0u);
}

TEST_F(ColorProcedure, ScreenshotOfTheValuePageWithItsExample) {
  open(kPageColor, true, true);
  toValuePage(0);
  // The click returns with the panel open, so the test can go on to grab both windows although the
  // panel is modal to its parent.
  click("button4Example");
  auto* panel = outlet<QDialog>("panel4Example");
  ASSERT_TRUE(panel->isVisible());
  EXPECT_EQ(panel->windowModality(), Qt::WindowModal);
  EXPECT_EQ(text("label4Print"), key("IDS_COLOR_EXAM1_1"));
  const QImage window = delegate->window()->grab().toImage();
  const QImage example = panel->grab().toImage();
  // Wide enough for both pictures side by side and as high as the taller one; the white fill
  // covers what the shorter one leaves free.
  QImage shot(window.width() + example.width(), std::max(window.height(), example.height()), QImage::Format_RGB32);
  shot.fill(Qt::white);
  {
    // The inner block ends the painter before the image is saved.
    QPainter painter(&shot);
    painter.drawImage(0, 0, window);
    painter.drawImage(window.width(), 0, example);
  }
  const QString folder = QStringLiteral(PYM_BINARY_DIR "/screenshots");
  // Saving an image does not create missing folders, so the folder is made first.
  QDir().mkpath(folder);
  EXPECT_TRUE(shot.save(folder + QStringLiteral("/MaintenanceTool-colour.png")));
  click("label4Close");
  EXPECT_FALSE(panel->isVisible());
}

}  // namespace
