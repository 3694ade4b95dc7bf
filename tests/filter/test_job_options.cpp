// The filter's option access: job options before PPD defaults, and the option record.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "api/spool_settings.h"
#include "filter/job_options.h"
#include "support/option_builder.h"
#include "support/temp_dir.h"

#pragma GCC diagnostic ignored "-Wdeprecated-declarations"

namespace {

class JobOptions : public ::testing::Test {
 protected:
  void use(const char* ppdPath, const std::string& jobOptions) {
    ppd_ = ppdOpenFile(ppdPath);
    ASSERT_NE(ppd_, nullptr) << ppdPath;
    SetThisPPD(ppd_);
    ParseOptions(jobOptions.c_str());
  }
  void use_driver_ppd(const std::string& jobOptions) { use(PYM_DRIVER_PPD_PATH, jobOptions); }

  // argv as the print system passes it.
  PYM6SP_OPTION record(const char* copies = "1", const char* title = "shirt",
                       bool* rasterJob = nullptr) {
    std::vector<std::string> args{"PYM6SP", "7", "root", title, copies, ""};
    std::vector<char*> argv;
    for (auto& a : args) argv.push_back(a.data());
    PYM6SP_OPTION option;
    std::memset(&option, 0xA5, sizeof option);
    const bool raster = GetPYMOption(option, static_cast<int>(argv.size()), argv.data());
    if (rasterJob) *rasterJob = raster;
    return option;
  }

  ~JobOptions() override {
    FreeOptions();
    if (ppd_) ppdClose(ppd_);
  }

  ppd_file_t* ppd_ = nullptr;
};

TEST_F(JobOptions, JobValueComesBeforeThePpdDefault) {
  use_driver_ppd("VqInk=WhiteOnly");
  EXPECT_STREQ(GetOption("VqInk"), "WhiteOnly");
  EXPECT_STREQ(GetOption("VqColorMode"), "Vibrant");
  EXPECT_STREQ(GetOption("VqPlatenHeight"), "");  // default "None"
  EXPECT_EQ(GetOption("VqJobID"), nullptr);
  EXPECT_STREQ(GetOption(nullptr), "");
}

TEST_F(JobOptions, BooleanIntegerAndMatchReadings) {
  use_driver_ppd("a=off b=No c=FALSE d=yes e=0 f=-12 g= h=WhiteColor");
  for (const char* no : {"a", "b", "c", "missing"}) EXPECT_FALSE(BooleanOption(no)) << no;
  for (const char* yes : {"d", "e", "f", "g"}) EXPECT_TRUE(BooleanOption(yes)) << yes;
  EXPECT_EQ(IntegerOption("f"), -12);
  EXPECT_EQ(IntegerOption("missing"), 0);
  EXPECT_EQ(MatchOption("h", "ColorOnly", "WhiteColor", nullptr), 1);
  EXPECT_EQ(MatchOption("h", "colorOnly", "whitecolor", nullptr), -2);  // case matters
  EXPECT_EQ(MatchOption("missing", "x", nullptr), -1);
}

TEST_F(JobOptions, PpdDefaultsMakeARecordTheCheckAccepts) {
  use_driver_ppd("");
  bool raster = false;
  const PYM6SP_OPTION o = record("1", "shirt", &raster);
  EXPECT_TRUE(raster);
  EXPECT_EQ(PYM6SP_CheckOption(PYM_MODEL_PYM6SP, 1, o), 0);
  EXPECT_EQ(o.pageSize, 2);  // 14x16
  EXPECT_EQ(o.ink, PYM6SP_INK_WHITE_COLOR);
  EXPECT_EQ(o.resolution, PYM6SP_RES_1212);
  EXPECT_EQ(o.platenHeightSet, 0);
  EXPECT_EQ(int{o.reserved1}, 3);
  EXPECT_EQ(int{o.reserved2}, -1);
  EXPECT_EQ(o.transFileMode, 0);
  EXPECT_EQ(o.outputPath[0], '\0');
  EXPECT_EQ(o.transFilePath[0], '\0');
}

TEST_F(JobOptions, CopiesAreLimitedTo999) {
  use_driver_ppd("");
  for (const auto& [text, copies] : std::vector<std::pair<const char*, int>>{
           {"1200", 999}, {"-3", 999}, {"999", 999}, {"0", 0}, {"5", 5}})
    EXPECT_EQ(int{record(text).copies}, copies) << text;
}

TEST_F(JobOptions, LongTitleFillsTheFieldWithoutTerminator) {
  use_driver_ppd("");
  const std::string title(200, 't');
  const PYM6SP_OPTION o = record("1", title.c_str());
  EXPECT_EQ(std::string(o.title, sizeof o.title), title.substr(0, 128));
}

struct ResolutionCase {
  const char* value;
  int index;
  bool raster;
};

class ResolutionChoice : public JobOptions, public ::testing::WithParamInterface<ResolutionCase> {};

TEST_P(ResolutionChoice, GivesIndexAndInput) {
  use_driver_ppd(std::string("VqResolution=") + GetParam().value +
                 " VqReserved1=131075 VqReserved2=258");
  bool raster = false;
  const PYM6SP_OPTION o = record("1", "t", &raster);
  EXPECT_EQ(o.resolution, GetParam().index);
  EXPECT_EQ(raster, GetParam().raster);
  EXPECT_EQ(int{o.reserved1}, raster ? 3 : 131075);
  EXPECT_EQ(int{o.reserved2}, raster ? -1 : 258);
}

INSTANTIATE_TEST_SUITE_P(Values, ResolutionChoice,
                         ::testing::Values(ResolutionCase{"0606dpi", 0, true},
                                           ResolutionCase{"12HQdpi", 4, true},
                                           ResolutionCase{"1209api", 2, false},
                                           ResolutionCase{"12HQapi", 4, false},
                                           ResolutionCase{"1", 1, true}));

TEST_F(JobOptions, PlatenHeightLetters) {
  use_driver_ppd("VqPlatenHeight=C");
  PYM6SP_OPTION o = record();
  EXPECT_EQ(o.platenHeightSet, 1);
  EXPECT_EQ(o.platenHeight, 2);
  FreeOptions();
  SetThisPPD(ppd_);
  ParseOptions("VqPlatenHeight=Z");
  o = record();
  EXPECT_EQ(o.platenHeightSet, 0);
  EXPECT_EQ(o.platenHeight, 0);
}

TEST_F(JobOptions, IndexesOfMissingAndUnlistedChoices) {
  use_driver_ppd("PageSize=A4 VqInk=Purple");
  const PYM6SP_OPTION o = record();
  EXPECT_EQ(o.pageSize, 0xFE);  // -2: the check refuses it
  EXPECT_EQ(o.ink, 0xFE);
}

TEST_F(JobOptions, TransparentKeyGivesFlagAndValue) {
  use_driver_ppd("VqTransparent=16777215 VqBrightness=251 VqCyanBalance=-4");
  PYM6SP_OPTION o = record();
  EXPECT_EQ(o.transparent, 1);
  EXPECT_EQ(int{o.transparentColor}, 16777215);
  EXPECT_EQ(o.brightness, 251);
  EXPECT_EQ(int{o.cyanBalance}, -4);
  FreeOptions();
  SetThisPPD(ppd_);
  ParseOptions("VqTransparent=False");
  o = record();
  EXPECT_EQ(o.transparent, 0);
  EXPECT_EQ(int{o.transparentColor}, 0);
}

TEST_F(JobOptions, NoneDefaultReadsAsEmptyTextAndTrue) {
  pymtest::TempDir dir;
  const std::string ppd =
      "*PPD-Adobe: \"4.3\"\n*FormatVersion: \"4.3\"\n*FileVersion: \"1.0\"\n"
      "*LanguageVersion: English\n*LanguageEncoding: ISOLatin1\n*PCFileName: \"T.PPD\"\n"
      "*Manufacturer: \"Tessary\"\n*Product: \"(T)\"\n*ModelName: \"T\"\n*NickName: \"T\"\n"
      "*ShortNickName: \"T\"\n*PSVersion: \"(3010.000) 0\"\n"
      "*OpenUI *VqEcoMode/Eco: PickOne\n*DefaultVqEcoMode: None\n*VqEcoMode None/None: \"\"\n"
      "*VqEcoMode True/On: \"\"\n*CloseUI: *VqEcoMode\n";
  use(dir.write("t.ppd", ppd).c_str(), "");
  EXPECT_STREQ(GetOption("VqEcoMode"), "");
  EXPECT_EQ(record().ecoMode, 1);
}

// What the library's spooler writes into a job's print settings, the filter reads back
// into the same record: every field that travels, in both readings of a key.
TEST_F(JobOptions, SpoolerSettingsReadBackIntoTheSameRecord) {
  const std::vector<std::vector<pymtest::OptionField>> rows{
      {},
      {{"transparent", 1}, {"transparentColor", 0}},
      {{"transparent", 1}, {"transparentColor", 0x123456}, {"tolerance", 50}},
      {{"platenHeightSet", 1}, {"platenHeight", 7}, {"pageSize", 6}},
      {{"special", 1}, {"colorMode", 1}, {"ink", 3}, {"resolution", 4}},
      {{"resolution", 0}, {"ecoMode", 1}, {"nonBleed", 1}, {"uniDirection", 1}},
      {{"brightness", 0xFB}, {"saturation", 40}, {"contrast", 0}, {"choke", 14}, {"minWhite", 6}},
      {{"cyanBalance", -5}, {"magentaBalance", 5}, {"yellowBalance", -1}, {"blackBalance", 3},
       {"special1Balance", -4}, {"special2Balance", 2}},
      {{"divide", 1}, {"divideSpan", 60}, {"pause", 1}, {"pauseSpan", 30}, {"materialBlack", 1},
       {"multiplePass", 1}, {"volumeInk", 7}, {"doublePrint", 3}},
      {{"reserved1", 0x20003}, {"reserved2", -1}},
  };
  for (std::size_t row = 0; row < rows.size(); ++row) {
    const PYM6SP_OPTION sent = pymtest::make_option(rows[row]);
    // "False" carries no colour: without the flag the colour reads back as 0.
    PYM6SP_OPTION expected = sent;
    if (!expected.transparent) expected.transparentColor = 0;
    std::string text;
    for (const auto& [key, value] : pym::spool::print_settings(sent, 42)) text += key + "=" + value + " ";
    use_driver_ppd(text);
    bool rasterJob = true;
    const PYM6SP_OPTION read = record("1", "shirt", &rasterJob);
    EXPECT_FALSE(rasterJob) << row;
    // From the page size to the direction, and the two reserved words.
    const std::size_t first = offsetof(PYM6SP_OPTION, pageSize);
    const std::size_t last = offsetof(PYM6SP_OPTION, uniDirection);
    EXPECT_EQ(std::memcmp(reinterpret_cast<const char*>(&expected) + first,
                          reinterpret_cast<const char*>(&read) + first, last + 1 - first),
              0)
        << row;
    EXPECT_EQ(int{read.reserved1}, int{expected.reserved1}) << row;
    EXPECT_EQ(int{read.reserved2}, int{expected.reserved2}) << row;
    FreeOptions();
    ppdClose(ppd_);
    ppd_ = nullptr;
  }
}

}  // namespace
