#pragma once
// The advanced and machine panels' rules: which image treatments and colour balances the
// ink set, special inks, material black, eco mode and resolution allow.
#include <functional>
#include <optional>
#include <string>

#include "pde/outlet_state.h"
#include "pde/panel_settings.h"

namespace pde {

struct AdvancedFlags {
  bool color = false;
  bool white = false;
  bool special = false;
  bool blackTs = false;  // material black
  bool ecoMode = false;
};

// `transparent`: the output bin's transparent value is a colour, not "False".
OutletStates advancedConstraints(const AdvancedFlags& flags, bool transparent);

struct MinWhiteRange {
  int minimum = 0;
  int maximum = 2;
  int ticks() const { return maximum - minimum + 1; }
};
inline constexpr int kNormalMinWhiteMaximum = 2;
inline constexpr int kSpecialMinWhiteMaximum = 6;
// The layout's own minimum stays only when the setup flags allow a minimum white of 0.
MinWhiteRange minWhiteRange(bool specialCell, int setupMode, int layoutMinimum);
inline bool minWhiteOpensSpecial(int minWhite) { return minWhite > kNormalMinWhiteMaximum; }

using TitleOf = std::function<std::optional<std::string>(const std::string& key)>;
void advancedSummary(SummaryInfo& info, const AdvancedFlags& flags, const OutputBin& bin,
                     const TitleOf& title);

struct MachineFlags {
  bool color = false;
  bool mono = false;  // black only
  bool special = false;
  bool res1212 = false;
};
OutletStates machineConstraints(const MachineFlags& flags);
void machineSummary(SummaryInfo& info, bool whiteOnly, const TitleOf& title);

}  // namespace pde
