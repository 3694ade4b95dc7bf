#pragma once
#include <array>
#include <cstdint>
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "bidi/status/firmware_version.h"
#include "bidi/status/ink_cartridge_records.h"
#include "bidi/status/ipv4_address.h"
#include "bidi/status/maintenance_records.h"
#include "bidi/sequence_ref.h"
#include "bidi/status/setting_codes.h"
#include "bidi/status/status_flags.h"

namespace ZrBidi {

inline constexpr std::size_t kRealtimeStatusSize = 428;
inline constexpr std::size_t kRealtimeStatusExSize = 692;
inline constexpr std::size_t kLiveStatusSize = 856;

using StatusCodeList = std::array<std::uint16_t, 20>;

// Bytes 4 to 311, laid out alike in every status block: printer state, code lists, panel
// settings, host name, network settings and print counter.
struct StatusHead {
  PrinterStatus printer_status;
  StatusCodeList errors_fatal{};
  StatusCodeList errors_fatal_2{};
  StatusCodeList errors_usual{};
  StatusCodeList errors_wait_ok{};
  StatusCodeList errors_wait_ok_2{};
  StatusCodeList warnings{};
  PrintDirection print_direction{};
  std::uint8_t backlight = 0;
  ScreenTimeout screen_timeout{};
  MenuTimeout menu_timeout{};
  std::uint8_t speaker_volume = 0;
  TemperatureUnit temperature_in{};
  bool low_temperature_mode_enabled = false;
  std::uint8_t auto_cleaning_setting = 0;
  AutoCleaningStartTiming auto_cleaning_start_timing{};
  std::uint8_t flushing_interval = 0;
  std::uint8_t flushing_volume = 0;
  bool auto_job_delete_enabled = false;
  bool receiving_print_enabled = false;
  bool print_button_enabled = false;
  bool menu_operation_locked = false;
  bool dhcp_enabled = false;
  std::string hostname;
  commands::Ipv4Address ip_address;
  commands::Ipv4Address subnet_mask;
  commands::Ipv4Address default_gateway;
  std::uint32_t total_prints = 0;
};

// The printer's fixed-layout status block: one field per JSON member, in block order.
struct RealtimeStatus : StatusHead {
  commands::FirmwareVersion main_firmware_version;
  commands::FirmwareVersion maintenance_firmware_version;
  commands::FirmwareVersion lcd_firmware_version;
  commands::FirmwareVersion head_firmware_version;
  commands::FirmwareVersion message_data_version;
  commands::FirmwareVersion font_data_version;
  commands::FirmwareVersion test_print_data_version;
  std::int16_t ink_level_black = 0;
  std::int16_t ink_level_yellow = 0;
  std::int16_t ink_level_cyan = 0;
  std::int16_t ink_level_magenta = 0;
  std::int16_t ink_level_white_12 = 0;
  std::int16_t ink_level_white_34 = 0;
  AutoCleaningStatus auto_cleaning;
  LastMaintained white_ink_circulation;
  LastMaintained white_ink_refill;
  PartsMaintenanceStatus cap_wiper;
  PartsMaintenanceStatus nozzle_guards;
  WiperCleanerReplacementStatus wiper_cleaner_for_color;
  WiperCleanerReplacementStatus wiper_cleaner_for_white;
  FlushingFoamStatus flushing_foam_for_color;
  FlushingFoamStatus flushing_foam_for_white;
  ParameterStatus carriage_speed_adjustment;
  ParameterStatus v_rating_setting;
  ParameterStatus firing_adjustment;
  ParameterStatus platen_rolling_adjustment;
  ParameterStatus white_color_alignment;

  // `ok` tells whether the payload held the whole block; a short one gives a zero record.
  static RealtimeStatus From(SequenceRef<unsigned char> payload, bool& ok);
};

// The realtime block followed by the platen state and the current and reserved jobs.
struct RealtimeStatusEx : RealtimeStatus {
  PlatenStatus platen_status;
  PrintJobStatus current_job;
  PrintJobStatus reserved_job;

  static RealtimeStatusEx From(SequenceRef<unsigned char> payload, bool& ok);
};

// The extended block followed by maintenance in progress, ink cartridges, identifiers and
// the environment readings.
struct LiveStatus : RealtimeStatusEx {
  MaintainingStatus maintaining_status;
  commands::CmykWhiteInkCartridgeStatus ink_cartridge_status;
  std::string digits_18_code;
  std::string serial_number;
  std::int32_t temperature = 0;
  std::int32_t humidity = 0;

  static LiveStatus From(SequenceRef<unsigned char> payload, bool& ok);
};

void to_json(nlohmann::json& json, const RealtimeStatus& status);
// The shorter record's object with the further members merged in.
void to_json(nlohmann::json& json, const RealtimeStatusEx& status);
void to_json(nlohmann::json& json, const LiveStatus& status);

}  // namespace ZrBidi
