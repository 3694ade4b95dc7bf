// The driver's PPD: valid for the print system, and offering what the filter reads.
#include <gtest/gtest.h>
#include <cups/ppd.h>
#include <unistd.h>

#include <cstdlib>
#include <string>

#include "jobfile/pym6sp_option.h"
#include "jobfile/print_info.h"

#pragma GCC diagnostic ignored "-Wdeprecated-declarations"

namespace {

constexpr const char* kCupsTestPpd = "/usr/bin/cupstestppd";

TEST(DriverPpd, PassesCupsTestPpd) {
  if (::access(kCupsTestPpd, X_OK) != 0) GTEST_SKIP() << "cupstestppd (cups-client) missing";
  // The filter is installed beside the print system's own only at install time.
  const std::string command =
      std::string(kCupsTestPpd) + " -q -I filters '" + PYM_DRIVER_PPD_PATH + "'";
  EXPECT_EQ(std::system(command.c_str()), 0) << command;
}

class DriverPpdFile : public ::testing::Test {
 protected:
  DriverPpdFile() : ppd_(ppdOpenFile(PYM_DRIVER_PPD_PATH)) {}
  ~DriverPpdFile() override { ppdClose(ppd_); }
  ppd_file_t* ppd_;
};

TEST_F(DriverPpdFile, NamesTheQueueTypeAndHandsRasterToTheFilter) {
  ASSERT_NE(ppd_, nullptr);
  EXPECT_STREQ(ppd_->nickname, "Tessary PYM-6 Extra Colors ORGR");
  ASSERT_EQ(ppd_->num_filters, 1);
  EXPECT_STREQ(ppd_->filters[0], "application/vnd.cups-raster 0 RasterFilter");
}

TEST_F(DriverPpdFile, PageSizesAreThePlatensAt600Dpi) {
  ASSERT_NE(ppd_, nullptr);
  for (int row = 0; row < PLATEN_TBL_ROWS; ++row) {
    const PLATEN_INFO& platen = PlatenTbl[row];
    std::string name = platen.name;
    std::erase(name, ' ');
    ppd_size_t* size = ppdPageSize(ppd_, name.c_str());
    ASSERT_NE(size, nullptr) << name;
    EXPECT_FLOAT_EQ(size->width * 600 / 72, static_cast<float>(platen.width)) << name;
    EXPECT_FLOAT_EQ(size->length * 600 / 72, static_cast<float>(platen.height)) << name;
    EXPECT_FLOAT_EQ(size->left, 0);
    EXPECT_FLOAT_EQ(size->bottom, 0);
    EXPECT_FLOAT_EQ(size->right, size->width);
    EXPECT_FLOAT_EQ(size->top, size->length);
  }
}

TEST_F(DriverPpdFile, OffersEveryChoiceKeywordTheFilterKnows) {
  ASSERT_NE(ppd_, nullptr);
  const std::vector<std::pair<const char*, std::vector<const char*>>> keys{
      {"VqPlatenHeight", {"None", "A", "B", "C", "D", "E", "F", "G", "H"}},
      {"VqInk", {"ColorOnly", "WhiteOnly", "WhiteColor", "BlackOnly"}},
      {"VqColorMode", {"Vibrant", "Natural"}},
      {"VqResolution",
       {"0606dpi", "1212dpi", "1209dpi", "1206dpi", "12HQdpi", "0606api", "1212api", "1209api",
        "1206api", "12HQapi"}},
      {"VqSpecial", {"True", "False"}},
      {"VqEcoMode", {"True", "False"}},
      {"VqUniDirection", {"True", "False"}},
      {"VqMask", {"1", "5"}},
      {"VqCyanBalance", {"-5", "0", "5"}}};
  for (const auto& [key, choices] : keys) {
    ppd_option_t* option = ppdFindOption(ppd_, key);
    ASSERT_NE(option, nullptr) << key;
    for (const char* choice : choices)
      EXPECT_NE(ppdFindChoice(option, choice), nullptr) << key << " " << choice;
  }
  for (const char* free : {"VqJobID", "VqReserved1", "VqReserved2",
                           "com.apple.print.PrintSettings.PMTotalSidesImaged..n."})
    EXPECT_EQ(ppdFindOption(ppd_, free), nullptr) << free;
}

// The panels store only keys the PPD defines; these three carry values that are no choice.
TEST_F(DriverPpdFile, DefinesTheKeysOfThePanelsValues) {
  ASSERT_NE(ppd_, nullptr);
  for (const auto& [key, placeholder] : {std::pair{"VqTransparent", "False"},
                                         std::pair{"VqWhiteness", "None"},
                                         std::pair{"VqPrintTime", "None"}}) {
    ppd_option_t* option = ppdFindOption(ppd_, key);
    ASSERT_NE(option, nullptr) << key;
    ASSERT_EQ(option->num_choices, 1) << key;
    EXPECT_STREQ(option->choices[0].choice, placeholder) << key;
    EXPECT_STREQ(option->defchoice, placeholder) << key;
  }
}

}  // namespace
