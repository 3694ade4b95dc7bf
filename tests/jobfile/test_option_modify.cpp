#include <gtest/gtest.h>

#include <vector>

#include "jobfile/options/pym6sp_option.h"
#include "support/option_builder.h"

namespace {

using pymtest::get_field;
using pymtest::OptionField;

struct ModifyCase {
  const char* what;
  std::vector<OptionField> given;
  std::vector<OptionField> expected;
};

class OptionModify : public ::testing::TestWithParam<ModifyCase> {};

TEST_P(OptionModify, NormalisesTheRecord) {
  const ModifyCase& c = GetParam();
  PYM6SP_OPTION o = pymtest::make_option(c.given);
  PYM6SP_ModifyOption(&o);
  for (const auto& f : c.expected) EXPECT_EQ(get_field(o, f.name), f.value) << c.what << ": " << f.name;
}

const ModifyCase kCases[] = {
    {"colour only clears white-only settings",
     {{"ink", 0}, {"transparent", 1}, {"transparentColor", 0x123456}, {"choke", 5}, {"nonBleed", 1},
      {"ecoMode", 1}, {"special", 1}},
     {{"transparent", 0}, {"transparentColor", 0xFFFFFF}, {"choke", 0}, {"nonBleed", 0}, {"ecoMode", 0}}},
    {"black only drops special inks and transparency",
     {{"ink", 3}, {"special", 1}, {"transparent", 1}, {"multiplePass", 1}},
     {{"special", 0}, {"transparent", 0}, {"transparentColor", 0xFFFFFF}, {"multiplePass", 1}}},
    {"ink above 3 counts as without white", {{"ink", 7}, {"transparent", 1}}, {{"transparent", 0}}},
    {"white only drops special inks and multiple pass",
     {{"ink", 1}, {"special", 2}, {"multiplePass", 1}, {"volumeInk", 3}, {"doublePrint", 2}},
     {{"special", 0}, {"multiplePass", 0}, {"volumeInk", 10}, {"doublePrint", 0}}},
    {"white jobs keep volume and double print with api",
     {{"reserved1", 0x20000}, {"volumeInk", 3}, {"doublePrint", 2}},
     {{"volumeInk", 3}, {"doublePrint", 2}}},
    {"white and colour keeps choke and transparency",
     {{"choke", 7}, {"transparent", 1}, {"transparentColor", 0x112233}},
     {{"choke", 7}, {"transparent", 1}, {"transparentColor", 0x112233}}},
    {"no special inks: natural colour and non-bleed off",
     {{"colorMode", 1}, {"nonBleed", 1}},
     {{"colorMode", 0}, {"nonBleed", 0}}},
    {"eco mode rules out non-bleed", {{"special", 1}, {"ecoMode", 1}, {"nonBleed", 1}}, {{"nonBleed", 0}, {"ecoMode", 1}}},
    {"special inks keep non-bleed", {{"special", 1}, {"nonBleed", 1}, {"colorMode", 1}}, {{"nonBleed", 1}, {"colorMode", 1}}},
    {"1209dpi clears pass settings",
     {{"resolution", 2}, {"pause", 1}, {"multiplePass", 1}, {"uniDirection", 1}, {"divide", 1}},
     {{"pause", 0}, {"multiplePass", 0}, {"uniDirection", 0}, {"divide", 0}}},
    {"12HQdpi keeps pass settings",
     {{"resolution", 4}, {"pause", 1}, {"multiplePass", 1}, {"uniDirection", 1}, {"divide", 1}},
     {{"pause", 1}, {"multiplePass", 1}, {"uniDirection", 1}, {"divide", 1}}},
    {"0606dpi clears double print of colour jobs", {{"ink", 0}, {"resolution", 0}, {"doublePrint", 2}}, {{"doublePrint", 0}}},
};

INSTANTIATE_TEST_SUITE_P(Table, OptionModify, ::testing::ValuesIn(kCases));

}  // namespace
