/*
 * Decodes made-up status payloads as the realtime and live status of this family and compares the
 * result with exact JSON text. One helper builds the bytes and another the JSON members they must
 * give, so a change to one needs the matching change in the other. Both status types share a base
 * that ends at byte 696 and read the bytes after it differently. The tests overwrite single
 * offsets, cut the block with view, and pass Decode a flag that is false for lengths below the
 * type's minimum, 704 bytes for realtime and 752 for live, and true from there on.
 */
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "bidi/status/realtime_status_pym6.h"
#include "status_json_text.h"

namespace ZrBidi {
namespace {

using namespace ZrBidi::testing;

// The shared sample with this family's platen word and jobs; the unread spans hold 0xEE.
StatusBlock SamplePym6Block(std::size_t size) {
  // At least 760 bytes are built whatever the caller asks for, so the fixed offsets used here and
  // in the tests stay inside the block.
  StatusBlock block = SampleRealtimeBlock(std::max<std::size_t>(size, 760));
  block.Fill(392, 8, 0xEE).Fill(404, 8, 0xEE);
  // 0x84 is 0x80 plus 0x04, stopping at the unload position and loading. A job is a 128-byte name
  // followed by its 32-bit ID: 432 + 128 = 560, and 564 + 128 = 692, so the base ends at 696.
  block.Be32(428, 0x84).Text(432, "front.ovk6").Be32(560, 77).Text(564, "back.ovk6").Be32(692, 78);
  return block;
}

// The nested objects are literal text, so their keys must be written in alphabetical order, the
// order in which nlohmann::json dumps them. The outer members need no such order here.
Members SamplePym6BaseMembers() {
  return Joined(Joined(SampleHeadMembers(true), SampleSharedMaintenanceMembers()),
                {
                    {"maintenance_unit_parts",
                     R"({"last_cleaned_at":"2000-01-01T00:00:01Z","prints_since_last_cleaned":13})"},
                    {"mist_fan_filter", R"({"prints_since_last_replaced":15})"},
                    {"platen_status",
                     R"({"line_feeding":false,"loading":true,"stopping_at_unload_position":true,)"
                     R"("unloading":false})"},
                    {"current_job", R"({"job_id":77,"name":"front.ovk6"})"},
                    {"reserved_job", R"({"job_id":78,"name":"back.ovk6"})"},
                });
}

TEST(RealtimeStatusPym6, BelowTheBaseNothingIsRead) {
  // 695 bytes are one short of the base. Although nearly all fields are present, none is taken
  // over and the result equals a default-constructed status.
  const StatusBlock block = SamplePym6Block(760);
  const RealtimeStatusPym6 realtime = Decode<RealtimeStatusPym6>(block.view(695), false);
  EXPECT_EQ(nlohmann::json(realtime).dump(), nlohmann::json(RealtimeStatusPym6{}).dump());
  // The comparison above would also hold if the defaults themselves changed, so one field is
  // checked directly.
  EXPECT_EQ(realtime.hostname, "");
  const LiveStatusPym6 live = Decode<LiveStatusPym6>(block.view(695), false);
  EXPECT_EQ(nlohmann::json(live).dump(), nlohmann::json(LiveStatusPym6{}).dump());
  EXPECT_EQ(live.total_prints, 0U);
}

TEST(RealtimeStatusPym6, BaseText) {
  const StatusBlock block = SamplePym6Block(760);
  const RealtimeStatusPym6 s = Decode<RealtimeStatusPym6>(block.view(), true);
  // Viewing the result as its base leaves out the three remaining times, which is why 55 members
  // are expected here and 58 in the test of those times.
  const nlohmann::json base = static_cast<const RealtimeStatusPym6Base&>(s);
  EXPECT_EQ(base.size(), 55U);
  EXPECT_EQ(base.dump(), ObjectText(SamplePym6BaseMembers()));
  for (const char* absent : {"wiper_cleaner_for_color", "flushing_foam_for_color", "carriage_speed_adjustment",
                             "maintenance_firmware_version", "ink_level_white_12"})
    EXPECT_FALSE(base.contains(absent)) << absent;
}

TEST(RealtimeStatusPym6, UnreadSpansNeverShow) {
  StatusBlock filled = SamplePym6Block(760);
  StatusBlock cleared = filled;
  cleared.Fill(392, 8, 0).Fill(404, 8, 0);
  EXPECT_EQ(nlohmann::json(Decode<LiveStatusPym6>(filled.view(), true)).dump(),
            nlohmann::json(Decode<LiveStatusPym6>(cleared.view(), true)).dump());
}

TEST(RealtimeStatusPym6, RemainingTimesAndThresholds) {
  StatusBlock block = SamplePym6Block(760);
  // Three 32-bit times follow the base. They are signed, so 0xFFFFFFFF has to come out as -1.
  block.Be32(696, 3600).Be32(700, 0xFFFFFFFF).Be32(704, 120);
  Decode<RealtimeStatusPym6>(block.view(699), false);
  Decode<RealtimeStatusPym6>(block.view(703), false);
  const struct {
    std::size_t size;
    const char* printing;
  } cases[] = {{704, "0"}, {707, "0"}, {708, "120"}};
  for (const auto& c : cases) {
    const nlohmann::json json = Decode<RealtimeStatusPym6>(block.view(c.size), true);
    EXPECT_EQ(json.size(), 58U);
    EXPECT_EQ(json.dump(), ObjectText(Joined(SamplePym6BaseMembers(),
                                             {
                                                 {"white_ink_circulation_time_until_next_run", "3600"},
                                                 {"long_time_maintenance_time_remaining", "-1"},
                                                 {"printing_time_remaining", c.printing},
                                             })))
        << c.size;
  }
}

TEST(LiveStatusPym6, SensorsAndThresholds) {
  // The live status reads a 64-bit maintenance word at 696, where the realtime status has its
  // first two times. 0x01 gives auto_cleaning, and under_maintenance with it.
  StatusBlock block = SamplePym6Block(760);
  block.Be64(696, 0x01).Text(704, "123456789012345678").Text(724, "SN0001");
  // Temperature and humidity pairs for outside, the right side and the left side, in that order.
  block.Be32(736, 25).Be32(740, 40).Be32(744, 0xFFFFFFFF).Be32(748, 0xFFFFFFFF).Be32(752, 30).Be32(756, 60);
  // These lengths end inside the maintenance word, the code, the serial number, the outside
  // humidity and the right-side humidity.
  for (std::size_t size : {700, 723, 735, 743, 751}) Decode<LiveStatusPym6>(block.view(size), false);
  const struct {
    std::size_t size;
    const char* left;
  } cases[] = {
      {752, R"({"humidity":0,"temperature":0})"},
      {756, R"({"humidity":0,"temperature":30})"},
      {760, R"({"humidity":60,"temperature":30})"},
  };
  for (const auto& c : cases) {
    const nlohmann::json json = Decode<LiveStatusPym6>(block.view(c.size), true);
    EXPECT_EQ(json.size(), 61U);
    EXPECT_EQ(json.dump(),
              ObjectText(Joined(SamplePym6BaseMembers(),
                                {
                                    {"maintaining_status",
                                     R"({"auto_cleaning":true,"closure_cleaning":false,"subtank_refill":false,)"
                                     R"("under_maintenance":true,"white_ink_circulation":false,)"
                                     R"("white_ink_refill":false,"white_tank_agitation":false})"},
                                    {"digits_18_code", R"("123456789012345678")"},
                                    {"serial_number", R"("SN0001")"},
                                    {"outside", R"({"humidity":40,"temperature":25})"},
                                    {"right_side", R"({"humidity":-1,"temperature":-1})"},
                                    {"left_side", c.left},
                                })))
        << c.size;
  }
}

TEST(LiveStatusPym6, ShortPayloadKeepsWhatWasRead) {
  StatusBlock block = SamplePym6Block(760);
  block.Text(704, "123456789012345678").Text(724, "SN0001").Be32(736, 25);
  // 727 bytes end three characters into the serial number, hence "SN0". The temperature at 736
  // lies beyond the cut and stays 0 although 25 was written. Once the base is complete, what was
  // read before the cut is kept.
  const LiveStatusPym6 s = Decode<LiveStatusPym6>(block.view(727), false);
  EXPECT_EQ(s.digits_18_code, "123456789012345678");
  EXPECT_EQ(s.serial_number, "SN0");
  EXPECT_EQ(s.outside.temperature, 0);
}

TEST(RealtimeStatusPym6, PlatenWord) {
  StatusBlock block = SamplePym6Block(760);
  // The whole struct is compared, so a flag set by mistake fails too. 0x01 on its own sets none.
  block.Be32(428, 0x80);
  EXPECT_EQ(Decode<RealtimeStatusPym6>(block.view(), true).platen_status,
            (PlatenStatusPym6{.stopping_at_unload_position = true}));
  block.Be32(428, 0x01);
  EXPECT_EQ(Decode<RealtimeStatusPym6>(block.view(), true).platen_status, PlatenStatusPym6{});
}

}  // namespace
}  // namespace ZrBidi
