#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/driver_dir.h"
#include "jobfile/options/pym6sp_option.h"
#include "support/option_builder.h"

namespace {

using pymtest::make_option;
using pymtest::OptionField;

struct CheckCase {
  const char* what;
  std::vector<OptionField> fields;
  int expected;
};

class OptionCheck : public ::testing::TestWithParam<CheckCase> {
 protected:
  pymtest::DriverDir driver_;  // no setup file: flags 0
};

TEST_P(OptionCheck, GivesTheCodeOfTheFirstFailingCheck) {
  const CheckCase& c = GetParam();
  EXPECT_EQ(PYM6SP_CheckOption(PYM_MODEL_PYM6SP, 0, make_option(c.fields)), c.expected) << c.what;
}

const CheckCase kCases[] = {
    {"default record", {}, 0},
    {"copies 0", {{"copies", 0}}, -1102},
    {"copies 1000", {{"copies", 1000}}, -1102},
    {"copies 999", {{"copies", 999}}, 0},
    {"16x21 refused though the platen table has it", {{"pageSize", 0}}, -1105},
    {"pageSize 7", {{"pageSize", 7}}, -1105},
    {"pageSize 6", {{"pageSize", 6}}, 0},
    {"platen height 8 named", {{"platenHeightSet", 1}, {"platenHeight", 8}}, -1139},
    {"platen height 8 not named", {{"platenHeight", 8}}, 0},
    {"ink 4", {{"ink", 4}}, -1106},
    {"special 3 with colour", {{"special", 3}}, -1140},
    {"special 3 white only", {{"ink", 1}, {"special", 3}}, 0},
    {"colour mode 2 with special inks", {{"special", 1}, {"colorMode", 2}}, -1141},
    {"colour mode 2 without special inks", {{"colorMode", 2}}, 0},
    {"0606dpi without setup", {{"resolution", 0}, {"highlight", 1}}, -1107},
    {"12HQdpi with colour only", {{"ink", 0}, {"resolution", 4}}, -1107},
    {"12HQdpi with white only", {{"ink", 1}, {"resolution", 4}}, 0},
    {"12HQdpi with white and colour", {{"resolution", 4}}, 0},
    {"resolution 5", {{"resolution", 5}}, -1107},
    {"colour volume 0", {{"ink", 0}, {"volumeInk", 0}}, -1110},
    {"colour volume 11", {{"ink", 0}, {"volumeInk", 11}}, -1110},
    {"white volume 0 without api", {{"volumeInk", 0}}, 0},
    {"white volume 0 with api", {{"volumeInk", 0}, {"reserved1", 0x20000}}, -1110},
    {"colour double print 4", {{"ink", 0}, {"doublePrint", 4}}, -1111},
    {"white double print 4 with api", {{"doublePrint", 4}, {"reserved1", 0x20000}}, -1111},
    {"white double print 4 without api", {{"doublePrint", 4}}, 0},
    {"highlight 0 for white", {{"highlight", 0}}, -1108},
    {"highlight 0 for colour only", {{"ink", 0}, {"highlight", 0}}, 0},
    {"1209dpi highlight 3", {{"resolution", 2}, {"highlight", 3}}, 0},
    {"1209dpi highlight 4", {{"resolution", 2}, {"highlight", 4}}, -1108},
    {"1209dpi highlight 11 api", {{"resolution", 2}, {"highlight", 11}, {"reserved1", 0x20000}}, 0},
    {"1209dpi highlight 12 api", {{"resolution", 2}, {"highlight", 12}, {"reserved1", 0x20000}}, -1108},
    {"1212dpi highlight 10", {{"highlight", 10}}, -1108},
    {"1212dpi highlight 13 divided", {{"highlight", 13}, {"divide", 1}}, 0},
    {"1206dpi highlight 2", {{"resolution", 3}, {"highlight", 2}}, -1108},
    {"1206dpi highlight 7 api", {{"resolution", 3}, {"highlight", 7}, {"reserved1", 0x20000}}, 0},
    {"12HQdpi highlight 6", {{"resolution", 4}, {"highlight", 6}}, -1108},
    {"12HQdpi highlight 13 api", {{"resolution", 4}, {"highlight", 13}, {"reserved1", 0x20000}}, 0},
    {"mask 0", {{"mask", 0}}, -1109},
    {"mask 6", {{"mask", 6}}, -1109},
    {"mask 0 colour only", {{"ink", 0}, {"mask", 0}}, 0},
    {"pause span 61", {{"pause", 1}, {"pauseSpan", 61}}, -1135},
    {"pause span 61 white only", {{"ink", 1}, {"pause", 1}, {"pauseSpan", 61}}, 0},
    {"divide span 61", {{"divide", 1}, {"divideSpan", 61}}, -1137},
    {"tolerance 51", {{"transparent", 1}, {"tolerance", 51}}, -1116},
    {"tolerance 51 without transparency", {{"tolerance", 51}}, 0},
    {"min white 0 without setup", {{"minWhite", 0}}, -1117},
    {"min white 7", {{"minWhite", 7}}, -1117},
    {"min white 0 white only", {{"ink", 1}, {"minWhite", 0}}, 0},
    {"choke 11", {{"choke", 11}}, -1118},
    {"choke 11 wide", {{"choke", 11}, {"reserved1", 0x10000}}, 0},
    {"choke 3 wide", {{"choke", 3}, {"reserved1", 0x10000}}, -1118},
    {"choke 15 wide", {{"choke", 15}, {"reserved1", 0x10000}}, -1118},
    {"saturation 41", {{"saturation", 41}}, -1120},
    {"brightness 41", {{"brightness", 41}}, -1121},
    {"contrast 41", {{"contrast", 41}}, -1122},
    {"cyan 6", {{"cyanBalance", 6}}, -1123},
    {"magenta -6", {{"magentaBalance", -6}}, -1124},
    {"yellow 6", {{"yellowBalance", 6}}, -1125},
    {"black 6", {{"blackBalance", 6}}, -1133},
    {"special 1 balance 6 with special inks", {{"special", 1}, {"special1Balance", 6}}, -1142},
    {"special 2 balance 6 with special inks", {{"special", 2}, {"special2Balance", 6}}, -1143},
    {"special balance 6 without special inks", {{"special1Balance", 6}}, 0},
    {"black only with cyan 9", {{"ink", 3}, {"cyanBalance", 9}}, 0},
    {"black only with black 9", {{"ink", 3}, {"blackBalance", 9}}, -1133},
    {"white only with any balances",
     {{"ink", 1}, {"cyanBalance", 9}, {"blackBalance", 9}, {"special1Balance", 9}},
     0},
    {"trans file mode 3", {{"transFileMode", 3}}, -1127},
    {"trans file mode 2 without a file", {{"transFileMode", 2}}, -1128},
    // Order: each pair fails two checks and must give the earlier code.
    {"copies before page size", {{"copies", 0}, {"pageSize", 0}}, -1102},
    {"page size before ink", {{"pageSize", 0}, {"ink", 9}}, -1105},
    {"platen height before ink", {{"platenHeightSet", 1}, {"platenHeight", 9}, {"ink", 9}}, -1139},
    {"resolution before volume", {{"ink", 0}, {"resolution", 4}, {"volumeInk", 0}}, -1107},
    {"volume before double print", {{"ink", 0}, {"volumeInk", 0}, {"doublePrint", 9}}, -1110},
    {"highlight before mask", {{"highlight", 0}, {"mask", 0}}, -1108},
    {"mask before pause span", {{"mask", 0}, {"pause", 1}, {"pauseSpan", 99}}, -1109},
    {"pause span before divide span", {{"pause", 1}, {"pauseSpan", 99}, {"divide", 1}, {"divideSpan", 99}}, -1135},
    {"tolerance before min white", {{"transparent", 1}, {"tolerance", 99}, {"minWhite", 9}}, -1116},
    {"min white before choke", {{"minWhite", 9}, {"choke", 99}}, -1117},
    {"choke before saturation", {{"choke", 99}, {"saturation", 99}}, -1118},
    {"contrast before cyan", {{"contrast", 99}, {"cyanBalance", 9}}, -1122},
    {"yellow before black", {{"yellowBalance", 9}, {"blackBalance", 9}}, -1125},
    {"black before special 1", {{"special", 1}, {"blackBalance", 9}, {"special1Balance", 9}}, -1133},
    {"balances before trans file mode", {{"special", 1}, {"special2Balance", 9}, {"transFileMode", 3}}, -1143},
};

INSTANTIATE_TEST_SUITE_P(Table, OptionCheck, ::testing::ValuesIn(kCases));

TEST(OptionCheckPath, OutputPathNamingAFolderFails) {
  pymtest::TempDir dir;
  PYM6SP_OPTION o = pymtest::default_option();
  pymtest::set_text(o.outputPath, dir.path().string());
  EXPECT_EQ(PYM6SP_CheckOption(PYM_MODEL_PYM6SP, 1, o), -1101);
  pymtest::set_text(o.outputPath, (dir / "job.ovk6").string());
  EXPECT_EQ(PYM6SP_CheckOption(PYM_MODEL_PYM6SP, 1, o), 0);
}

TEST(OptionCheckPath, UnterminatedTextFieldsAreReadWithinTheirField) {
  PYM6SP_OPTION o = pymtest::default_option();
  pymtest::set_text(o.outputPath, std::string(sizeof o.outputPath, 'a'));
  pymtest::set_text(o.title, std::string(sizeof o.title, 't'));
  EXPECT_EQ(PYM6SP_CheckOption(PYM_MODEL_PYM6SP, 1, o), 0);
  // A side-file path without terminator names no file.
  o.transFileMode = 2;
  pymtest::set_text(o.transFilePath, std::string(sizeof o.transFilePath, 'p'));
  EXPECT_EQ(PYM6SP_CheckOption(PYM_MODEL_PYM6SP, 1, o), -1128);
}

TEST(OptionCheckSetup, SetupFlagsGrantLowResolutionAndZeroMinimumWhite) {
  pymtest::DriverDir driver;
  const PYM6SP_OPTION low = make_option({{"resolution", 0}, {"highlight", 1}});
  const PYM6SP_OPTION zeroWhite = make_option({{"minWhite", 0}});
  EXPECT_EQ(PYM6SP_CheckOption(PYM_MODEL_PYM6SP, 0, low), -1107);
  EXPECT_EQ(PYM6SP_CheckOption(PYM_MODEL_PYM6SP, 1, low), 0);
  EXPECT_EQ(PYM6SP_CheckOption(PYM_MODEL_PYM6SP, 1, zeroWhite), 0);

  driver.write_setup("PYM6SP.plist", PYM_SETUP_ALLOW_0606);
  EXPECT_EQ(PYM6SP_CheckOption(PYM_MODEL_PYM6SP, 0, low), 0);
  EXPECT_EQ(PYM6SP_CheckOption(PYM_MODEL_PYM6SP, 0, zeroWhite), -1117);
  // Another model's file grants nothing to this one.
  EXPECT_EQ(PYM6SP_CheckOption(PYM_MODEL_PYM6, 0, low), -1107);

  driver.write_setup("PYM6SP.plist", PYM_SETUP_ALLOW_ZERO_MIN_WHITE, pymtest::PlistFormat::Binary);
  EXPECT_EQ(PYM6SP_CheckOption(PYM_MODEL_PYM6SP, 0, low), -1107);
  EXPECT_EQ(PYM6SP_CheckOption(PYM_MODEL_PYM6SP, 0, zeroWhite), 0);
}

// Side-file header: 23 23 00 00 00 00 00 08, then resolution at byte 10, page size at 11.
std::string side_header(std::uint8_t resolution, std::uint8_t pageSize) {
  std::string h("\x23\x23\0\0\0\0\0\x08\0\0", 10);
  h += static_cast<char>(resolution);
  h += static_cast<char>(pageSize);
  h += std::string(4, '\0');
  return h;
}

TEST(OptionCheckSideFile, HeaderMustMatchTheRecord) {
  pymtest::TempDir dir;
  PYM6SP_OPTION o = make_option({{"transFileMode", 2}});
  struct {
    std::string bytes;
    int expected;
  } const rows[] = {
      {side_header(1, 2), 0},
      {side_header(1, 2).substr(0, 15), -1129},
      {"\x23\x23" + std::string(14, '\0'), -1130},
      {side_header(3, 2), -1131},
      {side_header(1, 5), -1132},
  };
  for (const auto& row : rows) {
    pymtest::set_text(o.transFilePath, dir.write("side.trans", row.bytes).string());
    EXPECT_EQ(PYM6SP_CheckOption(PYM_MODEL_PYM6SP, 1, o), row.expected) << row.expected;
  }
}

}  // namespace
