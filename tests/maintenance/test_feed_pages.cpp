// The platen feeding adjustment driven as an operator would: the reset before the first
// pattern, the round-trip pair sent reverse first, the result page's rules, the second
// pattern without a reset, the four belt values as bytes, Return and Readjust, a failing
// reset, and demo mode to the completion page.
#include "adjust_fixture.h"

using namespace pym::wizard;
using pymtest::AdjustProcedure;
namespace catalogue = ZrBidi::commands::catalogue;
using P = zrbidi_printer_tag*;
using E = zrbidi_error_tag*;

namespace {

// Takes the feeding adjustment through its two stages and compares each request with one encoded
// by the printer library. The first stage runs from page 1 to the result page 5 and always resets
// before its pattern; Yes there opens the second stage, pages 6 to 8, which prints without a reset
// and sends the four belt values. No offers two ways back, to the value page 3 or to the first
// pattern. Requests are read in batches, each covering what came since the last reading, so where
// a test reads them decides what it counts.
class FeedProcedure : public AdjustProcedure {
 protected:
  // The first argument is the reverse value and the second the forward one, opposite to the order
  // of the lists on the page. Both are narrowed to signed bytes, which holds the range of -10 to
  // +10.
  ZrBidi::Command roundTrip(int first, int second) {
    return reference([=](P p, E e) {
      zrbidi_update_carriage_round_trip_misalignment_correction(p, static_cast<std::int8_t>(first),
                                                                static_cast<std::int8_t>(second), e);
    });
  }
};

TEST_F(FeedProcedure, BothStagesAgainstThePrinter) {
  open(kPageFeed, true);
  EXPECT_EQ(buttons(), 3);
  click("check1Finish");
  EXPECT_EQ(buttons(), 7);
  next();
  next();  // reset, first pattern
  auto sent = requests();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].payload,
            reference([](P p, E e) { zrbidi_reset_carriage_round_trip_misalignment_correction(p, e); }).payload);
  EXPECT_TRUE(patternArrived("PlatenFeeding1"));
  next();
  ASSERT_EQ(page(), 3);
  // Index 10 is the middle of the list and means 0; the values fall as the index rises, from +10
  // at index 0.
  EXPECT_EQ(outlet<QComboBox>("popup4Forward")->currentIndex(), 10);
  EXPECT_EQ(outlet<QComboBox>("popup4Reverse")->currentIndex(), 10);
  EXPECT_EQ(outlet<QComboBox>("popup4Forward")->itemText(0), "+10");
  // A value is 10 minus its index: forward 8 gives +2 and reverse 12 gives -2. Reverse is sent
  // first, hence roundTrip(-2, 2).
  choose("popup4Forward", 8);
  choose("popup4Reverse", 12);
  next();
  sent = requests();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].payload, roundTrip(-2, 2).payload);
  EXPECT_EQ(page(), 4);
  EXPECT_EQ(buttons(), 5);
  next();
  EXPECT_EQ(buttons(), 3);
  click("radio6No");
  EXPECT_EQ(buttons(), 3);
  EXPECT_FALSE(shown("label6Note"));
  click("radio6Yes");
  EXPECT_EQ(buttons(), 7);
  EXPECT_TRUE(shown("label6Note"));
  next();
  ASSERT_EQ(page(), 6);
  next();  // the second pattern alone
  // A reset here would undo the round-trip correction just sent, so only the pattern may go out.
  EXPECT_TRUE(requests().empty());
  EXPECT_TRUE(patternArrived("PlatenFeeding2"));
  next();
  ASSERT_EQ(page(), 8);
  for (const char* belt : {"popup9A", "popup9B", "popup9C", "popup9D"})
    EXPECT_EQ(outlet<QComboBox>(belt)->currentIndex(), 10) << belt;
  // By the same rule 12 gives -2, 0 gives +10 and 20 gives -10. The fourth list is left alone and
  // must send its default 0, not be dropped.
  choose("popup9A", 12);
  choose("popup9B", 0);
  choose("popup9C", 20);
  next();
  sent = requests();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].payload,
            reference([](P p, E e) { zrbidi_update_belt_pitch_print_head_length_correction(p, -2, 10, -10, 0, e); })
                .payload);
  EXPECT_EQ(page(), 9);
  next();
  EXPECT_EQ(pages(), delegate->kept(kPageMain).get());
}

TEST_F(FeedProcedure, ReturnReadjustAndBack) {
  open(kPageFeed, false);
  click("check1Finish");
  next();
  next();
  EXPECT_TRUE(patternArrived("PlatenFeeding1"));
  next();
  next();  // both defaults: 0 and 0
  auto sent = requests();
  // Nothing has read the requests since opening, so this batch holds the reset at index 0 and the
  // value at index 1.
  ASSERT_EQ(sent.size(), 2u);
  EXPECT_EQ(sent[1].payload, roundTrip(0, 0).payload);
  next();
  click("radio6No");
  click("button6Readjust");
  EXPECT_EQ(page(), 3);
  // Chosen but never sent: going back drops it, as the empty request list after Return confirms.
  choose("popup4Forward", 3);
  back();  // No is chosen: the result page again, cleared
  EXPECT_EQ(page(), 5);
  EXPECT_FALSE(outlet<QAbstractButton>("radio6No")->isChecked());
  click("radio6No");
  click("button6Return");
  // The first pattern page, nothing reset until Next.
  EXPECT_EQ(page(), 1);
  EXPECT_TRUE(requests().empty());
  // Return starts the stage over, so Next resets once more before it prints the pattern.
  next();
  sent = requests();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].id, catalogue::UpdateCarriageRoundTripMisalignmentCorrection.requestId);
  EXPECT_TRUE(patternArrived("PlatenFeeding1"));
  // With the answer no longer in play, Back goes one page at a time: from the printed pattern to
  // page 1, then to the preparation page.
  back();
  EXPECT_EQ(page(), 1);
  back();
  EXPECT_EQ(page(), 0);
}

TEST_F(FeedProcedure, AFailingResetPrintsNothingAndKeepsThePage) {
  open(kPageFeed, false);
  // The reset is the first request of the procedure, so it is the one refused. The pattern depends
  // on it and must not be printed.
  failRequest(catalogue::UpdateCarriageRoundTripMisalignmentCorrection.requestId, 5);
  click("check1Finish");
  next();
  next();
  EXPECT_EQ(takeAlert(), "Error code : 5");
  EXPECT_EQ(page(), 1);
  EXPECT_EQ(rawJobsSinceMark(), 0u);
}

TEST_F(FeedProcedure, DemoModeWalksToTheCompletionPage) {
  open(kPageFeed, false, true);
  click("check1Finish");
  // Five presses from the preparation page reach the result page 5; nothing needs choosing, as the
  // lists stand at their defaults.
  for (int step = 0; step < 5; ++step) next();
  ASSERT_EQ(page(), 5);
  click("button6Example");
  EXPECT_TRUE(outlet<QDialog>("panel6Example")->isVisible());
  click("button6Close");
  click("radio6Yes");
  // Yes, then three presses through pages 6 and 7 to the belt values on page 8.
  for (int step = 0; step < 3; ++step) next();
  ASSERT_EQ(page(), 8);
  click("button9Example");
  EXPECT_EQ(text("label9Example"), key("IDS_IMPACT_EXAM3_1"));
  click("button9Close");
  next();
  EXPECT_EQ(page(), 9);
  EXPECT_EQ(text("label10Message"), key("IDS_IMPACT_TO_MAIN"));
  EXPECT_TRUE(requests().empty());
  EXPECT_EQ(rawJobsSinceMark(), 0u);
}

}  // namespace
