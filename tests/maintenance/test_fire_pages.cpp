// The firing adjustment driven as an operator would: six single heads, each pattern after
// a reset of that head's firing, the step sent doubled in the value of the head's kind,
// the done bit cleared by printing and set only by Yes and Next, the head-type texts,
// a failing reset, and demo mode to the completion page.
#include "adjust_fixture.h"

using namespace pym::wizard;
using pymtest::AdjustProcedure;
namespace catalogue = ZrBidi::commands::catalogue;

namespace {

// Adjusts the firing of one head at a time and follows two results: the requests the printer gets
// and the done mask that steers the pages. A round runs from the head page 1 through pattern,
// reading and value to the result page 6. Printing takes the head's bit out of the mask, and Yes
// followed by Next puts it in; the pages then return to 1 while a head of the model is missing, or
// go on to 7. The row numbers index the cell names below and give the bit as well, row 0 being 1
// and row 5 being 32.
constexpr const char* kCells[] = {"radio1Color1", "radio1Color2",   "radio1White1",
                                  "radio1White2", "radio1Special1", "radio1Special2"};

class FireProcedure : public AdjustProcedure {
 protected:
  // From the head page through one head's pattern and value to its confirmed result.
  void adjustHead(int row, int index = 4) {
    // Must be called on the head page. No page is asserted after the last Next, because it depends
    // on the heads already done; the callers check it. Index 4 is the default and sends 0.
    ASSERT_EQ(page(), 1);
    click(kCells[row]);
    next();
    next();  // reset and pattern
    ASSERT_EQ(page(), 3);
    next();
    choose("popup4Number", index);
    next();
    ASSERT_EQ(page(), 5);
    next();
    click("radio6Yes");
    next();
  }
  // The mask has to be set before this is called, since entering the head page reads it for labels
  // and preselection.
  void toHeadPage() {
    click("check0Finish");
    next();
  }
};

// One head with its expected traffic. The two functions are run through the printer library to get
// the payloads, and number is the caption expected beside the value list.
struct FireCase {
  const char* name;
  int row;
  const char* pattern;
  std::function<void(zrbidi_printer_tag*, zrbidi_error_tag*)> reset;
  std::function<void(zrbidi_printer_tag*, zrbidi_error_tag*)> plusFour;  // index 0: step 4, sent as 8
  const char* number;
};

class FireHeads : public FireProcedure, public ::testing::WithParamInterface<FireCase> {};

TEST_P(FireHeads, ResetPatternAndDoubledStep) {
  const FireCase& c = GetParam();
  open(kPageFire, true);
  toHeadPage();
  click(kCells[c.row]);
  next();
  next();
  auto sent = requests();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].payload, reference(c.reset).payload);
  EXPECT_TRUE(patternArrived(c.pattern));
  next();
  EXPECT_EQ(text("label4Number"), c.number);
  // The list shows the pattern's own numbers, starting at 1, so index 4 is the fifth of nine and
  // stands for no change.
  EXPECT_EQ(outlet<QComboBox>("popup4Number")->currentIndex(), 4);
  EXPECT_EQ(outlet<QComboBox>("popup4Number")->itemText(0), "1");
  choose("popup4Number", 0);
  next();
  sent = requests();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].payload, reference(c.plusFour).payload);
}

using P = zrbidi_printer_tag*;
using E = zrbidi_error_tag*;

// Each pair of rows is one kind of head, and the place within the pair is the index sent: row 1 is
// colour index 1, row 2 white index 0, row 5 special index 1. The doubled step 2 * 4 = 8 goes into
// the last of the four values for colour, but into the first for white and special.
INSTANTIATE_TEST_SUITE_P(
    Heads, FireHeads,
    ::testing::Values(
        FireCase{"colour2", 1, "FireColor2",
                 [](P p, E e) { zrbidi_reset_color_firing_adjustment_with_index(p, 1, 1, e); },
                 [](P p, E e) { zrbidi_update_color_firing_adjustment_with_index(p, 1, 1, 0, 0, 0, 8, e); },
                 "CMYK (1 - 9)"},
        FireCase{"white1", 2, "FireWhite1",
                 [](P p, E e) { zrbidi_reset_white_firing_adjustment_with_index(p, 0, 1, e); },
                 [](P p, E e) { zrbidi_update_white_firing_adjustment_with_index(p, 0, 1, 8, 0, 0, 0, e); },
                 "W (1 - 9)"},
        FireCase{"special2", 5, "FireSpecial2",
                 [](P p, E e) { zrbidi_reset_special_firing_adjustment_with_index(p, 1, 1, e); },
                 [](P p, E e) { zrbidi_update_special_firing_adjustment_with_index(p, 1, 1, 8, 0, 0, 0, e); },
                 "OR/GR(1 - 9)"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(FireProcedure, PrintingClearsTheDoneBitAndOnlyYesAndNextSetIt) {
  open(kPageFire, false);
  sheet_state::setFireDone(1);
  toHeadPage();
  EXPECT_EQ(text("label1Color1"), key("IDS_DONE"));
  // Chosen by hand: with mask 1 the page preselects the next head, the first one being done
  // already.
  click("radio1Color1");
  next();
  next();
  // The old result no longer counts once the head has been reset, so the bit goes at printing and
  // not at the end of the round.
  EXPECT_EQ(sheet_state::getFireDone(), 0);
  EXPECT_TRUE(patternArrived("FireColor1"));
  EXPECT_EQ(requests().size(), 1u);  // the reset
  next();
  next();  // the default: 0
  const auto sent = requests();
  ASSERT_EQ(sent.size(), 1u);
  // The default is sent as an explicit 0; the page does not skip the request when nothing was
  // changed.
  EXPECT_EQ(sent[0].payload,
            reference([](P p, E e) { zrbidi_update_color_firing_adjustment_with_index(p, 0, 1, 0, 0, 0, 0, e); }).payload);
  next();
  click("radio6No");
  click("button6Return");
  EXPECT_EQ(page(), 1);
  // Leaving by Return does not bring back the bit that was set before printing.
  EXPECT_EQ(sheet_state::getFireDone(), 0);
  EXPECT_EQ(text("label1Color1"), key("IDS_NOT_DONE"));
}

TEST_F(FireProcedure, AFailingResetPrintsNothingKeepsThePageAndTheHeadNotDone) {
  open(kPageFire, false);
  // 4 is the bit of row 2, the first white head chosen below.
  sheet_state::setFireDone(4);
  failRequest(catalogue::UpdateFiringAdjustmentWithIndex.requestId, 7);
  toHeadPage();
  click("radio1White1");
  next();
  next();
  EXPECT_EQ(takeAlert(), "Error code : 7");
  EXPECT_EQ(page(), 2);
  // The bit is gone although the reset failed and nothing was printed: a head whose state is in
  // doubt has to be adjusted again.
  EXPECT_EQ(sheet_state::getFireDone(), 0);
  EXPECT_EQ(rawJobsSinceMark(), 0u);
}

// A done mask and the cell expected to be preselected for it, on a model with or without special
// inks.
struct PreselectCase {
  const char* name;
  bool special;
  std::int32_t done;
  const char* preselected;
};

class FirePreselection : public FireProcedure, public ::testing::WithParamInterface<PreselectCase> {};

TEST_P(FirePreselection, FirstHeadNotDone) {
  open(kPageFire, GetParam().special, true);
  sheet_state::setFireDone(GetParam().done);
  toHeadPage();
  EXPECT_TRUE(outlet<QAbstractButton>(GetParam().preselected)->isChecked());
}

// The lowest clear bit picks the head. 31 is 1 + 2 + 4 + 8 + 16, so 32 is missing and row 5 is
// chosen. With 63 none is missing and the first head is taken; without special inks 15 is already
// everything, so it falls back to the first head too.
INSTANTIATE_TEST_SUITE_P(Masks, FirePreselection,
                         ::testing::Values(PreselectCase{"none", true, 0, "radio1Color1"},
                                           PreselectCase{"colours_done", true, 3, "radio1White1"},
                                           PreselectCase{"four_done", true, 15, "radio1Special1"},
                                           PreselectCase{"special1_done", true, 31, "radio1Special2"},
                                           PreselectCase{"all_done", true, 63, "radio1Color1"},
                                           PreselectCase{"four_done_no_special", false, 15, "radio1Color1"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(FireProcedure, WithoutSpecialInksFourHeadsComplete) {
  open(kPageFire, false, true);
  toHeadPage();
  EXPECT_FALSE(shown("radio1Special1"));
  EXPECT_FALSE(outlet("radio1Special2")->isEnabled());
  // The label reads done with an empty mask, because a head the model lacks must not hold up
  // completion.
  EXPECT_EQ(text("label1Special1"), key("IDS_DONE"));
  EXPECT_EQ(text("label1Dpi1200"), key("IDS_STATIC_1200DPI"));
  // Three heads leave the mask at 1 + 2 + 4 = 7, so each round ends on the head page again; the
  // fourth makes it 15 and completes.
  for (int row = 0; row < 3; ++row) {
    adjustHead(row);
    EXPECT_EQ(page(), 1) << row;
  }
  adjustHead(3);
  EXPECT_EQ(page(), 7);
  EXPECT_EQ(sheet_state::getFireDone(), 15);
  next();
  EXPECT_EQ(pages(), delegate->kept(kPageMain).get());
}

TEST_F(FireProcedure, TheSpecialModelNeedsAllSixHeads) {
  open(kPageFire, true, true);
  toHeadPage();
  for (int row = 0; row < 5; ++row) adjustHead(row);
  EXPECT_EQ(page(), 1);
  // After five heads the mask is 31, and the page offers the one still missing.
  EXPECT_TRUE(outlet<QAbstractButton>("radio1Special2")->isChecked());
  adjustHead(5);
  EXPECT_EQ(page(), 7);
  EXPECT_EQ(sheet_state::getFireDone(), 63);
}

TEST_F(FireProcedure, BackFromThePatternPageRestoresThePreselection) {
  open(kPageFire, true, true);
  toHeadPage();
  click("radio1White2");
  next();
  EXPECT_EQ(text("label2Message"), key("IDS_FIRE2_2_W"));
  back();
  EXPECT_EQ(page(), 1);
  // The preselection is worked out again from the empty mask on the way back, so the second white
  // head chosen before is not kept.
  EXPECT_TRUE(outlet<QAbstractButton>("radio1Color1")->isChecked());
  back();
  EXPECT_EQ(page(), 0);
}

TEST_F(FireProcedure, TheResultPageShowsItsOwnExamples) {
  open(kPageFire, false, true);
  toHeadPage();
  // Five presses from the head page to the result page 6, with the preselected head and the
  // default value.
  next();
  next();
  next();
  next();
  next();
  ASSERT_EQ(page(), 6);
  click("button6Example");
  auto* panel = outlet<QDialog>("panel6Example");
  EXPECT_TRUE(panel->isVisible());
  EXPECT_EQ(text("label6GoodMessage"), key("IDS_FIRE_EXAM2_1"));
  click("button6Close");
  EXPECT_FALSE(panel->isVisible());
  // Looking at the examples is no answer, so the buttons stay as they are until Yes or No is
  // chosen.
  EXPECT_EQ(buttons(), 3);
}

TEST_F(FireProcedure, ReadjustResetsTheValueAndBackReturnsToTheResult) {
  open(kPageFire, false, true);
  EXPECT_EQ(buttons(), 3);  // the preparation box first
  toHeadPage();
  next();
  next();
  next();
  // Moved off the default so that the return to index 4 after Readjust can be seen.
  choose("popup4Number", 1);
  next();
  next();
  click("radio6No");
  click("button6Readjust");
  EXPECT_EQ(page(), 4);
  EXPECT_EQ(outlet<QComboBox>("popup4Number")->currentIndex(), 4);
  // Reached through Readjust, the value page goes back to the result page and not to the reading
  // page before it.
  back();
  EXPECT_EQ(page(), 6);
  EXPECT_EQ(buttons(), 3);
  EXPECT_EQ(sheet_state::getFireDone(), 0);
}

TEST_F(FireProcedure, AMissingPictureLeavesAnEmptyFrame) {
  open(kPageFire, false, true);
  toHeadPage();
  next();
  EXPECT_FALSE(outlet<QLabel>("image2")->pixmap().isNull());
  back();
  // The pictures are read when the head is chosen: from a folder without them now.
  setenv("PYM6SP_RESOURCE_DIR", PYM_BINARY_DIR, 1);
  next();
  setenv("PYM6SP_RESOURCE_DIR", pymtest::kPatternFolder.c_str(), 1);
  EXPECT_EQ(page(), 2);
  auto* image = outlet<QLabel>("image2");
  EXPECT_TRUE(image->pixmap().isNull());
  // The missing picture is no error: the page still opens, and the box with its minimum width
  // marks the place.
  EXPECT_EQ(image->frameShape(), QFrame::Box);
  EXPECT_GE(image->minimumWidth(), 1);
}

}  // namespace
