/*
 * Runs the position alignment as eight pages: background, head, test print, reading, correction,
 * check, result and end. Leaving page 0 stores the background and picks the texts and pictures
 * that depend on it, so this has to happen before the later pages are shown. Leaving page 2 sends
 * the test pattern and leaving page 4 sends the correction, both for the head that headRow()
 * reports at that moment. Steps without a case of their own in startPage fall through to
 * AdjustPages.
 */
#include "maintenance/pages/PosPages.h"

#include "maintenance/wizard/control_text.h"
#include "maintenance/wizard/sheet_state.h"

namespace pym::maintenance {

using namespace pym::wizard;

namespace {

// Page 0 holds the background choice, not a preparation. A prepare role of -1 equals no page
// number, so the prepare rule in buttonMask cannot hold this page back.
AdjustShape PosShape() {
  AdjustShape shape;
  shape.roles.prepare = -1;
  shape.returnTo = 0;
  shape.returnChecks = false;
  return shape;
}

// The stored horizontal value bounds the step; the vertical one is sent unchecked.
int CheckAndAdjust(const SheetOperations& d, bool special, int x, int y) {
  std::uint8_t stored = 0;
  // A failed read ends here with its own code, and no correction is sent.
  if (const int code = d.getPositionX(special, stored); code != 0) return code;
  // The stored byte is read as signed before the step is added: 194 means -62, so a step of -2
  // lands on -64 and still fits, while -3 would give -65 and be refused without a write.
  if (!adjust::positionFits(static_cast<std::int8_t>(stored), x)) return adjust::kPositionOutOfRange;
  return d.adjustPos(special, x, y);
}

}  // namespace

// The columns are added in page order, and startPage and stopPage address them by that number.
// Inserting or moving a column means renumbering the cases there and the roles in PosShape.
PosPages::PosPages(QWidget* parent) : AdjustPages(PosShape(), parent) {
  OutletColumn p0 = addColumn();
  background_ = AddHeading(p0, 0);
  backgrounds_ = new RadioMatrix(p0, QStringLiteral("matrix0Background"),
                                 {QStringLiteral("radio0Tshirt"), QStringLiteral("radio0Paper")});
  // A background is selected from the start, so the user can go on without touching the radios.
  backgrounds_->select(0);
  p0.stretch();
  OutletColumn p1 = addColumn();
  head_ = AddHeadStep(p1, 7, {"Color", "White", "Special"});
  p1.stretch();
  OutletColumn p2 = addColumn();
  pattern_ = AddPatternStep(p2, 1, true, true);
  OutletColumn p3 = addColumn();
  reading_ = AddReadStep(p3, 2, true);

  OutletColumn p4 = addColumn();
  value_ = AddHeading(p4, 3);
  valueImage_ = p4.image(QStringLiteral("image3"));
  labelX_ = p4.label(QStringLiteral("label3X"));
  // The items are made with the same step function that stopPage applies to the chosen index, so
  // the number shown is the number sent. Change the function in both places or in neither; the
  // same holds for the vertical popup.
  popupX_ = p4.popup(QStringLiteral("popup3X"), adjust::stepItems(13, adjust::positionStepX));
  labelY_ = p4.label(QStringLiteral("label3Y"));
  popupY_ = p4.popup(QStringLiteral("popup3Y"), adjust::stepItems(13, adjust::positionStepY));
  valueExample_ = p4.button(QStringLiteral("button3Example"));
  valueNote_ = p4.label(QStringLiteral("label3Note"));
  p4.stretch();
  valuePanel_ = new ExamplePanel(this, QStringLiteral("panel3Example"));
  print_ = valuePanel_->column().label(QStringLiteral("label3Print"));
  printClose_ = valuePanel_->closeButton(QStringLiteral("label3Close"));

  OutletColumn p5 = addColumn();
  check_ = AddReadStep(p5, 4, true);
  OutletColumn p6 = addColumn();
  result_ = AddResultStep(p6, 5);
  examples_ = AddResultPanel(this, 5, true);
  OutletColumn p7 = addColumn();
  done_ = AddHeading(p7, 6);
  p7.stretch();

  // The matrix keeps three cells, but colorRows offers only row 0, plus row 2 on a machine with
  // the special head. White is the row never offered. The binding comes last because it needs the
  // cells and panels built above.
  bindHeads(head_.heads, adjust::colorRows(sheet_state::isMachineSpecial()),
            DoneMask{sheet_state::getPosDone, sheet_state::setPosDone});
  bindResult(result_);
  bindExample(valueExample_, valuePanel_);
  bindExample(result_.example, examples_.panel);
}

void PosPages::viewDidLoad() {
  AdjustPages::viewDidLoad();
  setVisible();
}

void PosPages::setLanguage() {
  SetTexts(background_, "IDS_STEP1", "IDS_POS1_1", "IDS_POS1_2");
  SetControlLocalizedText(backgrounds_->cell(0), "IDS_RADIO_TSHIRT");
  SetControlLocalizedText(backgrounds_->cell(1), "IDS_RADIO_PAPER");
  SetTexts(head_.heading, "IDS_STEP2", "IDS_POS0_1", "IDS_POS0_2");
  SetControlLocalizedText(head_.heads->cell(0), "IDS_HEAD_COLOR");
  SetControlLocalizedText(head_.heads->cell(1), "IDS_HEAD_WHITE");
  SetControlLocalizedText(head_.heads->cell(2), "IDS_HEAD_SPECIAL");
  // Only step and title are set here. The message depends on the background and comes from
  // setLanguageType; the check page is handled the same way.
  SetTexts(pattern_.heading, "IDS_STEP3", "IDS_FIRE2_1");
  SetControlLocalizedText(pattern_.note, "IDS_FIRE2_4");
  // A first text only: startPage replaces it on each entry to page 2 with the one for the chosen
  // head.
  SetControlLocalizedText(pattern_.memo, "IDS_POS2_6");
  SetControlLocalizedText(pattern_.caution, "IDS_CAUTION");
  SetControlLocalizedText(pattern_.reset, "IDS_POS2_RESET");
  // The message of this page depends on the head, not on the background, so startPage fills it in
  // on entry.
  SetTexts(reading_.heading, "IDS_STEP4", "IDS_FIRE3_1");
  SetControlLocalizedText(reading_.note, "IDS_FIRE3_3");
  SetTexts(value_, "IDS_STEP5", "IDS_POS4_1", "IDS_POS4_2");
  SetControlLocalizedText(labelX_, "IDS_POS4_YOKO");
  SetControlLocalizedText(labelY_, "IDS_POS4_TATE");
  SetControlLocalizedText(valueNote_, "IDS_NEXT");
  SetControlLocalizedText(valueExample_, "IDS_EXAMPLE");
  SetControlLocalizedText(print_, "IDS_POS_EXAM1_1");
  SetControlLocalizedText(printClose_, "IDS_CLOSE");
  SetTexts(check_.heading, "IDS_STEP6", "IDS_FIRE5_1");
  SetControlLocalizedText(check_.note, "IDS_FIRE3_3");
  SetTexts(result_.heading, "IDS_STEP7", "IDS_POS6_1", "IDS_POS6_2");
  SetResultTexts(result_, "IDS_FIRE6_5", "IDS_FIRE6_RETURN");
  SetResultPanelTexts(examples_, "IDS_POS_EXAM2_1", "IDS_POS_EXAM2_2");
  SetTexts(done_, "IDS_STEP8", "IDS_RADIO_POS", "IDS_POS_ALLDONE");
}

// Touches only what differs between the backgrounds. The reading and check pages share one
// picture, and the bad example shows the same picture as the value page, so these have to change
// together.
void PosPages::setLanguageType(int background) {
  const bool first = background == 0;
  SetControlLocalizedText(pattern_.heading.message, first ? "IDS_POS2_2_A" : "IDS_POS2_2_B");
  SetControlLocalizedText(check_.heading.message, first ? "IDS_POS5_2_A" : "IDS_POS5_2_B");
  SetImageViewResource(pattern_.image, first ? QStringLiteral("Pos1.png") : QStringLiteral("Pos3.png"));
  SetImageViewResource(reading_.image, first ? QStringLiteral("Pos2.png") : QStringLiteral("Pos4.png"));
  SetImageViewResource(check_.image, first ? QStringLiteral("Pos2.png") : QStringLiteral("Pos4.png"));
  SetImageViewResource(valueImage_, first ? QStringLiteral("sample12.png") : QStringLiteral("sample14.png"));
  SetImageViewResource(examples_.badImage, first ? QStringLiteral("sample12.png") : QStringLiteral("sample14.png"));
  SetImageViewResource(examples_.goodImage, first ? QStringLiteral("sample13.png") : QStringLiteral("sample15.png"));
}

void PosPages::startPage(int step) {
  // Row 0 is the colour head and any other row counts as special, which fits the rows colorRows
  // offers. stopPage makes the same split.
  const bool colour = headRow() == 0;
  switch (step) {
    case 2:
      SetControlLocalizedText(pattern_.memo, colour ? "IDS_POS2_6_COLOR" : "IDS_POS2_6_SPECIAL");
      // Cleared on each entry, so a tick left from an earlier pass does not send a second reset.
      pattern_.reset->setChecked(false);
      break;
    case 3:
      SetControlLocalizedText(reading_.heading.message, colour ? "IDS_POS3_2_COLOR" : "IDS_POS3_2_SPECIAL");
      break;
    case 4:
      // Both popups go back to the default on entry. A correction chosen for one head is therefore
      // not carried over to the next.
      popupX_->setCurrentIndex(adjust::kPositionDefault);
      popupY_->setCurrentIndex(adjust::kPositionDefault);
      break;
    default: AdjustPages::startPage(step); break;
  }
}

Stop PosPages::stopPage(int step) {
  const bool special = headRow() != 0;
  switch (step) {
    case 0: {
      // A negative selection counts as the first background, so the stored value is never below
      // zero.
      const int background = std::max(backgrounds_->selected(), 0);
      sheet_state::setPosBack(background);
      setLanguageType(background == 0 ? 0 : 1);
      return Stop::Yes;
    }
    case 2: {
      const bool reset = pattern_.reset->isChecked();
      // The head and the tick are read now and captured by value, so the lambda touches no widget
      // when it runs.
      return check([special, reset](const SheetOperations& d) { return d.sendCheckPos(special, reset); });
    }
    case 4: {
      // The popups hold texts, so the value is worked out again from the index and not parsed from
      // the item.
      const int x = adjust::positionStepX(popupX_->currentIndex());
      const int y = adjust::positionStepY(popupY_->currentIndex());
      return check([special, x, y](const SheetOperations& d) { return CheckAndAdjust(d, special, x, y); });
    }
    default: return Stop::Yes;
  }
}

}  // namespace pym::maintenance
