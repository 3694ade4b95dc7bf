// The driver folder that the build generates: every file a job can ask for opens.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>

#include "support/colour_fixtures.h"
#include "tools/driver_data/colour_jobs.h"
#include "imaging/stage_handle.h"
#include "imaging/vq_autosetting.h"
#include "imaging/vq_calibration.h"
#include "imaging/vq_improve.h"
#include "imaging/vq_lut.h"
#include "jobfile/options/custom_mode.h"
#include "jobfile/driver_path.h"

namespace {

namespace colour = pymtest::colour;

// Points the driver-folder setting at the generated folder for one test.
class GeneratedFolder : public ::testing::Test {
 protected:
  std::string previous;
  // Tells a variable that was unset apart from one set to an empty string, so that TearDown can
  // put back exactly what was there.
  bool hadPrevious = false;
  void SetUp() override {
    ASSERT_TRUE(std::filesystem::is_directory(colour::generated_driver_dir())) << colour::generated_driver_dir();
    // The value is copied into a string before setenv runs, because the pointer from getenv need
    // not survive a change of that variable.
    if (const char* v = std::getenv("PYM6SP_DRIVER_DIR")) previous = v, hadPrevious = true;
    setenv("PYM6SP_DRIVER_DIR", colour::generated_driver_dir().c_str(), 1);
  }
  void TearDown() override {
    if (hadPrevious) setenv("PYM6SP_DRIVER_DIR", previous.c_str(), 1);
    else unsetenv("PYM6SP_DRIVER_DIR");
  }
};

TEST_F(GeneratedFolder, EveryJobOpensItsTableCalibrationAndImprovement) {
  std::set<std::string> opened;  // names of the files opened
  // Both structs arrive by value, so the changes made here do not reach the caller. An ASSERT
  // inside the lambda leaves only the lambda: a failing job ends early and the walk goes on to the
  // next one.
  pym::driver_data::for_each_colour_job([&](OUTPUT_INFO info, PRINT_INFO print) {
    // whiteKind counts only when white ink is on. Without it the kind is 0, which also turns off
    // the white plane below.
    const int kind = info.white.white ? info.white.whiteKind : 0;
    info.volumeStep = 2;
    // This call has to come before the opens. It takes both structs by address, and the file
    // paths, the ink limit and the submode are read only after it.
    ASSERT_EQ(VQAutoSetting(&info, &print), 0);
    EXPECT_GT(info.inkLimit, 0);
    EXPECT_GE(info.inkLimitFactor, 1.0f);
    // The pipeline's plane counts, taken after the auto-setting.
    const bool special = IsSpFlPrintMode(static_cast<PRINT_SUBMODE>(print.submode));
    const bool white = kind != 0;
    // Four colour planes, or six with the two special inks. White adds one more channel to the
    // table, giving 5 or 7, but is handed to the calibration as a flag of its own.
    const int colourPlanes = 4 + (special ? 2 : 0);
    int err = 0;
    VQLutParam* table = OpenVQLutParam_OutCMYKW(info.lutPath, special, white, kind == 3,
                                                colourPlanes + (white ? 1 : 0), &err);
    ASSERT_EQ(err, 0) << info.lutPath;
    CloseVQLutParam(table);
    // Six zeros are enough for the larger of the two colour plane counts.
    const int balances[6] = {};
    VQCalibration12Param* cal = pym::open_calibration(pym::driver_dir(), info.calibrationPath, colourPlanes,
                                                      balances, white, 20, 1000, kind == 1, false, true, &err);
    ASSERT_EQ(err, 0) << info.calibrationPath;
    CloseVQCalibration12Param(cal);
    VQImproveColorParam* improve = OpenVQImproveColorParam(info.improvePath, 20, &err);
    ASSERT_EQ(err, 0);
    CloseVQImproveColorParam(improve);
    // A job reaches this point only after its table, calibration and improvement curve have
    // opened, so a failed job also makes the count at the end fall short.
    opened.insert(info.lutPath);
    opened.insert(info.calibrationPath);
  });
  // Jobs share files and the set keeps a name once, so this is the number of distinct tables and
  // calibrations, 53, and not the number of jobs. It has to follow when the jobs bring in a new
  // file or drop one.
  EXPECT_EQ(opened.size(), 21u + 32u);
}

// The ink limit cuts every plane of a pixel over it, which changes its colour: at the
// middle ink volume no node of any table reaches it.
TEST_F(GeneratedFolder, TablesKeepTheInkLimitOfTheMiddleVolume) {
  pym::driver_data::for_each_colour_job([&](OUTPUT_INFO info, PRINT_INFO print) {
    info.volumeStep = 5;
    ASSERT_EQ(VQAutoSetting(&info, &print), 0);
    const bool special = IsSpFlPrintMode(static_cast<PRINT_SUBMODE>(print.submode));
    const bool white = info.white.white != 0;
    const int colourPlanes = 4 + (special ? 2 : 0), channels = colourPlanes + (white ? 1 : 0);
    int err = 0;
    VQLutParam* table = OpenVQLutParam_OutCMYKW(info.lutPath, special, white, false, channels, &err);
    ASSERT_EQ(err, 0) << info.lutPath;
    const auto lattice = pym::lut_lattice(table);
    int most = 0;
    // The lattice holds the channels of one node side by side, so a step of channels goes from
    // node to node. With special inks and white that is 7 values, of which the first 6 are summed
    // and the white one is left out.
    for (std::size_t node = 0; node < lattice.size(); node += channels) {
      int total = 0;
      for (int p = 0; p < colourPlanes; ++p) total += lattice[node + p];
      most = std::max(most, total);
    }
    // The limit is a percentage of one full plane, which is 4080 here: 250 percent gives 250 *
    // 4080 / 100 = 10200, and 8 more are allowed as tolerance. Multiplying first matters, since
    // 250 / 100 alone would be cut to 2.
    EXPECT_LE(most, info.inkLimit * 4080 / 100 + 8) << info.lutPath;
    CloseVQLutParam(table);
  });
}

TEST_F(GeneratedFolder, TablesTakeEveryAdjustmentAndStayInRange) {
  const std::string path = (colour::generated_driver_dir() / "PYM6SPN_HR_WSPCMYK.vql").string();
  int err = 0;
  VQLutParam* table = OpenVQLutParam_OutCMYKW(path.c_str(), true, true, false, 7, &err);
  ASSERT_EQ(err, 0);
  VQImproveColorParam* improve =
      OpenVQImproveColorParam((colour::generated_driver_dir() / "PYM6SPN.vqia").c_str(), 30, &err);
  ASSERT_EQ(err, 0);
  // The curve is fetched through the improvement handle, so that handle is closed only after the
  // table has taken the curve in.
  EXPECT_EQ(VQAdjustLUT_KYCM(table, VQGetImproveColorTable(improve, &err)), 0);
  CloseVQImproveColorParam(improve);
  EXPECT_EQ(AdjustChroma(table, 25), 0);
  EXPECT_EQ(AdjustBrightness(table, 15), 0);
  for (auto v : pym::lut_lattice(table)) ASSERT_LE(v, 4080);
  // Black takes K; each special ink takes the hue that the job-file viewer shows it in:
  // the first folds into cyan and yellow (green), the second into magenta and yellow (orange).
  const std::uint8_t rgb[9] = {0, 0, 0, 230, 120, 20, 40, 160, 60};
  // One vector for each of the seven planes, three pixels long. data[p][i] is therefore plane p of
  // pixel i, with the pixels in the order black, orange, green.
  std::vector<std::vector<std::uint16_t>> data(7, std::vector<std::uint16_t>(3));
  std::vector<std::uint16_t*> planes;
  for (auto& p : data) planes.push_back(p.data());
  ASSERT_EQ(VQLutRGB8toCMYKW16(table, rgb, planes.data(), 3, 0), 0);
  EXPECT_GT(data[0][0], 3000) << "black";
  EXPECT_GT(data[5][1], data[4][1]) << "orange takes the second special ink";
  EXPECT_GT(data[4][2], data[5][2]) << "green takes the first special ink";
  CloseVQLutParam(table);
}

TEST_F(GeneratedFolder, WhiteAmountTablesAndSetupFilesArePresent) {
  std::vector<std::string> names;
  for (int level = 5; level <= 9; ++level) {
    names.push_back("PYM6SP.vqw" + std::to_string(level));
    names.push_back("PYM6SP_HR.vqw" + std::to_string(level));
  }
  for (int level = 1; level <= 9; ++level) names.push_back("PYM6SP_HR_ECO.vqw" + std::to_string(level));
  for (const auto& name : names) {
    std::ifstream in(colour::generated_driver_dir() / name);
    ASSERT_TRUE(in) << name;
    std::string heading, row;
    // The heading is read apart so that it is neither counted as a row nor checked for its commas.
    std::getline(in, heading);
    int rows = 0;
    while (std::getline(in, row)) {
      // Thirteen commas make fourteen fields in a row.
      EXPECT_EQ(std::count(row.begin(), row.end(), ','), 13) << name;
      ++rows;
    }
    EXPECT_GE(rows, 2) << name;
    EXPECT_LE(rows, 64) << name;
  }
  EXPECT_EQ(GetCustomMode(), 3);
  EXPECT_EQ(PYM_GetCustomMode(8), 3);
}

}  // namespace
