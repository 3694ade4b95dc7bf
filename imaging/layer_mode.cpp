/*
 * Picks the first LayerTbl row that fits the job's white, vertical resolution, divide, pause, pass
 * mode and whiteness, and turns it into a LayerMode. Each group of four ints in the row becomes a
 * LAYER_INFO through layer_from. The result is then adjusted for jobs without white and for the
 * layer that carries colour, and the passes are summed last, so that an appended layer is
 * included.
 */
#include <algorithm>

#include "imaging/layer_table.h"
#include "jobfile/options/pym6sp_option.h"

namespace pym {

namespace {

enum Column {
  kWhite = 0,
  kVertical = 1,
  kDividePause = 2,
  kMaxWhiteness = 3,
  kPassMode = 4,
  kWhiteSwitch = 5,
  kLayerCount = 6,
  kFirstLayer = 7,
};
constexpr int kLayerColumns = 4;
constexpr int kFullWhite = 65280;
constexpr int kMinWhiteSteps = 7;  // 100 % to 400 % in steps of 50

LAYER_INFO layer_from(const int* c) {
  LAYER_INFO l{};
  l.withColour = 0;
  l.white1 = c[0];
  // Equal selectors collapse to one written plane, but whiteMode stays 2: c = {6, 6, ...} gives
  // white1 = 6, white2 = -1, whiteMode = 2.
  l.white2 = (c[1] < 0 || c[1] == c[0]) ? -1 : c[1];
  l.whiteMode = c[1] >= 0 ? 2 : 0;
  l.passes = c[2];
  l.volumeIndex = c[3];
  return l;
}

}  // namespace

std::optional<LayerMode> choose_layer_mode(const PRINT_INFO& print, const OUTPUT_INFO& output) {
  const int white = output.white.white && print.whiteLayer ? 1 : 0;
  const bool whiteOnlyInk = print.ink == PYM6SP_INK_WHITE_ONLY;
  const int divide = white && output.divide ? 1 : 0;
  const int pauseOrWhiteOnly = white && (output.pause || whiteOnlyInk) ? 1 : 0;
  // Divide sits in the low byte and pause in the next: both set give 257, pause alone 256.
  const int dividePause = divide | (pauseOrWhiteOnly << 8);
  const int whiteness = output.white.whiteness;

  for (int i = 0; i < LAYER_TBL_ROWS && LayerTbl[i][0] != -1; ++i) {
    const int* row = LayerTbl[i];
    if (row[kWhite] != white || row[kVertical] != output.resolutionY ||
        row[kDividePause] != dividePause || row[kPassMode] != output.white.passMode ||
        row[kMaxWhiteness] < whiteness)
      continue;
    LayerMode mode;
    mode.row = i;
    const int max = row[kMaxWhiteness];
    const int minWhite = 100 + 50 * std::clamp(output.white.minWhite, 0, kMinWhiteSteps - 1);
    // Scales whiteness against the row's maximum: 200 in a row of 400 gives 32640. The product is
    // taken in long long because it can exceed an int.
    mode.whiteCeiling = static_cast<int>(static_cast<long long>(whiteness) * kFullWhite / max);
    mode.whiteFloor =
        static_cast<int>(static_cast<long long>(std::min(minWhite, whiteness)) * kFullWhite / max);
    mode.whiteSwitch = row[kWhiteSwitch];
    mode.whitenessBase = max;
    mode.layerCount = row[kLayerCount];
    for (int k = 0; k < mode.layerCount; ++k) {
      LAYER_INFO& l = mode.layers[static_cast<std::size_t>(k)];
      l = layer_from(row + kFirstLayer + kLayerColumns * k);
      if (k == 2) {
        l.white2 = -1;
        l.whiteMode = 0;
      }
      if (!white) {
        l.white1 = l.white2 = -1;
        l.whiteMode = 0;
      }
    }
    // A row has room for three layers (7 + 3 * 4 = 19 columns), so the colour layer appended here
    // is at most the fourth, which is all that mode.layers holds. With white-only ink no layer
    // gets colour.
    if (pauseOrWhiteOnly && !whiteOnlyInk) {
      LAYER_INFO& extra = mode.layers[static_cast<std::size_t>(mode.layerCount++)];
      extra = LAYER_INFO{};
      extra.withColour = 1;
      extra.white1 = extra.white2 = -1;
      extra.passes = 1;
    } else if (!pauseOrWhiteOnly) {
      mode.layers[static_cast<std::size_t>(mode.layerCount - 1)].withColour = 1;
    }
    for (int k = 0; k < mode.layerCount; ++k) mode.totalPasses += mode.layers[static_cast<std::size_t>(k)].passes;
    return mode;
  }
  return std::nullopt;
}

}  // namespace pym
