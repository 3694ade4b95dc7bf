// The print position driven as an operator would: the background choosing the pattern,
// the horizontal step checked against the value stored in the printer (refused with
// -220 and nothing sent), both steps sent doubled, a stored-value block too short to
// read, Return to the background page, and demo mode to the completion page.
#include "adjust_fixture.h"
#include "device_fixture.h"

using namespace pym::wizard;
using pymtest::AdjustProcedure;
namespace catalogue = ZrBidi::commands::catalogue;
using P = zrbidi_printer_tag*;
using E = zrbidi_error_tag*;

namespace {

constexpr std::uint32_t kPositionBlock = 0x8013;

class PosProcedure : public AdjustProcedure {
 protected:
  // The base class comes first because storeX needs its simulator. Zeros let a test that doesn't
  // care about stored values pass the range check.
  void SetUp() override {
    AdjustProcedure::SetUp();
    storeX(0, 0);
  }
  // The block with the colour value at 54 and the special one at 58.
  void storeX(std::int8_t colour, std::int8_t special, std::size_t size = 64) {
    // Both values are signed bytes, so -60 is stored as 0xC4. The size guards allow a block that
    // ends before them: with 40 bytes neither is written.
    pym::simulator::Bytes data(size, 0);
    if (size > 54) data[54] = static_cast<std::uint8_t>(colour);
    if (size > 58) data[58] = static_cast<std::uint8_t>(special);
    // Calling storeX again replaces this reply, which is how a test overrides the zeros from
    // SetUp. It has to happen before Next on the value page, where the stored value is read.
    sim_->set_reply(pymtest::kLoadEepromRequest,
                    pym::simulator::CommandReply{pymtest::kLoadEepromReply, pymtest::EepromReply(kPositionBlock, data)});
  }
  // Background, head and the pattern printed: the value page.
  void toValuePage(const char* background, const char* head) {
    // Four presses of Next lead from page 0 to page 4. From the head page on, the number in a
    // widget's name is not its page index: popup3X is on page 4 and radio5Yes on page 6.
    click(background);
    next();
    click(head);
    next();
    next();
    next();
    ASSERT_EQ(page(), 4);
    // Called for its side effect: what was sent on the way here is taken out, so the next look
    // starts at the value page.
    requests();
  }
  // The alignment requests among those sent since the last look.
  std::vector<ZrBidi::Command> alignments() {
    // Leaving the value page also sends the request that reads the stored value, so a plain count
    // of requests could not show that no alignment went out.
    std::vector<ZrBidi::Command> found;
    for (const auto& c : requests())
      if (c.id == catalogue::UpdateWhiteColorAlignment.requestId ||
          c.id == catalogue::UpdateWhiteSpecialAlignment.requestId)
        found.push_back(c);
    return found;
  }
};

TEST_F(PosProcedure, TheBackgroundAndTheHeadChooseThePattern) {
  // The second argument of open tells whether the printer has special inks; a third one, true,
  // turns on demo mode.
  open(kPagePos, true);
  EXPECT_EQ(buttons(), 7);  // no preparation box
  click("radio0Tshirt");
  next();
  EXPECT_EQ(sheet_state::getPosBack(), 0);
  EXPECT_FALSE(shown("radio7White"));
  click("radio7Special");
  next();
  EXPECT_EQ(text("label1Memo"), key("IDS_POS2_6_SPECIAL"));
  EXPECT_EQ(text("label1Message"), key("IDS_POS2_2_A"));
  next();
  // The pattern's name joins the head and the background: 1 at the end for the T-shirt, 2 for
  // paper, as in SetPosColor2 below.
  EXPECT_TRUE(patternArrived("SetPosSpecial1"));
  // Three presses lead from page 3 over the value page and the reading page to the question on
  // page 6.
  next();
  next();
  next();
  // Return: the background page with its choice; nothing marked done.
  click("radio5No");
  click("button5Return");
  EXPECT_EQ(page(), 0);
  EXPECT_TRUE(outlet<QAbstractButton>("radio0Tshirt")->isChecked());
  EXPECT_EQ(sheet_state::getPosDone(), 0);
  click("radio0Paper");
  next();
  EXPECT_EQ(sheet_state::getPosBack(), 1);
  click("radio7Color");
  next();
  // The ticked box makes the next press of Next send a reset ahead of the pattern.
  click("check1Reset");
  next();
  const auto sent = requests();
  ASSERT_FALSE(sent.empty());
  // The list still holds the requests of the first pass, so only its last entry is compared. The
  // expected bytes come from calling the library function itself with the same arguments.
  EXPECT_EQ(sent.back().payload, reference([](P p, E e) { zrbidi_reset_white_color_alignment(p, 1, e); }).payload);
  EXPECT_TRUE(patternArrived("SetPosColor2"));
  EXPECT_EQ(text("label2Message"), key("IDS_POS3_2_COLOR"));
}

struct StoredCase {
  const char* name;
  std::int8_t stored;
  // Item i of the horizontal list is the step 6 - i: item 6 is 0, item 2 is +4 and item 11 is -5.
  int indexX;
  bool accepted;
};

class StoredValue : public PosProcedure, public ::testing::WithParamInterface<StoredCase> {};

// The stored value plus the step as chosen, not doubled, has to stay within -64 to 63. So 60 takes
// +3 (63) but not +4 (64), and -60 takes -4 (-64) but not -5 (-65).
TEST_P(StoredValue, TheHorizontalStepKeepsTheStoredValueInRange) {
  const StoredCase& c = GetParam();
  open(kPagePos, false);
  storeX(c.stored, 0);
  toValuePage("radio0Tshirt", "radio7Color");
  EXPECT_EQ(outlet<QComboBox>("popup3X")->currentIndex(), 6);
  EXPECT_EQ(outlet<QComboBox>("popup3Y")->currentIndex(), 6);
  choose("popup3X", c.indexX);
  // The vertical list runs the other way, item i being i - 6, so item 9 is +3 and goes out as 6.
  choose("popup3Y", 9);
  next();
  const auto sent = alignments();
  if (c.accepted) {
    // An empty string means that no alert was up.
    EXPECT_EQ(takeAlert(), "");
    EXPECT_EQ(page(), 5);
    ASSERT_EQ(sent.size(), 1u);
    // Doubling happens only for sending: item 3 is the step +3 and goes out as 6.
    const int x = 2 * (6 - c.indexX);
    EXPECT_EQ(sent[0].payload,
              reference([x](P p, E e) { zrbidi_update_white_color_alignment(p, 1, static_cast<std::int8_t>(x), 6, e); })
                  .payload);
  } else {
    EXPECT_EQ(takeAlert(), "Error code : -220");
    EXPECT_EQ(page(), 4);
    EXPECT_TRUE(sent.empty());
    // A refusal leaves both choices as they were, so the operator can correct one without entering
    // the other again.
    EXPECT_EQ(outlet<QComboBox>("popup3X")->currentIndex(), c.indexX);
    EXPECT_EQ(outlet<QComboBox>("popup3Y")->currentIndex(), 9);
  }
}

INSTANTIATE_TEST_SUITE_P(Range, StoredValue,
                         ::testing::Values(StoredCase{"plus60_default", 60, 6, true},
                                           StoredCase{"plus60_step4_is_64", 60, 2, false},
                                           StoredCase{"plus60_step3", 60, 3, true},
                                           StoredCase{"minus60_step_minus4", -60, 10, true},
                                           StoredCase{"minus60_step_minus5", -60, 11, false}),
                         [](const auto& info) { return std::string(info.param.name); });

// The stored 63 leaves no room upwards. A check of the vertical step against it would refuse +6
// (69), so reaching page 5 shows that there is none.
TEST_F(PosProcedure, TheSpecialHeadsReadTheirOwnStoredValueAndTheVerticalStepIsNotChecked) {
  open(kPagePos, true);
  storeX(0, 63);
  toValuePage("radio0Paper", "radio7Special");
  choose("popup3X", 7);  // -1: 62
  choose("popup3Y", 12); // +6, sent as 12 whatever is stored
  next();
  EXPECT_EQ(page(), 5);
  const auto sent = alignments();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].payload, reference([](P p, E e) { zrbidi_update_white_special_alignment(p, 1, -2, 12, e); }).payload);
}

TEST_F(PosProcedure, AStoredValueBlockTooShortIsAFailedReadAndNothingIsSent) {
  open(kPagePos, false);
  // Forty bytes end before offset 54, so the colour value can't be taken from the block. That has
  // to count as a failed read and not as a stored 0.
  storeX(0, 0, 40);
  toValuePage("radio0Tshirt", "radio7Color");
  next();
  EXPECT_EQ(takeAlert(), QStringLiteral("Error code : %1").arg(kIncorrectResponse));
  EXPECT_EQ(page(), 4);
  EXPECT_TRUE(alignments().empty());
}

TEST_F(PosProcedure, DemoModeWalksBothHeadsToTheCompletionPage) {
  open(kPagePos, true, true);
  for (const char* head : {"radio7Color", "radio7Special"}) {
    // The first round starts on the background page; a round that already starts on the head page
    // needs no extra Next.
    if (page() == 0) next();
    click(head);
    next();
    next();
    next();
    next();  // the stored value reads as 0
    next();
    // The question is still unanswered here, and the button value is 3 instead of the 7 of a page
    // that can be left at once.
    EXPECT_EQ(buttons(), 3);
    click("radio5Yes");
    next();
  }
  EXPECT_EQ(page(), 7);
  // The colour heads are bit 0 and the special heads bit 2, so both together make 1 + 4 = 5.
  EXPECT_EQ(sheet_state::getPosDone(), 5);
  EXPECT_TRUE(requests().empty());
}

TEST_F(PosProcedure, WithoutSpecialInksTheColourHeadsComplete) {
  open(kPagePos, false, true);
  next();
  EXPECT_FALSE(shown("radio7Special"));
  // Without special inks those heads are labelled done from the start, so the colour heads alone
  // (mask 1) lead to the completion page.
  EXPECT_EQ(text("label7Special"), key("IDS_DONE"));
  EXPECT_EQ(text("label7Color"), key("IDS_NOT_DONE"));
  next();
  click("check1Reset");
  next();
  // Back from the reading page: memo again, reset box unticked.
  back();
  EXPECT_FALSE(outlet<QAbstractButton>("check1Reset")->isChecked());
  EXPECT_EQ(text("label1Memo"), key("IDS_POS2_6_COLOR"));
  next();
  next();
  choose("popup3X", 0);
  next();
  next();
  click("radio5No");
  click("button5Readjust");
  EXPECT_EQ(page(), 4);
  // Item 0 was chosen before, but Readjust starts again from item 6, the step 0.
  EXPECT_EQ(outlet<QComboBox>("popup3X")->currentIndex(), 6);
  back();
  // After Readjust, Back returns to the question on page 6, where the button was pressed, so the
  // result can still be accepted.
  EXPECT_EQ(page(), 6);
  click("radio5Yes");
  next();
  EXPECT_EQ(page(), 7);
  EXPECT_EQ(sheet_state::getPosDone(), 1);
}

TEST_F(PosProcedure, TheResultExamplesShowTheBackgroundsPictures) {
  open(kPagePos, false, true);
  click("radio0Paper");
  next();
  next();
  next();
  next();
  click("button3Example");
  EXPECT_TRUE(outlet<QDialog>("panel3Example")->isVisible());
  click("label3Close");
  EXPECT_FALSE(outlet<QLabel>("image3")->pixmap().isNull());
  next();
  next();
  click("button5Example");
  EXPECT_TRUE(outlet<QDialog>("panel5Example")->isVisible());
  const QImage good = outlet<QLabel>("image5Good")->pixmap().toImage();
  const QImage bad = outlet<QLabel>("image5Bad")->pixmap().toImage();
  EXPECT_FALSE(good.isNull());
  // Images in different formats don't compare equal, so the picture from the file is first
  // converted to the format of the one on screen.
  EXPECT_EQ(good, QImage(QString::fromStdString(pymtest::kPatternFolder + "/sample15.png")).convertToFormat(good.format()));
  EXPECT_NE(good, bad);
  click("button5Close");
}

}  // namespace
