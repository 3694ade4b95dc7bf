/*
 * Computes the ink panel's rules as plain functions, with no widget in sight. An InkState (ink
 * set, resolution, direction) comes in together with the panel's output bin and a callback for the
 * other panels' settings. From these, inkOption packs the record that the PYM6SP calls estimate
 * from, and inkConstraints turns that record and the state into outlet states and two texts.
 * highlightLimit is the one source of the highlight cap, used both when a value changes and when
 * values are restored. Nothing here writes to the bin: changes are returned for the caller to
 * apply.
 */
#include "pde/ink_logic.h"

#include <cstring>
#include <string_view>

#include "jobfile/options/option_keys.h"
#include "jobfile/options/print_estimate.h"
#include "pde/ink_sets.h"
#include "pde/pde_values.h"
#include "platform/qt/texts.h"

namespace pde {
namespace {

// Fills the one-byte ink and resolution fields when the state has no index; the InkSet and
// Resolution numbers stay far below it.
constexpr uint8_t kNoIndex = 255;

std::string value_in(const OutputBin& bin, const std::string& key) {
  const auto found = bin.find(key);
  return found == bin.end() ? std::string() : found->second;
}

// Keeps the low eight bits only: 4 stays 4, 256 becomes 0, and -1 becomes 255, the same byte as
// kNoIndex.
uint8_t low_byte(int value) { return static_cast<uint8_t>(value & 0xFF); }

// The options of this panel: their values are in its output bin, the others' in the
// settings of the other panels.
bool ownKey(std::string_view key) {
  // A key of this panel must be listed here, or inkOption asks the `other` callback for it and
  // misses the value in the bin.
  static constexpr std::string_view kOwn[] = {"VqVolumeInk",  "VqDoublePrint", "VqHighlight",
                                              "VqMask",       "VqDivide",      "VqDivideSpan",
                                              "VqPause",      "VqPauseSpan",   "VqMaterialBlack",
                                              "VqMultiplePass"};
  for (std::string_view own : kOwn)
    if (own == key) return true;
  return false;
}

}  // namespace

// An unset ink differs from kWhiteOnly, so it counts as color here, while white() is false for it.
bool InkState::color() const { return ink != kWhiteOnly; }
bool InkState::white() const { return printsWhite(ink); }
bool InkState::res1212() const { return resolution == k1212 || resolution == k12HQ; }

// An unset resolution equals none of the constants and ends at 1, as do k0606 and k1206. Divide
// matters at k1212 only, where it raises the limit from 9 to 13.
int highlightLimit(std::optional<int> resolution, bool divide) {
  if (resolution == k12HQ) return 5;
  if (resolution == k1212) return divide ? 13 : 9;
  if (resolution == k1209) return 3;
  return 1;
}

PYM6SP_OPTION inkOption(const InkState& state, const OutputBin& bin, const OtherSetting& other) {
  using pym::options::KeyKind;
  PYM6SP_OPTION o;
  std::memset(&o, 0, sizeof o);
  for (const pym::options::OptionKey& key : pym::options::option_keys()) {
    const std::string name(key.keyword);
    // Read on demand, so kinds that need no text cause no lookup; a setting the callback lacks
    // reads as an empty string.
    const auto text = [&] { return ownKey(name) ? value_in(bin, name) : other(name).value_or(std::string()); };
    switch (key.kind) {
      case KeyKind::kFlag:
      case KeyKind::kSubMode:
        pym::options::store(o, key.field, booleanFromString(text()) ? 1 : 0);
        break;
      case KeyKind::kByte:
      case KeyKind::kBalance:
        pym::options::store(o, key.field, integerFromString(text()));
        break;
      default:  // the indexes come from the state; the rest take no part in the estimates
        break;
    }
  }
  // These three come from the state and not from keywords, and are written after the loop so that
  // nothing stored there can replace them.
  o.ink = state.ink ? low_byte(*state.ink) : kNoIndex;
  o.resolution = state.resolution ? low_byte(*state.resolution) : kNoIndex;
  o.uniDirection = state.uniDirect ? 1 : 0;
  return o;
}

InkConstraints inkConstraints(const InkState& state, const OutputBin& bin, const OtherSetting& other) {
  PYM6SP_OPTION option = inkOption(state, bin, other);
  // Must run before the record is read below: the divide and pause outlets and both estimates use
  // the record as this call leaves it, not the raw bin values.
  PYM6SP_ModifyOption(&option);
  InkConstraints result;
  OutletStates& s = result.outlets;
  const bool white = state.white();
  // Visibility follows the ink set and enabling follows the resolution or the record; the two
  // flags are independent. With kWhiteColor the pause outlets show, with kWhiteOnly they are
  // hidden, and with kBlackOnly all the white outlets are hidden.
  s.show({"labelInkVolume", "sliderInkVolume", "textInkVolume", "labelDoublePrint",
          "sliderDoublePrint", "textDoublePrint"},
         !white);
  s.show({"labelHighlight", "sliderHighlight", "textHighlight", "labelMask", "sliderMask",
          "textMask", "labelPrintTime", "textPrintTime", "labelWhiteness", "textWhiteness",
          "checkDivide", "labelDivide", "sliderDivide", "textDivide"},
         white);
  s.show({"checkPause", "labelPause", "sliderPause", "textPause", "checkMaterialBlack"},
         white && state.color());
  s.show({"checkMultiplePass"}, state.color());
  s.enable({"labelDoublePrint", "sliderDoublePrint", "textDoublePrint", "checkDivide",
            "checkMultiplePass", "checkPause"},
           state.res1212());
  s.enable({"labelDivide", "sliderDivide", "textDivide"}, option.divide != 0);
  s.enable({"labelPause", "sliderPause", "textPause"}, option.pause != 0);
  result.whiteness = whitenessText(PYM6SP_GetWhiteness(option));
  result.printTime = printTimeText(PYM6SP_GetPrintTimeDisp(kEstimateModel, option));
  return result;
}

QString printTimeText(int hundredths) {
  const double factor = hundredths / 100.0;
  // Drops needless decimals: 200 gives "x 2", 150 gives "x 1.5", 125 gives "x 1.25". The test for
  // 100 has to come first, since its multiples also pass the test for 10.
  if (hundredths % 100 == 0) return QString::asprintf("x %1.0f", factor);
  if (hundredths % 10 == 0) return QString::asprintf("x %3.1f", factor);
  return QString::asprintf("x %4.2f", factor);
}

QString whitenessText(int whiteness) {
  const QString format = pym::qt::text("WMAX");
  // Without its table the key stands alone: the number still shows.
  if (!format.contains(QLatin1String("%1"))) return format + QLatin1Char(' ') + QString::number(whiteness);
  return format.arg(whiteness);
}

OutputBin inkChangeUpdates(const InkState& state, const std::string& key,
                           const std::optional<std::string>& value, const OutputBin& bin) {
  OutputBin updates;
  // Switching the option on or off resets the mask alike; the new value is not looked at.
  if (key == "VqMaterialBlack") updates.emplace("VqMask", "3");
  // The incoming value outranks the bin, which may still hold the old one. Without a value the bin
  // decides.
  const bool divide = booleanFromString(key == "VqDivide" && value ? *value : value_in(bin, "VqDivide"));
  const int highlight =
      integerFromString(key == "VqHighlight" && value ? *value : value_in(bin, "VqHighlight"));
  const int limit = highlightLimit(state.resolution, divide);
  // Only ever lowers. At k1212 with highlight 12, turning divide off makes the limit 9 and returns
  // "9"; turning it on makes the limit 13 and returns no highlight.
  if (limit < highlight) updates["VqHighlight"] = stringFromInteger(limit);
  return updates;
}

// No change is pending here, so both values come from the bin. A highlight equal to the limit
// stands.
std::optional<std::string> restoredHighlight(const InkState& state, const OutputBin& bin) {
  const int limit = highlightLimit(state.resolution, booleanFromString(value_in(bin, "VqDivide")));
  if (integerFromString(value_in(bin, "VqHighlight")) > limit) return stringFromInteger(limit);
  return std::nullopt;
}

std::vector<std::string> inkSummaryRemovals(std::optional<int> ink) {
  if (printsWhite(ink)) {
    std::vector<std::string> keys{"VqVolumeInk", "VqDoublePrint"};
    // White alone also loses the options that inkConstraints shows only when color is printed.
    if (ink == kWhiteOnly)
      for (const char* key : {"VqPause", "VqPauseSpan", "VqMaterialBlack", "VqMultiplePass"})
        keys.emplace_back(key);
    return keys;
  }
  return {"VqHighlight", "VqMask", "VqPrintTime", "VqWhiteness", "VqDivide", "VqDivideSpan",
          "VqPause", "VqPauseSpan", "VqMaterialBlack"};
}

}  // namespace pde
