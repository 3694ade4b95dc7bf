/*
 * Turns the flags of the advanced and machine panels into visibility and enabled states, and trims
 * the summaries to match. The constraint functions build a fresh OutletStates from their arguments
 * alone, and the summary functions edit the SummaryInfo they are given. Nothing is kept between
 * calls, so a changed flag takes effect when the rules are run again.
 */
#include "pde/advanced_logic.h"

#include "jobfile/options/pym6sp_option.h"
#include "pde/pde_values.h"

namespace pde {

OutletStates advancedConstraints(const AdvancedFlags& flags, bool transparent) {
  OutletStates s;
  s.show({"checkTransparent", "colorTransparent", "labelTolerance", "sliderTolerance",
          "textTolerance"},
         flags.white);
  s.show({"labelMinWhite", "matrixMinWhite", "sliderMinWhite", "textMinWhite", "labelChoke",
          "sliderChoke", "textChoke", "checkNonBleed"},
         flags.white && flags.color);
  // checkTransparent is left out of this list, so the rule does not disable the box that
  // accompanies these fields.
  s.enable({"colorTransparent", "labelTolerance", "sliderTolerance", "textTolerance"}, transparent);
  s.enable({"labelMinWhite", "matrixMinWhite", "sliderMinWhite", "textMinWhite"}, !flags.blackTs);
  s.enable({"checkNonBleed"}, flags.special && !flags.ecoMode);
  return s;
}

// For a normal cell with layoutMinimum 0, the allow-zero flag gives 0 to 2 and 3 ticks; without
// the flag it is 1 to 2 and 2 ticks. A special cell without it gets 1 to 6.
MinWhiteRange minWhiteRange(bool specialCell, int setupMode, int layoutMinimum) {
  MinWhiteRange range;
  range.maximum = specialCell ? kSpecialMinWhiteMaximum : kNormalMinWhiteMaximum;
  range.minimum = (setupMode & PYM_SETUP_ALLOW_ZERO_MIN_WHITE) ? layoutMinimum : 1;
  return range;
}

// The colour text is written before the removals, so without white ink it is dropped again along
// with the other white options.
void advancedSummary(SummaryInfo& info, const AdvancedFlags& flags, const OutputBin& bin,
                     const TitleOf& title) {
  const auto found = bin.find("VqTransparent");
  if (found != bin.end() && !isFalseFromString(found->second))
    if (const auto name = title("VqTransparent")) info.entries[*name] = hexcolorFomrString(found->second);
  if (!flags.white) {
    for (const char* key : {"VqTransparent", "VqTolerance", "VqMinWhite", "VqChoke", "VqNonBleed"})
      info.remove(title(key));
  } else if (!flags.color) {
    // White without colour keeps transparency and tolerance, the same split that
    // advancedConstraints uses for showing the fields.
    for (const char* key : {"VqMinWhite", "VqChoke", "VqNonBleed"}) info.remove(title(key));
  }
}

// Black needs only colour and stays enabled in mono, while the other inks are disabled there.
OutletStates machineConstraints(const MachineFlags& flags) {
  OutletStates s;
  s.enable({"labelCyan", "sliderCyan", "textCyan", "labelMagenta", "sliderMagenta",
            "textMagenta", "labelYellow", "sliderYellow", "textYellow"},
           flags.color && !flags.mono);
  s.enable({"labelBlack", "sliderBlack", "textBlack"}, flags.color);
  s.enable({"labelSpecial1", "sliderSpecial1", "textSpecial1", "labelSpecial2", "sliderSpecial2",
            "textSpecial2"},
           flags.color && !flags.mono && flags.special);
  s.enable({"checkUniDirection"}, flags.res1212);
  return s;
}

void machineSummary(SummaryInfo& info, bool whiteOnly, const TitleOf& title) {
  if (!whiteOnly) return;
  for (const char* key : {"VqCyanBalance", "VqMagentaBalance", "VqYellowBalance", "VqBlackBalance",
                          "VqSpecial1Balance", "VqSpecial2Balance"})
    info.remove(title(key));
}

}  // namespace pde
