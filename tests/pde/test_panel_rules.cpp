// The panels' rules without a display: values as the dialog keeps them, and what each
// panel's constraints decide for the ink set, resolution and the other choices.
#include <gtest/gtest.h>

#include <cstring>

#include "fake_host.h"
#include "jobfile/options/custom_mode.h"
#include "jobfile/options/print_estimate.h"
#include "pde/advanced_logic.h"
#include "pde/ink_logic.h"
#include "pde/ink_sets.h"
#include "pde/main_logic.h"
#include "pde/panel_settings.h"
#include "pde/pde_values.h"
#include "support/driver_dir.h"
#include "support/temp_dir.h"

namespace pymtest::pde {
namespace {

using namespace ::pde;
namespace fs = std::filesystem;

// Gives two options a name among the print settings. An empty result means that the option has
// none, and such a key is then read and written through the PPD's marked choice alone.
std::string pm_key(const std::string& key) {
  if (key == "VqMask") return "K7K_Mask";
  if (key == "VqTransparent") return "K7K_Transparent";
  return "";
}

class Settings : public ::testing::Test {
 protected:
  // Must stay above settings, which is built on it: members are set up in the order of their
  // declaration. Each test gets a new pair, so marks and print settings do not carry over.
  FakeHost host;
  PanelSettings settings{host, pm_key};
};

TEST_F(Settings, ReadsTheMarkedChoiceTheDefaultOrThePrintSetting) {
  // ppdFile() is null when the PPD could not be opened, and everything below reads from it.
  ASSERT_NE(host.ppdFile(), nullptr);
  EXPECT_EQ(settings.getSetting("VqPlatenHeight"), "") << "the choice None reads as empty";
  EXPECT_EQ(settings.getSetting("VqInk"), "WhiteColor");
  // A key that the PPD lacks gives no value at all, which is different from the empty text of the
  // choice None.
  EXPECT_EQ(settings.getSetting("VqNoSuchKey"), std::nullopt);
  host.mark("VqMask", "2");
  EXPECT_EQ(settings.getSetting("VqMask"), "2");
  // The mark "2" stays in place, so the "4" read next shows that the print setting goes before the
  // marked choice.
  host.settings["com.tessary.pym6sp.settings.K7K_Mask"] = "4";
  EXPECT_EQ(settings.getSetting("VqMask"), "4");
  // printSettings() now returns null, and the marked choice answers again.
  host.keepsSettings = false;
  EXPECT_EQ(settings.getSetting("VqMask"), "2");
  // A print setting under a name the option does not have is not its value.
  host.keepsSettings = true;
  // pm_key() has no name for VqInk, so this entry is not looked up and the default remains.
  host.settings["com.tessary.pym6sp.settings.K7K_Ink"] = "BlackOnly";
  EXPECT_EQ(settings.getSetting("VqInk"), "WhiteColor");
}

TEST_F(Settings, WritesThePrintSettingAndMarksTheChoice) {
  settings.setSetting("4", "VqMask");
  settings.setSetting("ColorOnly", "VqInk");
  EXPECT_EQ(host.settings.at("com.tessary.pym6sp.settings.K7K_Mask"), "4");
  // VqInk has no print-setting name, so its change went to the PPD marks only.
  EXPECT_EQ(host.settings.size(), 1u);
  EXPECT_EQ(host.marked("VqMask"), "4");
  EXPECT_EQ(host.marked("VqInk"), "ColorOnly");
  host.keepsSettings = false;
  settings.setSetting("16711680", "VqTransparent");
  // With no print settings to write to, the choice still reaches the host. The recorded call is
  // checked, as it holds the text just as it was passed.
  EXPECT_EQ(host.changes.back(), (std::pair<std::string, std::string>{"VqTransparent", "16711680"}));
}

// The keys come back in the order in which they were asked for.
TEST_F(Settings, KeepsOnlyTheKeysThePpdDefines) {
  EXPECT_EQ(settings.definedKeys({"VqInk", "VqNoSuchKey", "VqMask", "VqTransparent", "VqWhiteness"}),
            (std::vector<std::string>{"VqInk", "VqMask", "VqTransparent", "VqWhiteness"}));
}

TEST_F(Settings, SummaryShowsChoiceTextsOrTheValueItself) {
  // The result has two parts: order lists the titles as asked, and entries maps each title to its
  // text. The unknown key gets neither, and a value without a choice text, such as the colour
  // number, is shown as it is.
  const SummaryInfo info = settings.summary(
      {"VqInk", "VqNoSuchKey", "VqTransparent", "VqSpecial"},
      {{"VqInk", "ColorOnly"}, {"VqTransparent", "16711680"}, {"VqSpecial", "True"}});
  EXPECT_EQ(info.order, (std::vector<std::string>{"Ink", "Transparent Color", "Special Inks (OR/GR)"}));
  EXPECT_EQ(info.entries.at("Ink"), "Color only");
  EXPECT_EQ(info.entries.at("Transparent Color"), "16711680");
  EXPECT_EQ(info.entries.at("Special Inks (OR/GR)"), "On");
}

TEST_F(Settings, PageSizeMustBeAPlatenOfThePpd) {
  EXPECT_EQ(settings.getPageSize(), "14x16");
  // The driver's PPD has no such page size, so the paper is refused and not passed on.
  host.paper = "A4";
  EXPECT_EQ(settings.getPageSize(), std::nullopt);
  host.paper = std::nullopt;
  EXPECT_EQ(settings.getPageSize(), std::nullopt);
}

TEST_F(Settings, FileOutputQueuesAreKnownByName) {
  EXPECT_FALSE(settings.checkFileOutput());
  // The printer's name is the only thing changed between the two checks, so the name alone
  // decides.
  host.printer = "PYM6SP_FileOutput";
  EXPECT_TRUE(settings.checkFileOutput());
}

// A queue whose PPD is older than the panels: one option, no page sizes.
TEST(SettingsOfAnotherPpd, KeysItLacksAreDroppedAndAnyPaperGoes) {
  const TempDir dir;
  const fs::path ppd = dir.write("small.ppd",
      "*PPD-Adobe: \"4.3\"\n*FormatVersion: \"4.3\"\n*FileVersion: \"1.0\"\n"
      "*LanguageVersion: English\n*LanguageEncoding: ISOLatin1\n*PCFileName: \"SMALL.PPD\"\n"
      "*Manufacturer: \"Tessary\"\n*Product: \"(Small)\"\n*ModelName: \"Small\"\n"
      "*ShortNickName: \"Small\"\n*NickName: \"Small\"\n*PSVersion: \"(3010.000) 0\"\n"
      "*OpenUI *VqInk/Ink: PickOne\n*DefaultVqInk: ColorOnly\n*VqInk ColorOnly/Color only: \"\"\n"
      "*CloseUI: *VqInk\n");
  FakeHost host(true, ppd.string());
  // Fails here when CUPS does not accept the text above, before the panels' code is asked
  // anything.
  ASSERT_NE(host.ppdFile(), nullptr);
  PanelSettings settings(host, pm_key);
  EXPECT_EQ(settings.definedKeys({"VqTransparent", "VqInk", "VqWhiteness"}), std::vector<std::string>{"VqInk"});
  // The same paper is refused with the driver's PPD. Here there is no list of page sizes to hold
  // it against, so it passes unchanged.
  host.paper = "A4";
  EXPECT_EQ(settings.getPageSize(), "A4");
}

// The halves are the cases that matter: rounding to even would turn 2.5 into 2, and adding 0.5 and
// rounding down would turn -2.5 into -2.
TEST(Values, SlidersRoundHalfAwayFromZero) {
  for (const auto& [position, text] : std::vector<std::pair<double, std::string>>{
           {2.5, "3"}, {-2.5, "-3"}, {2.4, "2"}, {-2.4, "-2"}, {0, "0"}, {5, "5"}})
    EXPECT_EQ(stringFromSlider(position), text) << position;
}

TEST(Values, BooleansInAnyCase) {
  for (const char* yes : {"yes", "ON", "true", "True"}) {
    EXPECT_TRUE(isTrueFromString(yes)) << yes;
    EXPECT_FALSE(isFalseFromString(yes)) << yes;
  }
  for (const char* no : {"no", "OFF", "false", "False"}) {
    EXPECT_TRUE(isFalseFromString(no)) << no;
    EXPECT_FALSE(isTrueFromString(no)) << no;
  }
  // Not being true does not make a text false: digits, the empty text and a longer word are
  // neither. Callers must not use one test as the opposite of the other.
  for (const char* neither : {"1", "0", "", "Truee"}) {
    EXPECT_FALSE(isTrueFromString(neither)) << neither;
    EXPECT_FALSE(isFalseFromString(neither)) << neither;
  }
  EXPECT_EQ(stringFromBoolean(true), "True");
  EXPECT_EQ(stringFromBoolean(false), "False");
}

// Red is the low byte, green the next and blue the third. For 0x12, 0x34, 0x56 that is 18 + 52 *
// 256 + 86 * 65536 = 0x563412, and blue alone is 255 * 65536 = 16711680.
TEST(Values, ColoursArePackedRedFirst) {
  EXPECT_EQ(stringFromColor(QColor(255, 0, 0)), "255");
  EXPECT_EQ(stringFromColor(QColor(0, 0, 255)), "16711680");
  EXPECT_EQ(stringFromColor(QColor(0x12, 0x34, 0x56)), std::to_string(0x563412));
  // The hexadecimal text has the usual order, red first, so the low byte of the number moves to
  // the front.
  EXPECT_EQ(hexcolorFomrString("255"), "FF0000");
  EXPECT_EQ(hexcolorFomrString("16711680"), "0000FF");
  EXPECT_EQ(colorFromString(std::to_string(0x563412)), QColor(0x12, 0x34, 0x56));
  // A colour given in another model is stored as its sRGB components.
  EXPECT_EQ(stringFromColor(QColor::fromHsv(240, 255, 255)), "16711680");
}

TEST(Values, PrintSettingsNames) {
  EXPECT_EQ(cfstrFromPMKey("K7K_InkVolume"), "com.tessary.pym6sp.settings.K7K_InkVolume");
  // An empty name must not become the bare prefix. This is what makes the empty result of pm_key()
  // mean "no print setting".
  EXPECT_EQ(cfstrFromPMKey(""), std::nullopt);
}

// Positions count from 0 and the match is exact, including case. A keyword outside the list gives
// no position, which the rules below must cope with as well.
TEST(InkSets, KeywordPositions) {
  EXPECT_EQ(inkIndex("ColorOnly"), 0);
  EXPECT_EQ(inkIndex("BlackOnly"), 3);
  EXPECT_EQ(inkIndex("colorOnly"), std::nullopt);
  EXPECT_EQ(resolutionIndex("12HQdpi"), 4);
  EXPECT_EQ(resolutionIndex("1212api"), std::nullopt);
}

// One row of the table: the ink set, the special inks' tick and the resolution button's tag, then
// what the panel must allow for them.
struct MainCase {
  const char* ink;
  bool special;
  std::optional<int> tag;
  // The last flag is set when the high quality button, tag 4, is selected while the ink set rules
  // it out. The panel then has to move to the fine resolution.
  bool specialEnabled, colorEnabled, whiteEnabled, highQuality, moveToFine;
};

TEST(MainRules, InkSetDecidesSpecialInksModesAndHighQuality) {
  // High quality goes with the ink sets that print white. The colour modes need the special inks
  // ticked and an ink set that permits them, so the tick in the BlackOnly row has no effect. An
  // unlisted ink set permits nothing.
  const std::vector<MainCase> cases{
      {"WhiteOnly", true, 4, false, false, false, true, false},
      {"ColorOnly", true, 4, true, true, false, false, true},
      {"ColorOnly", false, 1, true, false, false, false, false},
      {"BlackOnly", true, 1, false, false, false, false, false},
      {"BlackOnly", false, 4, false, false, false, false, true},
      {"WhiteColor", false, 4, true, false, true, true, false},
      {"WhiteColor", true, 0, true, true, true, true, false},
      {"Unknown", true, 4, false, false, false, false, true},
  };
  for (const MainCase& c : cases) {
    const MainConstraints rules = mainConstraints(inkIndex(c.ink), c.special, c.tag);
    // Puts the row's ink set into each failure message, as the checks below do not name it.
    SCOPED_TRACE(std::string(c.ink) + (c.special ? " special" : ""));
    EXPECT_EQ(rules.outlets.of("checkSpecial").enabled, c.specialEnabled);
    EXPECT_EQ(rules.outlets.of("matrixColor").enabled, c.colorEnabled);
    EXPECT_EQ(rules.outlets.of("labelColor").enabled, c.colorEnabled);
    EXPECT_EQ(rules.outlets.of("matrixWhite").enabled, c.whiteEnabled);
    EXPECT_EQ(rules.outlets.of("labelWhite").enabled, c.whiteEnabled);
    EXPECT_EQ(rules.highQualityEnabled, c.highQuality);
    EXPECT_EQ(rules.selectFineInstead, c.moveToFine);
  }
}

// A value comes back only when the highlight has to be lowered. With tag 2 the limit is 3, so 4
// gives 3, while 3 already fits and gives nothing. Tags 0 and 1 and a missing tag leave the
// highlight alone.
TEST(MainRules, SavingLimitsTheHighlightByResolution) {
  const std::vector<std::tuple<std::optional<int>, int, std::optional<int>>> cases{
      {2, 4, 3}, {2, 3, std::nullopt}, {3, 4, 1}, {3, 1, std::nullopt}, {4, 7, 5},
      {4, 5, std::nullopt}, {1, 13, std::nullopt}, {0, 13, std::nullopt}, {std::nullopt, 9, std::nullopt}};
  for (const auto& [tag, highlight, limit] : cases)
    EXPECT_EQ(mainHighlightLimit(tag, highlight), limit) << tag.value_or(-1) << " " << highlight;
}

// Eco mode stays only with white and colour together. The lists are compared with their order.
TEST(MainRules, SummaryDropsWhatTheInkSetRulesOut) {
  using Keys = std::vector<std::string>;
  EXPECT_EQ(mainSummaryRemovals(kWhiteColor), Keys{});
  EXPECT_EQ(mainSummaryRemovals(kColorOnly), Keys{"VqEcoMode"});
  EXPECT_EQ(mainSummaryRemovals(kWhiteOnly), (Keys{"VqSpecial", "VqColorMode", "VqEcoMode"}));
  EXPECT_EQ(mainSummaryRemovals(kBlackOnly), (Keys{"VqSpecial", "VqColorMode", "VqEcoMode"}));
}

// Turns keywords into positions. A keyword that is not listed becomes an empty position without
// any error, and some tests use that on purpose.
InkState ink_state(const char* ink, const char* resolution, bool uni = false) {
  return InkState{inkIndex(ink), resolutionIndex(resolution), uni};
}

OtherSetting settings_of(const OutputBin& values) {
  // Captures a copy of the map, so the callback can be built from a temporary and called later. A
  // missing key gives no value and not an empty text.
  return [values](const std::string& key) -> std::optional<std::string> {
    const auto found = values.find(key);
    if (found == values.end()) return std::nullopt;
    return found->second;
  };
}

// Divide raises the limit at 1212dpi, from 9 to 13, but not at 12HQdpi, 1206dpi or an unlisted
// resolution. An unlisted resolution gets 1, the lowest limit in the table.
TEST(InkRules, HighlightLimitByResolutionAndDivide) {
  const std::vector<std::tuple<const char*, bool, int>> cases{
      {"1209dpi", false, 3}, {"1212dpi", false, 9}, {"1212dpi", true, 13}, {"12HQdpi", false, 5},
      {"12HQdpi", true, 5},  {"0606dpi", false, 1}, {"1206dpi", true, 1},  {"1212api", true, 1}};
  for (const auto& [resolution, divide, limit] : cases)
    EXPECT_EQ(highlightLimit(resolutionIndex(resolution), divide), limit) << resolution << divide;
}

TEST(InkRules, RestoringAndChangingKeepTheHighlightWithinTheLimit) {
  // The limit here is 3, so 7 is cut to it. A highlight equal to its limit, as in the next check,
  // needs no change and gives no value.
  EXPECT_EQ(restoredHighlight(ink_state("WhiteColor", "1209dpi"), {{"VqHighlight", "7"}}), "3");
  EXPECT_EQ(restoredHighlight(ink_state("WhiteColor", "1212dpi"), {{"VqHighlight", "9"}}), std::nullopt);
  EXPECT_EQ(restoredHighlight(ink_state("WhiteColor", "bogus"), {{"VqHighlight", "2"}}), "1");

  const InkState fine = ink_state("WhiteColor", "1212dpi");
  const OutputBin divided{{"VqHighlight", "12"}, {"VqDivide", "True"}};
  // Turning divide off lowers the limit from 13 to 9, so the stored 12 no longer fits. The new
  // value comes as an argument while the bin still says True, so the argument has to count.
  EXPECT_EQ(inkChangeUpdates(fine, "VqDivide", "False", divided), (OutputBin{{"VqHighlight", "9"}}));
  EXPECT_EQ(inkChangeUpdates(fine, "VqHighlight", "13", divided), OutputBin{});
  // Here the highlight itself is the new value, and divide is read from the bin: 13 fits with
  // divide on and is cut to 9 with it off.
  EXPECT_EQ(inkChangeUpdates(fine, "VqHighlight", "13", {{"VqDivide", "False"}}),
            (OutputBin{{"VqHighlight", "9"}}));
  // Either way of the switch sets the mask back to 3. The highlight of 2 is within its limit and
  // must not appear among the updates.
  for (const char* on : {"True", "False"})
    EXPECT_EQ(inkChangeUpdates(fine, "VqMaterialBlack", on, {{"VqMask", "5"}, {"VqHighlight", "2"}}),
              (OutputBin{{"VqMask", "3"}}))
        << on;
}

// The factor is in hundredths. Zeros at the end are dropped, so 150 gives 1.5 and 100 gives 1, but
// a zero inside stays: 1005 gives 10.05.
TEST(InkRules, PrintTimeFactorTexts) {
  EXPECT_EQ(printTimeText(150), "x 1.5");
  EXPECT_EQ(printTimeText(100), "x 1");
  EXPECT_EQ(printTimeText(125), "x 1.25");
  EXPECT_EQ(printTimeText(1000), "x 10");
  EXPECT_EQ(printTimeText(1005), "x 10.05");
}

TEST(InkRules, OptionRecordHoldsOnlyWhatTheEstimatesRead) {
  const OutputBin bin{{"VqHighlight", "7"},    {"VqMask", "2"},        {"VqVolumeInk", "9"},
                      {"VqDoublePrint", "1"},  {"VqDivide", "True"},   {"VqDivideSpan", "300"},
                      {"VqPause", "yes"},      {"VqPauseSpan", "12"},  {"VqMaterialBlack", "False"},
                      {"VqMultiplePass", "ON"}};
  // The panel's own values come from the bin and the other panels' from this callback. The
  // VqHighlight given here differs from the bin's on purpose: the record must hold the bin's 7.
  const OtherSetting other = settings_of({{"VqSpecial", "True"},      {"VqEcoMode", "True"},
                                          {"VqTolerance", "11"},      {"VqMinWhite", "4"},
                                          {"VqChoke", "6"},           {"VqNonBleed", "True"},
                                          {"VqSaturation", "21"},     {"VqBrightness", "22"},
                                          {"VqContrast", "23"},       {"VqCyanBalance", "-5"},
                                          {"VqMagentaBalance", "-4"}, {"VqYellowBalance", "3"},
                                          {"VqBlackBalance", "2"},    {"VqSpecial1Balance", "1"},
                                          {"VqSpecial2Balance", "-1"}, {"VqHighlight", "1"}});
  const PYM6SP_OPTION o = inkOption(ink_state("WhiteColor", "1212dpi", true), bin, other);
  PYM6SP_OPTION expected;
  // memcmp below also compares the bytes between the fields and the fields not set here. Both
  // records must therefore start from zero, and a field that is filled without need makes the test
  // fail.
  std::memset(&expected, 0, sizeof expected);
  // This is the keyword's position in the ink list, as inkIndex() gives it.
  expected.ink = 2;
  expected.special = 1;
  expected.resolution = 1;
  expected.ecoMode = 1;
  expected.highlight = 7;
  expected.mask = 2;
  expected.volumeInk = 9;
  expected.doublePrint = 1;
  expected.divide = 1;
  // Just the low byte is kept: 300 - 256 = 44.
  expected.divideSpan = 300 & 0xFF;
  // The bin says "yes" here, "True" for divide and "ON" for multiple pass. All three must become
  // 1, while the "False" of VqMaterialBlack leaves its field at zero.
  expected.pause = 1;
  expected.pauseSpan = 12;
  expected.multiplePass = 1;
  expected.tolerance = 11;
  expected.minWhite = 4;
  expected.choke = 6;
  expected.nonBleed = 1;
  expected.saturation = 21;
  expected.brightness = 22;
  expected.contrast = 23;
  expected.cyanBalance = -5;
  expected.magentaBalance = -4;
  expected.yellowBalance = 3;
  expected.blackBalance = 2;
  expected.special1Balance = 1;
  expected.special2Balance = -1;
  expected.uniDirection = 1;
  EXPECT_EQ(std::memcmp(&o, &expected, sizeof o), 0);

  // An unlisted keyword becomes 255 and not 0, as 0 is the position of a real ink set, ColorOnly.
  const PYM6SP_OPTION unlisted = inkOption(ink_state("Other", "1212api"), {}, settings_of({}));
  EXPECT_EQ(unlisted.ink, 255);
  EXPECT_EQ(unlisted.resolution, 255);
}

// Outlets that must be visible for an ink set and those that must not. An outlet in neither list
// is not checked.
struct InkShowCase {
  const char* ink;
  std::vector<const char*> shown;
  std::vector<const char*> hidden;
};

TEST(InkRules, InkSetShowsAndHidesTheWhiteAndColourSettings) {
  const std::vector<InkShowCase> cases{
      {"WhiteOnly",
       {"sliderHighlight", "labelMask", "textWhiteness", "textPrintTime", "checkDivide", "sliderDivide"},
       {"sliderInkVolume", "textInkVolume", "sliderDoublePrint", "checkPause", "sliderPause",
        "checkMaterialBlack", "checkMultiplePass"}},
      {"ColorOnly",
       {"labelInkVolume", "sliderInkVolume", "sliderDoublePrint", "checkMultiplePass"},
       {"sliderHighlight", "sliderMask", "textWhiteness", "labelPrintTime", "checkDivide",
        "labelDivide", "checkPause", "textPause", "checkMaterialBlack"}},
      {"WhiteColor",
       {"sliderHighlight", "checkPause", "sliderPause", "checkMaterialBlack", "checkMultiplePass"},
       {"sliderInkVolume", "labelDoublePrint"}},
  };
  for (const InkShowCase& c : cases) {
    // The bin is empty and the resolution is the same for every row, so the differences come from
    // the ink set alone.
    const InkConstraints rules = inkConstraints(ink_state(c.ink, "1212dpi"), {}, settings_of({}));
    for (const char* outlet : c.shown) EXPECT_TRUE(rules.outlets.of(outlet).visible) << c.ink << " " << outlet;
    for (const char* outlet : c.hidden) EXPECT_FALSE(rules.outlets.of(outlet).visible) << c.ink << " " << outlet;
  }
}

TEST(InkRules, ResolutionAndNormalisedFlagsEnableTheSettings) {
  // Both switches are on in the bin for the two resolutions. At 1209dpi they no longer count,
  // because the rules look at the record after it has been normalised.
  const OutputBin on{{"VqDivide", "True"}, {"VqPause", "True"}};
  const InkConstraints fine = inkConstraints(ink_state("WhiteColor", "1212dpi"), on, settings_of({}));
  const InkConstraints coarse = inkConstraints(ink_state("WhiteColor", "1209dpi"), on, settings_of({}));
  // Enabled and visible are separate states: the double print outlets are enabled here although
  // this ink set hides them.
  for (const char* outlet : {"sliderDoublePrint", "labelDoublePrint", "checkDivide", "checkMultiplePass",
                             "checkPause", "sliderDivide", "labelDivide", "textPause"}) {
    EXPECT_TRUE(fine.outlets.of(outlet).enabled) << outlet;
    EXPECT_FALSE(coarse.outlets.of(outlet).enabled) << outlet;
  }
  // With nothing switched on, the divide check box can still be used but its slider cannot, since
  // a slider follows its own switch.
  const InkConstraints off = inkConstraints(ink_state("WhiteColor", "1212dpi"), {}, settings_of({}));
  EXPECT_TRUE(off.outlets.of("checkDivide").enabled);
  EXPECT_FALSE(off.outlets.of("sliderDivide").enabled);
  EXPECT_FALSE(off.outlets.of("sliderPause").enabled);
}

TEST(InkRules, EstimatesComeFromTheNormalisedRecord) {
  // At 1200 x 900 divide, pause and multiple pass are ruled out and take no time.
  const OutputBin bin{{"VqHighlight", "3"}, {"VqDivide", "True"}, {"VqPause", "True"},
                      {"VqMultiplePass", "True"}};
  const InkState state = ink_state("WhiteColor", "1209dpi");
  const PYM6SP_OPTION raw = inkOption(state, bin, settings_of({}));
  // PYM6SP_ModifyOption() changes the record in place, so a copy is needed to keep the raw one for
  // the comparison below.
  PYM6SP_OPTION normalised = raw;
  PYM6SP_ModifyOption(&normalised);
  const InkConstraints rules = inkConstraints(state, bin, settings_of({}));
  EXPECT_EQ(rules.printTime, printTimeText(PYM6SP_GetPrintTimeDisp(PYM_MODEL_PYM6SP, normalised)));
  // Shows that normalising makes a difference for these values. Without it the check above would
  // also pass if the estimate were taken from the raw record.
  EXPECT_NE(rules.printTime, printTimeText(PYM6SP_GetPrintTimeDisp(PYM_MODEL_PYM6SP, raw)));
  EXPECT_EQ(rules.whiteness, whitenessText(PYM6SP_GetWhiteness(normalised)));
  // Makes sure that the whiteness compared above is a real figure, as a job without white gives 0.
  EXPECT_NE(rules.whiteness, whitenessText(0));
  EXPECT_EQ(inkConstraints(ink_state("ColorOnly", "1212dpi"), bin, settings_of({})).whiteness, whitenessText(0));
}

TEST(InkRules, HighQualityPrintTimeFollowsTheSetupFlags) {
  const OutputBin bin{{"VqHighlight", "5"}, {"VqMask", "3"}};
  const InkState state = ink_state("WhiteColor", "12HQdpi");
  const std::string setup(pym::setup_file_name(PYM_MODEL_PYM6SP));
  PYM6SP_OPTION o = inkOption(state, bin, settings_of({}));
  PYM6SP_ModifyOption(&o);
  // Declared outside the two blocks, so that texts made under different setup files can be
  // compared afterwards.
  QString plain, fine, expected;
  {
    DriverDir dir;
    dir.write_setup(setup, 0);
    plain = inkConstraints(state, bin, settings_of({})).printTime;
  }
  {
    DriverDir dir;
    dir.write_setup(setup, PYM_SETUP_FINE_HQ);
    fine = inkConstraints(state, bin, settings_of({})).printTime;
    // Must be worked out while this setup file is in place, because the print time depends on its
    // flags.
    expected = printTimeText(PYM6SP_GetPrintTimeDisp(PYM_MODEL_PYM6SP, o));
  }
  // Ink set, resolution and settings are the same in both blocks, so only the setup flags can make
  // the texts differ.
  EXPECT_NE(plain, fine);
  EXPECT_EQ(fine, expected);
}

// The white-only list is the white-and-colour one plus pause, material black and multiple pass.
// The removals agree with the settings that the ink set hides in the panel.
TEST(InkRules, SummaryDropsWhatTheInkSetRulesOut) {
  using Keys = std::vector<std::string>;
  EXPECT_EQ(inkSummaryRemovals(kWhiteColor), (Keys{"VqVolumeInk", "VqDoublePrint"}));
  EXPECT_EQ(inkSummaryRemovals(kWhiteOnly), (Keys{"VqVolumeInk", "VqDoublePrint", "VqPause", "VqPauseSpan",
                                                  "VqMaterialBlack", "VqMultiplePass"}));
  const Keys noWhite{"VqHighlight", "VqMask", "VqPrintTime", "VqWhiteness", "VqDivide",
                     "VqDivideSpan", "VqPause", "VqPauseSpan", "VqMaterialBlack"};
  EXPECT_EQ(inkSummaryRemovals(kColorOnly), noWhite);
  EXPECT_EQ(inkSummaryRemovals(kBlackOnly), noWhite);
  // With no known ink set the summary is treated like that of a job without white.
  EXPECT_EQ(inkSummaryRemovals(std::nullopt), noWhite);
}

// Splits the ink set into two flags, colour and white, which are both set for WhiteColor. The
// three switches are off unless a test asks for them.
AdvancedFlags advanced(const char* ink, bool special = false, bool blackTs = false, bool eco = false) {
  const std::optional<int> i = inkIndex(ink);
  // The values are matched to the fields by position, so their order must follow the struct.
  return AdvancedFlags{printsColor(i), printsWhite(i), special, blackTs, eco};
}

TEST(AdvancedRules, WhiteSettingsFollowTheInkSetAndTheirSwitches) {
  const std::vector<const char*> transparent{"checkTransparent", "colorTransparent", "labelTolerance",
                                             "sliderTolerance", "textTolerance"};
  const std::vector<const char*> underbase{"labelMinWhite", "matrixMinWhite", "sliderMinWhite",
                                           "textMinWhite", "labelChoke", "sliderChoke", "textChoke",
                                           "checkNonBleed"};
  // The second argument is the transparent colour's switch. It is on in these three calls, so that
  // they differ in the ink set alone.
  const OutletStates color = advancedConstraints(advanced("ColorOnly"), true);
  const OutletStates whiteOnly = advancedConstraints(advanced("WhiteOnly"), true);
  const OutletStates both = advancedConstraints(advanced("WhiteColor"), true);
  for (const char* outlet : transparent) {
    EXPECT_FALSE(color.of(outlet).visible) << outlet;
    EXPECT_TRUE(whiteOnly.of(outlet).visible) << outlet;
  }
  // These settings need white and colour together, while the transparent ones above need white
  // only.
  for (const char* outlet : underbase) {
    EXPECT_FALSE(color.of(outlet).visible) << outlet;
    EXPECT_FALSE(whiteOnly.of(outlet).visible) << outlet;
    EXPECT_TRUE(both.of(outlet).visible) << outlet;
  }
  // With the switch off its own check box must stay enabled, or the user could not turn it on
  // again.
  const OutletStates off = advancedConstraints(advanced("WhiteColor"), false);
  EXPECT_TRUE(off.of("checkTransparent").enabled);
  for (const char* outlet : {"colorTransparent", "labelTolerance", "sliderTolerance", "textTolerance"}) {
    EXPECT_FALSE(off.of(outlet).enabled) << outlet;
    EXPECT_TRUE(both.of(outlet).enabled) << outlet;
  }
  // Special inks and the black switch together take the minimum white away. Non-bleed needs the
  // special inks and stays, until eco mode in the check after it rules it out.
  const OutletStates black = advancedConstraints(advanced("WhiteColor", true, true), true);
  for (const char* outlet : {"labelMinWhite", "matrixMinWhite", "sliderMinWhite", "textMinWhite"})
    EXPECT_FALSE(black.of(outlet).enabled) << outlet;
  EXPECT_TRUE(black.of("checkNonBleed").enabled);
  EXPECT_FALSE(advancedConstraints(advanced("WhiteColor", true, false, true), true).of("checkNonBleed").enabled);
  EXPECT_FALSE(both.of("checkNonBleed").enabled) << "non-bleed needs the special inks";
}

TEST(AdvancedRules, MinimumWhiteRange) {
  // Both ends count as ticks: 1 to 6 gives 6, and 0 to 2 in the next case gives 3.
  const MinWhiteRange special = minWhiteRange(true, 0, 0);
  EXPECT_EQ(special.minimum, 1);
  EXPECT_EQ(special.maximum, 6);
  EXPECT_EQ(special.ticks(), 6);
  const MinWhiteRange zero = minWhiteRange(false, PYM_SETUP_ALLOW_ZERO_MIN_WHITE, 0);
  EXPECT_EQ(zero.minimum, 0);
  EXPECT_EQ(zero.maximum, 2);
  EXPECT_EQ(zero.ticks(), 3);
  // Other setup flags do not open the zero; that takes the one flag made for it.
  EXPECT_EQ(minWhiteRange(false, PYM_SETUP_ALLOW_0606 | PYM_SETUP_FINE_HQ, 0).minimum, 1);
  // Values above 2, the highest without the special inks, are those that open them.
  EXPECT_TRUE(minWhiteOpensSpecial(4));
  EXPECT_TRUE(minWhiteOpensSpecial(3));
  EXPECT_FALSE(minWhiteOpensSpecial(2));
}

class Summaries : public Settings {
 protected:
  // Summary entries are kept under the PPD's titles and not under keywords, so the rules need this
  // lookup to find what they change. The callback points to the fixture and must not outlive it.
  TitleOf titles() {
    return [this](const std::string& key) { return settings.ppdTitle(key); };
  }
  // Works in two steps, as the rules edit a finished summary: it is built from the PPD first, then
  // advancedSummary() changes it in place.
  SummaryInfo advancedSummaryOf(const char* ink, const OutputBin& bin) {
    SummaryInfo info = settings.summary({"VqTransparent", "VqTolerance", "VqMinWhite", "VqChoke",
                                         "VqNonBleed", "VqSaturation", "VqBrightness", "VqContrast"},
                                        bin);
    advancedSummary(info, advanced(ink), bin, titles());
    return info;
  }
};

TEST_F(Summaries, AdvancedShowsTheTransparentColourInHexadecimal) {
  EXPECT_EQ(advancedSummaryOf("WhiteColor", {{"VqTransparent", "16711680"}}).entries.at("Transparent Color"),
            "0000FF");
  // "False" is a choice and not a colour number, so it keeps its choice text and is not turned
  // into hexadecimal.
  EXPECT_EQ(advancedSummaryOf("WhiteColor", {{"VqTransparent", "False"}}).entries.at("Transparent Color"),
            "Off");
  const SummaryInfo color = advancedSummaryOf("ColorOnly", {{"VqTransparent", "255"}});
  for (const char* title : {"Transparent Color", "Tolerance", "Minimum White", "Choke", "Non-Bleed"})
    EXPECT_FALSE(color.entries.contains(title)) << title;
  EXPECT_TRUE(color.entries.contains("Saturation"));
  // Removing a setting takes away its entry but leaves its title, so whoever walks the order must
  // expect titles without an entry.
  EXPECT_EQ(color.order.size(), 8u) << "the order keeps every title";
  const SummaryInfo white = advancedSummaryOf("WhiteOnly", {{"VqTransparent", "255"}});
  EXPECT_EQ(white.entries.at("Transparent Color"), "FF0000");
  EXPECT_TRUE(white.entries.contains("Tolerance"));
  for (const char* title : {"Minimum White", "Choke", "Non-Bleed"}) EXPECT_FALSE(white.entries.contains(title));
}

TEST(MachineRules, BalancesFollowInkSetSpecialInksAndResolution) {
  const std::vector<const char*> cmy{"labelCyan", "sliderCyan", "textMagenta", "sliderYellow"};
  const std::vector<const char*> special{"labelSpecial1", "sliderSpecial2", "textSpecial2"};
  // By their effect the four flags are: colour is printed, the job is black only, special inks are
  // on, and the resolution permits uni-direction.
  const OutletStates mono = machineConstraints({true, true, true, true});
  const OutletStates white = machineConstraints({false, false, true, true});
  const OutletStates all = machineConstraints({true, false, true, false});
  for (const char* outlet : cmy) {
    EXPECT_FALSE(mono.of(outlet).enabled) << outlet;
    EXPECT_FALSE(white.of(outlet).enabled) << outlet;
    EXPECT_TRUE(all.of(outlet).enabled) << outlet;
  }
  for (const char* outlet : special) {
    EXPECT_FALSE(mono.of(outlet).enabled) << outlet;
    EXPECT_TRUE(all.of(outlet).enabled) << outlet;
    // Colour is printed here too, but the special inks are off, and that alone disables their
    // balances.
    EXPECT_FALSE(machineConstraints({true, false, false, true}).of(outlet).enabled) << outlet;
  }
  EXPECT_TRUE(mono.of("sliderBlack").enabled);
  EXPECT_FALSE(white.of("sliderBlack").enabled);
  EXPECT_TRUE(mono.of("checkUniDirection").enabled);
  EXPECT_FALSE(all.of("checkUniDirection").enabled);
}

TEST_F(Summaries, MachineDropsEveryBalanceOfAWhiteOnlyJob) {
  const std::vector<std::string> keys{"VqCyanBalance", "VqMagentaBalance", "VqYellowBalance",
                                      "VqBlackBalance", "VqSpecial1Balance", "VqSpecial2Balance",
                                      "VqUniDirection"};
  // The bin is empty, yet each key still gets an entry, as the seven entries of the colour job
  // below show. What is missing for white was therefore removed by machineSummary().
  SummaryInfo white = settings.summary(keys, {});
  machineSummary(white, true, titles());
  // The six balances are gone, and uni-direction is left because it does not depend on the ink.
  EXPECT_EQ(white.entries.size(), 1u);
  EXPECT_TRUE(white.entries.contains("Uni-Direction"));
  SummaryInfo color = settings.summary(keys, {});
  machineSummary(color, false, titles());
  EXPECT_EQ(color.entries.size(), 7u);
}

}  // namespace
}  // namespace pymtest::pde
