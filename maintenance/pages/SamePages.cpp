/*
 * Aligns the heads of one group through the shared headed steps of AdjustPages, adding the texts,
 * the pictures and the two device commands. Leaving page 1 fixes the texts for the chosen head,
 * leaving page 2 sends the test pattern, and leaving page 4 sends the signed step. The head is not
 * stored here: stopPage asks headRow() each time, so the row must stay the same from page 1 to
 * page 4.
 */
#include "maintenance/pages/SamePages.h"

#include <algorithm>

#include "maintenance/wizard/control_text.h"
#include "maintenance/wizard/sheet_state.h"

namespace pym::maintenance {

using namespace pym::wizard;

namespace {

// One field is set and the rest keep the AdjustShape defaults, the page roles among them.
AdjustShape SameShape() {
  AdjustShape shape;
  shape.refreshHeadOnBack = true;
  return shape;
}

}  // namespace

// The steps are built in the initializer list, which works because the AdjustPages base is
// complete by then. The 17 popup items come from sameStep, the function stopPage uses to turn the
// index back into a value.
SamePages::SamePages(QWidget* parent)
    : AdjustPages(SameShape(), parent),
      s_(addHeadedSteps(1, {"Color", "White", "Special"}, true, adjust::stepItems(17, adjust::sameStep))),
      examples_(AddResultPanel(this, 6, false)) {
  // Unlike the position pages, white is offered here: sameRows gives rows 0 and 1, plus row 2 on a
  // machine with the special head.
  bindHeaded(s_, adjust::sameRows(sheet_state::isMachineSpecial()),
             DoneMask{sheet_state::getSameDone, sheet_state::setSameDone});
  bindExample(s_.result.example, examples_.panel);
}

void SamePages::viewDidLoad() {
  AdjustPages::viewDidLoad();
  setVisible();
}

void SamePages::setLanguage() {
  SetTexts(s_.prepare.heading, "IDS_STEP1", "IDS_SAME0_1", "IDS_SAME0_2");
  SetControlLocalizedText(s_.prepare.finish, "IDS_SAME0_3");
  SetTexts(s_.head.heading, "IDS_STEP2", "IDS_SAME1_1", "IDS_FIRE1_2");
  SetControlLocalizedText(s_.head.heads->cell(0), "IDS_HEAD_COLOR");
  SetControlLocalizedText(s_.head.heads->cell(1), "IDS_HEAD_WHITE");
  SetControlLocalizedText(s_.head.heads->cell(2), "IDS_HEAD_SPECIAL");
  // The messages of the pattern, reading and check pages are left out in this method, as they
  // depend on the head and are set by setLanguageType.
  SetTexts(s_.pattern.heading, "IDS_STEP3", "IDS_FIRE2_1");
  SetControlLocalizedText(s_.pattern.note, "IDS_FIRE2_4");
  SetControlLocalizedText(s_.pattern.memo, "IDS_SAME2_6");
  SetControlLocalizedText(s_.pattern.caution, "IDS_CAUTION");
  SetControlLocalizedText(s_.pattern.reset, "IDS_POS2_RESET");
  SetTexts(s_.reading.heading, "IDS_STEP4", "IDS_FIRE3_1");
  SetControlLocalizedText(s_.reading.note, "IDS_FIRE3_3");
  SetTexts(s_.value.heading, "IDS_STEP5", "IDS_POS4_1", "IDS_FIRE4_2");
  SetControlLocalizedText(s_.value.number, "IDS_SAME4_YOKO");
  // No key is passed for the example text, because the next call sets it from two keys. The result
  // panel below is filled in the same way.
  SetExampleTexts(s_.value, nullptr);
  SetControlLocalizedText2(s_.value.print, "IDS_SAME_EXAM1_1", "IDS_SAME_EXAM2_1");
  SetTexts(s_.check.heading, "IDS_STEP6", "IDS_FIRE5_1");
  SetControlLocalizedText(s_.check.note, "IDS_FIRE3_3");
  SetTexts(s_.result.heading, "IDS_STEP7", "IDS_FIRE6_1", "IDS_IMPACT5_1");
  SetResultTexts(s_.result, "IDS_IMPACT5_2", "IDS_IMPACT5_RETURN");
  SetResultPanelTexts(examples_, nullptr, nullptr);
  SetControlLocalizedText2(examples_.goodMessage, "IDS_IMPACT_EXAM2_1", "IDS_SAME_EXAM2_1");
  SetControlLocalizedText2(examples_.badMessage, "IDS_IMPACT_EXAM2_2", "IDS_SAME_EXAM2_2");
  SetTexts(s_.done, "IDS_STEP8", "IDS_RADIO_SAME", "IDS_SAME_ALLDONE");
}

void SamePages::setLanguageType(int row) {
  // The row indexes the arrays below, so it is forced into 0 to 2: a row of -1 for no selection
  // becomes 0, the colour texts, and does not read outside them.
  const int type = std::clamp(row, 0, 2);
  static const char* const message2[] = {"IDS_FIRE2_2_C", "IDS_FIRE2_2_W", "IDS_FIRE2_2_S"};
  static const char* const picture2[] = {"FireC1.png", "FireW1.png", "FireS1.png"};
  static const char* const message3[] = {"IDS_SAME3_2_COLOR", "IDS_SAME3_2_WHITE", "IDS_SAME3_2_SPECIAL"};
  static const char* const picture3[] = {"FireC2.png", "FireW2.png", "FireS2.png"};
  static const char* const message5[] = {"IDS_FIRE5_2_C", "IDS_FIRE5_2_W", "IDS_FIRE5_2_S"};
  SetControlLocalizedText(s_.pattern.heading.message, message2[type]);
  SetImageViewResource(s_.pattern.image, QString::fromLatin1(picture2[type]));
  SetControlLocalizedText(s_.reading.heading.message, message3[type]);
  SetImageViewResource(s_.reading.image, QString::fromLatin1(picture3[type]));
  // The check page shows the reading page's picture again, but with its own message.
  SetImageViewResource(s_.check.image, QString::fromLatin1(picture3[type]));
  SetControlLocalizedText(s_.check.heading.message, message5[type]);
}

void SamePages::startPage(int step) {
  // Pages 2 and 4 only put their control back to its starting state, so that neither a reset nor a
  // step is repeated for the next head. The base method is not called for them.
  if (step == 2) s_.pattern.reset->setChecked(false);
  else if (step == 4) s_.value.popup->setCurrentIndex(adjust::kSameDefault);
  else AdjustPages::startPage(step);
}

Stop SamePages::stopPage(int step) {
  const int row = headRow();
  switch (step) {
    // The head is final once this page is left, and the pages that follow need its texts.
    case 1: setLanguageType(row); return Stop::Yes;
    case 2: {
      const bool reset = s_.pattern.reset->isChecked();
      // A reset undoes the head's earlier result, whatever the printer answers.
      if (reset) clearDoneBit(row);
      return check([row, reset](const SheetOperations& d) { return d.sendCheckSameHead(row, reset); });
    }
    case 4: {
      // Converted before the lambda is made, so the device gets a plain number and the popup is
      // not read later.
      const int value = adjust::sameStep(s_.value.popup->currentIndex());
      return check([row, value](const SheetOperations& d) { return d.adjustSameHead(row, value); });
    }
    default: return Stop::Yes;
  }
}

}  // namespace pym::maintenance
