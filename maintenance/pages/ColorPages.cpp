/*
 * Runs the colour adjustment on the eight shared steps of AdjustPages. The constructor builds and
 * binds them, and the base class handles the head choice, the result page and the moves. What is
 * added here is the wording for the chosen head and the two printer operations, one on leaving the
 * pattern page and one on leaving the value page.
 */
#include "maintenance/pages/ColorPages.h"

#include "maintenance/wizard/control_text.h"
#include "maintenance/wizard/sheet_state.h"

namespace pym::maintenance {

using namespace pym::wizard;

ColorPages::ColorPages(QWidget* parent)
    : AdjustPages(AdjustShape{}, parent),
      s_(addHeadedSteps(8, {"Color", "White", "Special"}, true, adjust::stepItems(9, adjust::colorStep))) {
  // The machine type is read once here, so the offered heads stay fixed for the life of the page
  // set.
  bindHeaded(s_, adjust::colorRows(sheet_state::isMachineSpecial()),
             DoneMask{sheet_state::getColorDone, sheet_state::setColorDone});
  // The result page has no example of its own and opens the value page's panel.
  bindExample(s_.result.example, s_.value.panel);
}

void ColorPages::viewDidLoad() {
  AdjustPages::viewDidLoad();
  // Uses the rows and the head matrix bound in the constructor.
  setVisible();
}

void ColorPages::setLanguage() {
  SetTexts(s_.prepare.heading, "IDS_STEP1", "IDS_COLOR1_1", "IDS_COLOR1_2");
  SetControlLocalizedText(s_.prepare.finish, "IDS_COLOR1_3");
  SetTexts(s_.head.heading, "IDS_STEP2", "IDS_COLOR0_1", "IDS_COLOR0_2");
  SetControlLocalizedText(s_.head.heads->cell(0), "IDS_HEAD_COLOR");
  SetControlLocalizedText(s_.head.heads->cell(1), "IDS_HEAD_WHITE");
  SetControlLocalizedText(s_.head.heads->cell(2), "IDS_HEAD_SPECIAL");
  SetTexts(s_.pattern.heading, "IDS_STEP3", "IDS_FIRE2_1", "IDS_IMPACT6_2");
  SetControlLocalizedText(s_.pattern.note, "IDS_FIRE2_4");
  SetControlLocalizedText(s_.pattern.caution, "IDS_CAUTION");
  SetControlLocalizedText(s_.pattern.reset, "IDS_POS2_RESET");
  SetImageViewResource(s_.pattern.image, QStringLiteral("Impact3.png"));
  SetTexts(s_.reading.heading, "IDS_STEP4", "IDS_FIRE3_1");
  SetControlLocalizedText(s_.reading.note, "IDS_FIRE3_3");
  SetImageViewResource(s_.reading.image, QStringLiteral("Impact4.png"));
  // The title is null because it depends on the head; startPage(4) sets it. The reading page's
  // message is likewise set by startPage(3).
  SetTexts(s_.value.heading, "IDS_STEP5", nullptr, "IDS_COLOR4_2");
  SetControlLocalizedText(s_.value.number, "IDS_COLOR4_YOKO");
  SetExampleTexts(s_.value, "IDS_COLOR_EXAM1_1");
  SetTexts(s_.check.heading, "IDS_STEP6", "IDS_FIRE5_1", "IDS_COLOR5_2");
  SetControlLocalizedText(s_.check.note, "IDS_FIRE3_3");
  SetImageViewResource(s_.check.image, QStringLiteral("Impact4.png"));
  SetTexts(s_.result.heading, "IDS_STEP7", "IDS_FIRE6_1", "IDS_IMPACT5_1");
  SetResultTexts(s_.result, "IDS_IMPACT5_2", "IDS_IMPACT5_RETURN");
  SetTexts(s_.done, "IDS_STEP8", "IDS_RADIO_COLOR", "IDS_COLOR_ALLDONE");
}

void ColorPages::startPage(int step) {
  // Row 0 gets the Color texts; rows 1 and 2 share the Special ones.
  const bool colour = headRow() == 0;
  switch (step) {
    case 2:
      SetControlLocalizedText(s_.pattern.memo, colour ? "IDS_COLOR2_5_COLOR" : "IDS_COLOR2_5_SPECIAL");
      // Cleared at each start, so a reset chosen for one head is not carried over to the next.
      s_.pattern.reset->setChecked(false);
      break;
    case 3:
      SetControlLocalizedText(s_.reading.heading.message, colour ? "IDS_COLOR3_2_COLOR" : "IDS_COLOR3_2_SPECIAL");
      break;
    case 4:
      SetControlLocalizedText(s_.value.heading.title, colour ? "IDS_COLOR4_1_COLOR" : "IDS_COLOR4_1_SPECIAL");
      // Starts from the default again, so the previous head's value is not sent by mistake.
      s_.value.popup->setCurrentIndex(adjust::kColorDefault);
      break;
    default: AdjustPages::startPage(step); break;
  }
}

Stop ColorPages::stopPage(int step) {
  const int row = headRow();
  if (step == 2) {
    // The controls are read before the operation is created, and the lambda keeps copies, so it
    // does not touch widgets.
    const bool reset = s_.pattern.reset->isChecked();
    return check([row, reset](const SheetOperations& d) { return d.resetColorAndSendCheckColor(row, reset); });
  }
  if (step == 4) {
    const int value = adjust::colorStep(s_.value.popup->currentIndex());
    return check([row, value](const SheetOperations& d) { return d.adjustColor(row, value); });
  }
  return Stop::Yes;
}

}  // namespace pym::maintenance
