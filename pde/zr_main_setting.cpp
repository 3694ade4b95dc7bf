/*
 * Lays out the basic choices and applies the rules between ink, special inks and resolution. The
 * rules read the output bin, so they follow choices that are not saved yet, and may switch the
 * resolution themselves. Saving also adjusts the highlight of the ink panel, as its limit depends
 * on the resolution picked here.
 */
#include "pde/zr_main_setting.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>

#include "pde/controls.h"
#include "pde/ink_sets.h"
#include "pde/main_logic.h"
#include "pde/panel_layout.h"
#include "pde/pde_values.h"

namespace pde {
namespace {

// No row has a fourth entry: this panel's options carry no print settings key of their own.
const std::vector<OptionRow> kRows{
    {"VqPlatenHeight", "popupPlatenHeight", "labelPlatenHeight", nullptr},
    {"VqInk", "popupInk", "labelInk", nullptr},
    {"VqSpecial", "checkSpecial", nullptr, nullptr},
    {"VqColorMode", "matrixColor", nullptr, nullptr},
    {"VqEcoMode", "matrixWhite", nullptr, nullptr},
    {"VqResolution", "matrixResolution", "labelResolution", nullptr},
};

}  // namespace

ZRMainSetting::ZRMainSetting(PDEPluginCallback& callback) : PDEBaseView(callback, kRows) {
  setPDEName("ZRMainSetting");
  setPPDKeys(keysOf(kRows));
}

void ZRMainSetting::buildView() {
  auto* grid = new QGridLayout(this);
  auto* popupPlatenHeight = new QComboBox(this);
  popupPlatenHeight->setObjectName(QStringLiteral("popupPlatenHeight"));
  auto* popupInk = new QComboBox(this);
  popupInk->setObjectName(QStringLiteral("popupInk"));
  grid->addWidget(makeLabel("labelPlatenHeight", this), 0, 0, Qt::AlignRight);
  grid->addWidget(popupPlatenHeight, 0, 1, 1, 2);
  grid->addWidget(makeLabel("labelInk", this), 1, 0, Qt::AlignRight);
  grid->addWidget(popupInk, 1, 1, 1, 2);
  grid->addWidget(makeCheckBox("checkSpecial", this), 2, 1, 1, 2);
  grid->addWidget(makeLabel("labelMode", this), 3, 0, Qt::AlignRight);
  grid->addWidget(makeLabel("labelColor", this), 3, 1);
  grid->addWidget(makeLabel("labelWhite", this), 3, 2);
  // The colour and white matrices get no tags, unlike the resolution matrix, whose buttons are
  // looked up by tag in constrainControls.
  grid->addWidget(new ButtonMatrix(QStringLiteral("matrixColor"), 2, 1, {}, this), 4, 1);
  grid->addWidget(new ButtonMatrix(QStringLiteral("matrixWhite"), 2, 1, {}, this), 4, 2);
  grid->addWidget(makeLabel("labelResolution", this), 5, 0, Qt::AlignRight | Qt::AlignTop);
  // Tag n shows the n-th resolution choice.
  grid->addWidget(new ButtonMatrix(QStringLiteral("matrixResolution"), 5, 1, {0, 1, 2, 3, 4}, this),
                  5, 1, 1, 2);
  grid->setRowStretch(6, 1);
  grid->setColumnStretch(3, 1);
}

void ZRMainSetting::initializeControls() {
  PDEBaseView::initializeControls();
  // These three labels belong to no option row, so their texts are set here. They must exist by
  // now, which means buildView has to run first.
  static_cast<QLabel*>(outlet("labelMode"))->setText(localizedString("MODE"));
  static_cast<QLabel*>(outlet("labelColor"))->setText(localizedString("COLOR"));
  static_cast<QLabel*>(outlet("labelWhite"))->setText(localizedString("WHITE"));
}

void ZRMainSetting::constrainControls() {
  auto* resolutions = static_cast<ButtonMatrix*>(outlet("matrixResolution"));
  QRadioButton* selected = resolutions ? resolutions->selectedCell() : nullptr;
  // Without a checked button there is no tag, and the rules must be able to tell that from tag 0,
  // the first resolution.
  const std::optional<int> tag = selected ? std::optional<int>(resolutions->tagOf(selected)) : std::nullopt;
  const MainConstraints rules =
      mainConstraints(inkIndex(binValue("VqInk")), booleanFromString(binValue("VqSpecial")), tag);
  applyStates(rules.outlets);
  if (!resolutions) return;
  if (QRadioButton* hq = resolutions->cellWithTag(kHighQualityTag)) hq->setEnabled(rules.highQualityEnabled);
  // Disabling the high quality button does not uncheck it, so the rules ask for the fine one
  // separately.
  if (rules.selectFineInstead) {
    if (QRadioButton* fine = resolutions->cellWithTag(kFineTag)) {
      fine->setChecked(true);
      // Checking the button in code is no user action, so the bin is updated here too. The
      // button's own property supplies the choice, which keeps the keyword tied to the button and
      // not to its tag.
      outputBin_["VqResolution"] = fine->property(kRepresentedObject).toString().toStdString();
    }
  }
}

void ZRMainSetting::saveValues() {
  auto* resolutions = static_cast<ButtonMatrix*>(outlet("matrixResolution"));
  QRadioButton* selected = resolutions ? resolutions->selectedCell() : nullptr;
  const std::optional<int> tag = selected ? std::optional<int>(resolutions->tagOf(selected)) : std::nullopt;
  const int highlight = integerFromString(getSetting("VqHighlight").value_or(""));
  // VqHighlight is an option of the ink panel and not in this bin, so it is changed through the
  // settings. With no limit returned, the stored value is left untouched.
  if (const std::optional<int> limit = mainHighlightLimit(tag, highlight))
    setSetting(stringFromInteger(*limit), "VqHighlight");
  PDEBaseView::saveValues();
}

SummaryInfo ZRMainSetting::summaryInfo() {
  SummaryInfo info = PDEBaseView::summaryInfo();
  // The ink comes from the bin, so the summary follows a choice that is not saved yet.
  removeSummary(info, mainSummaryRemovals(inkIndex(binValue("VqInk"))));
  return info;
}

}  // namespace pde
