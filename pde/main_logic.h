#pragma once
// The main panel's rules: what the ink set allows of special inks, colour mode, eco mode
// and the high-quality resolution, and the highlight its resolution allows.
#include <optional>
#include <string>
#include <vector>

#include "pde/outlet_state.h"

namespace pde {

inline constexpr int kHighQualityTag = 4;
inline constexpr int kFineTag = 1;

struct MainConstraints {
  OutletStates outlets;
  bool highQualityEnabled = true;
  // The selected high-quality cell gives way to the tag-1 cell.
  bool selectFineInstead = false;
};

MainConstraints mainConstraints(std::optional<int> ink, bool special,
                                std::optional<int> selectedResolutionTag);
// The highlight that saving writes for the selected resolution tag; nothing when it stands.
std::optional<int> mainHighlightLimit(std::optional<int> resolutionTag, int highlight);
// Option keys whose summary entries the ink set leaves out.
std::vector<std::string> mainSummaryRemovals(std::optional<int> ink);

}  // namespace pde
