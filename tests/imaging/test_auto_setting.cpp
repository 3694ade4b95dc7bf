// Auto-setting: the colour files chosen for a job and its ink limits.
#include <gtest/gtest.h>

#include <cstring>
#include <set>
#include <string>
#include <vector>

#include "support/colour_fixtures.h"
#include "support/driver_dir.h"
#include "imaging/vq_autosetting.h"
#include "tools/driver_data/colour_jobs.h"

namespace {

using pymtest::DriverDir;
namespace colour = pymtest::colour;

// The cases fill this by position and leave off trailing fields, so the order of the fields
// matters and new ones belong at the end with a default. The defaults describe a 1200 by 1200 job
// without white.
struct Job {
  int resX = RESOLUTION_KIND_1200;
  int resY = RESOLUTION_KIND_1200;
  int whiteKind = 0;  // 0: no white
  int submode = 0;
  int colorMode = 0;
  bool nonBleed = false;
  bool whiteOffByte = false;
};

// The two records the chooser reads. Both start zeroed, so a field that records() does not set is
// 0 in every test.
struct Records {
  OUTPUT_INFO info{};
  PRINT_INFO print{};
};

// Turns the short job description into the driver's records. The autoSetting flag is set here
// because VQAutoSetting does nothing without it. A white kind of 0 clears the white flag and
// stores WHITE_IN_OTHER as the kind; other kinds pass through unchanged.
Records records(const Job& j) {
  Records r;
  r.info.autoSetting = 1;
  r.info.resolutionX = j.resX;
  r.info.resolutionY = j.resY;
  r.info.white.white = j.whiteKind != 0;
  r.info.white.whiteKind = j.whiteKind == 0 ? WHITE_IN_OTHER : j.whiteKind;
  r.info.white.nonBleed = j.nonBleed;
  r.info.colorMode = j.colorMode;
  r.info.whiteOff = j.whiteOffByte;
  r.print.submode = j.submode;
  return r;
}

struct NameCase {
  Job job;
  const char* table;
  const char* calibration;
  const char* autoSetting;
};

TEST(AutoSettingNames, ChosenByTheJob) {
  // The vertical resolution shows in the calibration name but not in the table name: the first
  // row, 1200 by 900, gives HR_WSPCMYK and HR09_WSPCMYK. At 600 by 600 the submode has no effect
  // on the names. The whiteOff byte turns white kind 1 into the OFF files but leaves kind 2 alone,
  // while kind 3 gets them without it. Colour mode 1 and nonBleed add NATURAL and NONBLEED to the
  // table name for submode 1, not for submode 2, and never to the calibration name.
  const std::vector<NameCase> cases = {
      {{RESOLUTION_KIND_1200, RESOLUTION_KIND_900, 2, 1, 0, false}, "PYM6SPN_HR_WSPCMYK.vql", "PYM6SPN_HR09_WSPCMYK.vqc",
       "PYM6SP_HR_WCMYK.vqa"},
      {{RESOLUTION_KIND_600, RESOLUTION_KIND_600, 0, 1, 1, false}, "PYM6SPN_CO.vql", "PYM6SPC_SP.vqc", "PYM6SP.vqa"},
      {{RESOLUTION_KIND_600, RESOLUTION_KIND_600, 2, 2, 0, false}, "PYM6SPN_WCMYK.vql", "PYM6SPN_WCMYK.vqc", "PYM6SP.vqa"},
      {{RESOLUTION_KIND_1200, RESOLUTION_KIND_1200, 3, 0, 0, false}, "PYM6SPN_HR_WCMY_OFF.vql", "PYM6SPN_HR_WCMY_OFF.vqc",
       "PYM6SP_HR_W.vqa"},
      {{RESOLUTION_KIND_1200, RESOLUTION_KIND_600, 1, 0, 0, false, true}, "PYM6SPN_HR_WCMY_OFF.vql",
       "PYM6SPN_HR_WCMY_OFF.vqc", "PYM6SP_HR_W.vqa"},
      {{RESOLUTION_KIND_1200, RESOLUTION_KIND_600, 2, 0, 0, false, true}, "PYM6SPN_HR_WCMYK.vql",
       "PYM6SPN_HR06_WCMYK.vqc", "PYM6SP_HR_WCMYK.vqa"},
      {{RESOLUTION_KIND_1200, RESOLUTION_KIND_1200, 1, 1, 1, true}, "PYM6SPN_HR_WSPCMY_NATURAL_NONBLEED.vql",
       "PYM6SPN_HR_WSPCMY.vqc", "PYM6SP_HR_W.vqa"},
      {{RESOLUTION_KIND_1200, RESOLUTION_KIND_600, 1, 2, 1, true}, "PYM6SPN_HR_WFLCMY.vql", "PYM6SPN_HR06_WFLCMY.vqc",
       "PYM6SP_HR_W.vqa"},
      {{RESOLUTION_KIND_1200, RESOLUTION_KIND_900, 0, 2, 0, false}, "PYM6SPN_HR_FLCO.vql", "PYM6SPC_HR09_FLSP.vqc",
       "PYM6SP_HR.vqa"},
      {{RESOLUTION_KIND_1200, RESOLUTION_KIND_1200, 0, 1, 1, false}, "PYM6SPN_HR_SPCO_NATURAL.vql", "PYM6SPC_HR_SPSP.vqc",
       "PYM6SP_HR.vqa"},
      {{RESOLUTION_KIND_1200, RESOLUTION_KIND_600, 0, 0, 0, false}, "PYM6SPN_HR_CO.vql", "PYM6SPC_HR06_SP.vqc",
       "PYM6SP_HR.vqa"},
  };
  for (const auto& c : cases) {
    const Records r = records(c.job);
    const auto names = pym::choose_colour_files(r.info, r.print);
    // The table name is streamed with the later checks to tell which row failed.
    EXPECT_STREQ(names.table, c.table);
    EXPECT_STREQ(names.calibration, c.calibration) << c.table;
    EXPECT_STREQ(names.autoSetting, c.autoSetting) << c.table;
  }
}

// Runs the chooser over every job the driver-data tool enumerates and gathers the distinct names,
// of tables or of calibrations. Many jobs share a file; the set folds them together.
std::set<std::string> chosen(bool tables) {
  std::set<std::string> names;
  pym::driver_data::for_each_colour_job([&](const OUTPUT_INFO& info, const PRINT_INFO& print) {
    const auto n = pym::choose_colour_files(info, print);
    names.insert(tables ? n.table : n.calibration);
  });
  return names;
}

TEST(AutoSettingNames, TwentyOneTablesAndThirtyTwoCalibrations) {
  const std::set<std::string> tables = {
      "PYM6SPN_CO.vql", "PYM6SPN_WCMYK.vql", "PYM6SPN_WCMY.vql", "PYM6SPN_WCMY_OFF.vql",
      "PYM6SPN_HR_CO.vql", "PYM6SPN_HR_SPCO.vql", "PYM6SPN_HR_SPCO_NATURAL.vql", "PYM6SPN_HR_FLCO.vql",
      "PYM6SPN_HR_WCMYK.vql", "PYM6SPN_HR_WSPCMYK.vql", "PYM6SPN_HR_WSPCMYK_NATURAL.vql",
      "PYM6SPN_HR_WSPCMYK_NONBLEED.vql", "PYM6SPN_HR_WSPCMYK_NATURAL_NONBLEED.vql", "PYM6SPN_HR_WFLCMYK.vql",
      "PYM6SPN_HR_WCMY.vql", "PYM6SPN_HR_WSPCMY.vql", "PYM6SPN_HR_WSPCMY_NATURAL.vql",
      "PYM6SPN_HR_WSPCMY_NONBLEED.vql", "PYM6SPN_HR_WSPCMY_NATURAL_NONBLEED.vql", "PYM6SPN_HR_WFLCMY.vql",
      "PYM6SPN_HR_WCMY_OFF.vql"};
  // Guards the list above: a name typed twice would fold into one and leave the set short.
  EXPECT_EQ(tables.size(), 21u);
  EXPECT_EQ(chosen(true), tables);
  // These five names do not follow the resolution pattern. The loops below add 3 resolutions times
  // 9 patterns, 27 names, which makes 32.
  std::set<std::string> calibrations = {"PYM6SPN_WCMYK.vqc", "PYM6SPN_WCMY_OFF.vqc", "PYM6SPN_HR_WCMY_OFF.vqc",
                                        "PYM6SPN_WCMY.vqc", "PYM6SPC_SP.vqc"};
  for (const char* r : {"HR06", "HR09", "HR"})
    for (const char* w : {"PYM6SPN_%s_WFLCMYK.vqc", "PYM6SPN_%s_WSPCMYK.vqc", "PYM6SPN_%s_WCMYK.vqc",
                          "PYM6SPN_%s_WFLCMY.vqc", "PYM6SPN_%s_WSPCMY.vqc", "PYM6SPN_%s_WCMY.vqc",
                          "PYM6SPC_%s_FLSP.vqc", "PYM6SPC_%s_SPSP.vqc", "PYM6SPC_%s_SP.vqc"}) {
      char name[64];
      std::snprintf(name, sizeof name, w, r);
      calibrations.insert(name);
    }
  EXPECT_EQ(calibrations.size(), 32u);
  // Set equality works both ways: a job that picks an unlisted file fails, and so does a listed
  // file that no job picks.
  EXPECT_EQ(chosen(false), calibrations);
}

// Gives each test its own driver directory and a setting to write into it. The tests write the
// .vqa themselves, because its name depends on the job and one test needs it absent at first.
class AutoSetting : public ::testing::Test {
 protected:
  DriverDir dir;
  pym::driver_data::AutoSetting setting{300, 240, 1.5f, {2.0f, 1.9f, 1.8f, 1.7f, 1.6f, 1.5f, 1.4f, 1.3f, 1.2f, 1.1f}};
  // The trailing slash matters: the expected paths are this string with the file name appended
  // directly.
  std::string folder() const { return dir.path().string() + "/"; }
};

struct LimitCase {
  int outputKind;
  int volumeStep;
  int limit;
  float factor;
};

TEST_F(AutoSetting, InkLimitsByVolumeStepAndOutputKind) {
  dir.write("PYM6SP_HR.vqa", colour::auto_setting_bytes(setting));
  // For output kind 0 each volume step takes a tenth off the 300 limit: step 3 gives 300 * 7 / 10
  // = 210 and step 9 gives 30. The step also indexes the ten factors, so step 3 gives 1.7. Step 10
  // is past the last factor, so the limit is 0 and the factor keeps its old value. Output kind 1
  // takes the 240 limit whole, even at step 5.
  const std::vector<LimitCase> cases = {{0, 0, 300, 2.0f}, {0, 9, 30, 1.1f}, {0, 3, 210, 1.7f},
                                        {1, 5, 240, 1.5f}, {0, 10, 0, 0.25f}};
  for (const auto& c : cases) {
    Records r = records({});
    r.info.outputKind = c.outputKind;
    r.info.volumeStep = c.volumeStep;
    r.info.inkLimitFactor = 0.25f;  // kept when the step has no factor
    ASSERT_EQ(VQAutoSetting(&r.info, &r.print), 0);
    EXPECT_EQ(r.info.inkLimit, c.limit) << c.volumeStep;
    EXPECT_EQ(r.info.inkLimitFactor, c.factor) << c.volumeStep;
    EXPECT_EQ(r.info.binarizationType, BINARIZATION_DIFFUSION_VARIABLE);
    // The default job, 1200 by 1200 without white, leads to these names. This test writes just the
    // .vqa, the one file whose contents the limits come from.
    EXPECT_EQ(std::string(r.info.lutPath), folder() + "PYM6SPN_HR_CO.vql");
    EXPECT_EQ(std::string(r.info.calibrationPath), folder() + "PYM6SPC_HR_SP.vqc");
    EXPECT_EQ(std::string(r.info.improvePath), folder() + "PYM6SPN.vqia");
  }
}

// No .vqa is written here, so a call that went on to open one would return kAutoSettingOpenFailed
// instead of 0.
TEST_F(AutoSetting, FlagClearChangesNothing) {
  Records r = records({});
  r.info.autoSetting = 0;
  r.info.inkLimit = 180;
  // Copied after the edits above, so the byte comparison covers the whole output record, the
  // preset ink limit included.
  const Records before = r;
  EXPECT_EQ(VQAutoSetting(&r.info, &r.print), 0);
  EXPECT_EQ(std::memcmp(&r.info, &before.info, sizeof r.info), 0);
}

TEST_F(AutoSetting, BadFilesGetTheirCodesAfterThePathsAreSet) {
  Records r = records({});
  // The directory has no .vqa yet. The paths are filled in before the file is opened, so they are
  // there even though the call fails.
  EXPECT_EQ(VQAutoSetting(&r.info, &r.print), kAutoSettingOpenFailed);
  EXPECT_EQ(std::string(r.info.lutPath), folder() + "PYM6SPN_HR_CO.vql");
  const std::string good = colour::auto_setting_bytes(setting);
  // These two copies keep the right length and differ in one byte, so they are refused for their
  // contents; the third bad file is refused for being cut to 159 bytes.
  std::string wrongVersion = good;
  wrongVersion[32] = 4;
  std::string wrongMagic = good;
  wrongMagic[7] = 'a';
  for (const std::string& bytes : {good.substr(0, 159), wrongVersion, wrongMagic}) {
    dir.write("PYM6SP_HR.vqa", bytes);
    EXPECT_EQ(VQAutoSetting(&r.info, &r.print), kAutoSettingFileBad);
  }
}

// The call writes the submode back into the print record, so code that runs after it sees the
// converted value. A 1200 job keeps its special submode.
TEST_F(AutoSetting, SixHundredDpiJobsAreConvertedWithoutSpecialInks) {
  dir.write("PYM6SP.vqa", colour::auto_setting_bytes(setting));
  Records r = records({RESOLUTION_KIND_600, RESOLUTION_KIND_600, 2, PRINT_SUBMODE_SPECIAL});
  ASSERT_EQ(VQAutoSetting(&r.info, &r.print), 0);
  EXPECT_EQ(r.print.submode, PRINT_SUBMODE_NORMAL);
  Records hr = records({RESOLUTION_KIND_1200, RESOLUTION_KIND_1200, 0, PRINT_SUBMODE_FLUOR});
  // A 1200 job opens a different .vqa from the 600 job above, so it needs a file of its own.
  dir.write("PYM6SP_HR.vqa", colour::auto_setting_bytes(setting));
  ASSERT_EQ(VQAutoSetting(&hr.info, &hr.print), 0);
  EXPECT_EQ(hr.print.submode, PRINT_SUBMODE_FLUOR);
}

// Passes the folder directly, with no driver directory. A path that does not fit is not cut short,
// which could name another file; the field stays empty and the call reports a failed open.
TEST(AutoSettingPaths, TooLongForTheFieldIsLeftEmpty) {
  Records r = records({});
  const std::string folder(300, 'd');
  EXPECT_EQ(pym::auto_setting(folder + "/", &r.info, &r.print), kAutoSettingOpenFailed);
  EXPECT_EQ(r.info.lutPath[0], '\0');
  EXPECT_EQ(r.info.improvePath[0], '\0');
}

}  // namespace
