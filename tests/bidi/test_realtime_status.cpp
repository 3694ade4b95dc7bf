#include "bidi/status/realtime_status.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "status_json_text.h"

namespace ZrBidi {
namespace {

using namespace ZrBidi::testing;

// The sample block of status_json_text.h, written out as the printer's readers expect it.
constexpr const char* kSampleRealtimeText =
    R"({"auto_cleaning":{"last_maintained_at":"2000-01-01T00:00:00Z","prints_since_last_maintained":5},"auto_cleaning_setting":4,"auto_cleaning_start_timing":"conduct_after_printing","auto_job_delete_enabled":true,"backlight":200,"cap_wiper":{"last_cleaned_at":"2000-01-01T01:00:00Z","prints_since_last_cleaned":11},"carriage_speed_adjustment":{"last_updated_at":"2000-01-01T00:00:03Z"},"default_gateway":"192.168.1.1","dhcp_enabled":true,"errors_fatal":[258,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,65535],"errors_fatal_2":[0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0],"errors_usual":[0,7,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0],"errors_wait_ok":[0,0,8,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0],"errors_wait_ok_2":[0,0,0,9,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0],"firing_adjustment":{"last_updated_at":"2000-01-01T00:00:05Z"},"flushing_foam_for_color":{"usages_since_last_replaced":15},"flushing_foam_for_white":{"usages_since_last_replaced":16},"flushing_interval":5,"flushing_volume":6,"font_data_version":"10.01.0002","head_firmware_version":"0.00.0000","hostname":"printer-01","ink_level_black":-1,"ink_level_cyan":-32768,"ink_level_magenta":100,"ink_level_white_12":50,"ink_level_white_34":0,"ink_level_yellow":32767,"ip_address":"192.168.1.20","lcd_firmware_version":"a.0b.000c","low_temperature_mode_enabled":true,"main_firmware_version":"1.23.0045","maintenance_firmware_version":"2.00.0100","menu_operation_locked":false,"menu_timeout":"after_5_minutes","message_data_version":"ff.ff.ffff","nozzle_guards":{"last_cleaned_at":"2000-01-01T00:01:00Z","prints_since_last_cleaned":12},"platen_rolling_adjustment":{"last_updated_at":"2000-01-01T00:00:06Z"},"print_button_enabled":true,"print_direction":"auto","printer_status":{"error":true,"initialized":true,"menu_active":false,"platen_operation_completed":false,"printing":false,"ready":true,"standby":false},"receiving_print_enabled":false,"screen_timeout":"after_5_minutes","speaker_volume":3,"subnet_mask":"255.255.255.0","temperature_in":"celsius","test_print_data_version":"3.04.0506","total_prints":123456,"v_rating_setting":{"last_updated_at":"2000-01-01T00:00:04Z"},"warnings":[300,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0],"white_color_alignment":{"last_updated_at":"2068-01-19T03:14:07Z"},"white_ink_circulation":{"last_maintained_at":"2000-01-02T00:00:00Z"},"white_ink_refill":{"last_maintained_at":"1999-12-31T23:59:59Z"},"wiper_cleaner_for_color":{"last_replaced_at":"2000-01-01T00:00:01Z","usages_since_last_replaced":13},"wiper_cleaner_for_white":{"last_replaced_at":"2000-01-01T00:00:02Z","usages_since_last_replaced":14}})";

Members With(Members members, const std::string& key, const std::string& value) {
  for (Member& m : members)
    if (m.key == key) m.value = value;
  return members;
}

RealtimeStatus Decode(ByteRef payload, bool expectOk) { return ZrBidi::testing::Decode<RealtimeStatus>(payload, expectOk); }

TEST(RealtimeStatus, WholeBlockGivesTheFullText) {
  const StatusBlock block = SampleRealtimeBlock(kRealtimeStatusSize);
  const nlohmann::json json = Decode(block.view(), true);
  EXPECT_EQ(json.size(), 55U);
  EXPECT_EQ(json.dump(), kSampleRealtimeText);
  EXPECT_EQ(ObjectText(SampleRealtimeMembers()), kSampleRealtimeText);
}

TEST(RealtimeStatus, OneByteShortGivesTheZeroRecord) {
  const StatusBlock block = SampleRealtimeBlock(kRealtimeStatusSize);
  const RealtimeStatus status = Decode(block.view(kRealtimeStatusSize - 1), false);
  EXPECT_EQ(nlohmann::json(status).dump(), nlohmann::json(RealtimeStatus{}).dump());
  EXPECT_EQ(status.hostname, "");
  EXPECT_EQ(status.total_prints, 0U);
  Decode(block.view(0), false);
}

TEST(RealtimeStatus, ZeroRecordText) {
  const std::string zeros = "[0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0]";
  const std::string epoch = Quoted("2000-01-01T00:00:00Z");
  const std::string version = Quoted("0.00.0000");
  const Members expected = {
      {"printer_status",
       R"({"error":false,"initialized":false,"menu_active":false,"platen_operation_completed":false,)"
       R"("printing":false,"ready":false,"standby":false})"},
      {"errors_fatal", zeros}, {"errors_fatal_2", zeros}, {"errors_usual", zeros},
      {"errors_wait_ok", zeros}, {"errors_wait_ok_2", zeros}, {"warnings", zeros},
      {"print_direction", R"("bidirectional")"}, {"backlight", "0"}, {"screen_timeout", R"("none")"},
      {"menu_timeout", R"("after_a_minute")"}, {"speaker_volume", "0"}, {"temperature_in", R"("fahrenheit")"},
      {"low_temperature_mode_enabled", "false"}, {"auto_cleaning_setting", "0"},
      {"auto_cleaning_start_timing", R"("conduct_before_printing")"}, {"flushing_interval", "0"},
      {"flushing_volume", "0"}, {"auto_job_delete_enabled", "false"}, {"receiving_print_enabled", "false"},
      {"print_button_enabled", "false"}, {"menu_operation_locked", "false"}, {"dhcp_enabled", "false"},
      {"hostname", R"("")"}, {"ip_address", R"("0.0.0.0")"}, {"subnet_mask", R"("0.0.0.0")"},
      {"default_gateway", R"("0.0.0.0")"}, {"total_prints", "0"},
      {"main_firmware_version", version}, {"maintenance_firmware_version", version},
      {"lcd_firmware_version", version}, {"head_firmware_version", version}, {"message_data_version", version},
      {"font_data_version", version}, {"test_print_data_version", version},
      {"ink_level_black", "0"}, {"ink_level_yellow", "0"}, {"ink_level_cyan", "0"}, {"ink_level_magenta", "0"},
      {"ink_level_white_12", "0"}, {"ink_level_white_34", "0"},
      {"auto_cleaning", R"({"last_maintained_at":)" + epoch + R"(,"prints_since_last_maintained":0})"},
      {"white_ink_circulation", R"({"last_maintained_at":)" + epoch + "}"},
      {"white_ink_refill", R"({"last_maintained_at":)" + epoch + "}"},
      {"cap_wiper", R"({"last_cleaned_at":)" + epoch + R"(,"prints_since_last_cleaned":0})"},
      {"nozzle_guards", R"({"last_cleaned_at":)" + epoch + R"(,"prints_since_last_cleaned":0})"},
      {"wiper_cleaner_for_color", R"({"last_replaced_at":)" + epoch + R"(,"usages_since_last_replaced":0})"},
      {"wiper_cleaner_for_white", R"({"last_replaced_at":)" + epoch + R"(,"usages_since_last_replaced":0})"},
      {"flushing_foam_for_color", R"({"usages_since_last_replaced":0})"},
      {"flushing_foam_for_white", R"({"usages_since_last_replaced":0})"},
      {"carriage_speed_adjustment", R"({"last_updated_at":)" + epoch + "}"},
      {"v_rating_setting", R"({"last_updated_at":)" + epoch + "}"},
      {"firing_adjustment", R"({"last_updated_at":)" + epoch + "}"},
      {"platen_rolling_adjustment", R"({"last_updated_at":)" + epoch + "}"},
      {"white_color_alignment", R"({"last_updated_at":)" + epoch + "}"},
  };
  ASSERT_EQ(expected.size(), 55U);
  EXPECT_EQ(nlohmann::json(RealtimeStatus{}).dump(), ObjectText(expected));
}

TEST(RealtimeStatus, BytesBeyondTheBlockAreIgnored) {
  StatusBlock longer = SampleRealtimeBlock(700);
  longer.Fill(kRealtimeStatusSize, 700 - kRealtimeStatusSize, 0xA5);
  EXPECT_EQ(nlohmann::json(Decode(longer.view(), true)).dump(), kSampleRealtimeText);
}

TEST(RealtimeStatus, UnlistedSettingCodesAreNull) {
  StatusBlock block = SampleRealtimeBlock(kRealtimeStatusSize);
  block.Byte(248, 1).Byte(250, 5).Byte(251, 3).Byte(253, 2).Byte(256, 0xFF);
  Members expected = SampleRealtimeMembers();
  for (const char* key :
       {"print_direction", "screen_timeout", "menu_timeout", "temperature_in", "auto_cleaning_start_timing"})
    expected = With(expected, key, "null");
  EXPECT_EQ(nlohmann::json(Decode(block.view(), true)).dump(), ObjectText(expected));
}

// Count first for auto cleaning, date first for the other pairs.
TEST(RealtimeStatus, WordPairOrders) {
  StatusBlock block = SampleRealtimeBlock(kRealtimeStatusSize);
  block.Be32(352, 7).Be32(356, 1);
  block.Be32(368, 2).Be32(372, 8);
  block.Be32(376, 3).Be32(380, 9);
  block.Be32(384, 4).Be32(388, 10);
  block.Be32(392, 5).Be32(396, 11);
  const RealtimeStatus s = Decode(block.view(), true);
  EXPECT_EQ(s.auto_cleaning.count, 7U);
  EXPECT_EQ(s.auto_cleaning.time.seconds, 1);
  EXPECT_EQ(s.cap_wiper.count, 8U);
  EXPECT_EQ(s.cap_wiper.time.seconds, 2);
  EXPECT_EQ(s.nozzle_guards.count, 9U);
  EXPECT_EQ(s.nozzle_guards.time.seconds, 3);
  EXPECT_EQ(s.wiper_cleaner_for_color.count, 10U);
  EXPECT_EQ(s.wiper_cleaner_for_color.time.seconds, 4);
  EXPECT_EQ(s.wiper_cleaner_for_white.count, 11U);
  EXPECT_EQ(s.wiper_cleaner_for_white.time.seconds, 5);
  EXPECT_EQ(nlohmann::json(s.auto_cleaning).dump(),
            R"({"last_maintained_at":"2000-01-01T00:00:01Z","prints_since_last_maintained":7})");
}

TEST(RealtimeStatus, HostNameField) {
  const struct {
    std::string field;
    std::string json;
  } cases[] = {
      {std::string(32, 'h'), Quoted(std::string(32, 'h'))},
      {std::string("\0abc", 4), R"("")"},
      {std::string("ab\0cd", 5), R"("ab")"},
      {"dr\xC3\xBC" "cker", "\"dr\xC3\xBC" "cker\""},  // non-ASCII is written as it is
  };
  for (const auto& c : cases) {
    StatusBlock block = SampleRealtimeBlock(kRealtimeStatusSize);
    block.Fill(264, 32, 0).Text(264, c.field);
    // The next field must not leak into a host name without a zero byte.
    block.Be32(296, 0x41424344);
    const RealtimeStatus s = Decode(block.view(), true);
    EXPECT_EQ(nlohmann::json(s.hostname).dump(), c.json);
    EXPECT_EQ(nlohmann::json(s).dump(), ObjectText(With(With(SampleRealtimeMembers(), "hostname", c.json),
                                                         "ip_address", R"("65.66.67.68")")));
  }
}

TEST(RealtimeStatus, InvalidUtf8IsKeptAndRefusedWhenWritten) {
  StatusBlock block = SampleRealtimeBlock(kRealtimeStatusSize);
  block.Fill(264, 32, 0).Text(264, "bad\xFF\xFE");
  const RealtimeStatus s = Decode(block.view(), true);
  EXPECT_EQ(s.hostname, "bad\xFF\xFE");
  const nlohmann::json json = s;
  EXPECT_THROW(json.dump(), nlohmann::json::type_error);
}

}  // namespace
}  // namespace ZrBidi
