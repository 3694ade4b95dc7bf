/*
 * Takes the user through one head at a time: choose it on page 0, enter its serial number and
 * rating on page 1, then return to page 0 or finish on page 2. The ratings are read from the
 * device once, on leaving page 0, and kept in vrate_ to preselect the popup. Leaving page 1
 * forwards does not go through stopPage but through stopPage2, which checks, writes and picks the
 * next page. The row number ties everything together: it indexes the arrays and is also the head's
 * bit in the done mask.
 */
#include "maintenance/pages/VRatePages.h"

#include <QGridLayout>

#include "maintenance/wizard/NSWizardSheet.h"
#include "maintenance/wizard/control_text.h"
#include "maintenance/wizard/sheet_state.h"
#include "maintenance/wizard/wizard_codes.h"

namespace pym::maintenance {

using namespace pym::wizard;

namespace {

// The three arrays run in parallel, two rows each for colour, white and special. isWhite and
// setVisible rely on this order, so it cannot change alone.
constexpr const char* kHeadCells[kHeadRows] = {"radio1Color1", "radio1Color2",   "radio1White1",
                                               "radio1White2", "radio1Special1", "radio1Special2"};
constexpr const char* kDoneLabels[kHeadRows] = {"label1Color1", "label1Color2",   "label1White1",
                                                "label1White2", "label1Special1", "label1Special2"};
constexpr const char* kHeadKeys[kHeadRows] = {"IDS_HEAD_COLOR_1", "IDS_HEAD_COLOR_2",   "IDS_HEAD_WHITE_1",
                                              "IDS_HEAD_WHITE_2", "IDS_HEAD_SPECIAL_1", "IDS_HEAD_SPECIAL_2"};
// Raised by stopPage2 itself, before the device is asked anything.
constexpr int kSerialRefused = -223;

bool isWhite(int row) { return row == 2 || row == 3; }

}  // namespace

VRatePages::VRatePages(QWidget* parent) : NSWizardPages(parent) {
  PageStep choice(this);
  texts_ = {{choice.label("label1Step"), "IDS_STEP1"},
            {choice.label("label1Title"), "IDS_VRATING1_1"},
            {choice.label("label1Message"), "IDS_VRATING1_2"}};
  heads_ = std::make_unique<RadioRows>(choice.widget, nullptr, "matrix1Head",
                                         std::vector<const char*>(std::begin(kHeadCells), std::end(kHeadCells)));
  // Puts each radio button and its done label side by side in one row.
  auto* grid = new QGridLayout();
  for (int row = 0; row < kHeadRows; ++row) {
    texts_.push_back({heads_->cell(row), kHeadKeys[row]});
    doneLabels_[row] = Named(new QLabel(choice.widget), kDoneLabels[row]);
    grid->addWidget(heads_->cell(row), row, 0);
    grid->addWidget(doneLabels_[row], row, 1);
  }
  choice.layout->addLayout(grid);
  choice.layout->addStretch(1);
  addStep(choice.widget);

  PageStep head(this);
  texts_.push_back({head.label("label2Step"), "IDS_STEP2"});
  texts_.push_back({head.label("label2Title"), "IDS_VRATING2_1"});
  texts_.push_back({head.label("label2Message"), "IDS_VRATING2_2"});
  texts_.push_back({head.label("label2Select"), "IDS_VRATING2_6"});
  label2Head_ = head.label("label2Head");
  texts_.push_back({head.label("label2Number"), "IDS_VRATING2_5"});
  text2Number_ = head.field("text2Number");
  texts_.push_back({head.label("label2VRate"), "IDS_VRATING2_3"});
  popup2VRate_ = Named(new QComboBox(head.widget), "popup2VRate");
  // Zero and kVRateMax are both included, giving kVRateMax + 1 items. stopPage2 turns the index
  // back with the same itemVRate.
  for (int item = 0; item <= kVRateMax; ++item) popup2VRate_->addItem(QString::number(itemVRate(item)));
  head.layout->addWidget(popup2VRate_);
  head.layout->addStretch(1);
  addStep(head.widget);
  // Connected after the items are added: the first item added to an empty combo box becomes
  // current and would emit this signal in the middle of construction.
  connect(popup2VRate_, &QComboBox::currentIndexChanged, this, [this] { adjustWizardButton(); });

  PageStep done(this);
  texts_.push_back({done.label("label3Step"), "IDS_STEP3"});
  texts_.push_back({done.label("label3Title"), "IDS_RADIO_VRATING"});
  texts_.push_back({done.label("label3Message"), "IDS_VRATING_TO_MAIN"});
  done.layout->addStretch(1);
  addStep(done.widget);
}

void VRatePages::viewDidLoad() {
  NSWizardPages::viewDidLoad();
  setVisible();
  // Forgets earlier ratings, so the next time page 0 is left they are read from the device again.
  vrate_.fill(-1);
}

// Rows 4 and 5 are the special heads. They are disabled as well as hidden on a machine without
// them.
void VRatePages::setVisible() {
  const bool special = sheet_state::isMachineSpecial();
  for (int row = 4; row < kHeadRows; ++row) {
    heads_->cell(row)->setVisible(special);
    heads_->cell(row)->setEnabled(special);
    doneLabels_[row]->setVisible(special);
  }
}

void VRatePages::setLanguage() {
  for (const auto& [control, key] : texts_) SetControlLocalizedText(control, key);
}

void VRatePages::startPage(int step) {
  if (step == 0) {
    const bool special = sheet_state::isMachineSpecial();
    // Without special heads, bits 4 and 5 are added for the labels only: a mask of 0x03 becomes
    // 0x33, so rows 2 and 3 alone read as not done. The stored mask is not changed.
    const int done = sheet_state::getVRateDone() | (special ? 0 : 0x30);
    for (int row = 0; row < kHeadRows; ++row)
      SetControlLocalizedText(doneLabels_[row], done & (1 << row) ? "IDS_DONE" : "IDS_NOT_DONE");
    heads_->selectRow(firstNotDone(sheet_state::getVRateDone(), special));
    return;
  }
  if (step != 1) return;
  const int row = chosenRow();
  // In demo mode the page can be left without typing, and a sample number is filled in to match.
  // Otherwise the field starts empty for each head.
  step2next = sheet_state::getDemoMode();
  SetControlLocalizedText(label2Head_, kHeadKeys[row]);
  text2Number_->setText(!step2next ? QString() : isWhite(row) ? QStringLiteral("6WA1234") : QStringLiteral("6CA1234"));
  // An unprogrammed value chooses no item: the operator picks one before anything is written.
  popup2VRate_->setCurrentIndex(vrateItem(vrate_[row]));
  // One edit is enough to open the way forward, so the observer removes itself on the first call.
  typing_.bind({text2Number_}, [this](QLineEdit*) {
    typing_.unbind();
    step2next = true;
    adjustWizardButton();
  });
}

Stop VRatePages::stopPage(int step) {
  // The first entry tells whether the ratings were read: anything but -1 there skips the device.
  if (step != 0 || vrate_[0] != -1) return Stop::Yes;
  // Shared by both lambdas, since this method has returned by the time they run. vrate_ is
  // replaced only on success, so a read that breaks off halfway leaves it untouched.
  auto read = std::make_shared<std::array<int, kHeadRows>>();
  return later([read](const SheetOperations& device) { return device.getVRate(*read); },
               [this, read](int code) {
                 sheet()->showAlertIf(code);
                 if (code == 0) vrate_ = *read;
                 return code == 0;
               });
}

void VRatePages::adjustWizardButton() {
  // Page 1 offers only Close and Back until a serial was typed, or demo mode is on, and a rating
  // is chosen.
  if (page() == 1 && (!step2next || popup2VRate_->currentIndex() < 0)) runCallback(kButtonClose | kButtonBack);
  else adjustWizardButtonEx();
}

void VRatePages::actionWizardButton(int button, int step) {
  // The normal step change is bypassed here, because the next page depends on the result of the
  // write.
  if (button == kButtonNext && step == 1) {
    stopPage2();
    return;
  }
  // Going back ends the wait for typing; startPage binds it again on the next entry.
  if (button == kButtonBack && step == 1) typing_.unbind();
  actionWizardButtonEx(button, step);
}

void VRatePages::stopPage2() {
  typing_.unbind();
  const int row = chosenRow();
  const QString serial = cleanSerial(text2Number_->text());
  // The cleaned text is checked against the chosen row. A refused number stays in the field,
  // selected, so that typing replaces it.
  if (!isHeadSerial(serial, row)) {
    sheet()->showAlert(kSerialRefused);
    text2Number_->selectAll();
    text2Number_->setFocus();
    return;
  }
  const int item = popup2VRate_->currentIndex();
  // The buttons already prevent this, but a missing choice must not reach itemVRate.
  if (item < 0) return;
  const int vrate = itemVRate(item);
  auto serialWritten = std::make_shared<bool>(false);
  run(
      [serial = serial.toStdString(), row, vrate, serialWritten](const SheetOperations& device) {
        // The serial goes first, and if it fails the rating is not sent.
        const int code = device.setHeadNo(serial, row);
        if (code != 0) return code;
        *serialWritten = true;
        return device.setVRate(vrate, row);
      },
      [this, row, vrate, serialWritten](int code) {
        if (*serialWritten) vrate_[row] = vrate;
        sheet()->showAlertIf(code);
        if (code != 0) return;
        // The head's bit is added to the stored mask: with 0x07 stored, finishing row 3 gives
        // 0x0F.
        const int done = sheet_state::getVRateDone() | (1 << row);
        sheet_state::setVRateDone(done);
        const int all = allHeadsMask(sheet_state::isMachineSpecial());
        // Only the bits in all count. While one of them is missing the set returns to page 0,
        // where startPage preselects a head still to be done.
        selectPage((done & all) == all ? 2 : 0, true);
      });
}

}  // namespace pym::maintenance
