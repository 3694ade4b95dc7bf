/*
 * Checks the whiteness and print-time estimates worked out from a print option record, and the
 * display figure scaled from the time. make_option turns name and value pairs into a record, with
 * defaults for whatever a case leaves out, and the two parameterised suites share one case type.
 * The display tests first pin the estimate t and then the scaled number, since the scaling can
 * only be followed from a known t. They keep a DriverDir alive throughout, because the
 * high-quality factor depends on a setup file.
 */
#include <gtest/gtest.h>

#include <vector>

#include "support/driver_dir.h"
#include "jobfile/options/print_estimate.h"
#include "support/option_builder.h"

namespace {

using pymtest::make_option;
using pymtest::OptionField;

struct EstimateCase {
  const char* what;
  std::vector<OptionField> fields;
  int value;
};

class Whiteness : public ::testing::TestWithParam<EstimateCase> {};
TEST_P(Whiteness, ComesFromTheTableOfTheRecord) {
  EXPECT_EQ(PYM6SP_GetWhiteness(make_option(GetParam().fields)), GetParam().value) << GetParam().what;
}
// The standard rows fit 200 + 50 * (highlight - 1), so 5 gives 400 and 13 gives 800. Bit 0x20000
// of reserved1 selects the api scale, whose rows fit 50 + 25 * (highlight - 1), so 13 gives 350.
INSTANTIATE_TEST_SUITE_P(Table, Whiteness, ::testing::ValuesIn(std::vector<EstimateCase>{
    {"colour only ignores highlight", {{"ink", 0}, {"highlight", 9}}, 0},
    {"black only", {{"ink", 3}, {"highlight", 9}}, 0},
    {"standard highlight 1", {{"highlight", 1}}, 200},
    {"standard highlight 13", {{"highlight", 13}}, 800},
    {"white only highlight 5", {{"ink", 1}, {"highlight", 5}}, 400},
    {"api highlight 1", {{"highlight", 1}, {"reserved1", 0x20000}}, 50},
    {"api highlight 13", {{"highlight", 13}, {"reserved1", 0x20000}}, 350},
    {"highlight 14 has no white", {{"highlight", 14}}, 0},
    // A missing key is stored as 0xFF and reaches the table unchecked.
    {"highlight 255 held to the table", {{"highlight", 255}}, 0},
}));

class PrintTime : public ::testing::TestWithParam<EstimateCase> {};
TEST_P(PrintTime, FollowsInkSetPauseAndDivide) {
  EXPECT_EQ(PYM6SP_GetPrintTime(make_option(GetParam().fields)), GetParam().value) << GetParam().what;
}
// Without a pause the longer of the white and colour times counts; with one they add up, so white
// 8 and colour 4 give 8 or 12. Divide halves the white time at 1206dpi (8 to 4) but changes
// nothing at step 0.
INSTANTIATE_TEST_SUITE_P(Table, PrintTime, ::testing::ValuesIn(std::vector<EstimateCase>{
    {"white and colour 1212 highlight 10", {{"highlight", 10}}, 8},
    {"with pause", {{"highlight", 10}, {"pause", 1}}, 12},
    {"with pause and divide (step 0)", {{"highlight", 10}, {"pause", 1}, {"divide", 1}}, 12},
    {"with divide (step 0)", {{"highlight", 10}, {"divide", 1}}, 8},
    {"colour larger than white", {{"highlight", 1}, {"multiplePass", 1}}, 8},
    {"colour only 1209", {{"ink", 0}, {"resolution", 2}}, 3},
    {"colour only multiple pass", {{"ink", 0}, {"multiplePass", 1}}, 8},
    {"white only 1206 highlight 12", {{"ink", 1}, {"resolution", 3}, {"highlight", 12}}, 8},
    {"white only divided", {{"ink", 1}, {"resolution", 3}, {"highlight", 12}, {"divide", 1}}, 4},
    {"api block takes the colour time", {{"ink", 1}, {"resolution", 2}, {"highlight", 12}, {"reserved1", 0x20000}}, 3},
    {"highlight 255 held to the last step", {{"ink", 1}, {"resolution", 3}, {"highlight", 255}}, 8},
    {"resolution 255 held to the last row", {{"ink", 1}, {"resolution", 255}, {"highlight", 0}}, 4},
    {"colour only resolution 255", {{"ink", 0}, {"resolution", 255}}, 4},
}));

TEST(PrintTimeDisp, ScalesTheEstimate) {
  pymtest::DriverDir driver;
  // t = 4: colour only at 1212dpi.
  const PYM6SP_OPTION base = make_option({{"ink", 0}});
  ASSERT_EQ(PYM6SP_GetPrintTime(base), 4);
  EXPECT_EQ(PYM6SP_GetPrintTimeDisp(PYM_MODEL_PYM6SP, base), 100);
  // Multiple pass doubles t to 8: 10 * (200 - 200) / 10 + 200.
  EXPECT_EQ(PYM6SP_GetPrintTimeDisp(PYM_MODEL_PYM6SP, make_option({{"ink", 0}, {"multiplePass", 1}})), 200);
  // One-direction printing ends at the same 200 as multiple pass, twice the base figure.
  EXPECT_EQ(PYM6SP_GetPrintTimeDisp(PYM_MODEL_PYM6SP, make_option({{"ink", 0}, {"uniDirection", 1}})), 200);
  // t = 4 from 1206dpi with multiple pass: 10 * (100 - 200) / 10 + 200.
  EXPECT_EQ(PYM6SP_GetPrintTimeDisp(PYM_MODEL_PYM6SP,
                                    make_option({{"ink", 0}, {"resolution", 3}, {"multiplePass", 1}})),
            100);
}

TEST(PrintTimeDisp, HighQualityFactorFollowsTheModelsSetupFile) {
  pymtest::DriverDir driver;
  const PYM6SP_OPTION hq = make_option({{"ink", 1}, {"resolution", 4}, {"highlight", 1}});
  ASSERT_EQ(PYM6SP_GetPrintTime(hq), 4);
  EXPECT_EQ(PYM6SP_GetPrintTimeDisp(PYM_MODEL_PYM6SP, hq), 140);
  // Written between two calls with the same record: 140 must become 150, so a later call has to
  // see the new file. The PYM6 call stays at 140 because the file carries the other model's name.
  driver.write_setup("PYM6SP.plist", PYM_SETUP_FINE_HQ);
  EXPECT_EQ(PYM6SP_GetPrintTimeDisp(PYM_MODEL_PYM6SP, hq), 150);
  EXPECT_EQ(PYM6SP_GetPrintTimeDisp(PYM_MODEL_PYM6, hq), 140);
  // The setup file only matters at high quality.
  EXPECT_EQ(PYM6SP_GetPrintTimeDisp(PYM_MODEL_PYM6SP, make_option({{"ink", 1}, {"highlight", 1}})), 100);
}

}  // namespace
