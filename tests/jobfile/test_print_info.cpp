/*
 * Checks how one option record is turned into the two structures that the job writer takes:
 * PRINT_INFO with the platen and job switches, and OUTPUT_INFO with the colour, white, resolution
 * and environment settings. Tests build a record from named fields, set text fields separately
 * with set_text, convert it and compare the result. Several cases feed values beyond a table, such
 * as 255, and expect the last row rather than a read past the end. The OUTPUT_INFO tests hold a
 * DriverDir for their whole length.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "jobfile/options/print_estimate.h"
#include "jobfile/options/print_info.h"
#include "support/driver_dir.h"
#include "support/option_builder.h"

namespace {

using pymtest::make_option;

// Sizes are 600 times the figures in the name: 16x21 gives 9600 by 12600. The x offset is half the
// difference from the 14x16 row, as in (8400 - 9600) / 2 = -600. The y offset has no such rule for
// every row (7 x 8 has 1800, not 2400), so it must be listed.
struct PlatenRow {
  const char* name;
  int width, height, x, y;
};

TEST(PlatenTable, RowsFollowThePageSizeIndex) {
  const PlatenRow rows[] = {
      {"16x21", 9600, 12600, -600, -591}, {"16x18", 9600, 10800, -600, -600},
      {"14x16", 8400, 9600, 0, 0},        {"10x12", 6000, 7200, 1200, 1200},
      {"7 x 8", 4200, 4800, 2100, 1800},  {"24x24", 14400, 14400, -3000, -1169},
      {"18x22", 10800, 13200, -1200, -694},
  };
  // The bound comes from the product header, so rows needs an entry for every table row, in
  // pageSize order.
  for (int i = 0; i < PLATEN_TBL_ROWS; ++i) {
    PRINT_INFO info = PYM6SP_OptionToPrintInfo(make_option({{"pageSize", i}}));
    EXPECT_STREQ(info.platen.name, rows[i].name);
    EXPECT_EQ(info.platen.width, rows[i].width) << i;
    EXPECT_EQ(info.platen.height, rows[i].height) << i;
    EXPECT_EQ(info.platen.offsetX, rows[i].x) << i;
    EXPECT_EQ(info.platen.offsetY, rows[i].y) << i;
  }
}

TEST(PrintInfo, CarriesTheJobSwitches) {
  PYM6SP_OPTION o = make_option({{"ink", 2}, {"special", 1}, {"platenHeightSet", 1}, {"platenHeight", 5},
                                 {"copies", 7}, {"uniDirection", 1}, {"materialBlack", 1},
                                 {"multiplePass", 1}, {"doublePrint", 2}});
  pymtest::set_text(o.title, "shirt");
  PRINT_INFO info = PYM6SP_OptionToPrintInfo(o);
  EXPECT_EQ(info.ink, 2);
  EXPECT_EQ(info.submode, PRINT_SUBMODE_SPECIAL);
  EXPECT_EQ(info.platenHeightSet, 1);
  EXPECT_EQ(info.platenHeight, 5);
  // Compression and its threshold are named by no option above; the conversion supplies them
  // itself.
  EXPECT_EQ(info.compression, COMPRESSION_PACKBITS);
  EXPECT_EQ(info.compressionThreshold, 99);
  EXPECT_EQ(info.copies, 7);
  EXPECT_STREQ(info.comment, "");
  EXPECT_STREQ(info.title, "shirt");
  EXPECT_EQ(info.headFastMove, 1);
  EXPECT_EQ(info.uniDirection, 1);
  EXPECT_EQ(info.checksumMode, 0);
  EXPECT_EQ(info.secondWriterFlag, 0);
  EXPECT_EQ(info.whiteLayer, 1);
  EXPECT_EQ(info.materialBlack, 1);
  EXPECT_EQ(info.multiplePass, 1);
  EXPECT_EQ(info.doublePrint, 2);
  EXPECT_EQ(info.forceColour, 0);
}

TEST(PrintInfo, UnterminatedTitleIsCutToItsField) {
  PYM6SP_OPTION o = pymtest::default_option();
  // Fills the whole field and leaves no room for a terminator. The result must still read as a C
  // string, with 128 characters kept.
  pymtest::set_text(o.title, std::string(sizeof o.title, 'T'));
  PRINT_INFO info = PYM6SP_OptionToPrintInfo(o);
  EXPECT_EQ(std::string(info.title), std::string(128, 'T'));
}

TEST(PrintInfo, PageSizeOutsideTheTableIsHeldToItsLastRow) {
  PRINT_INFO info = PYM6SP_OptionToPrintInfo(make_option({{"pageSize", 255}}));
  EXPECT_STREQ(info.platen.name, "18x22");
}

struct WhiteCase {
  const char* what;
  std::vector<pymtest::OptionField> fields;
  int white, whiteKind, passMode;
};

class WhiteSettings : public ::testing::TestWithParam<WhiteCase> {};

TEST_P(WhiteSettings, KindAndPassModeFollowTheInkSet) {
  pymtest::DriverDir driver;
  const WhiteCase& c = GetParam();
  OUTPUT_INFO info = PYM6SP_OptionToOutputInfo(0, make_option(c.fields));
  EXPECT_EQ(info.white.white, c.white) << c.what;
  EXPECT_EQ(info.white.whiteKind, c.whiteKind) << c.what;
  EXPECT_EQ(info.white.passMode, c.passMode) << c.what;
}

// whiteKind is 1 for white and colour with material black, 2 without it, and 3 for the other ink
// sets, even white only with material black. passMode is 2 when no white is printed. Multiple pass
// also lowers it to 2, unless there is a pause, or a divide at 1212dpi or 12HQdpi; a divide at
// 1209dpi does not keep the 4.
INSTANTIATE_TEST_SUITE_P(Table, WhiteSettings, ::testing::ValuesIn(std::vector<WhiteCase>{
    {"white and colour with material black", {{"materialBlack", 1}}, 1, 1, 4},
    {"white and colour", {}, 1, 2, 4},
    {"white only", {{"ink", 1}, {"materialBlack", 1}}, 1, 3, 4},
    {"colour only", {{"ink", 0}}, 0, 3, 2},
    {"black only", {{"ink", 3}}, 0, 3, 2},
    {"multiple pass with pause", {{"multiplePass", 1}, {"pause", 1}}, 1, 2, 4},
    {"multiple pass without divide", {{"multiplePass", 1}}, 1, 2, 2},
    {"multiple pass, divide, 1209dpi", {{"multiplePass", 1}, {"divide", 1}, {"resolution", 2}}, 1, 2, 2},
    {"multiple pass, divide, 1212dpi", {{"multiplePass", 1}, {"divide", 1}}, 1, 2, 4},
    {"multiple pass, divide, 12HQdpi", {{"multiplePass", 1}, {"divide", 1}, {"resolution", 4}}, 1, 2, 4},
}));

TEST(OutputInfo, WhiteLevelFollowsTheMask) {
  pymtest::DriverDir driver;
  // Indexed by mask. Masks 0 and 3 share level 20, so the level cannot be turned back into a mask.
  const int levels[] = {20, 0, 10, 20, 30, 40};
  for (int mask = 0; mask < 6; ++mask)
    EXPECT_EQ(PYM6SP_OptionToOutputInfo(0, make_option({{"mask", mask}})).white.whiteLevel, levels[mask]);
  // An unchecked record may carry 0xFF for a missing key.
  EXPECT_EQ(PYM6SP_OptionToOutputInfo(0, make_option({{"mask", 255}})).white.whiteLevel, 40);
}

TEST(OutputInfo, ResolutionKinds) {
  pymtest::DriverDir driver;
  // Pairs of X and Y kinds, indexed by the resolution option. Options 1 and 4 both give {3, 3}, so
  // highQuality is what tells them apart.
  const int kinds[][2] = {{0, 0}, {3, 3}, {3, 4}, {3, 0}, {3, 3}};
  for (int r = 0; r < 5; ++r) {
    OUTPUT_INFO info = PYM6SP_OptionToOutputInfo(0, make_option({{"resolution", r}}));
    EXPECT_EQ(info.resolutionX, kinds[r][0]) << r;
    EXPECT_EQ(info.resolutionY, kinds[r][1]) << r;
    EXPECT_EQ(info.highQuality, r == 4 ? 1 : 0) << r;
  }
}

TEST(OutputInfo, PreviewModeFollowsTheTargetUnlessASideFileIsMade) {
  pymtest::DriverDir driver;
  EXPECT_EQ(PYM6SP_OptionToOutputInfo(1, pymtest::default_option()).previewMode, 1);
  EXPECT_EQ(PYM6SP_OptionToOutputInfo(0, pymtest::default_option()).previewMode, 2);
  // Only side file mode 1 forces preview mode 0, for both targets; mode 2 leaves the mode to the
  // target, as the last check shows.
  EXPECT_EQ(PYM6SP_OptionToOutputInfo(1, make_option({{"transFileMode", 1}})).previewMode, 0);
  EXPECT_EQ(PYM6SP_OptionToOutputInfo(0, make_option({{"transFileMode", 1}})).previewMode, 0);
  EXPECT_EQ(PYM6SP_OptionToOutputInfo(0, make_option({{"transFileMode", 2}})).previewMode, 2);
}

TEST(OutputInfo, CopiesTheColourAndWhiteOptions) {
  pymtest::DriverDir driver;
  // Most values differ from one another so that swapped fields show up, and the balances mix signs
  // to catch a lost sign. Not everything is copied as it stands: tolerance 7 becomes 8, and
  // volumeInk 7 becomes volumeStep 3 with an ink limit of 180.
  PYM6SP_OPTION o = make_option({{"highlight", 9}, {"choke", 6}, {"minWhite", 4}, {"ecoMode", 1},
                                 {"nonBleed", 1}, {"transparent", 1}, {"transparentColor", 0x102030},
                                 {"tolerance", 7}, {"saturation", 11}, {"brightness", 12},
                                 {"contrast", 13}, {"pause", 1}, {"pauseSpan", 30}, {"divide", 1},
                                 {"divideSpan", 40}, {"cyanBalance", -1}, {"magentaBalance", 2},
                                 {"yellowBalance", -3}, {"blackBalance", 4}, {"special1Balance", -5},
                                 {"special2Balance", 5}, {"colorMode", 1}, {"volumeInk", 7},
                                 {"transFileMode", 2}});
  pymtest::set_text(o.transFilePath, "/tmp/side.trans");
  OUTPUT_INFO info = PYM6SP_OptionToOutputInfo(0, o);
  EXPECT_EQ(info.outputKind, 0);
  EXPECT_EQ(info.autoSetting, 1);
  EXPECT_EQ(info.white.chokeX, 6);
  EXPECT_EQ(info.white.chokeY, 6);
  EXPECT_EQ(info.white.asBase, 1);
  EXPECT_EQ(info.white.mask, 3);
  EXPECT_EQ(info.white.highlight, 9);
  // Compared with the estimators themselves, so this proves the wiring only; their figures have
  // their own tests.
  EXPECT_EQ(info.white.printTime, PYM6SP_GetPrintTime(o));
  EXPECT_EQ(info.white.whiteness, PYM6SP_GetWhiteness(o));
  EXPECT_EQ(info.white.minWhite, 4);
  EXPECT_EQ(info.white.scaled095, 1);
  EXPECT_EQ(info.white.eco, 1);
  EXPECT_EQ(info.white.nonBleed, 1);
  EXPECT_EQ(info.white.whiteCeiling, 0);
  EXPECT_EQ(info.white.whitenessBase, 0);
  EXPECT_EQ(info.transparent, 1);
  EXPECT_EQ(info.transparentColor, 0x102030);
  EXPECT_EQ(info.tolerance, 8);
  EXPECT_EQ(info.saturation, 11);
  EXPECT_EQ(info.brightness, 12);
  EXPECT_EQ(info.contrast, 13);
  EXPECT_EQ(info.pause, 1);
  EXPECT_EQ(info.pauseSpan, 30);
  EXPECT_EQ(info.divide, 1);
  EXPECT_EQ(info.divideSpan, 40);
  EXPECT_EQ(info.cyanBalance, -1);
  EXPECT_EQ(info.magentaBalance, 2);
  EXPECT_EQ(info.yellowBalance, -3);
  EXPECT_EQ(info.blackBalance, 4);
  EXPECT_EQ(info.special1Balance, -5);
  EXPECT_EQ(info.special2Balance, 5);
  EXPECT_EQ(info.colorMode, 1);
  EXPECT_EQ(info.volumeStep, 3);
  EXPECT_EQ(info.inkLimit, 180);
  EXPECT_EQ(info.reserved0, 1);
  EXPECT_EQ(info.whiteOff, 0);
  EXPECT_EQ(info.transFileMode, 2);
  EXPECT_STREQ(info.transFilePath, "/tmp/side.trans");
  EXPECT_STREQ(info.lutPath, "");
  EXPECT_EQ(info.planeMask, 0);
  EXPECT_EQ(info.dotMask, 0);
}

TEST(OutputInfo, SideFilePathFillingItsFieldIsNotCut) {
  pymtest::DriverDir driver;
  PYM6SP_OPTION o = make_option({{"transFileMode", 2}});
  pymtest::set_text(o.transFilePath, std::string(sizeof o.transFilePath, 'p'));
  // Unlike the title, a path without room for its terminator is dropped whole, since a shortened
  // path would name another file. One character less goes through complete.
  EXPECT_STREQ(PYM6SP_OptionToOutputInfo(0, o).transFilePath, "");
  pymtest::set_text(o.transFilePath, std::string(sizeof o.transFilePath - 1, 'p'));
  EXPECT_EQ(std::strlen(PYM6SP_OptionToOutputInfo(0, o).transFilePath), sizeof o.transFilePath - 1);
}

struct EnvironmentCase {
  const char* what;
  int reserved1, reserved2;
  int kind;
  uint32_t app, lib, driver;  // PYM_VERSION_UNSET: filled from the build
};

class Environment : public ::testing::TestWithParam<EnvironmentCase> {};

TEST_P(Environment, SlotsFollowTheJobKind) {
  pymtest::DriverDir driver;  // no sibling library: this build's version
  const EnvironmentCase& c = GetParam();
  const uint32_t built = GetBundleVersion();
  // Only PYM_VERSION_UNSET is replaced by the build's version. An expected 0 stays 0 and means the
  // slot must be left empty.
  auto expect = [built](uint32_t v) { return v == PYM_VERSION_UNSET ? built : v; };
  OUTPUT_INFO info =
      PYM6SP_OptionToOutputInfo(0, make_option({{"reserved1", c.reserved1}, {"reserved2", c.reserved2}}));
  EXPECT_EQ(info.environment.kind, c.kind) << c.what;
  EXPECT_EQ(info.environment.appVersion, expect(c.app)) << c.what;
  EXPECT_EQ(info.environment.libVersion, expect(c.lib)) << c.what;
  EXPECT_EQ(info.environment.driverVersion, expect(c.driver)) << c.what;
  EXPECT_EQ(info.environment.host.os[0], 1) << c.what;
}

// The low part of reserved1 gives the kind, with 0 reported as 4; 0x30007 gives 7. reserved2
// carries a version, or -1 for none. A filter job (kind 3) puts it in the driver slot and leaves
// the library slot at 0, while an api job puts it in the application slot and leaves the driver
// slot at 0.
INSTANTIATE_TEST_SUITE_P(Table, Environment, ::testing::ValuesIn(std::vector<EnvironmentCase>{
    {"filter job with no version", 3, -1, 3, PYM_VERSION_UNSET, 0, PYM_VERSION_UNSET},
    {"filter job with a driver version", 3, 0x01020304, 3, PYM_VERSION_UNSET, 0, 0x01020304},
    {"api job of no kind", 0, 0x05060700, 4, 0x05060700, PYM_VERSION_UNSET, 0},
    {"api job with api white bit", 0x20000, -1, 4, PYM_VERSION_UNSET, PYM_VERSION_UNSET, 0},
    {"api job of kind 7", 0x30007, 0x11, 7, 0x11, PYM_VERSION_UNSET, 0},
}));

}  // namespace
