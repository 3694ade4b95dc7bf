// The same-heads alignment driven as an operator would: the head group's pattern with or
// without the reset of its alignment, one step sent as it is, the done bit cleared only
// by a reset, the completion masks, Back from the reading page, the two example panels,
// and demo mode to the completion page.
#include "adjust_fixture.h"

using namespace pym::wizard;
using pymtest::AdjustProcedure;
namespace catalogue = ZrBidi::commands::catalogue;
using P = zrbidi_printer_tag*;
using E = zrbidi_error_tag*;

namespace {

class SameProcedure : public AdjustProcedure {
 protected:
  // The preparation box has to be ticked before Next leads on; the page opens with the button
  // value 3.
  void toHeadPage() {
    click("check0Finish");
    next();
  }
  // From the head page to the value page of `cell`.
  void toValuePage(const char* cell, bool reset) {
    // Leads from page 1 to page 4. The reset box is on page 2, so it is ticked after the head is
    // chosen and before the Next that prints the pattern.
    click(cell);
    next();
    if (reset) click("check2Reset");
    next();
    next();
    ASSERT_EQ(page(), 4);
  }
  // Starts on the value page: the first Next sends the step, the second leads to the question, and
  // Yes with Next marks the head group as done.
  void confirm() {
    next();
    next();
    click("radio6Yes");
    next();
  }
};

struct StepCase {
  const char* name;
  const char* cell;
  int index;
  // Calls the library function for the same step, which gives the bytes to compare with.
  std::function<void(P, E)> expected;
};

class SameSteps : public SameProcedure, public ::testing::WithParamInterface<StepCase> {};

TEST_P(SameSteps, TheStepGoesOutAsItIs) {
  open(kPageSame, true);
  toHeadPage();
  toValuePage(GetParam().cell, false);
  // Empties the record, so the single request counted below can only come from the step.
  requests();
  // Item i is the step 8 - i: item 0 is +8, item 9 is -1, and item 8 is 0, which still sends a
  // request.
  choose("popup4Number", GetParam().index);
  next();
  const auto sent = requests();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].payload, reference(GetParam().expected).payload);
}

INSTANTIATE_TEST_SUITE_P(
    Steps, SameSteps,
    ::testing::Values(
        StepCase{"colour_plus8", "radio1Color", 0, [](P p, E e) { zrbidi_update_color_heads_alignment(p, 1, 8, e); }},
        StepCase{"white_minus1", "radio1White", 9, [](P p, E e) { zrbidi_update_white_heads_alignment(p, 1, -1, e); }},
        StepCase{"special_default", "radio1Special", 8,
                 [](P p, E e) { zrbidi_update_special_heads_alignment(p, 1, 0, e); }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(SameProcedure, TheResetComesFirstAndUndoesTheHeadsResult) {
  open(kPageSame, false);
  // Bit 0 stands for the colour heads and bit 1 for the white ones. Resetting white clears its bit
  // alone, so 3 becomes 1.
  sheet_state::setSameDone(3);
  toHeadPage();
  toValuePage("radio1White", true);
  EXPECT_EQ(sheet_state::getSameDone(), 1);
  const auto sent = requests();
  // The pattern doesn't count here: it arrives as a raw job and not as a request, so the reset
  // stands alone.
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].payload, reference([](P p, E e) { zrbidi_reset_white_heads_alignment(p, 1, e); }).payload);
  EXPECT_TRUE(patternArrived("SameWhite"));
}

TEST_F(SameProcedure, WithoutTheResetThePatternAloneAndTheMaskKept) {
  open(kPageSame, true);
  sheet_state::setSameDone(3);
  toHeadPage();
  // With colour and white done, the page proposes the first group still open.
  EXPECT_TRUE(outlet<QAbstractButton>("radio1Special")->isChecked());
  toValuePage("radio1Special", false);
  EXPECT_EQ(sheet_state::getSameDone(), 3);
  EXPECT_TRUE(requests().empty());
  EXPECT_TRUE(patternArrived("SameSpecial"));
}

TEST_F(SameProcedure, AFailingResetStillUndoesTheResultAndKeepsThePage) {
  open(kPageSame, false);
  sheet_state::setSameDone(1);
  // The reset travels under the same request id as an alignment update, so failing that id makes
  // the reset fail.
  failRequest(catalogue::UpdateSameHeadsAlignment.requestId, 9);
  toHeadPage();
  click("radio1Color");
  next();
  click("check2Reset");
  next();
  EXPECT_EQ(takeAlert(), "Error code : 9");
  EXPECT_EQ(page(), 2);
  EXPECT_TRUE(outlet<QAbstractButton>("check2Reset")->isChecked());
  // The done bit is cleared although the printer refused the reset, so the group has to be aligned
  // again in either case.
  EXPECT_EQ(sheet_state::getSameDone(), 0);
  // The pattern is held back after the failed reset; otherwise it would be printed with the old
  // alignment.
  EXPECT_EQ(rawJobsSinceMark(), 0u);
}

TEST_F(SameProcedure, CompletionMasksOfBothModels) {
  for (bool special : {false, true}) {
    SCOPED_TRACE(special);
    open(kPageSame, special, true);
    sheet_state::setSameDone(0);
    toHeadPage();
    toValuePage("radio1Color", false);
    confirm();
    EXPECT_EQ(page(), 1);
    // Finishing one group leads back to the head page with the next open one already chosen.
    EXPECT_TRUE(outlet<QAbstractButton>("radio1White")->isChecked());
    toValuePage("radio1White", false);
    confirm();
    if (special) {
      EXPECT_EQ(page(), 1);
      toValuePage("radio1Special", false);
      confirm();
    }
    EXPECT_EQ(page(), 7);
    // Colour 1, white 2 and special 4: without special heads the procedure is complete at 3, with
    // them at 7.
    EXPECT_EQ(sheet_state::getSameDone(), special ? 7 : 3);
    next();
    // Next on the completion page returns to the kept main pages instead of building new ones.
    EXPECT_EQ(pages(), delegate->kept(kPageMain).get());
  }
}

TEST_F(SameProcedure, ReadjustAndReturn) {
  open(kPageSame, false, true);
  EXPECT_EQ(buttons(), 3);  // the preparation box first
  toHeadPage();
  toValuePage("radio1White", false);
  choose("popup4Number", 0);
  next();
  next();
  click("radio6No");
  click("button6Readjust");
  // Item 0 was chosen before; Readjust goes back to item 8, the step 0.
  EXPECT_EQ(outlet<QComboBox>("popup4Number")->currentIndex(), 8);
  next();
  next();
  click("radio6No");
  click("button6Return");
  EXPECT_EQ(page(), 1);
  EXPECT_EQ(sheet_state::getSameDone(), 0);
  // Return doesn't keep the white group chosen earlier. Nothing has been marked as done, so the
  // first group is proposed again.
  EXPECT_TRUE(outlet<QAbstractButton>("radio1Color")->isChecked());
}

TEST_F(SameProcedure, BackMovesAndExamples) {
  open(kPageSame, true, true);
  sheet_state::setSameDone(1);
  toHeadPage();
  click("radio1Special");
  next();
  // Back from the pattern page chooses the head again.
  back();
  // Special had been chosen, but coming back applies the proposal again: with mask 1 that is
  // white.
  EXPECT_TRUE(outlet<QAbstractButton>("radio1White")->isChecked());
  next();
  click("check2Reset");
  next();
  back();
  EXPECT_EQ(page(), 2);
  // The tick is dropped on the way back, so pressing Next again doesn't repeat the reset unasked.
  EXPECT_FALSE(outlet<QAbstractButton>("check2Reset")->isChecked());
  next();
  next();
  EXPECT_EQ(outlet<QComboBox>("popup4Number")->currentIndex(), 8);
  EXPECT_EQ(outlet<QComboBox>("popup4Number")->itemText(0), "+8");
  click("button4Example");
  // The panel joins two texts with an empty line between them; the bad example below is built the
  // same way.
  EXPECT_EQ(text("label4Print"), pymtest::AdjustProcedure::key("IDS_SAME_EXAM1_1") + "\n\n" + key("IDS_SAME_EXAM2_1"));
  click("label4Close");
  next();
  next();
  click("button6Example");
  EXPECT_TRUE(outlet<QDialog>("panel6Example")->isVisible());
  EXPECT_EQ(text("label6BadMessage"), key("IDS_IMPACT_EXAM2_2") + "\n\n" + key("IDS_SAME_EXAM2_2"));
  click("button6Close");
}

}  // namespace
