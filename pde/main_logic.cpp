/*
 * Derives the main panel's outlet states, highlight cap and summary omissions from the ink set and
 * resolution tag, leaving it to the caller to apply them.
 */
#include "pde/main_logic.h"

#include "pde/ink_sets.h"

namespace pde {

MainConstraints mainConstraints(std::optional<int> ink, bool special,
                                std::optional<int> selectedResolutionTag) {
  MainConstraints result;
  // Names the two sets outright, so an unset ink disables these outlets, although printsColor is
  // true for it.
  const bool color = ink == kColorOnly || ink == kWhiteColor;
  result.outlets.enable({"checkSpecial"}, color);
  result.outlets.enable({"labelColor", "matrixColor"}, color && special);
  result.outlets.enable({"labelWhite", "matrixWhite"}, ink == kWhiteColor);
  result.highQualityEnabled = printsWhite(ink);
  result.selectFineInstead = !printsWhite(ink) && selectedResolutionTag == kHighQualityTag;
  return result;
}

// Tag 2 with highlight 7 gives 3, with 3 gives nothing; other tags set no cap here.
std::optional<int> mainHighlightLimit(std::optional<int> resolutionTag, int highlight) {
  if (resolutionTag == 2 && highlight > 3) return 3;
  if (resolutionTag == 3 && highlight > 1) return 1;
  if (resolutionTag == 4 && highlight > 5) return 5;
  return std::nullopt;
}

std::vector<std::string> mainSummaryRemovals(std::optional<int> ink) {
  std::vector<std::string> keys;
  if (ink != kColorOnly && ink != kWhiteColor) keys = {"VqSpecial", "VqColorMode"};
  if (ink != kWhiteColor) keys.push_back("VqEcoMode");
  return keys;
}

}  // namespace pde
