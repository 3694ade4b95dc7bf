/*
 * Runs the feed adjustment in ten pages without a head choice. Pages 1 to 5 print a pattern, take
 * the forward and reverse values, and check the result; pages 6 to 8 print a second pattern and
 * take four belt values, and page 9 completes. The constructor fixes this order, and the page
 * numbers in FeedShape, startPage and stopPage must follow it. AdjustPages supplies the
 * preparation, result and Back rules.
 */
#include "maintenance/pages/FeedPages.h"

#include "maintenance/wizard/control_text.h"

namespace pym::maintenance {

using namespace pym::wizard;

namespace {

// The numbers are page indexes in the order of the constructor's addColumn calls: pattern 1,
// reading 2, value 3, result 5, completion 9.
AdjustShape FeedShape() {
  AdjustShape shape;
  shape.roles = adjust::PageRoles{0, 4, 5};
  // The last role, 5, is the result page, where Yes or No is asked.
  shape.head = -1;
  shape.pattern = 1;
  // With head at -1, Next on the result page skips the done mask and takes the ordinary move, so
  // the second pattern on page 6 follows.
  shape.reading = 2;
  shape.value = 3;
  shape.done = 9;
  // Return on the result page goes back to the first pattern page.
  shape.returnTo = 1;
  shape.returnChecks = false;
  return shape;
}

}  // namespace

FeedPages::FeedPages(QWidget* parent) : AdjustPages(FeedShape(), parent) {
  const auto items = adjust::stepItems(21, adjust::feedStep);
  OutletColumn p0 = addColumn();
  // The digit given to a step is its page index plus one, so popup4Forward lies on page 3 and
  // popup9A on page 8.
  prepare_ = AddPrepareStep(p0, 1);
  OutletColumn p1 = addColumn();
  pattern1_ = AddPatternStep(p1, 2, false, false);
  OutletColumn p2 = addColumn();
  reading1_ = AddReadStep(p2, 3, false);

  OutletColumn p3 = addColumn();
  roundTrip_ = AddHeading(p3, 4);
  forward_ = p3.popup(QStringLiteral("popup4Forward"), items);
  reverse_ = p3.popup(QStringLiteral("popup4Reverse"), items);
  roundTripExample_ = p3.button(QStringLiteral("button4Example"));
  roundTripNote_ = p3.label(QStringLiteral("label4Note"));
  p3.stretch();
  roundTripPanel_ = new ExamplePanel(this, QStringLiteral("panel4Example"));
  roundTripPrint_ = roundTripPanel_->column().label(QStringLiteral("label4Print"));
  roundTripClose_ = roundTripPanel_->closeButton(QStringLiteral("label4Close"));

  OutletColumn p4 = addColumn();
  check_ = AddReadStep(p4, 5, false);
  OutletColumn p5 = addColumn();
  result_ = AddResultStep(p5, 6);
  examples_ = AddResultPanel(this, 6, false);
  OutletColumn p6 = addColumn();
  pattern2_ = AddPatternStep(p6, 7, false, false);
  OutletColumn p7 = addColumn();
  reading2_ = AddReadStep(p7, 8, false);

  OutletColumn p8 = addColumn();
  belt_ = AddHeading(p8, 9);
  // Needs one name for each element of belts_, since the loop below runs over belts_.
  const char* const names[] = {"popup9A", "popup9B", "popup9C", "popup9D"};
  for (std::size_t i = 0; i < belts_.size(); ++i) {
    belts_[i] = p8.popup(QString::fromLatin1(names[i]), items);
    // Set once here and not in startPage, so the belt choices survive going Back and forth, unlike
    // the forward and reverse popups.
    belts_[i]->setCurrentIndex(adjust::kFeedDefault);
  }
  beltExample_ = p8.button(QStringLiteral("button9Example"));
  p8.stretch();
  beltPanel_ = new ExamplePanel(this, QStringLiteral("panel9Example"));
  beltPrint_ = beltPanel_->column().label(QStringLiteral("label9Example"));
  beltClose_ = beltPanel_->closeButton(QStringLiteral("button9Close"));

  OutletColumn p9 = addColumn();
  done_ = AddHeading(p9, 10);
  p9.stretch();

  // bindHeads is not called, so doneMask() stays 0 and setDoneMask has no effect.
  bindPrepare(prepare_.finish);
  bindResult(result_);
  bindExample(roundTripExample_, roundTripPanel_);
  bindExample(result_.example, examples_.panel);
  bindExample(beltExample_, beltPanel_);
}

void FeedPages::setLanguage() {
  SetTexts(prepare_.heading, "IDS_STEP1", "IDS_IMPACT_PRECHECK1", "IDS_IMPACT_PRECHECK2");
  SetControlLocalizedText(prepare_.finish, "IDS_IMPACT_PRECHECK3");
  // Both pattern pages carry the same note and caution; their headings are set separately because
  // the step numbers differ.
  for (const PatternStep* pattern : {&pattern1_, &pattern2_}) {
    SetControlLocalizedText2(pattern->note, "IDS_FIRE2_4", "IDS_IMPACT1_4");
    SetControlLocalizedText(pattern->caution, "IDS_CAUTION");
  }
  SetTexts(pattern1_.heading, "IDS_STEP2", "IDS_FIRE2_1", "IDS_IMPACT1_2");
  SetTexts(reading1_.heading, "IDS_STEP3", "IDS_FIRE3_1", "IDS_IMPACT2_2");
  SetControlLocalizedText(reading1_.note, "IDS_FIRE3_3");
  SetTexts(roundTrip_, "IDS_STEP4", "IDS_IMPACT3_2", "IDS_FIRE4_2");
  SetControlLocalizedText(roundTripNote_, "IDS_NEXT");
  SetControlLocalizedText(roundTripExample_, "IDS_EXAMPLE");
  SetControlLocalizedText(roundTripPrint_, "IDS_IMPACT_EXAM1_1");
  SetControlLocalizedText(roundTripClose_, "IDS_CLOSE");
  SetTexts(check_.heading, "IDS_STEP5", "IDS_FIRE5_1", "IDS_IMPACT4_2");
  SetControlLocalizedText(check_.note, "IDS_FIRE3_3");
  SetTexts(result_.heading, "IDS_STEP6", "IDS_FIRE6_1", "IDS_IMPACT5_1");
  SetResultTexts(result_, "IDS_IMPACT5_2", "IDS_IMPACT5_RETURN");
  SetResultPanelTexts(examples_, "IDS_IMPACT_EXAM2_1", "IDS_IMPACT_EXAM2_2");
  SetTexts(pattern2_.heading, "IDS_STEP7", "IDS_FIRE2_1", "IDS_IMPACT1_2");
  SetTexts(reading2_.heading, "IDS_STEP8", "IDS_FIRE3_1", "IDS_IMPACT7_1");
  SetControlLocalizedText(reading2_.note, "IDS_FIRE3_3");
  SetTexts(belt_, "IDS_STEP9", "IDS_IMPACT8_1", "IDS_FIRE4_2");
  SetControlLocalizedText(beltExample_, "IDS_EXAMPLE");
  SetControlLocalizedText(beltPrint_, "IDS_IMPACT_EXAM3_1");
  SetControlLocalizedText(beltClose_, "IDS_CLOSE");
  SetTexts(done_, "IDS_STEP10", "IDS_RADIO_IMPACT", "IDS_IMPACT_TO_MAIN");
}

void FeedPages::startPage(int step) {
  // Each start of page 3 puts both popups back to the default, so an earlier correction is not
  // sent twice unnoticed. The other pages go to the shared rules, which reset the result page.
  if (step == 3) {
    forward_->setCurrentIndex(adjust::kFeedDefault);
    reverse_->setCurrentIndex(adjust::kFeedDefault);
  } else {
    AdjustPages::startPage(step);
  }
}

// Four pages talk to the printer as they are left: 1 and 6 send the check patterns, 3 and 8 send
// the values. The rest are left without an operation.
Stop FeedPages::stopPage(int step) {
  switch (step) {
    // This call also resets the feed, whereas the second pattern on page 6 is sent without a
    // reset.
    case 1: return check([](const SheetOperations& d) { return d.resetFeedAndSendCheckFeed1(); });
    case 3: {
      // The same feedStep made the popup texts, so the index gives back the value the operator
      // saw.
      const int forward = adjust::feedStep(forward_->currentIndex());
      const int reverse = adjust::feedStep(reverse_->currentIndex());
      return check([forward, reverse](const SheetOperations& d) { return d.adjustFeed(forward, reverse); });
    }
    case 6: return check([](const SheetOperations& d) { return d.sendCheckFeed2(); });
    case 8: {
      std::array<int, 4> v{};
      // The belt popups show feedStep texts, but their index goes through beltByte, the form sent
      // to the printer. The order A to D becomes v[0] to v[3].
      for (std::size_t i = 0; i < v.size(); ++i) v[i] = adjust::beltByte(belts_[i]->currentIndex());
      return check([v](const SheetOperations& d) { return d.setBeltAndHead2(v[0], v[1], v[2], v[3]); });
    }
    default: return Stop::Yes;
  }
}

}  // namespace pym::maintenance
