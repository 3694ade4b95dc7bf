/*
 * Lays out the image treatment controls and ties them to the option values in the output bin. The
 * base class handles the rows with one control; this class adds the transparent colour, which a
 * check box and a colour well edit together, and the minimum white slider, whose range follows a
 * pair of buttons. Restoring copies choices of other panels into flags_, and the constraints and
 * the summary are then worked out from these flags and the bin.
 */
#include "pde/zr_advanced_setting.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QScopedValueRollback>
#include <QSlider>

#include "jobfile/options/custom_mode.h"
#include "jobfile/options/pym6sp_option.h"
#include "pde/controls.h"
#include "pde/ink_sets.h"
#include "pde/panel_layout.h"
#include "pde/pde_values.h"

namespace pde {
namespace {

// VqTransparent names no control because its value comes from two of them. The names must match
// those given in buildView, as controls are found by object name.
const std::vector<OptionRow> kRows{
    {"VqTransparent", nullptr, "checkTransparent", "K7K_Transparent"},
    {"VqTolerance", "sliderTolerance", "labelTolerance", "K7K_Tolerance"},
    {"VqMinWhite", "sliderMinWhite", "labelMinWhite", "K7K_MinWhite"},
    {"VqChoke", "sliderChoke", "labelChoke", "K7K_Choke"},
    {"VqNonBleed", "checkNonBleed", nullptr, nullptr},
    {"VqSaturation", "sliderSaturation", "labelSaturation", "K7K_Saturation"},
    {"VqBrightness", "sliderBrightness", "labelBrightness", "K7K_Brightness"},
    {"VqContrast", "sliderContrast", "labelContrast", "K7K_Contrast"},
};

constexpr int kLayoutMinWhiteMinimum = 0;
constexpr int kSpecialColumn = 1;

}  // namespace

ZRAdvancedSetting::ZRAdvancedSetting(PDEPluginCallback& callback) : PDEBaseView(callback, kRows) {
  setPDEName("ZRAdvancedSetting");
  setPPDKeys(keysOf(kRows));
}

ZRAdvancedSetting::~ZRAdvancedSetting() {
  // Called here and not left to the base destructor, where the overrides of this class would no
  // longer be reached. A panel that was never initialized has nothing to save.
  if (initialized()) shouldHide();
}

void ZRAdvancedSetting::buildView() {
  auto* grid = new QGridLayout(this);
  auto* checkTransparent = makeCheckBox("checkTransparent", this);
  auto* colorTransparent = new ColorWell(QStringLiteral("colorTransparent"), this);
  grid->addWidget(checkTransparent, 0, 1);
  grid->addWidget(colorTransparent, 0, 2);
  addSliderRow(grid, 1, "Tolerance", this);
  auto* matrix = new ButtonMatrix(QStringLiteral("matrixMinWhite"), 1, 2, {}, this);
  grid->addWidget(matrix, 2, 1);
  addSliderRow(grid, 3, "MinWhite", this);
  addSliderRow(grid, 4, "Choke", this);
  grid->addWidget(makeCheckBox("checkNonBleed", this), 5, 1);
  addSliderRow(grid, 6, "Saturation", this);
  addSliderRow(grid, 7, "Brightness", this);
  addSliderRow(grid, 8, "Contrast", this);
  grid->setRowStretch(9, 1);
  grid->setColumnStretch(3, 1);
  connect(checkTransparent, &QCheckBox::clicked, this,
          [this, checkTransparent] { PPDOptionKeyValueDidChange(checkTransparent); });
  connect(colorTransparent, &ColorWell::colorChanged, this,
          [this, colorTransparent] { PPDOptionKeyValueDidChange(colorTransparent); });
  // The two buttons are no option of their own: a click changes the slider's range and value, and
  // VqMinWhite is what gets stored.
  connect(matrix, &ButtonMatrix::cellClicked, this, &ZRAdvancedSetting::selectMinWhite);
}

// Maps both transparent colour controls to the one key, so that a change of either takes the same
// path in PPDOptionKeyValueDidChange.
std::string ZRAdvancedSetting::determineKey(const QObject* control) const {
  if (control && (control->objectName() == QLatin1String("checkTransparent") ||
                  control->objectName() == QLatin1String("colorTransparent")))
    return "VqTransparent";
  return PDEBaseView::determineKey(control);
}

void ZRAdvancedSetting::setMinWhiteRange(bool specialCell) {
  auto* slider = findChild<QSlider*>(QStringLiteral("sliderMinWhite"));
  if (!slider) return;
  const MinWhiteRange range = minWhiteRange(specialCell, PYM_GetCustomMode(PYM_MODEL_PYM6SP),
                                            kLayoutMinWhiteMinimum);
  // QSlider moves a value that falls outside a new range and signals the change. The flag marks
  // that as the panel's own move, and the rollback puts its former state back on return.
  const QScopedValueRollback<bool> quiet(updating_, true);
  slider->setRange(range.minimum, range.maximum);
  slider->setTickInterval(1);
}

void ZRAdvancedSetting::initializeControls() {
  PDEBaseView::initializeControls();
  auto* matrix = static_cast<ButtonMatrix*>(outlet("matrixMinWhite"));
  if (!matrix) return;
  matrix->cells()[0]->setText(localizedString("NORMAL"));
  matrix->cells()[kSpecialColumn]->setText(localizedString("SPECIAL"));
  // The stored value decides which button starts checked, and the range must follow that same
  // decision, or the slider would not fit the button shown.
  const bool special = minWhiteOpensSpecial(integerFromString(getSetting("VqMinWhite").value_or("")));
  matrix->cells()[special ? kSpecialColumn : 0]->setChecked(true);
  setMinWhiteRange(special);
}

void ZRAdvancedSetting::selectMinWhite() {
  auto* matrix = static_cast<ButtonMatrix*>(outlet("matrixMinWhite"));
  auto* slider = findChild<QSlider*>(QStringLiteral("sliderMinWhite"));
  if (!matrix || !slider) return;
  slider->setValue(1);
  // The slider is reset and its change handed on before the range of the newly checked button is
  // set. The base handler is enough here, since the slider's key is not VqTransparent.
  PDEBaseView::PPDOptionKeyValueDidChange(slider);
  setMinWhiteRange(matrix->selectedCell() == matrix->cells()[kSpecialColumn]);
}

void ZRAdvancedSetting::updateControls() {
  PDEBaseView::updateControls();
  auto* check = findChild<QCheckBox*>(QStringLiteral("checkTransparent"));
  auto* well = findChild<ColorWell*>(QStringLiteral("colorTransparent"));
  if (!check || !well) return;
  const std::string value = getSetting("VqTransparent").value_or("");
  // Anything but a false word counts as a colour: "255" checks the box and turns the well red,
  // while "False" clears the box and leaves the well's colour alone.
  check->setChecked(!isFalseFromString(value));
  if (!isFalseFromString(value)) well->setColor(colorFromString(value));
}

void ZRAdvancedSetting::PPDOptionKeyValueDidChange(QObject* control) {
  PDEBaseView::PPDOptionKeyValueDidChange(control);
  if (determineKey(control) != "VqTransparent") return;
  auto* check = findChild<QCheckBox*>(QStringLiteral("checkTransparent"));
  auto* well = findChild<ColorWell*>(QStringLiteral("colorTransparent"));
  if (!check || !well) return;
  // The base has no control for this key, so the panel writes the value itself. A checked box with
  // a red well stores "255"; a cleared box stores "False" whatever the well shows.
  outputBin_["VqTransparent"] = check->isChecked() ? stringFromColor(well->color()) : "False";
  // Must come after the bin is written, because the constraints read VqTransparent from there.
  constrainControls();
  emit valuesChanged();
}

void ZRAdvancedSetting::resoreValues() {
  PDEBaseView::resoreValues();
  // These keys belong to the main and ink panels, so they are read as settings and not from this
  // panel's bin. The flags are a copy: a later change over there shows here only after another
  // restore.
  const std::optional<int> ink = inkIndex(getSetting("VqInk").value_or(""));
  flags_.color = printsColor(ink);
  flags_.white = printsWhite(ink);
  flags_.special = booleanFromString(getSetting("VqSpecial").value_or(""));
  flags_.blackTs = booleanFromString(getSetting("VqMaterialBlack").value_or(""));
  flags_.ecoMode = booleanFromString(getSetting("VqEcoMode").value_or(""));
}

void ZRAdvancedSetting::constrainControls() {
  applyStates(advancedConstraints(flags_, !isFalseFromString(binValue("VqTransparent"))));
}

bool ZRAdvancedSetting::shouldHide() {
  closeSharedColorPanel();
  return PDEBaseView::shouldHide();
}

SummaryInfo ZRAdvancedSetting::summaryInfo() {
  SummaryInfo info = PDEBaseView::summaryInfo();
  advancedSummary(info, flags_, outputBin_, [this](const std::string& key) { return ppdTitle(key); });
  return info;
}

}  // namespace pde
