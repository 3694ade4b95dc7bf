// Layer codes read as the window offers them: titles, the view controls a layer allows,
// and the chooser's total.
#include <gtest/gtest.h>

#include "viewer/job_layers.h"

namespace {

using namespace pym::viewer;

// Checks layer codes against the titles and view choices they give, then lists of codes against
// the chooser's titles and its lookup by index. A list holds the layers in order with the total's
// code last, which the title and lookup tests both rely on.
TEST(JobLayers, EachCodeGivesItsTitleAndViewChoices) {
  // In these rows whiteOnly goes with a clear 0x01 bit, whiteChoice with 0x01 and 0x02 both set,
  // and specialChoice with a nonzero high digit: 0x23 gives false, true, true.
  const struct {
    int code;
    const char* inks;
    bool whiteOnly, whiteChoice, specialChoice;
  } rows[] = {
      {0x01, "CMYK", false, false, false},   {0x02, "W", true, false, false},
      {0x03, "W+CMYK", false, true, false},  {0x23, "W+CMYKOG", false, true, true},
      {0x31, "CMYKPY", false, false, true},  {0x12, "W", true, false, true},
      {0x00, "", true, false, false},        {0x07, "", false, true, false},
      {0x43, "W+CMYK", false, true, true},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.code);
    EXPECT_EQ(layer_inks_text(row.code), QString::fromLatin1(row.inks));
    const LayerView view = layer_view(row.code);
    EXPECT_EQ(view.whiteOnly, row.whiteOnly);
    EXPECT_EQ(view.whiteChoice, row.whiteChoice);
    EXPECT_EQ(view.specialChoice, row.specialChoice);
  }
}

TEST(JobLayers, TitlesNumberTheLayersAndAddTheTotalOnlyForSeveral) {
  // Two codes are one layer and its total, so a single title comes back.
  EXPECT_EQ(JobLayers({0x03, 0x03}).titles("all"), QStringList{"1 W+CMYK"});
  EXPECT_EQ(JobLayers({0x02, 0x21, 0x23}).titles("all"), (QStringList{"1 W", "2 CMYKOG", "all"}));
  EXPECT_TRUE(JobLayers({0x03}).titles("all").isEmpty());
  EXPECT_TRUE(JobLayers().titles("all").isEmpty());
}

TEST(JobLayers, CodesOutsideTheChooserAreNone) {
  const JobLayers layers({0x02, 0x21, 0x23});
  EXPECT_EQ(layers.code(1), 0x21);
  EXPECT_EQ(layers.code(2), 0x23);
  EXPECT_EQ(layers.code(-1), 0);
  EXPECT_EQ(layers.code(3), 0);
}

}  // namespace
