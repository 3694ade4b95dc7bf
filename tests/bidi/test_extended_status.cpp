#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "bidi/status/realtime_status.h"
#include "status_json_text.h"

namespace ZrBidi {
namespace {

using namespace ZrBidi::testing;

constexpr const char* kStoppingPlaten =
    R"({"line_feeding":false,"loading":false,"operating":false,"settling":false,"stopping":true,"unloading":false})";

// The realtime sample followed by platen 0x0A (line feeding, unloading) and the two jobs.
StatusBlock SampleExtendedBlock(std::size_t size) {
  StatusBlock block = SampleRealtimeBlock(std::max<std::size_t>(size, 696));
  block.Be32(428, 0x0A).Text(432, "front.ovk6").Be32(560, 77).Text(564, "back.ovk6").Be32(692, 78);
  return block;
}

Members SampleExtendedMembers(std::uint32_t reservedJobId) {
  return Joined(SampleRealtimeMembers(),
                {
                    {"platen_status",
                     R"({"line_feeding":true,"loading":false,"operating":false,"settling":false,)"
                     R"("stopping":false,"unloading":true})"},
                    {"current_job", R"({"job_id":77,"name":"front.ovk6"})"},
                    {"reserved_job", R"({"job_id":)" + std::to_string(reservedJobId) + R"(,"name":"back.ovk6"})"},
                });
}

TEST(RealtimeStatusEx, LengthThresholdIsTheFirstByteOfTheLastField) {
  const StatusBlock block = SampleExtendedBlock(696);
  Decode<RealtimeStatusEx>(block.view(691), false);
  const nlohmann::json at692 = Decode<RealtimeStatusEx>(block.view(692), true);
  EXPECT_EQ(at692.size(), 58U);
  EXPECT_EQ(at692.dump(), ObjectText(SampleExtendedMembers(0)));
  EXPECT_EQ(nlohmann::json(Decode<RealtimeStatusEx>(block.view(695), true)).dump(),
            ObjectText(SampleExtendedMembers(0)));
  EXPECT_EQ(nlohmann::json(Decode<RealtimeStatusEx>(block.view(696), true)).dump(),
            ObjectText(SampleExtendedMembers(78)));
}

TEST(RealtimeStatusEx, ShortPayloadsKeepWhatWasRead) {
  const StatusBlock block = SampleExtendedBlock(696);
  const RealtimeStatusEx below = Decode<RealtimeStatusEx>(block.view(427), false);
  EXPECT_EQ(below.hostname, "");

  // Realtime part read, platen word missing: only "stopping".
  const RealtimeStatusEx at430 = Decode<RealtimeStatusEx>(block.view(430), false);
  EXPECT_EQ(at430.hostname, "printer-01");
  EXPECT_EQ(nlohmann::json(at430.platen_status).dump(), kStoppingPlaten);

  const RealtimeStatusEx at500 = Decode<RealtimeStatusEx>(block.view(500), false);
  EXPECT_EQ(at500.current_job.name, "front.ovk6");
  EXPECT_EQ(at500.current_job.job_id, 0U);

  const RealtimeStatusEx at562 = Decode<RealtimeStatusEx>(block.view(562), false);
  EXPECT_EQ(at562.current_job.job_id, 0U);
  const RealtimeStatusEx at600 = Decode<RealtimeStatusEx>(block.view(600), false);
  EXPECT_EQ(at600.current_job.job_id, 77U);
  EXPECT_EQ(at600.reserved_job.name, "back.ovk6");
}

TEST(RealtimeStatusEx, JobNameField) {
  StatusBlock block = SampleExtendedBlock(696);
  block.Fill(432, 128, 'n').Fill(564, 128, 0).Text(565, "hidden");
  const RealtimeStatusEx s = Decode<RealtimeStatusEx>(block.view(), true);
  EXPECT_EQ(s.current_job.name, std::string(128, 'n'));
  EXPECT_EQ(s.current_job.job_id, 77U);
  EXPECT_EQ(s.reserved_job.name, "");
}

TEST(RealtimeStatusEx, NullSettingsSurviveTheMerge) {
  StatusBlock block = SampleExtendedBlock(696);
  block.Byte(248, 1);
  const nlohmann::json json = Decode<RealtimeStatusEx>(block.view(), true);
  EXPECT_EQ(json.size(), 58U);
  EXPECT_TRUE(json.at("print_direction").is_null());
}

TEST(RealtimeStatusEx, InvalidUtf8JobNameIsRefusedWhenWritten) {
  StatusBlock block = SampleExtendedBlock(696);
  block.Text(432, "\xC3(");
  const nlohmann::json json = Decode<RealtimeStatusEx>(block.view(), true);
  EXPECT_THROW(json.dump(), nlohmann::json::type_error);
}

// Cartridge records in reply order black, yellow, cyan, magenta, white12, white34.
void PutCartridges(StatusBlock& block) {
  for (std::uint32_t i = 0; i < 6; ++i) {
    const std::size_t at = 704 + 20 * i;
    block.Be32(at, 1).Be32(at + 4, i).Be32(at + 8, i + 1).Be64(at + 12, 1000 + i);
  }
}

StatusBlock SampleLiveBlock(std::size_t size) {
  StatusBlock block = SampleExtendedBlock(std::max<std::size_t>(size, 864));
  block.Be64(696, 0x22);  // white ink circulation, white ink refill
  PutCartridges(block);
  block.Text(824, "123456789012345678").Text(844, "SN0001");
  block.Be32(856, 0xFFFFFFF6).Be32(860, 45);
  return block;
}

Members SampleLiveMembers(const std::string& temperature, const std::string& humidity) {
  return Joined(SampleExtendedMembers(78),
                {
                    {"maintaining_status",
                     R"({"auto_cleaning":false,"closure_cleaning":false,"subtank_refill":false,)"
                     R"("under_maintenance":true,"white_ink_circulation":true,"white_ink_refill":true,)"
                     R"("white_tank_agitation":false})"},
                    {"ink_cartridge_status",
                     R"({"black":{"capacity":"pouch_200cc","exists":true,"remain":1000,"status":"normal"},)"
                     R"("cyan":{"capacity":"pouch_700cc","exists":true,"remain":1002,"status":"filter_pouch"},)"
                     R"("magenta":{"capacity":"bulk_10l","exists":true,"remain":1003,"status":"error"},)"
                     R"("white12":{"capacity":"bulk_60l","exists":true,"remain":1004,)"
                     R"("status":"bulk_pouch_life_is_over"},)"
                     R"("white34":{"capacity":"bottle_2l","exists":true,"remain":1005,"status":""},)"
                     R"("yellow":{"capacity":"pouch_500cc","exists":true,"remain":1001,)"
                     R"("status":"maintenance_solution_pouch"}})"},
                    {"digits_18_code", R"("123456789012345678")"},
                    {"serial_number", R"("SN0001")"},
                    {"temperature", temperature},
                    {"humidity", humidity},
                });
}

TEST(LiveStatus, LengthThresholdsAndTheEnvironmentPair) {
  const StatusBlock block = SampleLiveBlock(864);
  Decode<LiveStatus>(block.view(855), false);
  const struct {
    std::size_t size;
    const char* temperature;
    const char* humidity;
  } cases[] = {{856, "0", "0"}, {859, "0", "0"}, {860, "-10", "0"}, {863, "-10", "0"}, {864, "-10", "45"}};
  for (const auto& c : cases) {
    const nlohmann::json json = Decode<LiveStatus>(block.view(c.size), true);
    EXPECT_EQ(json.size(), 64U);
    EXPECT_EQ(json.dump(), ObjectText(SampleLiveMembers(c.temperature, c.humidity))) << c.size;
  }
}

TEST(LiveStatus, ShortPayloadReadsCartridgesUpToItsEnd) {
  const StatusBlock block = SampleLiveBlock(864);
  const LiveStatus s = Decode<LiveStatus>(block.view(800), false);
  EXPECT_EQ(s.ink_cartridge_status.magenta.remain, 1003U);
  EXPECT_TRUE(s.ink_cartridge_status.white12.exists);
  EXPECT_EQ(static_cast<std::uint32_t>(s.ink_cartridge_status.white12.capacity), 5U);
  EXPECT_EQ(s.ink_cartridge_status.white12.remain, 0U);  // its last four bytes are missing
  EXPECT_FALSE(s.ink_cartridge_status.white34.exists);
  EXPECT_EQ(s.ink_cartridge_status.white34.remain, 0U);
  EXPECT_EQ(s.digits_18_code, "");

  const LiveStatus at700 = Decode<LiveStatus>(block.view(700), false);
  EXPECT_TRUE(at700.maintaining_status == MaintainingStatus{});  // the word needs all 8 bytes
  EXPECT_FALSE(at700.ink_cartridge_status.black.exists);
  Decode<LiveStatus>(block.view(695), false);
}

TEST(LiveStatus, CartridgesStopAtTheCodeField) {
  StatusBlock block = SampleLiveBlock(864);
  // A cartridge record never reads into the 18-digit code behind it.
  block.Fill(804, 20, 0).Be32(804, 1).Fill(824, 20, 0xFF);
  const LiveStatus s = Decode<LiveStatus>(block.view(), true);
  EXPECT_TRUE(s.ink_cartridge_status.white34.exists);
  EXPECT_EQ(s.ink_cartridge_status.white34.remain, 0U);
  EXPECT_EQ(s.digits_18_code, std::string(20, '\xFF'));
}

TEST(LiveStatus, UnderMaintenanceIsAnyBit) {
  StatusBlock block = SampleLiveBlock(864);
  block.Be64(696, 1ULL << 40);
  const LiveStatus s = Decode<LiveStatus>(block.view(), true);
  EXPECT_EQ(s.maintaining_status, (MaintainingStatus{.under_maintenance = true}));
}

}  // namespace
}  // namespace ZrBidi
