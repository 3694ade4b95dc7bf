/*
 * Builds and drives the wizard steps common to the adjustment procedures. A derived page set
 * creates its steps, then hands their controls over through the bind methods; the rules here read
 * those controls and the page numbers in shape_. Moves between pages go through
 * actionWizardButton, which handles the special cases and leaves the rest to the base class. The
 * result choice and the done mask are the state that decides where Back and Next lead.
 */
#include "maintenance/pages/AdjustPages.h"

#include <utility>

#include "maintenance/wizard/NSWizardSheet.h"
#include "maintenance/wizard/control_text.h"
#include "maintenance/wizard/sheet_state.h"
#include "maintenance/wizard/wizard_codes.h"

namespace pym::maintenance {

using namespace pym::wizard;

AdjustPages::AdjustPages(AdjustShape shape, QWidget* parent) : NSWizardPages(parent), shape_(shape) {}

OutletColumn AdjustPages::addColumn() {
  auto* step = new QWidget(this);
  addStep(step);
  return OutletColumn(step);
}

// The order of the addColumn calls fixes the page numbers 0 to 7, which must agree with the
// AdjustShape in use: its defaults put the head on 1, the pattern on 2, the value on 4 and
// completion on 7.
HeadedSteps AdjustPages::addHeadedSteps(int headDigit, const std::vector<const char*>& cells, bool reset,
                                        const std::vector<std::string>& items, const char* headNote) {
  HeadedSteps s;
  OutletColumn p0 = addColumn();
  s.prepare = AddPrepareStep(p0, 0);
  OutletColumn p1 = addColumn();
  s.head = AddHeadStep(p1, headDigit, cells);
  if (headNote != nullptr) s.head.note = p1.label(QString::fromLatin1(headNote));
  p1.stretch();
  OutletColumn p2 = addColumn();
  s.pattern = AddPatternStep(p2, 2, true, reset);
  OutletColumn p3 = addColumn();
  s.reading = AddReadStep(p3, 3, true);
  OutletColumn p4 = addColumn();
  s.value = AddValueStep(p4, this, 4, items);
  OutletColumn p5 = addColumn();
  s.check = AddReadStep(p5, 5, true);
  OutletColumn p6 = addColumn();
  s.result = AddResultStep(p6, 6);
  OutletColumn p7 = addColumn();
  s.done = AddHeading(p7, 7);
  p7.stretch();
  return s;
}

void AdjustPages::bindHeaded(const HeadedSteps& steps, adjust::HeadRows rows, DoneMask mask) {
  bindPrepare(steps.prepare.finish);
  bindHeads(steps.head.heads, rows, mask);
  bindResult(steps.result);
  bindExample(steps.value.example, steps.value.panel);
}

// A page set that never calls this counts as prepared in adjustWizardButton.
void AdjustPages::bindPrepare(QCheckBox* box) {
  prepare_ = box;
  connect(box, &QCheckBox::toggled, this, [this] { adjustWizardButton(); });
}

void AdjustPages::bindHeads(RadioMatrix* heads, adjust::HeadRows rows, DoneMask mask) {
  heads_ = heads;
  rows_ = rows;
  mask_ = mask;
}

void AdjustPages::bindResult(const ResultStep& result) {
  result_ = result.result;
  readjust_ = result.readjust;
  resultNote_ = result.note;
  // idClicked comes from a user's click and not from select(), so startResultPage has to hide the
  // button and the note itself.
  connect(result_->group(), &QButtonGroup::idClicked, this, [this] { selectResult(); });
  connect(readjust_, &QPushButton::clicked, this, [this] { pushReadjust(); });
  connect(result.back, &QPushButton::clicked, this, [this] { pushReturn(); });
}

void AdjustPages::bindExample(QPushButton* button, ExamplePanel* panel) {
  // The dialog is the context object, so Qt drops the connection when the dialog is destroyed.
  connect(button, &QPushButton::clicked, panel->dialog(), [panel] { panel->show(); });
}

// No selection (-1) becomes row 0, which keeps the value usable as a shift count in the done mask.
int AdjustPages::headRow() const { return heads_ != nullptr ? std::max(heads_->selected(), 0) : 0; }

int AdjustPages::resultColumn() const { return result_ != nullptr ? result_->selected() : -1; }

Stop AdjustPages::check(std::function<int(const SheetOperations&)> operation) {
  return later(std::move(operation), [this](int code) {
    sheet()->showAlertIf(code);
    return code == 0;
  });
}

void AdjustPages::setVisible() {
  // offered holds one bit per row: with count 3 and offered 5 (binary 101), rows 0 and 2 are
  // offered and row 1 is not.
  for (int row = 0; row < rows_.count; ++row) heads_->offer(row, (rows_.offered >> row & 1u) != 0);
}

// Needs bindHeads to have run, since heads_ is used unchecked. A shape with head -1 does not get
// here through startPage.
void AdjustPages::startHeadPage() {
  const std::int32_t done = doneMask();
  for (int row = 0; row < rows_.count; ++row)
    SetControlLocalizedText(heads_->doneLabel(row), adjust::showsDone(rows_, done, row) ? "IDS_DONE" : "IDS_NOT_DONE");
  heads_->select(adjust::preselect(rows_, done));
}

void AdjustPages::startResultPage() {
  result_->select(-1);
  readjust_->setVisible(false);
  resultNote_->setVisible(false);
}

void AdjustPages::startPage(int step) {
  if (step == shape_.head) startHeadPage();
  else if (step == shape_.roles.result) startResultPage();
}

// Column 1 is No and shows Readjust; column 0 is Yes and shows the note.
void AdjustPages::selectResult() {
  adjustWizardButton();
  readjust_->setVisible(resultColumn() == 1);
  resultNote_->setVisible(resultColumn() == 0);
}

void AdjustPages::pushReadjust() { selectPage(shape_.value, true); }

void AdjustPages::pushReturn() { selectPage(shape_.returnTo, shape_.returnChecks); }

void AdjustPages::adjustWizardButton() {
  const bool prepared = prepare_ == nullptr || prepare_->isChecked();
  const int mask = adjust::buttonMask(shape_.roles, page(), prepared, resultColumn());
  // The mask with Close, Back and Next together is left to the base class; the others are passed
  // on directly.
  if (mask == (kButtonClose | kButtonBack | kButtonNext)) adjustWizardButtonEx();
  else runCallback(mask);
}

void AdjustPages::actionWizardButton(int button, int step) {
  if (button == kButtonBack) {
    // The No answer stays selected after Readjust, and this test relies on it. startPage then
    // clears it, so the question must be answered again.
    if (step == shape_.value && resultColumn() == 1) {
      // Back from a readjustment returns to the result it came from.
      selectPage(shape_.roles.result, false);
      startPage(shape_.roles.result);
      return;
    }
    if (step == shape_.reading) {
      // startPage is virtual, so the derived page set also resets its own pattern controls here.
      startPage(shape_.pattern);
      selectPage(shape_.pattern, false);
      return;
    }
    if (step == shape_.pattern && shape_.head >= 0 && shape_.refreshHeadOnBack) startPage(shape_.head);
  }
  if (button == kButtonNext && step == shape_.roles.result && shape_.head >= 0) {
    // Marks the current head as done: a mask of 1 with row 1 selected becomes 1 | 2 = 3. The
    // wizard returns to the head page until allDone accepts the mask.
    const std::int32_t done = doneMask() | (1 << headRow());
    setDoneMask(done);
    selectPage(adjust::allDone(rows_, done) ? shape_.done : shape_.head, true);
    return;
  }
  actionWizardButtonEx(button, step);
}

}  // namespace pym::maintenance
