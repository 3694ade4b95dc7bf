/*
 * Lays out the balance sliders and the direction check box, whose values the base class moves in
 * and out of the output bin. Restoring turns the ink, resolution and special ink settings into
 * flags_. The constraints depend on these flags alone, so they change only with the next restore.
 */
#include "pde/zr_machine_setting.h"

#include <QCheckBox>
#include <QGridLayout>

#include "pde/controls.h"
#include "pde/ink_sets.h"
#include "pde/panel_layout.h"
#include "pde/pde_values.h"

namespace pde {
namespace {

const std::vector<OptionRow> kRows{
    {"VqCyanBalance", "sliderCyan", "labelCyan", "K7K_CyanBalance"},
    {"VqMagentaBalance", "sliderMagenta", "labelMagenta", "K7K_MagentaBalance"},
    {"VqYellowBalance", "sliderYellow", "labelYellow", "K7K_YellowBalance"},
    {"VqBlackBalance", "sliderBlack", "labelBlack", "K7K_BlackBalance"},
    {"VqSpecial1Balance", "sliderSpecial1", "labelSpecial1", "K7K_Special1Balance"},
    {"VqSpecial2Balance", "sliderSpecial2", "labelSpecial2", "K7K_Special2Balance"},
    {"VqUniDirection", "checkUniDirection", nullptr, nullptr},
};

}  // namespace

ZRMachineSetting::ZRMachineSetting(PDEPluginCallback& callback) : PDEBaseView(callback, kRows) {
  setPDEName("ZRMachineSetting");
  setPPDKeys(keysOf(kRows));
}

ZRMachineSetting::~ZRMachineSetting() {
  // Runs while this class's override still applies; in the base destructor it would be skipped.
  if (initialized()) shouldHide();
}

void ZRMachineSetting::buildView() {
  auto* grid = new QGridLayout(this);
  int row = 0;
  // Each suffix must match the slider and label names in kRows. The six sliders fill rows 0 to 5
  // and the check box row 6.
  for (const char* suffix : {"Cyan", "Magenta", "Yellow", "Black", "Special1", "Special2"})
    addSliderRow(grid, row++, suffix, this);
  grid->addWidget(makeCheckBox("checkUniDirection", this), row++, 1);
  grid->setRowStretch(row, 1);
  grid->setColumnStretch(3, 1);
}

void ZRMachineSetting::resoreValues() {
  PDEBaseView::resoreValues();
  const std::optional<int> ink = inkIndex(getSetting("VqInk").value_or(""));
  const std::optional<int> resolution = resolutionIndex(getSetting("VqResolution").value_or(""));
  flags_.color = printsColor(ink);
  // An unknown ink is an empty optional, which equals no index, so mono stays false. The same
  // holds for res1212 and an unknown resolution.
  flags_.mono = ink == kBlackOnly;
  flags_.special = booleanFromString(getSetting("VqSpecial").value_or(""));
  flags_.res1212 = resolution == k1212 || resolution == k12HQ;
}

void ZRMachineSetting::constrainControls() { applyStates(machineConstraints(flags_)); }

bool ZRMachineSetting::shouldHide() {
  closeSharedColorPanel();
  return PDEBaseView::shouldHide();
}

SummaryInfo ZRMachineSetting::summaryInfo() {
  SummaryInfo info = PDEBaseView::summaryInfo();
  // The summary is told when no colour is printed, the reverse of the flag.
  machineSummary(info, !flags_.color, [this](const std::string& key) { return ppdTitle(key); });
  return info;
}

}  // namespace pde
