/*
 * Checks how the driver folder is chosen and how a model's setup mode is read from a property list
 * in that folder. The fixture clears PYM6SP_DRIVER_DIR before its tests and restores it
 * afterwards, because the environment belongs to the whole process. The folder is compared twice:
 * as the string from pym::driver_dir, and as the bytes that two exported functions write into a
 * caller's buffer. The setup tests put files into a pymtest::DriverDir and expect 0 whenever no
 * usable number is found.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <string>

#include "jobfile/options/custom_mode.h"
#include "jobfile/driver_path.h"
#include "jobfile/options/pym6sp_option.h"
#include "support/driver_dir.h"

namespace {

// Restores PYM6SP_DRIVER_DIR around tests that set it by hand.
class DriverVariable : public ::testing::Test {
 protected:
  void SetUp() override {
    // The value is copied into a std::string before unsetenv, since the pointer from getenv need
    // not outlive a change to the environment. had_ tells a variable set to an empty value from
    // one that was absent.
    if (const char* v = std::getenv("PYM6SP_DRIVER_DIR")) saved_ = v, had_ = true;
    unsetenv("PYM6SP_DRIVER_DIR");
  }
  void TearDown() override {
    if (had_)
      setenv("PYM6SP_DRIVER_DIR", saved_.c_str(), 1);
    else
      unsetenv("PYM6SP_DRIVER_DIR");
  }
  // What the exported function writes into a 30-byte buffer, and whether it stayed inside.
  static std::string exported(void (*get)(char*)) {
    // Ten bytes more than the functions may use. They are filled with 'x', so a write beyond byte
    // 29 changes the tail that is compared below.
    char buffer[40];
    std::memset(buffer, 'x', sizeof buffer);
    get(buffer);
    EXPECT_EQ(std::string(buffer + 30, 10), std::string(10, 'x')) << "wrote past 30 bytes";
    return std::string(buffer);
  }
  std::string saved_;
  bool had_ = false;
};

TEST_F(DriverVariable, SystemFolderWithoutSetting) {
  EXPECT_EQ(pym::driver_dir(), "/Library/Printers/Tessary/ZR/");
  EXPECT_EQ(exported(PYM_GetDriverPath), "/Library/Printers/Tessary/ZR/");
  EXPECT_EQ(exported(VQGetDriverPath), "/Library/Printers/Tessary/ZR/");
  // An empty value counts as no setting, so the system folder comes back.
  setenv("PYM6SP_DRIVER_DIR", "", 1);
  EXPECT_EQ(pym::driver_dir(), "/Library/Printers/Tessary/ZR/");
}

TEST_F(DriverVariable, RelocatedFolderGetsItsClosingSlash) {
  setenv("PYM6SP_DRIVER_DIR", "/opt/zr", 1);
  EXPECT_EQ(pym::driver_dir(), "/opt/zr/");
  EXPECT_EQ(pym::driver_file("PYM6SP.plist"), "/opt/zr/PYM6SP.plist");
  EXPECT_EQ(exported(PYM_GetDriverPath), "/opt/zr/");
}

TEST_F(DriverVariable, LongRelocationIsEmptyForTheFixedBufferAndWholeInside) {
  const std::string fits(28, 'a');  // 28 + '/' + NUL = 30
  // The slash takes the place of the dropped character: 28 characters, 29 with the closing slash,
  // and the terminator fills byte 30.
  setenv("PYM6SP_DRIVER_DIR", ("/" + fits.substr(1)).c_str(), 1);
  EXPECT_EQ(exported(PYM_GetDriverPath), "/" + fits.substr(1) + "/");
  const std::string longer = "/" + std::string(60, 'b');
  // 61 characters cannot fit, and the expected result is an empty string, not a path cut in the
  // middle.
  setenv("PYM6SP_DRIVER_DIR", longer.c_str(), 1);
  EXPECT_EQ(exported(PYM_GetDriverPath), "");
  EXPECT_EQ(exported(VQGetDriverPath), "");
  EXPECT_EQ(pym::driver_dir(), longer + "/");
}

struct ModelFile {
  int model;
  const char* file;
};

class CustomMode : public ::testing::TestWithParam<ModelFile> {};

TEST_P(CustomMode, ReadsTheModelsSetupFileInBothFormats) {
  pymtest::DriverDir driver;
  const ModelFile& m = GetParam();
  EXPECT_EQ(PYM_GetCustomMode(m.model), 0) << "no file";
  driver.write_setup(m.file, 5);
  EXPECT_EQ(PYM_GetCustomMode(m.model), 5) << m.file;
  // The same file is rewritten with another number, so an answer kept from the first read would
  // show as 5.
  driver.write_setup(m.file, 6, pymtest::PlistFormat::Binary);
  EXPECT_EQ(PYM_GetCustomMode(m.model), 6) << m.file;
}

INSTANTIATE_TEST_SUITE_P(Models, CustomMode,
                         ::testing::Values(ModelFile{1, "ZR3.plist"}, ModelFile{2, "PYM4.plist"},
                                           ModelFile{4, "PYMpro.plist"}, ModelFile{8, "PYM6.plist"},
                                           ModelFile{16, "PYM6SP.plist"}, ModelFile{32, "PYM6IS.plist"}));

TEST(CustomModeFile, UnknownModelBitsAndBadFilesGiveZero) {
  pymtest::DriverDir driver;
  // Models 1 and 16 both have a readable file here, so 17 would yield 7 if its bits were tried one
  // by one.
  for (const char* name : {"ZR3.plist", "PYM6SP.plist"}) driver.write_setup(name, 7);
  EXPECT_EQ(PYM_GetCustomMode(64), 0);
  EXPECT_EQ(PYM_GetCustomMode(0), 0);
  EXPECT_EQ(PYM_GetCustomMode(17), 0);  // two bits name no single model
  EXPECT_EQ(GetCustomMode(), 7);

  const std::string withoutKey =
      "<?xml version=\"1.0\"?><plist version=\"1.0\"><dict><key>Other</key><integer>3</integer></dict></plist>";
  const std::string textValue =
      "<?xml version=\"1.0\"?><plist version=\"1.0\"><dict><key>SetupMode</key><string>3</string></dict></plist>";
  const std::string notDictionary =
      "<?xml version=\"1.0\"?><plist version=\"1.0\"><array><integer>3</integer></array></plist>";
  for (const std::string& bytes : {withoutKey, textValue, notDictionary, std::string("garbage"), std::string()}) {
    driver.write("PYM6SP.plist", bytes);
    EXPECT_EQ(GetCustomMode(), 0) << bytes;
  }
}

}  // namespace
