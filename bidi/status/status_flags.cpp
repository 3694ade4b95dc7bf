/*
 * Decodes status words into records of booleans and writes those records as JSON objects. The
 * Parse functions build their record from single-bit tests listed in the order in which the struct
 * declares its members, so bit numbers and declarations have to be changed together. The to_json
 * functions work from the record alone and never see the word.
 */
#include "bidi/status/status_flags.h"

#include <nlohmann/json.hpp>

namespace ZrBidi {

namespace {

// The 64-bit parameter lets the 32-bit words and the 64-bit maintenance word share one test; the
// bit number has to stay below 64.
constexpr bool Bit(unsigned long long word, int bit) { return ((word >> bit) & 1U) != 0; }

}  // namespace

PrinterStatus ParsePrinterStatus(unsigned int word) {
  // These values are matched to members by position and are all bool, so swapping two compiles
  // without complaint.
  return {Bit(word, 0), Bit(word, 1), Bit(word, 2), Bit(word, 3),
          Bit(word, 4), Bit(word, 5), Bit(word, 6)};
}

PlatenStatus ParsePlatenStatus(unsigned int word) {
  // Bit 0 lands in the second member because the first comes from the whole word: 0 gives stopping
  // alone, 2 gives line_feeding alone.
  return {word == 0, Bit(word, 0), Bit(word, 1), Bit(word, 2), Bit(word, 3), Bit(word, 4)};
}

PlatenStatusPym6 ParsePlatenStatusPym6(unsigned int word) {
  // Bit 0 is not read in this layout, and the unload position sits apart at bit 7: 0x80 sets that
  // flag only.
  return {Bit(word, 1), Bit(word, 2), Bit(word, 3), Bit(word, 7)};
}

MaintainingStatus ParseMaintainingStatus(unsigned long long word) {
  // A bit without a flag of its own still counts as maintenance: 0x40 gives under_maintenance true
  // and the other six false.
  return {word != 0, Bit(word, 0), Bit(word, 1), Bit(word, 2),
          Bit(word, 3), Bit(word, 4), Bit(word, 5)};
}

void to_json(nlohmann::json& json, const PrinterStatus& status) {
  json = {{"initialized", status.initialized},
          {"standby", status.standby},
          {"ready", status.ready},
          {"printing", status.printing},
          {"menu_active", status.menu_active},
          {"error", status.error},
          {"platen_operation_completed", status.platen_operation_completed}};
}

void to_json(nlohmann::json& json, const PlatenStatus& status) {
  json = {{"stopping", status.stopping},   {"operating", status.operating},
          {"line_feeding", status.line_feeding}, {"loading", status.loading},
          {"unloading", status.unloading}, {"settling", status.settling}};
}

void to_json(nlohmann::json& json, const PlatenStatusPym6& status) {
  json = {{"line_feeding", status.line_feeding},
          {"loading", status.loading},
          {"unloading", status.unloading},
          {"stopping_at_unload_position", status.stopping_at_unload_position}};
}

void to_json(nlohmann::json& json, const MaintainingStatus& status) {
  json = {{"under_maintenance", status.under_maintenance},
          {"auto_cleaning", status.auto_cleaning},
          {"white_ink_circulation", status.white_ink_circulation},
          {"white_tank_agitation", status.white_tank_agitation},
          {"closure_cleaning", status.closure_cleaning},
          {"subtank_refill", status.subtank_refill},
          {"white_ink_refill", status.white_ink_refill}};
}

}  // namespace ZrBidi
