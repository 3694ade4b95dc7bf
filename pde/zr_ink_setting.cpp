/*
 * Lays out the ink controls and keeps them consistent with the choices made in the main and
 * machine panels. Restoring copies ink, resolution and direction into state_; the rule functions
 * then combine state_, this panel's output bin and further settings. A user's change first brings
 * forced changes to other options, then goes through the base handler. Whiteness and print time
 * are results, written back to their fields and the bin whenever the constraints are applied.
 */
#include "pde/zr_ink_setting.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>

#include "pde/ink_sets.h"
#include "pde/panel_layout.h"
#include "pde/pde_values.h"

namespace pde {
namespace {

const std::vector<OptionRow> kRows{
    {"VqVolumeInk", "sliderInkVolume", "labelInkVolume", "K7K_InkVolume"},
    {"VqDoublePrint", "sliderDoublePrint", "labelDoublePrint", "K7K_DoublePrint"},
    {"VqHighlight", "sliderHighlight", "labelHighlight", "K7K_Highlight"},
    {"VqMask", "sliderMask", "labelMask", "K7K_Mask"},
    {"VqPrintTime", "textPrintTime", "labelPrintTime", "K7K_PrintTime"},
    {"VqWhiteness", "textWhiteness", "labelWhiteness", "K7K_Whiteness"},
    {"VqDivide", "checkDivide", nullptr, nullptr},
    {"VqDivideSpan", "sliderDivide", "labelDivide", "K7K_Divide"},
    {"VqPause", "checkPause", nullptr, nullptr},
    {"VqPauseSpan", "sliderPause", "labelPause", "K7K_PauseW"},
    {"VqMaterialBlack", "checkMaterialBlack", nullptr, nullptr},
    {"VqMultiplePass", "checkMultiplePass", nullptr, nullptr},
};

}  // namespace

ZRInkSetting::ZRInkSetting(PDEPluginCallback& callback) : PDEBaseView(callback, kRows) {
  setPDEName("ZRInkSetting");
  setPPDKeys(keysOf(kRows));
}

void ZRInkSetting::buildView() {
  auto* grid = new QGridLayout(this);
  int row = 0;
  for (const char* suffix : {"InkVolume", "DoublePrint", "Highlight", "Mask"})
    addSliderRow(grid, row++, suffix, this);
  // Label and field share a row, so only the second call advances it: print time takes row 4 and
  // whiteness row 5.
  grid->addWidget(makeLabel("labelPrintTime", this), row, 0, Qt::AlignRight);
  grid->addWidget(makeTextField("textPrintTime", this), row++, 1);
  grid->addWidget(makeLabel("labelWhiteness", this), row, 0, Qt::AlignRight);
  grid->addWidget(makeTextField("textWhiteness", this), row++, 1);
  grid->addWidget(makeCheckBox("checkDivide", this), row++, 1);
  addSliderRow(grid, row++, "Divide", this);
  grid->addWidget(makeCheckBox("checkPause", this), row++, 1);
  addSliderRow(grid, row++, "Pause", this);
  grid->addWidget(makeCheckBox("checkMaterialBlack", this), row++, 1);
  grid->addWidget(makeCheckBox("checkMultiplePass", this), row++, 1);
  // The row after the last control, 12 here, takes the spare height and keeps the others together
  // at the top.
  grid->setRowStretch(row, 1);
  grid->setColumnStretch(3, 1);
}

void ZRInkSetting::initializeControls() {
  PDEBaseView::initializeControls();
  // Appends to the text the box already has, so it must follow the base step.
  if (auto* box = findChild<QCheckBox*>(QStringLiteral("checkMaterialBlack")))
    box->setText(box->text() + localizedString("BLACKONLY"));
}

void ZRInkSetting::resoreValues() {
  PDEBaseView::resoreValues();
  state_.ink = inkIndex(getSetting("VqInk").value_or(""));
  state_.resolution = resolutionIndex(getSetting("VqResolution").value_or(""));
  state_.uniDirect = booleanFromString(getSetting("VqUniDirection").value_or(""));
  // Needs state_ filled in first, since the rule looks at the ink, resolution and direction just
  // read. Without a result the restored highlight stays as it is.
  if (std::optional<std::string> highlight = restoredHighlight(state_, outputBin_))
    outputBin_["VqHighlight"] = *highlight;
}

void ZRInkSetting::PPDOptionKeyValueDidChange(QObject* control) {
  const std::string key = determineKey(control);
  // The new value is read from the control and passed separately, because the rules run before the
  // base handler and so see the bin as it was before this change. A control without a key gives no
  // value.
  const std::optional<std::string> value = key.empty() ? std::nullopt : captureControl(key);
  for (const auto& [forced, text] : inkChangeUpdates(state_, key, value, outputBin_)) {
    // Bin and control are set together, so that what is shown and what is saved do not drift
    // apart.
    outputBin_[forced] = text;
    updateControl(text, forced);
  }
  PDEBaseView::PPDOptionKeyValueDidChange(control);
}

OtherSetting ZRInkSetting::otherSetting() const {
  // The function captures this panel, so it must not be kept longer than the panel lives.
  return [this](const std::string& key) { return getSetting(key); };
}

PYM6SP_OPTION ZRInkSetting::option() const { return inkOption(state_, outputBin_, otherSetting()); }

void ZRInkSetting::constrainControls() {
  const InkConstraints rules = inkConstraints(state_, outputBin_, otherSetting());
  applyStates(rules.outlets);
  if (auto* field = findChild<QLineEdit*>(QStringLiteral("textWhiteness"))) field->setText(rules.whiteness);
  if (auto* field = findChild<QLineEdit*>(QStringLiteral("textPrintTime"))) field->setText(rules.printTime);
  // The texts also go into the bin, so the stored estimates match the fields.
  outputBin_["VqWhiteness"] = rules.whiteness.toStdString();
  outputBin_["VqPrintTime"] = rules.printTime.toStdString();
}

SummaryInfo ZRInkSetting::summaryInfo() {
  SummaryInfo info = PDEBaseView::summaryInfo();
  // Reads the ink setting afresh instead of using state_.ink, which dates from the last restore.
  removeSummary(info, inkSummaryRemovals(inkIndex(getSetting("VqInk").value_or(""))));
  return info;
}

}  // namespace pde
