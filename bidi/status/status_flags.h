#pragma once
#include <cstdint>

#include <nlohmann/json_fwd.hpp>

namespace ZrBidi {

// Flag sets decoded from the status words of the status blocks; each flag bears the name
// of its JSON member. Bit 0 is the least significant bit of the word.

struct PrinterStatus {
  bool initialized = false;
  bool standby = false;
  bool ready = false;
  bool printing = false;
  bool menu_active = false;
  bool error = false;
  bool platen_operation_completed = false;
  friend bool operator==(const PrinterStatus&, const PrinterStatus&) = default;
};

struct PlatenStatus {
  bool stopping = false;  // the whole word is 0
  bool operating = false;
  bool line_feeding = false;
  bool loading = false;
  bool unloading = false;
  bool settling = false;
  friend bool operator==(const PlatenStatus&, const PlatenStatus&) = default;
};

// The platen word of the six-colour models' blocks.
struct PlatenStatusPym6 {
  bool line_feeding = false;
  bool loading = false;
  bool unloading = false;
  bool stopping_at_unload_position = false;
  friend bool operator==(const PlatenStatusPym6&, const PlatenStatusPym6&) = default;
};

struct MaintainingStatus {
  bool under_maintenance = false;  // any bit of the word is set
  bool auto_cleaning = false;
  bool white_ink_circulation = false;
  bool white_tank_agitation = false;
  bool closure_cleaning = false;
  bool subtank_refill = false;
  bool white_ink_refill = false;
  friend bool operator==(const MaintainingStatus&, const MaintainingStatus&) = default;
};

PrinterStatus ParsePrinterStatus(unsigned int word);
PlatenStatus ParsePlatenStatus(unsigned int word);
PlatenStatusPym6 ParsePlatenStatusPym6(unsigned int word);
MaintainingStatus ParseMaintainingStatus(unsigned long long word);

// Each an object of booleans, one member per flag.
void to_json(nlohmann::json& json, const PrinterStatus& status);
void to_json(nlohmann::json& json, const PlatenStatus& status);
void to_json(nlohmann::json& json, const PlatenStatusPym6& status);
void to_json(nlohmann::json& json, const MaintainingStatus& status);

}  // namespace ZrBidi
