// The mode table: every key combination to its row, layers and white levels.
#include <gtest/gtest.h>

#include <set>

#include "imaging/layer_table.h"
#include "jobfile/options/pym6sp_option.h"

namespace {

// One combination of the inputs that choose a row. The tests fill it by position in brace lists,
// so the order of the fields must not change.
struct Keys {
  int white;  // 1: the job prints white
  // Going by the case names below, 0 stands for 600, 3 for 1200 and 4 for 900.
  int vertical;
  int divide;
  int pause;
  int whiteOnlyInk;
  int whiteness;
  int passMode;
};

// Both records are cleared first, so nothing set for an earlier case reaches the next one.
// whiteOnlyInk wins over white when the ink is picked, while output.white.white still follows
// k.white alone.
void apply(const Keys& k, PRINT_INFO& print, OUTPUT_INFO& output) {
  print = PRINT_INFO{};
  output = OUTPUT_INFO{};
  print.whiteLayer = 1;
  print.ink = k.whiteOnlyInk ? PYM6SP_INK_WHITE_ONLY : (k.white ? PYM6SP_INK_WHITE_COLOR : PYM6SP_INK_COLOR_ONLY);
  output.white.white = static_cast<std::int8_t>(k.white);
  output.resolutionY = k.vertical;
  output.divide = static_cast<std::int8_t>(k.divide);
  output.pause = static_cast<std::int8_t>(k.pause);
  output.white.whiteness = k.whiteness;
  output.white.passMode = k.passMode;
  output.white.minWhite = 2;  // 200 %
}

// withColour, white1, white2, whiteMode, passes, volumeIndex
using Layer = std::array<int, 6>;

// Flattens the layers in use into plain arrays that EXPECT_EQ can compare and print. Entries of
// m.layers from layerCount on are not part of the result and are left out.
std::vector<Layer> layers_of(const pym::LayerMode& m) {
  std::vector<Layer> out;
  for (int i = 0; i < m.layerCount; ++i) {
    const LAYER_INFO& l = m.layers[static_cast<std::size_t>(i)];
    out.push_back({l.withColour, l.white1, l.white2, l.whiteMode, l.passes, l.volumeIndex});
  }
  return out;
}

// totalPasses is the sum of the layers' passes, not their number: "divide and pause 800 %" has
// three layers with 1, 3 and 1 passes, which makes 5.
struct ModeCase {
  const char* name;
  Keys keys;
  int row;
  std::vector<Layer> layers;
  int totalPasses;
};

// A pause takes the colour out of the layer that would hold it together with white. Row 66 ends in
// {1, 6, ...}; with pause, row 67 has {0, 6, ...} followed by {1, -1, ...} in its place, so three
// layers become four.
TEST(LayerTable, KeysChooseTheFirstRowThatServesThem) {
  const ModeCase cases[] = {
      {"colour only, 600", {0, 0, 0, 0, 0, 100, 2}, 102, {{1, -1, -1, 0, 1, 0}}, 1},
      {"colour only, 900 pass 4", {0, 4, 0, 0, 0, 100, 4}, 110, {{1, -1, -1, 0, 1, 0}}, 1},
      {"colour only, 1200 pause ignored", {0, 3, 0, 1, 0, 100, 3}, 115, {{1, -1, -1, 0, 1, 0}}, 1},
      {"white 350 %, 600 pass 3", {1, 0, 0, 0, 0, 350, 3}, 4, {{1, 6, -1, 2, 1, 0}}, 1},
      {"white 200 %", {1, 0, 0, 0, 0, 200, 2}, 0, {{1, 6, -1, 0, 1, 0}}, 1},
      {"white 600 %: two layers", {1, 0, 0, 0, 0, 600, 4}, 8, {{0, 6, -1, 0, 1, 0}, {1, 6, -1, 2, 1, 0}}, 2},
      {"white only 600 %: as the row", {1, 0, 0, 0, 1, 600, 2}, 18, {{0, 6, -1, 2, 1, 0}, {0, 6, -1, 0, 1, 0}}, 2},
      {"white colour pause: one more layer", {1, 0, 0, 1, 0, 200, 2}, 12,
       {{0, 6, -1, 0, 1, 0}, {1, -1, -1, 0, 1, 0}}, 2},
      {"divide 600 %", {1, 0, 1, 0, 0, 600, 3}, 32, {{0, 6, -1, 0, 1, 0}, {1, 6, -1, 0, 2, 0}}, 3},
      {"divide and pause 800 %", {1, 0, 1, 1, 0, 800, 4}, 41,
       {{0, 6, -1, 0, 1, 0}, {0, 6, -1, 0, 3, 0}, {1, -1, -1, 0, 1, 0}}, 5},
      {"900 three layers", {1, 4, 1, 0, 0, 900, 2}, 66,
       {{0, 6, -1, 0, 1, 0}, {0, 6, -1, 0, 1, 0}, {1, 6, -1, 0, 1, 0}}, 3},
      {"900 three layers with pause: four", {1, 4, 1, 1, 0, 900, 2}, 67,
       {{0, 6, -1, 0, 1, 0}, {0, 6, -1, 0, 1, 0}, {0, 6, -1, 0, 1, 0}, {1, -1, -1, 0, 1, 0}}, 4},
      {"1200 pass 3, 520 %", {1, 3, 0, 0, 0, 520, 3}, 79, {{1, 6, -1, 0, 1, 3}}, 1},
      {"1200 pass 4, 450 %", {1, 3, 0, 0, 0, 450, 4}, 89, {{1, 6, -1, 0, 1, 2}}, 1},
      {"1200 pass 2, 800 %", {1, 3, 0, 0, 0, 800, 2}, 73, {{1, 6, -1, 2, 1, 0}}, 1},
      {"1200 divide", {1, 3, 1, 0, 0, 500, 4}, 100, {{0, 6, -1, 0, 1, 0}, {1, 6, -1, 0, 1, 0}}, 2},
  };
  for (const ModeCase& c : cases) {
    SCOPED_TRACE(c.name);
    PRINT_INFO print;
    OUTPUT_INFO output;
    apply(c.keys, print, output);
    const auto mode = pym::choose_layer_mode(print, output);
    // The result is dereferenced below, so a missing row has to end the test here.
    ASSERT_TRUE(mode);
    EXPECT_EQ(mode->row, c.row);
    EXPECT_EQ(layers_of(*mode), c.layers);
    EXPECT_EQ(mode->totalPasses, c.totalPasses);
  }
}

TEST(LayerTable, WhiteLevelsOfTheChosenRow) {
  PRINT_INFO print;
  OUTPUT_INFO output;
  apply({1, 0, 0, 0, 0, 350, 3}, print, output);
  const auto mode = pym::choose_layer_mode(print, output);
  ASSERT_TRUE(mode);
  EXPECT_EQ(mode->whiteCeiling, 57120);  // 350 x 65280 / 400
  EXPECT_EQ(mode->whiteFloor, 32640);    // min(200, 350) x 65280 / 400
  EXPECT_EQ(mode->whiteSwitch, 2);
  // The divisor in both level calculations above.
  EXPECT_EQ(mode->whitenessBase, 400);
}

// The whiteness values 801 and 901 lie one above 800 and 900, which the cases of the first test
// still find a row for.
TEST(LayerTable, NoRowBeyondTheLargestWhiteness) {
  const Keys refused[] = {
      {1, 0, 0, 0, 0, 801, 2},
      {1, 4, 0, 0, 0, 901, 3},
      {1, 3, 0, 0, 0, 801, 4},
      {1, 0, 0, 0, 0, 200, 5},   // no such pass mode
      {1, 6, 0, 0, 0, 200, 2},   // no such vertical kind
  };
  for (const Keys& k : refused) {
    PRINT_INFO print;
    OUTPUT_INFO output;
    apply(k, print, output);
    EXPECT_FALSE(pym::choose_layer_mode(print, output)) << k.whiteness << " " << k.vertical;
  }
}

// Sweeps 72 key combinations over 81 whiteness steps, 5832 lookups in all, and collects the rows
// that come back. whiteOnlyInk stays 0 throughout.
TEST(LayerTable, EveryRowIsReachableAndServesItsOwnKeys) {
  std::set<int> reached;
  for (int white : {0, 1})
    for (int vertical : {0, 3, 4})
      for (int divide : {0, 1})
        for (int pause : {0, 1})
          for (int passMode : {2, 3, 4})
            for (int whiteness = 100; whiteness <= 900; whiteness += 10) {
              PRINT_INFO print;
              OUTPUT_INFO output;
              apply({white, vertical, divide, pause, 0, whiteness, passMode}, print, output);
              const auto mode = pym::choose_layer_mode(print, output);
              // Having no row is a valid answer in this sweep, for example for whiteness 900 with
              // vertical 0.
              if (!mode) continue;
              reached.insert(mode->row);
              // Columns 0 and 1 must equal the keys, whereas column 3 is an upper limit: a row may
              // serve a whiteness below its own.
              const int* row = LayerTbl[mode->row];
              EXPECT_EQ(row[0], white);
              EXPECT_EQ(row[1], vertical);
              EXPECT_GE(row[3], whiteness);
              EXPECT_GE(mode->layerCount, 1);
              EXPECT_LE(mode->layerCount, 4);
            }
  // Rows 105-107, 111-113 and 117-119 need a pause in a job without white, which the
  // keys never give (pause counts only with white).
  for (int r = 0; r < LAYER_TBL_ROWS; ++r) {
    // From row 102 on, rows come in groups of six, the last three of which need the pause. Row 105
    // gives 3 % 6 = 3 and is unreachable; row 108 gives 6 % 6 = 0 and is reachable.
    const bool unreachable = r >= 102 && (r - 102) % 6 >= 3;
    EXPECT_EQ(reached.count(r) == 0, unreachable) << r;
  }
  // The table holds one entry past the counted rows. Its -1 equals neither white key, 0 or 1, so
  // it marks the end.
  EXPECT_EQ(LayerTbl[LAYER_TBL_ROWS][0], -1);
  EXPECT_EQ(kWhiteVolumeFactors[4], 1.5f);
}

}  // namespace
