/*
 * Runs an eight-step wizard that prints a firing pattern for one head, takes the value read off it
 * and sends that to the printer. Steps count from 0 in the code, so the head list is step 1, the
 * pattern step 2 and the value step 4. The row picked in step 1 drives the rest: it selects the
 * texts and pictures, the done bit to clear and the head the printer calls address.
 */
#include "maintenance/pages/FirePages.h"

#include <algorithm>

#include "maintenance/wizard/control_text.h"
#include "maintenance/wizard/sheet_state.h"

namespace pym::maintenance {

using namespace pym::wizard;

namespace {

AdjustShape FireShape() {
  AdjustShape shape;
  shape.refreshHeadOnBack = true;
  return shape;
}

// Head type of a row: 0 colour, 1 white, 2 special.
int HeadType(int row) { return row < 2 ? 0 : row < 4 ? 1 : 2; }

}  // namespace

// s_ is declared before examples_, so the steps are built before the result panel, and the
// bindings in the body find both ready.
FirePages::FirePages(QWidget* parent)
    : AdjustPages(FireShape(), parent),
      s_(addHeadedSteps(1, {"Color1", "Color2", "White1", "White2", "Special1", "Special2"}, false, adjust::scaleItems(9), "label1Dpi1200")),
      examples_(AddResultPanel(this, 6, false)) {
  bindHeaded(s_, adjust::fireRows(sheet_state::isMachineSpecial()),
             DoneMask{sheet_state::getFireDone, sheet_state::setFireDone});
  bindExample(s_.result.example, examples_.panel);
}

void FirePages::viewDidLoad() {
  AdjustPages::viewDidLoad();
  setVisible();
}

// Sets the texts that hold for any head; those that change with the head come from
// setLanguageType().
void FirePages::setLanguage() {
  SetTexts(s_.prepare.heading, "IDS_STEP1", "IDS_FIRE0_1", "IDS_FIRE0_2");
  SetControlLocalizedText(s_.prepare.finish, "IDS_FIRE0_3");
  SetTexts(s_.head.heading, "IDS_STEP2", "IDS_FIRE1_1", "IDS_FIRE1_2");
  SetControlLocalizedText(s_.head.note, "IDS_STATIC_1200DPI");
  const char* const heads[] = {"IDS_HEAD_COLOR_1", "IDS_HEAD_COLOR_2",   "IDS_HEAD_WHITE_1",
                               "IDS_HEAD_WHITE_2", "IDS_HEAD_SPECIAL_1", "IDS_HEAD_SPECIAL_2"};
  for (int row = 0; row < 6; ++row) SetControlLocalizedText(s_.head.heads->cell(row), heads[row]);
  SetTexts(s_.pattern.heading, "IDS_STEP3", "IDS_FIRE2_1");
  SetControlLocalizedText(s_.pattern.caution, "IDS_CAUTION");
  SetControlLocalizedText2(s_.pattern.note, "IDS_FIRE2_4", "IDS_FIRE2_5");
  SetTexts(s_.reading.heading, "IDS_STEP4", "IDS_FIRE3_1");
  SetControlLocalizedText(s_.reading.note, "IDS_FIRE3_3");
  SetTexts(s_.value.heading, "IDS_STEP5", "IDS_FIRE4_1", "IDS_FIRE4_2");
  SetExampleTexts(s_.value, "IDS_FIRE_EXAM1_1");
  SetTexts(s_.check.heading, "IDS_STEP6", "IDS_FIRE5_1");
  SetControlLocalizedText(s_.check.note, "IDS_FIRE3_3");
  SetTexts(s_.result.heading, "IDS_STEP7", "IDS_FIRE6_1", "IDS_FIRE6_2");
  SetResultTexts(s_.result, "IDS_IMPACT5_2", "IDS_IMPACT5_RETURN");
  SetResultPanelTexts(examples_, "IDS_FIRE_EXAM2_1", "IDS_FIRE_EXAM2_2");
  SetTexts(s_.done, "IDS_STEP8", "IDS_RADIO_FIRE", "IDS_FIRE_ALLDONE");
}

// Row 3, for example, gives type 1: the white pattern and pictures, but its own reading text,
// IDS_FIRE3_2_WHITE_2, since that table goes by row and not by type.
void FirePages::setLanguageType(int row) {
  const int type = HeadType(row);
  static const char* const message2[] = {"IDS_FIRE2_2_C", "IDS_FIRE2_2_W", "IDS_FIRE2_2_S"};
  static const char* const picture2[] = {"FireC1.png", "FireW1.png", "FireS1.png"};
  static const char* const message3[] = {"IDS_FIRE3_2_COLOR_1", "IDS_FIRE3_2_COLOR_2",   "IDS_FIRE3_2_WHITE_1",
                                         "IDS_FIRE3_2_WHITE_2", "IDS_FIRE3_2_SPECIAL_1", "IDS_FIRE3_2_SPECIAL_2"};
  static const char* const picture3[] = {"FireC2.png", "FireW2.png", "FireS2.png"};
  static const char* const number[] = {"CMYK (1 - 9)", "W (1 - 9)", "OR/GR(1 - 9)"};
  static const char* const message5[] = {"IDS_FIRE5_2_C", "IDS_FIRE5_2_W", "IDS_FIRE5_2_S"};
  SetControlLocalizedText(s_.pattern.heading.message, message2[type]);
  SetImageViewResource(s_.pattern.image, QString::fromLatin1(picture2[type]));
  // HeadType() gives 0 to 2 for whatever row, but this table is indexed by the row itself, so a
  // row of -1 is held at entry 0.
  SetControlLocalizedText(s_.reading.heading.message, message3[std::clamp(row, 0, 5)]);
  SetImageViewResource(s_.reading.image, QString::fromLatin1(picture3[type]));
  SetImageViewResource(s_.check.image, QString::fromLatin1(picture3[type]));
  s_.value.number->setText(QString::fromLatin1(number[type]));
  SetControlLocalizedText(s_.check.heading.message, message5[type]);
}

void FirePages::startPage(int step) {
  // Each entry to the value step starts from the default again, not from the value picked for an
  // earlier head.
  if (step == 4) s_.value.popup->setCurrentIndex(adjust::kFireDefault);
  else AdjustPages::startPage(step);
}

Stop FirePages::stopPage(int step) {
  const int row = headRow();
  switch (step) {
    // Done on leaving the head list, so the pages that follow already speak of the chosen head.
    case 1: setLanguageType(row); return Stop::Yes;
    case 2:
      // Printing the pattern undoes the head's earlier result, whatever the printer answers.
      clearDoneBit(row);
      return check([row](const SheetOperations& d) { return d.resetFireAndSendCheckFire(row); });
    case 4: {
      // The list is read here and the operation gets plain numbers, so it does not touch the
      // widgets.
      const int value = adjust::fireStep(s_.value.popup->currentIndex());
      return check([row, value](const SheetOperations& d) { return d.adjustFire(row, value); });
    }
    default: return Stop::Yes;
  }
}

}  // namespace pym::maintenance
