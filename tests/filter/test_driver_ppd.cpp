// The driver's PPD: valid for the print system, and offering what the filter reads.
#include <gtest/gtest.h>
#include <cups/ppd.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include "filter/job_options.h"
#include "jobfile/options/option_keys.h"
#include "jobfile/options/pym6sp_option.h"
#include "jobfile/options/print_info.h"
#include "support/colour_fixtures.h"
#include "tools/printer_simulator/printer_simulator.h"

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

// The print system matches a discovered printer's device ID with the driver's by
// manufacturer and model (lpinfo -m --device-id).
TEST_F(DriverPpdFile, DeviceIdNamesTheMakeAndModelThePrinterReports) {
  ASSERT_NE(ppd_, nullptr);
  const ppd_attr_t* id = ppdFindAttr(ppd_, "1284DeviceID", nullptr);
  ASSERT_NE(id, nullptr);
  const auto field = [](std::string_view deviceId, std::string_view key) {
    const std::size_t at = deviceId.find(key);
    if (at == std::string_view::npos) return std::string_view();
    const std::string_view rest = deviceId.substr(at + key.size());
    return rest.substr(0, rest.find(';'));
  };
  for (const char* key : {"MFG:", "MDL:"}) {
    EXPECT_FALSE(field(pym::simulator::kDefaultDeviceId, key).empty()) << key;
    EXPECT_EQ(field(id->value, key), field(pym::simulator::kDefaultDeviceId, key)) << key;
  }
}

TEST_F(DriverPpdFile, PageSizesAreThePlatensAt600Dpi) {
  ASSERT_NE(ppd_, nullptr);
  // Row 0, 16 x 21 in, is refused by the option check.
  EXPECT_EQ(ppdPageSize(ppd_, "16x21"), nullptr);
  for (int row = 1; row < PLATEN_TBL_ROWS; ++row) {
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

// The PPD offers each key of the option table that a dialog sets, with the choices the
// filter matches, and none that only the library's spooler sets.
TEST_F(DriverPpdFile, OffersEveryChoiceKeywordTheFilterKnows) {
  using pym::options::KeyKind;
  ASSERT_NE(ppd_, nullptr);
  for (const pym::options::OptionKey& key : pym::options::option_keys()) {
    const std::string name(key.keyword);
    ppd_option_t* option = ppdFindOption(ppd_, name.c_str());
    if (!pym::options::in_ppd(key)) {
      EXPECT_EQ(option, nullptr) << name;
      continue;
    }
    ASSERT_NE(option, nullptr) << name;
    std::vector<std::string> choices(key.choices.begin(), key.choices.end());
    // The page sizes are the platens the check accepts (PageSizesAreThePlatensAt600Dpi).
    if (name == "PageSize") choices.clear();
    if (key.kind == KeyKind::kPlatenHeight) choices.emplace_back(pym::options::kNoChoice);
    if (key.kind == KeyKind::kFlag || key.kind == KeyKind::kSubMode) choices = {"True", "False"};
    for (const std::string& choice : choices)
      EXPECT_NE(ppdFindChoice(option, choice.c_str()), nullptr) << name << " " << choice;
    // The library sets these in the job's settings; a dialog never offers them.
    if (key.kind == KeyKind::kResolution) {
      for (const std::string_view choice : key.choices)
        EXPECT_EQ(ppdFindChoice(option, pym::options::api_twin(choice).c_str()), nullptr) << choice;
    }
  }
  for (const auto& [key, choices] : std::vector<std::pair<const char*, std::vector<const char*>>>{
           {"VqMask", {"1", "5"}}, {"VqCyanBalance", {"-5", "0", "5"}}}) {
    ppd_option_t* option = ppdFindOption(ppd_, key);
    ASSERT_NE(option, nullptr) << key;
    for (const char* choice : choices)
      EXPECT_NE(ppdFindChoice(option, choice), nullptr) << key << " " << choice;
  }
}

// No option of the driver is left out of the table, so no reader misses one.
TEST_F(DriverPpdFile, EveryDriverOptionIsAKeyOfTheOptionTable) {
  ASSERT_NE(ppd_, nullptr);
  int driverOptions = 0;
  for (int g = 0; g < ppd_->num_groups; ++g)
    for (int i = 0; i < ppd_->groups[g].num_options; ++i) {
      const std::string keyword = ppd_->groups[g].options[i].keyword;
      if (!keyword.starts_with("Vq")) continue;
      ++driverOptions;
      bool found = false;
      for (const pym::options::OptionKey& key : pym::options::option_keys())
        found = found || (key.keyword == keyword && pym::options::in_ppd(key));
      EXPECT_TRUE(found) << keyword;
    }
  int tableOptions = 0;
  for (const pym::options::OptionKey& key : pym::options::option_keys())
    tableOptions += pym::options::in_ppd(key) && key.keyword.starts_with("Vq");
  EXPECT_EQ(driverOptions, tableOptions);
  EXPECT_GT(driverOptions, 0);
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

// Every combination that a dialog can choose: the PPD's constraints grey it out exactly
// when the filter's option check would refuse the job.
class DriverPpdConstraints : public DriverPpdFile {
 protected:
  DriverPpdConstraints() { setenv("PYM6SP_DRIVER_DIR", pymtest::colour::generated_driver_dir().c_str(), 1); }
  ~DriverPpdConstraints() override {
    FreeOptions();
    unsetenv("PYM6SP_DRIVER_DIR");
  }

  using Choices = std::vector<std::pair<const char*, const char*>>;

  // Marks the choices over the defaults; the number of conflicts libcups finds.
  int conflicts(const Choices& choices) {
    ppdMarkDefaults(ppd_);
    for (const auto& [key, choice] : choices) ppdMarkOption(ppd_, key, choice);
    return ppdConflicts(ppd_);
  }

  // The filter's reading of the same choices, and its check.
  int check(const Choices& choices) {
    std::string text = PYM_TOTAL_SIDES_KEY "=0";
    for (const auto& [key, choice] : choices) text += std::string(" ") + key + "=" + choice;
    SetThisPPD(ppd_);
    ParseOptions(text.c_str());
    std::vector<std::string> args{"PYM6SP", "7", "root", "shirt", "1", text};
    std::vector<char*> argv;
    for (auto& a : args) argv.push_back(a.data());
    PYM6SP_OPTION option;
    std::memset(&option, 0, sizeof option);
    GetPYMOption(option, static_cast<int>(argv.size()), argv.data());
    FreeOptions();
    return PYM6SP_CheckOption(PYM_MODEL_PYM6SP, 0, option);
  }

  void expect_agreement(const Choices& choices) {
    const int refused = check(choices);
    std::string named;
    for (const auto& [key, choice] : choices) named += std::string(key) + "=" + choice + " ";
    EXPECT_EQ(conflicts(choices) > 0, refused < 0) << named << "check " << refused;
  }
};

TEST_F(DriverPpdConstraints, DefaultsPrint) {
  ASSERT_NE(ppd_, nullptr);
  EXPECT_EQ(conflicts({}), 0);
  EXPECT_EQ(check({}), 0);
}

TEST_F(DriverPpdConstraints, InkResolutionHighlightAndDivide) {
  ASSERT_NE(ppd_, nullptr);
  for (const char* ink : {"ColorOnly", "WhiteOnly", "WhiteColor", "BlackOnly"})
    for (const char* resolution : {"0606dpi", "1212dpi", "1209dpi", "1206dpi", "12HQdpi"})
      for (const char* divide : {"True", "False"})
        for (int level = 1; level <= 13; ++level) {
          const std::string highlight = std::to_string(level);
          expect_agreement({{"VqInk", ink},
                            {"VqResolution", resolution},
                            {"VqDivide", divide},
                            {"VqHighlight", highlight.c_str()}});
        }
}

TEST_F(DriverPpdConstraints, EveryChoiceWithEveryInkSet) {
  ASSERT_NE(ppd_, nullptr);
  // The highlight of 1 passes at every resolution, so each other choice is seen alone.
  for (const char* ink : {"ColorOnly", "WhiteOnly", "WhiteColor", "BlackOnly"})
    for (int o = 0; o < ppd_->num_groups; ++o)
      for (int i = 0; i < ppd_->groups[o].num_options; ++i) {
        const ppd_option_t& option = ppd_->groups[o].options[i];
        for (int c = 0; c < option.num_choices; ++c)
          expect_agreement({{"VqInk", ink}, {"VqHighlight", "1"}, {option.keyword, option.choices[c].choice}});
      }
}

}  // namespace
