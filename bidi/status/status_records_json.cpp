// JSON objects of the status blocks. Members are listed here in block order; the sorted
// object type writes them in ascending byte order of their keys.
#include <nlohmann/json.hpp>

#include "bidi/status/realtime_status.h"
#include "bidi/status/realtime_status_pym6.h"

namespace ZrBidi {

namespace {

// The members both families share: everything up to the ink levels (with the three keys
// that differ given by the caller) and the maintenance members common to both.
template <typename Record>
nlohmann::json SharedMembers(const Record& s, const char* secondFirmwareKey, nlohmann::json secondFirmware,
                             const char* fifthInkKey, std::int16_t fifthInk, const char* sixthInkKey,
                             std::int16_t sixthInk) {
  // The library makes an object of this list because each element is a pair that starts with a
  // string; one element of another shape would turn the whole into an array. The values are
  // converted from a fresh null, so a setting code without a text appears here as null.
  return {
      {"printer_status", s.printer_status},
      {"errors_fatal", s.errors_fatal},
      {"errors_fatal_2", s.errors_fatal_2},
      {"errors_usual", s.errors_usual},
      {"errors_wait_ok", s.errors_wait_ok},
      {"errors_wait_ok_2", s.errors_wait_ok_2},
      {"warnings", s.warnings},
      {"print_direction", s.print_direction},
      {"backlight", s.backlight},
      {"screen_timeout", s.screen_timeout},
      {"menu_timeout", s.menu_timeout},
      {"speaker_volume", s.speaker_volume},
      {"temperature_in", s.temperature_in},
      {"low_temperature_mode_enabled", s.low_temperature_mode_enabled},
      {"auto_cleaning_setting", s.auto_cleaning_setting},
      {"auto_cleaning_start_timing", s.auto_cleaning_start_timing},
      {"flushing_interval", s.flushing_interval},
      {"flushing_volume", s.flushing_volume},
      {"auto_job_delete_enabled", s.auto_job_delete_enabled},
      {"receiving_print_enabled", s.receiving_print_enabled},
      {"print_button_enabled", s.print_button_enabled},
      {"menu_operation_locked", s.menu_operation_locked},
      {"dhcp_enabled", s.dhcp_enabled},
      {"hostname", s.hostname},
      {"ip_address", s.ip_address},
      {"subnet_mask", s.subnet_mask},
      {"default_gateway", s.default_gateway},
      {"total_prints", s.total_prints},
      {"main_firmware_version", s.main_firmware_version},
      {secondFirmwareKey, std::move(secondFirmware)},
      {"lcd_firmware_version", s.lcd_firmware_version},
      {"head_firmware_version", s.head_firmware_version},
      {"message_data_version", s.message_data_version},
      {"font_data_version", s.font_data_version},
      {"test_print_data_version", s.test_print_data_version},
      {"ink_level_black", s.ink_level_black},
      {"ink_level_yellow", s.ink_level_yellow},
      {"ink_level_cyan", s.ink_level_cyan},
      {"ink_level_magenta", s.ink_level_magenta},
      {fifthInkKey, fifthInk},
      {sixthInkKey, sixthInk},
      {"auto_cleaning", s.auto_cleaning},
      {"white_ink_circulation", s.white_ink_circulation},
      {"white_ink_refill", s.white_ink_refill},
      {"cap_wiper", s.cap_wiper},
      {"nozzle_guards", s.nozzle_guards},
      {"v_rating_setting", s.v_rating_setting},
      {"firing_adjustment", s.firing_adjustment},
      {"platen_rolling_adjustment", s.platen_rolling_adjustment},
      {"white_color_alignment", s.white_color_alignment},
  };
}

}  // namespace

void to_json(nlohmann::json& json, const RealtimeStatus& s) {
  // The three keys that differ travel with their values, so key and member have to be changed
  // together. The remaining keys come from the shared list.
  json = SharedMembers(s, "maintenance_firmware_version", s.maintenance_firmware_version, "ink_level_white_12",
                       s.ink_level_white_12, "ink_level_white_34", s.ink_level_white_34);
  // merge_patch adds keys the object does not have yet. It follows the JSON Merge Patch rules: a
  // null value removes its key instead of being stored, nested members included, whereas nulls
  // from SharedMembers stay visible.
  json.merge_patch({
      {"wiper_cleaner_for_color", s.wiper_cleaner_for_color},
      {"wiper_cleaner_for_white", s.wiper_cleaner_for_white},
      {"flushing_foam_for_color", s.flushing_foam_for_color},
      {"flushing_foam_for_white", s.flushing_foam_for_white},
      {"carriage_speed_adjustment", s.carriage_speed_adjustment},
  });
}

void to_json(nlohmann::json& json, const RealtimeStatusEx& s) {
  // The cast selects the base class overload. Without it the assignment would convert the same
  // type again and call this function without end.
  json = static_cast<const RealtimeStatus&>(s);
  // The patch must follow the assignment above, which replaces the whole value and would wipe out
  // members added earlier.
  json.merge_patch({
      {"platen_status", s.platen_status},
      {"current_job", s.current_job},
      {"reserved_job", s.reserved_job},
  });
}

void to_json(nlohmann::json& json, const LiveStatus& s) {
  // Casting to the direct base runs the chain of three: shared and realtime members first, then
  // platen and jobs, then the members below.
  json = static_cast<const RealtimeStatusEx&>(s);
  // A key that repeated one from a base would be overwritten, or merged if both values were
  // objects, so the names have to stay distinct along the chain.
  json.merge_patch({
      {"maintaining_status", s.maintaining_status},
      {"ink_cartridge_status", s.ink_cartridge_status},
      {"digits_18_code", s.digits_18_code},
      {"serial_number", s.serial_number},
      {"temperature", s.temperature},
      {"humidity", s.humidity},
  });
}

void to_json(nlohmann::json& json, const RealtimeStatusPym6Base& s) {
  // The last two pairs come from the same block bytes as the two white levels of the other family,
  // here under the names white ink and cleaning solution.
  json = SharedMembers(s, "actuator_firmware_version", s.actuator_firmware_version, "ink_level_white",
                       s.ink_level_white, "cleaning_solution_level", s.cleaning_solution_level);
  // The platen and job members belong to the base here, so both derived records get them. This
  // platen_status is written with the four flags of PlatenStatusPym6, not the six of PlatenStatus.
  json.merge_patch({
      {"maintenance_unit_parts", s.maintenance_unit_parts},
      {"mist_fan_filter", s.mist_fan_filter},
      {"platen_status", s.platen_status},
      {"current_job", s.current_job},
      {"reserved_job", s.reserved_job},
  });
}

void to_json(nlohmann::json& json, const RealtimeStatusPym6& s) {
  // The cast keeps this from calling itself, as in the other derived overloads.
  json = static_cast<const RealtimeStatusPym6Base&>(s);
  json.merge_patch({
      {"white_ink_circulation_time_until_next_run", s.white_ink_circulation_time_until_next_run},
      {"long_time_maintenance_time_remaining", s.long_time_maintenance_time_remaining},
      {"printing_time_remaining", s.printing_time_remaining},
  });
}

void to_json(nlohmann::json& json, const LiveStatusPym6& s) {
  // The base is RealtimeStatusPym6Base and not RealtimeStatusPym6, so the three remaining-time
  // members do not appear in the live object.
  json = static_cast<const RealtimeStatusPym6Base&>(s);
  // The three environment records become nested values under their own keys, while the other
  // family's live object has temperature and humidity at the top level.
  json.merge_patch({
      {"maintaining_status", s.maintaining_status},
      {"digits_18_code", s.digits_18_code},
      {"serial_number", s.serial_number},
      {"outside", s.outside},
      {"right_side", s.right_side},
      {"left_side", s.left_side},
  });
}

}  // namespace ZrBidi
