// The four panels offscreen on the driver's PPD, clicked through their outlets: filled
// from the PPD's choices, their values kept in the output bin, their constraints applied.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QColorDialog>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QSlider>

#include "api/print_handle.h"
#include "api/send_data.h"
#include "fake_host.h"
#include "pde/controls.h"
#include "pde/pym6sp_pde_plugin.h"
#include "pde/zr_advanced_setting.h"
#include "pde/zr_ink_setting.h"
#include "pde/zr_machine_setting.h"
#include "pde/zr_main_setting.h"
#include "panel_actions.h"
#include "qt_test_app.h"
#include "jobfile/options/custom_mode.h"
#include "support/driver_dir.h"
#include "support/named_process.h"

namespace pymtest::pde {
namespace {

using namespace ::pde;

std::string setting(const FakeHost& host, const char* pmKey) {
  const auto found = host.settings.find(std::string("com.tessary.pym6sp.settings.") + pmKey);
  return found == host.settings.end() ? "<none>" : found->second;
}

// The setup flags come from a driver folder of the test's own, never the machine's.
class Panels : public ::testing::Test {
 protected:
  // GoogleTest builds a new fixture for each test, so marks and settings made in one test never
  // reach the next. The members exist before this body runs, so the setup file with no flags set
  // is in place before a test builds its first panel. application() comes first because Qt widgets
  // need a QApplication.
  Panels() {
    application();
    driver.write_setup(std::string(pym::setup_file_name(PYM_MODEL_PYM6SP)), 0);
  }
  DriverDir driver;
  FakeHost host;
};

TEST_F(Panels, PluginOffersTheFourPanelsOnlyForThePrinterType) {
  const PYM6SP_PDEPlugin plugin;
  EXPECT_TRUE(const_cast<PYM6SP_PDEPlugin&>(plugin).initWithBundle());
  // Any type but kPrinterPanelsType gets an empty list, whether it is an arbitrary name or a UUID.
  EXPECT_TRUE(plugin.PDEPanelsForType("com.example.other", host).empty());
  EXPECT_TRUE(plugin.PDEPanelsForType("bdb091f4-e57f-11d3-b5cc-0050e4603277", host).empty());
  const auto panels = plugin.PDEPanelsForType(kPrinterPanelsType, host);
  // An assertion and not an expectation, since the loop below indexes the list up to 3. The order
  // counts as well: panels[i] must match names[i].
  ASSERT_EQ(panels.size(), 4u);
  const std::vector<std::pair<const char*, const char*>> names{
      {"ZRMainSetting", "Main"}, {"ZRInkSetting", "Ink"}, {"ZRAdvancedSetting", "Advanced"},
      {"ZRMachineSetting", "Machine"}};
  for (std::size_t i = 0; i < names.size(); ++i) {
    EXPECT_EQ(panels[i]->thePDEName(), names[i].first);
    EXPECT_EQ(panels[i]->panelKind(), QStringLiteral("com.tessary.pym6sp.pde.") + names[i].first);
    EXPECT_EQ(panels[i]->panelName(), QString::fromLatin1(names[i].second));
    EXPECT_TRUE(panels[i]->shouldShowHelp());
  }
  EXPECT_EQ(panels[2]->supportedPPDOptionKeys().front(), "VqTransparent");

  // The right type is not enough: a host built with false gets no panels either.
  FakeHost mute(false);
  EXPECT_TRUE(plugin.PDEPanelsForType(kPrinterPanelsType, mute).empty());
}

TEST_F(Panels, DisabledLabelsTakeTheDisabledTextColour) {
  QLabel label(QStringLiteral("Tolerance:"));
  // A copy taken before the first call, so both colours are compared with the label's untouched
  // palette even if setFieldEnabled changes the label's own.
  const QPalette palette = label.palette();
  setFieldEnabled(&label, false);
  EXPECT_FALSE(label.isEnabled());
  // color() with one argument reads the palette's current group, while the form with two names the
  // group. The check therefore holds only if the disabled colour is what the label really uses.
  EXPECT_EQ(label.palette().color(QPalette::WindowText), palette.color(QPalette::Disabled, QPalette::WindowText));
  setFieldEnabled(&label, true);
  EXPECT_TRUE(label.isEnabled());
  EXPECT_EQ(label.palette().color(QPalette::WindowText), palette.color(QPalette::Active, QPalette::WindowText));
}

TEST_F(Panels, MainPanelIsFilledFromThePpdsChoices) {
  ZRMainSetting panel(host);
  // willShow loads the controls from the host, so each test sets its marks and settings before
  // this call and reads outlets after it.
  panel.willShow();
  auto* ink = outlet<QComboBox>(panel, "popupInk");
  // Asserted because item 3 is read below. An item's text is what the user reads, its data the PPD
  // keyword that gets marked, so the two are checked separately.
  ASSERT_EQ(ink->count(), 4);
  EXPECT_EQ(ink->itemText(0), "Color only");
  EXPECT_EQ(ink->itemData(3).toString(), "BlackOnly");
  // Nothing is marked in this test, so the selections checked here are the defaults.
  EXPECT_EQ(ink->currentData().toString(), "WhiteColor");
  EXPECT_EQ(outlet<QComboBox>(panel, "popupPlatenHeight")->currentData().toString(), "None");
  EXPECT_EQ(outlet<QLabel>(panel, "labelInk")->text(), "Ink:");
  EXPECT_EQ(outlet<QLabel>(panel, "labelResolution")->text(), "Resolution:");
  EXPECT_EQ(outlet<QCheckBox>(panel, "checkSpecial")->text(), "Special Inks (OR/GR)");
  EXPECT_EQ(outlet<QLabel>(panel, "labelMode")->text(), "Mode");
  EXPECT_EQ(outlet<QLabel>(panel, "labelWhite")->text(), "White");
  const auto& resolutions = outlet<ButtonMatrix>(panel, "matrixResolution")->cells();
  ASSERT_EQ(resolutions.size(), 5u);
  const std::vector<const char*> keywords{"0606dpi", "1212dpi", "1209dpi", "1206dpi", "12HQdpi"};
  for (std::size_t tag = 0; tag < keywords.size(); ++tag) {
    // A cell's tag is its place in the keyword list: tag 2 must carry 1209dpi and tag 4 12HQdpi.
    // Reordering the resolutions without the tags would save another resolution than the one
    // clicked.
    QRadioButton* c = outlet<ButtonMatrix>(panel, "matrixResolution")->cellWithTag(static_cast<int>(tag));
    EXPECT_EQ(c->property(kRepresentedObject).toString(), keywords[tag]);
  }
  EXPECT_TRUE(cell(panel, "matrixResolution", "1212dpi")->isChecked());
  EXPECT_EQ(cell(panel, "matrixColor", "Natural")->text(), "Natural");
  EXPECT_EQ(panel.outputBin().at("VqPlatenHeight"), "");
}

TEST_F(Panels, MainPanelFollowsTheInkSet) {
  ZRMainSetting panel(host);
  panel.willShow();
  auto* ink = outlet<QComboBox>(panel, "popupInk");
  // Switched on here for the sake of the last check: BlackOnly disables this box, yet VqSpecial is
  // still saved as True. Disabling a control does not reset its value.
  outlet<QCheckBox>(panel, "checkSpecial")->click();
  cell(panel, "matrixResolution", "12HQdpi")->click();
  EXPECT_EQ(panel.outputBin().at("VqResolution"), "12HQdpi");

  // White alone greys out the colour, white and special controls but leaves 12HQdpi allowed, so
  // the resolution clicked above stays selected.
  choose(ink, "WhiteOnly");
  EXPECT_FALSE(outlet(panel, "checkSpecial")->isEnabled());
  EXPECT_FALSE(outlet(panel, "matrixColor")->isEnabled());
  EXPECT_FALSE(outlet(panel, "matrixWhite")->isEnabled());
  EXPECT_TRUE(cell(panel, "matrixResolution", "12HQdpi")->isEnabled());
  EXPECT_TRUE(cell(panel, "matrixResolution", "12HQdpi")->isChecked());

  // ColorOnly does not allow 12HQdpi. The cell is disabled and the selection moves to 1212dpi by
  // itself, and the output bin must follow, or the panel would save a resolution that it shows as
  // unavailable.
  choose(ink, "ColorOnly");
  EXPECT_TRUE(outlet(panel, "checkSpecial")->isEnabled());
  EXPECT_TRUE(outlet(panel, "matrixColor")->isEnabled());
  EXPECT_TRUE(outlet(panel, "labelColor")->isEnabled());
  EXPECT_FALSE(outlet(panel, "matrixWhite")->isEnabled());
  EXPECT_FALSE(cell(panel, "matrixResolution", "12HQdpi")->isEnabled());
  EXPECT_TRUE(cell(panel, "matrixResolution", "1212dpi")->isChecked());
  EXPECT_EQ(panel.outputBin().at("VqResolution"), "1212dpi");

  choose(ink, "BlackOnly");
  EXPECT_FALSE(outlet(panel, "checkSpecial")->isEnabled());
  EXPECT_FALSE(outlet(panel, "matrixColor")->isEnabled());

  // shouldHide copies the output bin into the host's marks and returns true to let the panel
  // close. The resolution is still 1212dpi: the replaced 12HQdpi does not come back with a later
  // ink set.
  EXPECT_TRUE(panel.shouldHide());
  EXPECT_EQ(host.marked("VqInk"), "BlackOnly");
  EXPECT_EQ(host.marked("VqResolution"), "1212dpi");
  EXPECT_EQ(host.marked("VqSpecial"), "True");
  EXPECT_TRUE(host.settings.empty()) << "the main panel keeps PPD choices only";
}

TEST_F(Panels, MainPanelSavingLimitsTheHighlight) {
  // The highlight belongs to the ink panel, but its upper limit depends on the resolution chosen
  // here, so saving this panel has to correct it. A value of 4 fits 1212dpi and is left alone,
  // while 1206dpi brings it down to 1.
  host.mark("VqHighlight", "4");
  ZRMainSetting panel(host);
  panel.willShow();
  cell(panel, "matrixResolution", "1212dpi")->click();
  panel.shouldHide();
  EXPECT_EQ(host.marked("VqHighlight"), "4");
  cell(panel, "matrixResolution", "1206dpi")->click();
  panel.shouldHide();
  EXPECT_EQ(host.marked("VqHighlight"), "1");
}

TEST_F(Panels, MainPanelSummary) {
  ZRMainSetting panel(host);
  panel.willShow();
  EXPECT_EQ(panel.summaryInfo().entries.size(), 6u);
  // Marked on the host after willShow and without touching a control: the summary has to follow
  // the host's marks and not what the popup still shows.
  host.mark("VqInk", "WhiteOnly");
  const SummaryInfo white = panel.summaryInfo();
  EXPECT_EQ(white.entries.size(), 3u);
  EXPECT_EQ(white.entries.at("Ink"), "White only");
  EXPECT_FALSE(white.entries.contains("Eco Mode"));
  // The order keeps all six titles though only three have an entry, so code that walks it must
  // check that a title is present before reading its value.
  EXPECT_EQ(white.order.size(), 6u);
}

TEST_F(Panels, InkPanelRestoresWithinTheResolutionsLimits) {
  // At 1209dpi the highlight ends at 3, so the marked 7 is cut to 3 on restoring. Output bin,
  // slider and text are checked one by one because all of them must show the limited value.
  host.mark("VqResolution", "1209dpi");
  host.mark("VqHighlight", "7");
  ZRInkSetting panel(host);
  panel.willShow();
  EXPECT_EQ(panel.outputBin().at("VqHighlight"), "3");
  EXPECT_EQ(outlet<QSlider>(panel, "sliderHighlight")->value(), 3);
  EXPECT_EQ(outlet<QLabel>(panel, "textHighlight")->text(), "3");
  // These are greyed out at 1209dpi, not hidden; hiding is what a change of ink set does.
  for (const char* disabled : {"sliderDoublePrint", "checkDivide", "checkMultiplePass", "checkPause"})
    EXPECT_FALSE(outlet(panel, disabled)->isEnabled()) << disabled;
  EXPECT_TRUE(outlet<QCheckBox>(panel, "checkMaterialBlack")->text().endsWith("(black only)"));
  EXPECT_EQ(outlet<QSlider>(panel, "sliderMask")->maximum(), 5);
  EXPECT_EQ(outlet<QSlider>(panel, "sliderHighlight")->minimum(), 1);
}

TEST_F(Panels, InkPanelActionsKeepHighlightAndMask) {
  // A highlight of 12 is possible only while Divide is on, so the stored setting and the mark
  // below must be in place before the panel restores itself.
  host.settings["com.tessary.pym6sp.settings.K7K_Highlight"] = "12";
  host.mark("VqDivide", "True");
  host.mark("VqMask", "5");
  ZRInkSetting panel(host);
  panel.willShow();
  EXPECT_EQ(outlet<QSlider>(panel, "sliderHighlight")->value(), 12);
  EXPECT_TRUE(outlet(panel, "sliderDivide")->isEnabled());
  // Turning Divide off lowers the limit from 12 to 9, and the slider moves down with it at once.
  outlet<QCheckBox>(panel, "checkDivide")->click();
  EXPECT_EQ(panel.outputBin().at("VqDivide"), "False");
  EXPECT_EQ(outlet<QSlider>(panel, "sliderHighlight")->value(), 9);
  EXPECT_FALSE(outlet(panel, "sliderDivide")->isEnabled());
  // A value over the limit is pushed back: 13 is set, 9 ends up in both the output bin and the
  // slider.
  outlet<QSlider>(panel, "sliderHighlight")->setValue(13);
  EXPECT_EQ(panel.outputBin().at("VqHighlight"), "9");
  EXPECT_EQ(outlet<QSlider>(panel, "sliderHighlight")->value(), 9);

  // Material black limits the mask to 3, so the marked 5 drops to 3 in the bin and on the slider.
  outlet<QCheckBox>(panel, "checkMaterialBlack")->click();
  EXPECT_EQ(panel.outputBin().at("VqMask"), "3");
  EXPECT_EQ(outlet<QSlider>(panel, "sliderMask")->value(), 3);

  // The estimate is read before the click so that the change can be seen. It must be recalculated
  // by the action itself, not just when the panel is shown or saved.
  const QString printTime = outlet<QLineEdit>(panel, "textPrintTime")->text();
  EXPECT_TRUE(printTime.startsWith("x ")) << printTime.toStdString();
  outlet<QCheckBox>(panel, "checkMultiplePass")->click();
  EXPECT_NE(outlet<QLineEdit>(panel, "textPrintTime")->text(), printTime) << "two passes take longer";

  // Saving writes to two places. Slider values and the two estimates go to the panel's settings,
  // the estimates exactly as displayed, while Material Black is only marked as a PPD choice and
  // leaves no setting behind.
  panel.shouldHide();
  EXPECT_EQ(setting(host, "K7K_Highlight"), "9");
  EXPECT_EQ(setting(host, "K7K_Mask"), "3");
  EXPECT_EQ(setting(host, "K7K_PrintTime"), outlet<QLineEdit>(panel, "textPrintTime")->text().toStdString());
  EXPECT_EQ(setting(host, "K7K_Whiteness"), outlet<QLineEdit>(panel, "textWhiteness")->text().toStdString());
  EXPECT_EQ(host.marked("VqMaterialBlack"), "True");
  EXPECT_EQ(setting(host, "K7K_MaterialBlack"), "<none>");
}

TEST_F(Panels, InkPanelShowsWhatTheInkSetPrints) {
  host.mark("VqInk", "WhiteOnly");
  ZRInkSetting panel(host);
  panel.willShow();
  // isHidden tells whether a widget itself was hidden. The panel is never shown in this test, so
  // isVisible would be false for every control and prove nothing.
  for (const char* hidden : {"sliderInkVolume", "labelDoublePrint", "checkPause", "checkMaterialBlack",
                             "checkMultiplePass"})
    EXPECT_TRUE(outlet(panel, hidden)->isHidden()) << hidden;
  for (const char* shown : {"sliderHighlight", "sliderMask", "textWhiteness", "textPrintTime", "checkDivide"})
    EXPECT_FALSE(outlet(panel, shown)->isHidden()) << shown;
  EXPECT_FALSE(outlet<QLineEdit>(panel, "textWhiteness")->text().isEmpty());
  // The summary must leave out the same items that the panel hides, so a new control that depends
  // on the ink set needs both places.
  const SummaryInfo summary = panel.summaryInfo();
  for (const char* title : {"Ink Volume", "Double Print", "Pause", "Material Black", "Multiple Pass"})
    EXPECT_FALSE(summary.entries.contains(title)) << title;
  EXPECT_TRUE(summary.entries.contains("Whiteness"));
}

TEST_F(Panels, AdvancedPanelKeepsTheTransparentColour) {
  ZRAdvancedSetting panel(host);
  panel.willShow();
  auto* check = outlet<QCheckBox>(panel, "checkTransparent");
  auto* well = outlet<ColorWell>(panel, "colorTransparent");
  EXPECT_EQ(check->text(), "Transparent Color");
  EXPECT_FALSE(check->isChecked());
  EXPECT_FALSE(well->isEnabled());
  // The colour is set while the box is still off. Checking the box then puts it into the output
  // bin: blue in the high byte and red in the low one, so (0, 0, 255) becomes 255 * 65536 =
  // 16711680.
  well->setColor(QColor(0, 0, 255));
  check->click();
  EXPECT_EQ(panel.outputBin().at("VqTransparent"), "16711680");
  EXPECT_TRUE(well->isEnabled());
  EXPECT_TRUE(outlet(panel, "sliderTolerance")->isEnabled());
  panel.shouldHide();
  EXPECT_EQ(setting(host, "K7K_Transparent"), "16711680");
  // The summary writes the same colour in the usual red, green, blue order, hence 0000FF and not
  // FF0000.
  EXPECT_EQ(panel.summaryInfo().entries.at("Transparent Color"), "0000FF");

  // Off is stored as the word False and not as a number, because 0 would be the colour black.
  check->click();
  EXPECT_EQ(panel.outputBin().at("VqTransparent"), "False");
  EXPECT_FALSE(outlet(panel, "sliderTolerance")->isEnabled());
  panel.shouldHide();
  EXPECT_EQ(panel.summaryInfo().entries.at("Transparent Color"), "Off");

  // A colour saved before comes back in the well.
  host.settings["com.tessary.pym6sp.settings.K7K_Transparent"] = "255";
  // Only the stored setting was changed, and that is enough to check the box and fill the well.
  // 255 fills just the low byte, so the colour is red.
  ZRAdvancedSetting again(host);
  again.willShow();
  EXPECT_TRUE(outlet<QCheckBox>(again, "checkTransparent")->isChecked());
  EXPECT_EQ(outlet<ColorWell>(again, "colorTransparent")->color(), QColor(255, 0, 0));
}

TEST_F(Panels, AdvancedPanelMinimumWhiteRanges) {
  // The slider serves two ranges, picked by the matrix: the first cell ends at 2, the second at 6.
  // A value of 4 lies outside the first, so the second cell has to come up checked.
  host.mark("VqMinWhite", "4");
  ZRAdvancedSetting panel(host);
  panel.willShow();
  auto* matrix = outlet<ButtonMatrix>(panel, "matrixMinWhite");
  auto* slider = outlet<QSlider>(panel, "sliderMinWhite");
  EXPECT_EQ(matrix->cells()[0]->text(), "Normal");
  EXPECT_TRUE(matrix->cells()[1]->isChecked());
  EXPECT_EQ(slider->maximum(), 6);
  EXPECT_EQ(slider->minimum(), 1);
  EXPECT_EQ(slider->value(), 4);
  // Going back to the first range narrows the slider to 2 and sets it to 1, so the old 4 cannot
  // survive outside its range.
  matrix->cells()[0]->click();
  EXPECT_EQ(slider->value(), 1);
  EXPECT_EQ(slider->maximum(), 2);
  EXPECT_EQ(panel.outputBin().at("VqMinWhite"), "1");

  // A setup that allows no minimum white keeps the layout's minimum of 0.
  driver.write_setup(std::string(pym::setup_file_name(PYM_MODEL_PYM6SP)), PYM_SETUP_ALLOW_ZERO_MIN_WHITE);
  host.mark("VqMinWhite", "0");
  // The setup file and the mark are written before this panel is built. With the flag set, 0 is a
  // valid value of the first range, which now runs from 0 to 2; without it the slider begins at 1.
  ZRAdvancedSetting zero(host);
  zero.willShow();
  EXPECT_EQ(outlet<QSlider>(zero, "sliderMinWhite")->minimum(), 0);
  EXPECT_EQ(outlet<QSlider>(zero, "sliderMinWhite")->maximum(), 2);
  EXPECT_TRUE(outlet<ButtonMatrix>(zero, "matrixMinWhite")->cells()[0]->isChecked());
}

TEST_F(Panels, AdvancedPanelFollowsTheOtherPanels) {
  host.mark("VqInk", "ColorOnly");
  {
    ZRAdvancedSetting panel(host);
    panel.willShow();
    // Without white ink these controls have no effect, so they are hidden altogether. Saturation
    // concerns the colours and stays.
    for (const char* hidden : {"checkTransparent", "colorTransparent", "sliderTolerance", "matrixMinWhite",
                               "sliderChoke", "checkNonBleed"})
      EXPECT_TRUE(outlet(panel, hidden)->isHidden()) << hidden;
    EXPECT_FALSE(outlet(panel, "sliderSaturation")->isHidden());
  }
  host.mark("VqInk", "WhiteColor");
  host.mark("VqMaterialBlack", "True");
  host.mark("VqSpecial", "True");
  host.mark("VqEcoMode", "True");
  // A second panel under the full ink set, where the other panels' marks only disable controls.
  // The three marks are set together; choke is the control that must stay enabled under them.
  ZRAdvancedSetting panel(host);
  panel.willShow();
  EXPECT_FALSE(outlet(panel, "matrixMinWhite")->isEnabled());
  EXPECT_FALSE(outlet(panel, "labelMinWhite")->isEnabled());
  EXPECT_FALSE(outlet(panel, "checkNonBleed")->isEnabled());
  EXPECT_TRUE(outlet(panel, "sliderChoke")->isEnabled());
}

TEST_F(Panels, ColourPanelClosesWithTheAdvancedPanel) {
  // Held by a pointer so that the test can destroy the panel while the colour dialog is open.
  auto panel = std::make_unique<ZRAdvancedSetting>(host);
  panel->willShow();
  panel->show();
  outlet<QCheckBox>(*panel, "checkTransparent")->click();
  outlet<ColorWell>(*panel, "colorTransparent")->click();
  // The dialog is shared and not owned by this test. It is fetched after the click on the well,
  // which is what opens it.
  QColorDialog* colours = sharedColorPanel(false);
  ASSERT_NE(colours, nullptr);
  EXPECT_TRUE(colours->isVisible());
  // The well and the output bin follow the dialog's current colour directly, with no confirmation.
  // Green is the middle byte, so its number is 0x00FF00 in either byte order.
  colours->setCurrentColor(QColor(0, 255, 0));
  EXPECT_EQ(outlet<ColorWell>(*panel, "colorTransparent")->color(), QColor(0, 255, 0));
  EXPECT_EQ(panel->outputBin().at("VqTransparent"), std::to_string(0x00FF00));
  panel->shouldHide();
  EXPECT_FALSE(colours->isVisible());
  // Opened a second time because there are two ways to close it: shouldHide above and the panel's
  // destruction below. A dialog left open after the destruction would have no well to report to.
  outlet<ColorWell>(*panel, "colorTransparent")->click();
  EXPECT_TRUE(colours->isVisible());
  panel.reset();
  EXPECT_FALSE(colours->isVisible());
  EXPECT_FALSE(host.changes.empty()) << "closing saved the values";
}

TEST_F(Panels, MachinePanelEnablesTheBalancesOfTheInksPrinted) {
  host.mark("VqInk", "BlackOnly");
  host.mark("VqResolution", "1209dpi");
  // Special inks stay marked for both panels in this test, yet their balances must be disabled
  // each time: the ink set decides first.
  host.mark("VqSpecial", "True");
  {
    ZRMachineSetting panel(host);
    panel.willShow();
    EXPECT_TRUE(outlet(panel, "sliderBlack")->isEnabled());
    EXPECT_TRUE(outlet(panel, "labelBlack")->isEnabled());
    // A slider, a label and a text field from different rows, since a balance has to be disabled
    // as a whole row. Unidirectional printing is off at 1209dpi and becomes available at 12HQdpi
    // below.
    for (const char* disabled : {"sliderCyan", "labelMagenta", "textYellow", "sliderSpecial1", "checkUniDirection"})
      EXPECT_FALSE(outlet(panel, disabled)->isEnabled()) << disabled;
    EXPECT_EQ(outlet<QSlider>(panel, "sliderCyan")->minimum(), -5);
    // Balances go below zero, and the sign has to survive being stored as text.
    outlet<QSlider>(panel, "sliderBlack")->setValue(-2);
    panel.shouldHide();
    EXPECT_EQ(setting(host, "K7K_BlackBalance"), "-2");
  }
  host.mark("VqInk", "WhiteOnly");
  host.mark("VqResolution", "12HQdpi");
  ZRMachineSetting panel(host);
  panel.willShow();
  for (const char* disabled : {"sliderCyan", "sliderBlack", "sliderSpecial2"})
    EXPECT_FALSE(outlet(panel, disabled)->isEnabled()) << disabled;
  EXPECT_TRUE(outlet(panel, "checkUniDirection")->isEnabled());
  // White alone uses none of the balances, so just one entry is left in the summary.
  EXPECT_EQ(panel.summaryInfo().entries.size(), 1u);
}

TEST_F(Panels, PrintingNeedsAPlatenAndAViewerForFileOutput) {
  ZRInkSetting panel(host);
  panel.willShow();
  // shouldPrint reports a refusal in a message box, so it runs inside answerMessageBox, which
  // returns the text shown. Starting printed at true makes sure that the false comes from the
  // call.
  host.paper = std::nullopt;
  bool printed = true;
  EXPECT_EQ(answerMessageBox([&] { printed = panel.shouldPrint(); }), pym::qt::text("ErrorPageSize"));
  EXPECT_FALSE(printed);

  // With a paper chosen the first refusal is gone and the next condition is reached: a file output
  // printer needs a running viewer.
  host.paper = "7x8";
  host.printer = "PYM6SP_FileOutput";
  {
    pymtest::NoProcessRuns noViewer;
    EXPECT_EQ(answerMessageBox([&] { printed = panel.shouldPrint(); }), pym::qt::text("ErrorFileViewer"));
    EXPECT_FALSE(printed);
  }

  // Started after the block above has ended, because noViewer must be gone before a viewer can
  // count as running. It has to live until the end of the printing checks.
  NamedProcess viewer(PRINT_FILE_VIEWER_NAME);
  ASSERT_TRUE(viewer.running());
  // Cleared so that any change found afterwards was made by shouldPrint itself.
  host.changes.clear();
  EXPECT_TRUE(panel.shouldPrint());
  EXPECT_FALSE(host.changes.empty()) << "printing saves the values";
  host.printer = "PYM6SP";
  EXPECT_EQ(panel.printRefusal(), std::nullopt);
}

}  // namespace
}  // namespace pymtest::pde
