#pragma once
#include <cstdint>
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "bidi/status/realtime_status.h"

namespace ZrBidi {

inline constexpr std::size_t kRealtimeStatusPym6BaseSize = 696;
inline constexpr std::size_t kRealtimeStatusPym6Size = 704;
inline constexpr std::size_t kLiveStatusPym6Size = 752;

// The six-colour models' block up to byte 695: the realtime block's first part with three
// members renamed, their own maintenance part, platen state and the two jobs.
struct RealtimeStatusPym6Base : StatusHead {
  commands::FirmwareVersion main_firmware_version;
  commands::FirmwareVersion actuator_firmware_version;
  commands::FirmwareVersion lcd_firmware_version;
  commands::FirmwareVersion head_firmware_version;
  commands::FirmwareVersion message_data_version;
  commands::FirmwareVersion font_data_version;
  commands::FirmwareVersion test_print_data_version;
  std::int16_t ink_level_black = 0;
  std::int16_t ink_level_yellow = 0;
  std::int16_t ink_level_cyan = 0;
  std::int16_t ink_level_magenta = 0;
  std::int16_t ink_level_white = 0;
  std::int16_t cleaning_solution_level = 0;
  AutoCleaningStatus auto_cleaning;
  LastMaintained white_ink_circulation;
  LastMaintained white_ink_refill;
  PartsMaintenanceStatus cap_wiper;
  PartsMaintenanceStatus nozzle_guards;
  PartsReplacementStatus maintenance_unit_parts;
  MistFanFilterStatus mist_fan_filter;
  ParameterStatus v_rating_setting;
  ParameterStatus firing_adjustment;
  ParameterStatus platen_rolling_adjustment;
  ParameterStatus white_color_alignment;
  PlatenStatusPym6 platen_status;
  PrintJobStatus current_job;
  PrintJobStatus reserved_job;
};

// The realtime reply: the base and three remaining times as the printer reports them.
struct RealtimeStatusPym6 : RealtimeStatusPym6Base {
  std::int32_t white_ink_circulation_time_until_next_run = 0;
  std::int32_t long_time_maintenance_time_remaining = 0;
  std::int32_t printing_time_remaining = 0;

  static RealtimeStatusPym6 From(SequenceRef<unsigned char> payload, bool& ok);
};

// The live reply: the base, maintenance in progress, identifiers and three sensors.
struct LiveStatusPym6 : RealtimeStatusPym6Base {
  MaintainingStatus maintaining_status;
  std::string digits_18_code;
  std::string serial_number;
  EnvironmentStatus outside;
  EnvironmentStatus right_side;
  EnvironmentStatus left_side;

  static LiveStatusPym6 From(SequenceRef<unsigned char> payload, bool& ok);
};

void to_json(nlohmann::json& json, const RealtimeStatusPym6Base& status);
void to_json(nlohmann::json& json, const RealtimeStatusPym6& status);
void to_json(nlohmann::json& json, const LiveStatusPym6& status);

}  // namespace ZrBidi
