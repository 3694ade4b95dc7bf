#pragma once
// The ink panel's rules: the highlight each resolution allows, the option record behind the
// whiteness and print-time estimates, and what the ink set and resolution show and allow.
#include <QString>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "jobfile/options/pym6sp_option.h"
#include "pde/outlet_state.h"
#include "pde/panel_settings.h"

namespace pde {

inline constexpr int kEstimateModel = PYM_MODEL_PYM6SP;

struct InkState {
  std::optional<int> ink;
  std::optional<int> resolution;
  bool uniDirect = false;
  bool color() const;
  bool white() const;
  bool res1212() const;
};

int highlightLimit(std::optional<int> resolution, bool divide);

// The settings of the other panels, as `getSetting:` reads them.
using OtherSetting = std::function<std::optional<std::string>(const std::string& key)>;
// All zero but the fields the estimates read; this panel's values from its output bin.
PYM6SP_OPTION inkOption(const InkState& state, const OutputBin& bin, const OtherSetting& other);

struct InkConstraints {
  OutletStates outlets;
  QString whiteness;
  QString printTime;
};
InkConstraints inkConstraints(const InkState& state, const OutputBin& bin, const OtherSetting& other);

QString printTimeText(int hundredths);
QString whitenessText(int whiteness);

// The output-bin values a change of `key` to `value` forces on the highlight and mask.
OutputBin inkChangeUpdates(const InkState& state, const std::string& key,
                           const std::optional<std::string>& value, const OutputBin& bin);
// The highlight that restoring lowers to the resolution's limit; nothing when it stands.
std::optional<std::string> restoredHighlight(const InkState& state, const OutputBin& bin);
std::vector<std::string> inkSummaryRemovals(std::optional<int> ink);

}  // namespace pde
