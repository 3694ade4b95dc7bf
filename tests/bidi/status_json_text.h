#pragma once
// Expected JSON texts of the status blocks, built member by member from the block layout.
#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "status_block_builder.h"

namespace ZrBidi::testing {

struct Member {
  std::string key;
  std::string value;  // already JSON text
};
using Members = std::vector<Member>;

inline std::string Quoted(const std::string& text) { return "\"" + text + "\""; }

// The compact text of an object: members in ascending byte order of their keys.
inline std::string ObjectText(Members members) {
  std::sort(members.begin(), members.end(), [](const Member& a, const Member& b) { return a.key < b.key; });
  std::string text = "{";
  for (const Member& m : members) {
    if (text.size() > 1) text += ',';
    text += Quoted(m.key) + ":" + m.value;
  }
  return text + "}";
}

inline Members Joined(Members first, const Members& second) {
  first.insert(first.end(), second.begin(), second.end());
  return first;
}

// Sample content of bytes 4 to 351, shared by every block layout. With `sixColour` the
// three members that the six-colour models name differently carry their names.
inline void FillSampleHead(StatusBlock& b) {
  b.Be32(4, 0x25);  // initialized, ready, error
  b.Be16(8, 0x0102).Be16(8 + 38, 0xFFFF);  // errors_fatal slots 0 and 19
  b.Be16(88 + 2, 7).Be16(128 + 4, 8).Be16(168 + 6, 9).Be16(208, 300);
  b.Byte(248, 6).Byte(249, 200).Byte(250, 1).Byte(251, 2).Byte(252, 3).Byte(253, 1).Byte(254, 2);
  b.Byte(255, 4).Byte(256, 1).Byte(257, 5).Byte(258, 6).Byte(259, 1).Byte(260, 0).Byte(261, 0xFF);
  b.Byte(262, 0).Byte(263, 1);
  b.Text(264, "printer-01");
  b.Be32(296, 0xC0A80114).Be32(300, 0xFFFFFF00).Be32(304, 0xC0A80101).Be32(308, 123456);
  b.Be32(312, 0x01230045).Be32(316, 0x02000100).Be32(320, 0x0A0B000C).Be32(324, 0);
  b.Be32(328, 0xFFFFFFFF).Be32(332, 0x10010002).Be32(336, 0x03040506);
  b.Be16(340, 0xFFFF).Be16(342, 0x7FFF).Be16(344, 0x8000).Be16(346, 100).Be16(348, 50).Be16(350, 0);
}

inline Members SampleHeadMembers(bool sixColour) {
  return {
      {"printer_status",
       R"({"error":true,"initialized":true,"menu_active":false,"platen_operation_completed":false,)"
       R"("printing":false,"ready":true,"standby":false})"},
      {"errors_fatal", "[258,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,65535]"},
      {"errors_fatal_2", "[0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0]"},
      {"errors_usual", "[0,7,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0]"},
      {"errors_wait_ok", "[0,0,8,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0]"},
      {"errors_wait_ok_2", "[0,0,0,9,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0]"},
      {"warnings", "[300,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0]"},
      {"print_direction", R"("auto")"},
      {"backlight", "200"},
      {"screen_timeout", R"("after_5_minutes")"},
      {"menu_timeout", R"("after_5_minutes")"},
      {"speaker_volume", "3"},
      {"temperature_in", R"("celsius")"},
      {"low_temperature_mode_enabled", "true"},
      {"auto_cleaning_setting", "4"},
      {"auto_cleaning_start_timing", R"("conduct_after_printing")"},
      {"flushing_interval", "5"},
      {"flushing_volume", "6"},
      {"auto_job_delete_enabled", "true"},
      {"receiving_print_enabled", "false"},
      {"print_button_enabled", "true"},
      {"menu_operation_locked", "false"},
      {"dhcp_enabled", "true"},
      {"hostname", R"("printer-01")"},
      {"ip_address", R"("192.168.1.20")"},
      {"subnet_mask", R"("255.255.255.0")"},
      {"default_gateway", R"("192.168.1.1")"},
      {"total_prints", "123456"},
      {"main_firmware_version", R"("1.23.0045")"},
      {sixColour ? "actuator_firmware_version" : "maintenance_firmware_version", R"("2.00.0100")"},
      {"lcd_firmware_version", R"("a.0b.000c")"},
      {"head_firmware_version", R"("0.00.0000")"},
      {"message_data_version", R"("ff.ff.ffff")"},
      {"font_data_version", R"("10.01.0002")"},
      {"test_print_data_version", R"("3.04.0506")"},
      {"ink_level_black", "-1"},
      {"ink_level_yellow", "32767"},
      {"ink_level_cyan", "-32768"},
      {"ink_level_magenta", "100"},
      {sixColour ? "ink_level_white" : "ink_level_white_12", "50"},
      {sixColour ? "cleaning_solution_level" : "ink_level_white_34", "0"},
  };
}

// Maintenance words of the realtime block, bytes 352 to 427.
inline void FillSampleMaintenance(StatusBlock& b) {
  b.Be32(352, 5).Be32(356, 0).Be32(360, 86400).Be32(364, 0xFFFFFFFF);
  b.Be32(368, 3600).Be32(372, 11).Be32(376, 60).Be32(380, 12);
  b.Be32(384, 1).Be32(388, 13).Be32(392, 2).Be32(396, 14).Be32(400, 15).Be32(404, 16);
  b.Be32(408, 3).Be32(412, 4).Be32(416, 5).Be32(420, 6).Be32(424, 0x7FFFFFFF);
}

// The members of those words that both layouts share.
inline Members SampleSharedMaintenanceMembers() {
  return {
      {"auto_cleaning", R"({"last_maintained_at":"2000-01-01T00:00:00Z","prints_since_last_maintained":5})"},
      {"white_ink_circulation", R"({"last_maintained_at":"2000-01-02T00:00:00Z"})"},
      {"white_ink_refill", R"({"last_maintained_at":"1999-12-31T23:59:59Z"})"},
      {"cap_wiper", R"({"last_cleaned_at":"2000-01-01T01:00:00Z","prints_since_last_cleaned":11})"},
      {"nozzle_guards", R"({"last_cleaned_at":"2000-01-01T00:01:00Z","prints_since_last_cleaned":12})"},
      {"v_rating_setting", R"({"last_updated_at":"2000-01-01T00:00:04Z"})"},
      {"firing_adjustment", R"({"last_updated_at":"2000-01-01T00:00:05Z"})"},
      {"platen_rolling_adjustment", R"({"last_updated_at":"2000-01-01T00:00:06Z"})"},
      {"white_color_alignment", R"({"last_updated_at":"2068-01-19T03:14:07Z"})"},
  };
}

inline Members SampleRealtimeMembers() {
  return Joined(Joined(SampleHeadMembers(false), SampleSharedMaintenanceMembers()),
                {
                    {"wiper_cleaner_for_color",
                     R"({"last_replaced_at":"2000-01-01T00:00:01Z","usages_since_last_replaced":13})"},
                    {"wiper_cleaner_for_white",
                     R"({"last_replaced_at":"2000-01-01T00:00:02Z","usages_since_last_replaced":14})"},
                    {"flushing_foam_for_color", R"({"usages_since_last_replaced":15})"},
                    {"flushing_foam_for_white", R"({"usages_since_last_replaced":16})"},
                    {"carriage_speed_adjustment", R"({"last_updated_at":"2000-01-01T00:00:03Z"})"},
                });
}

inline StatusBlock SampleRealtimeBlock(std::size_t size) {
  StatusBlock block(size);
  FillSampleHead(block);
  FillSampleMaintenance(block);
  return block;
}

}  // namespace ZrBidi::testing
