// The sheet's device operations against the printer simulator, reached by queue name:
// every operation's request beside the library call it stands for, the values read back
// (schedules, EEPROM blocks, identifiers), demo answers, failures, and the log file.
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <functional>
#include <string>

#include "bidi/commands/command_catalogue.h"
#include "bidi/zrbidi.h"
#include "device_fixture.h"
#include "eeprom_reply.h"
#include "maintenance/wizard/ZrBidiWrap.h"
#include "maintenance/wizard/sheet_operations.h"
#include "support/temp_dir.h"

using namespace pym::wizard;
namespace catalogue = ZrBidi::commands::catalogue;
using pym::simulator::Bytes;
using pym::simulator::CommandReply;

namespace {

using pymtest::EepromReply;
using pymtest::kLoadEepromReply;
using pymtest::kLoadEepromRequest;
using pymtest::PutBe32;

class Operations : public ::testing::Test {
 protected:
  SheetOperations device() const { return SheetOperations::current(); }
  void Reply(const ZrBidi::commands::CommandDefinition& definition, Bytes payload) {
    printer.sim.set_reply(definition.requestId, CommandReply{definition.responseId, std::move(payload)});
  }
  void ReplyBlock(std::uint32_t blockId, const Bytes& data) {
    printer.sim.set_reply(kLoadEepromRequest, CommandReply{kLoadEepromReply, EepromReply(blockId, data)});
  }

  pymtest::SimulatedPrinter printer;
};

// One operation, and the library call with the arguments it must turn into.
struct RequestCase {
  const char* name;
  std::function<int(const SheetOperations&)> operation;
  std::function<void(zrbidi_printer_tag*, zrbidi_error_tag*)> reference;
  std::uint16_t requestId;
};

class Requests : public Operations, public ::testing::WithParamInterface<RequestCase> {};

TEST_P(Requests, SendWhatTheLibraryCallSends) {
  ASSERT_EQ(GetParam().operation(device()), 0);
  const ZrBidi::Command* sent = printer.lastCommand();
  ASSERT_NE(sent, nullptr);
  EXPECT_EQ(sent->id, GetParam().requestId);
  const Bytes payload = sent->payload;

  zrbidi_error_tag err{};
  zrbidi_printer_tag* direct = zrbidi_open_network_printer(printer.sim.address().c_str(), &err);
  GetParam().reference(direct, &err);
  zrbidi_close_printer(direct);
  ASSERT_EQ(err.code, 0);
  const ZrBidi::Command* expected = printer.lastCommand();
  ASSERT_NE(expected, nullptr);
  EXPECT_EQ(expected->id, GetParam().requestId);
  EXPECT_EQ(payload, expected->payload);
}

using D = const SheetOperations&;

// A reset followed by its pattern: the pattern cannot go anywhere here (no print system),
// so a sending failure (below -1000) is what a good reset leads to.
int ResetOnly(int code) { return code <= -1000 ? 0 : code; }
using P = zrbidi_printer_tag*;
using E = zrbidi_error_tag*;

INSTANTIATE_TEST_SUITE_P(
    EveryOperation, Requests,
    ::testing::Values(
        RequestCase{"head_serial_white2", [](D d) { return d.setHeadNo("AB123456", 3); },
                    [](P p, E e) { zrbidi_update_print_head_serial_number_with_index(p, 1, 1, "AB123456", e); },
                    catalogue::UpdatePrintHeadSeialNumberWithIndex.requestId},
        RequestCase{"v_rating_special1", [](D d) { return d.setVRate(11, 4); },
                    [](P p, E e) { zrbidi_update_v_rating_with_index(p, 2, 0, 11, e); },
                    catalogue::UpdateVRatingWithIndex.requestId},
        RequestCase{"colour_reset", [](D d) { return ResetOnly(d.resetColorAndSendCheckColor(1, true)); },
                    [](P p, E e) { zrbidi_reset_v_rating_adjustment(p, 1, e); },
                    catalogue::UpdateVRatingAdjustment.requestId},
        RequestCase{"colour_pair", [](D d) { return d.adjustColor(2, 4); },
                    [](P p, E e) { zrbidi_update_v_rating_adjustment(p, 2, 4, -4, e); },
                    catalogue::UpdateVRatingAdjustment.requestId},
        RequestCase{"fire_colour2", [](D d) { return d.adjustFire(1, 3); },
                    [](P p, E e) { zrbidi_update_color_firing_adjustment_with_index(p, 1, 1, 0, 0, 0, 6, e); },
                    catalogue::UpdateFiringAdjustmentWithIndex.requestId},
        RequestCase{"fire_white1", [](D d) { return d.adjustFire(2, 3); },
                    [](P p, E e) { zrbidi_update_white_firing_adjustment_with_index(p, 0, 1, 6, 0, 0, 0, e); },
                    catalogue::UpdateFiringAdjustmentWithIndex.requestId},
        RequestCase{"fire_special2_negative", [](D d) { return d.adjustFire(5, -2); },
                    [](P p, E e) { zrbidi_update_special_firing_adjustment_with_index(p, 1, 1, -4, 0, 0, 0, e); },
                    catalogue::UpdateFiringAdjustmentWithIndex.requestId},
        RequestCase{"fire_reset_white2", [](D d) { return ResetOnly(d.resetFireAndSendCheckFire(3)); },
                    [](P p, E e) { zrbidi_reset_white_firing_adjustment_with_index(p, 1, 1, e); },
                    catalogue::UpdateFiringAdjustmentWithIndex.requestId},
        RequestCase{"position_special", [](D d) { return d.adjustPos(true, 3, -2); },
                    [](P p, E e) { zrbidi_update_white_special_alignment(p, 1, 6, -4, e); },
                    catalogue::UpdateWhiteSpecialAlignment.requestId},
        RequestCase{"position_colour", [](D d) { return d.adjustPos(false, -1, 5); },
                    [](P p, E e) { zrbidi_update_white_color_alignment(p, 1, -2, 10, e); },
                    catalogue::UpdateWhiteColorAlignment.requestId},
        RequestCase{"position_reset", [](D d) { return ResetOnly(d.sendCheckPos(true, true)); },
                    [](P p, E e) { zrbidi_reset_white_special_alignment(p, 1, e); },
                    catalogue::UpdateWhiteSpecialAlignment.requestId},
        RequestCase{"same_white", [](D d) { return d.adjustSameHead(1, -3); },
                    [](P p, E e) { zrbidi_update_white_heads_alignment(p, 1, -3, e); },
                    catalogue::UpdateSameHeadsAlignment.requestId},
        RequestCase{"same_reset_special", [](D d) { return ResetOnly(d.sendCheckSameHead(2, true)); },
                    [](P p, E e) { zrbidi_reset_special_heads_alignment(p, 1, e); },
                    catalogue::UpdateSameHeadsAlignment.requestId},
        RequestCase{"feed_rvs_first", [](D d) { return d.adjustFeed(2, -5); },
                    [](P p, E e) { zrbidi_update_carriage_round_trip_misalignment_correction(p, -5, 2, e); },
                    catalogue::UpdateCarriageRoundTripMisalignmentCorrection.requestId},
        RequestCase{"feed_reset", [](D d) { return ResetOnly(d.resetFeedAndSendCheckFeed1()); },
                    [](P p, E e) { zrbidi_reset_carriage_round_trip_misalignment_correction(p, e); },
                    catalogue::UpdateCarriageRoundTripMisalignmentCorrection.requestId},
        RequestCase{"belt", [](D d) { return d.setBeltAndHead2(1, -2, 3, -4); },
                    [](P p, E e) { zrbidi_update_belt_pitch_print_head_length_correction(p, 1, -2, 3, -4, e); },
                    catalogue::UpdateBeltPitchPrintHeadLengthCorrection.requestId},
        RequestCase{"assign", [](D d) { return d.setAssign(1); },
                    [](P p, E e) { zrbidi_update_ip_address_configuration(p, 1, e); },
                    catalogue::UpdateIpAddressConfiguration.requestId},
        RequestCase{"host_name", [](D d) { return d.setHostname("shop-7"); },
                    [](P p, E e) { zrbidi_update_hostname(p, "shop-7", e); }, catalogue::UpdateHostName.requestId},
        RequestCase{"address_most_significant_first",
                    [](D d) { return d.setAddress(0xC0A80A05, 0xFFFFFF00, 0xC0A80A01); },
                    [](P p, E e) {
                      const zrbidi_ipv4_address_set_tag set{0x050AA8C0, 0x00FFFFFF, 0x010AA8C0};
                      zrbidi_update_ipv4_address(p, set, e);
                    },
                    catalogue::UpdateIpv4Address.requestId},
        RequestCase{"local_time", [](D d) { return d.setLocalTime(0x9000'0000u); },
                    [](P p, E e) { zrbidi_update_local_time(p, static_cast<time_t>(0x9000'0000u), e); },
                    catalogue::UpdateLocalTime.requestId},
        RequestCase{"circulation_1730",
                    [](D d) {
                      std::array<int, 8> times{1730, 905};
                      return d.setCirculationSchedule(2, times, {false, true});
                    },
                    [](P p, E e) {
                      const zrbidi_circulation_schedule_tag schedule{2, {{17, 30, 1}, {9, 5, 2}}};
                      zrbidi_update_circulation_schedule(p, schedule, e);
                    },
                    catalogue::UpdateCirculationSchedule.requestId},
        RequestCase{"circulation_reset", [](D d) { return d.resetCirculationSchedule(); },
                    [](P p, E e) { zrbidi_update_circulation_schedule(p, zrbidi_circulation_schedule_tag{}, e); },
                    catalogue::UpdateCirculationSchedule.requestId},
        RequestCase{"humidify",
                    [](D d) {
                      std::array<int, 7> starts{900, kNoScheduleTime, 1015};
                      std::array<int, 7> stops{1800, kNoScheduleTime, kNoScheduleTime};
                      return d.setHumidifySchedule(3, starts, stops);
                    },
                    [](P p, E e) {
                      const zrbidi_humidify_schedule_tag schedule{
                          3, {{0, 9, 0, 18, 0}, {1, 255, 255, 255, 255}, {2, 10, 15, 255, 255}}};
                      zrbidi_update_humidify_schedule(p, schedule, e);
                    },
                    catalogue::UpdateHumidifySchedule.requestId},
        RequestCase{"humidify_reset", [](D d) { return d.resetHumidifySchedule(); },
                    [](P p, E e) { zrbidi_update_humidify_schedule(p, zrbidi_humidify_schedule_tag{}, e); },
                    catalogue::UpdateHumidifySchedule.requestId},
        RequestCase{"humidify_extension", [](D d) { return d.setHumidifyExtension(3); },
                    [](P p, E e) { zrbidi_update_humidify_extension(p, 3, e); },
                    catalogue::UpdateHumidifyExtension.requestId}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Operations, SchedulesComeBackInTheSheetsTimes) {
  Bytes circulation(16, 0);
  circulation[4] = 2;
  circulation[8] = 1, circulation[10] = 17, circulation[11] = 30;  // normal 17:30
  circulation[12] = 2, circulation[14] = 7, circulation[15] = 5;   // long 7:05
  Reply(catalogue::FetchCirculationSchedule, circulation);
  int count = -1;
  std::array<int, 8> times{};
  std::array<bool, 8> longs{};
  ASSERT_EQ(device().getCirculationSchedule(count, times, longs), 0);
  ASSERT_EQ(count, 2);
  // Sorted by start time.
  EXPECT_EQ(times[0], 705);
  EXPECT_TRUE(longs[0]);
  EXPECT_EQ(times[1], 1730);
  EXPECT_FALSE(longs[1]);

  Bytes humidify(64, 0);
  for (int day = 0; day < 7; ++day) {
    std::uint8_t* field = humidify.data() + 8 + 8 * day;
    field[1] = static_cast<std::uint8_t>(day);
    field[2] = field[3] = field[4] = field[5] = 255;
  }
  humidify[8 + 8 * 2 + 2] = 9, humidify[8 + 8 * 2 + 3] = 30;  // day 2 starts, never stops
  humidify[8 + 8 * 4 + 2] = 8, humidify[8 + 8 * 4 + 3] = 0;
  humidify[8 + 8 * 4 + 4] = 17, humidify[8 + 8 * 4 + 5] = 45;
  Reply(catalogue::FetchHumidifySchedule, humidify);
  std::array<int, 7> starts{};
  std::array<int, 7> stops{};
  ASSERT_EQ(device().getHumidifySchedule(count, starts, stops), 0);
  EXPECT_EQ(count, 7);
  EXPECT_EQ(starts, (std::array<int, 7>{0xFFFF, 0xFFFF, 930, 0xFFFF, 800, 0xFFFF, 0xFFFF}));
  EXPECT_EQ(stops, (std::array<int, 7>{0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF, 1745, 0xFFFF, 0xFFFF}));
}

TEST_F(Operations, AFailedFetchLeavesTheCallersValues) {
  printer.sim.set_result_code(catalogue::FetchCirculationSchedule.requestId, 14);
  int count = 3;
  std::array<int, 8> times{1, 2, 3};
  std::array<bool, 8> longs{true};
  EXPECT_EQ(device().getCirculationSchedule(count, times, longs), 14);
  EXPECT_EQ(count, 3);
  EXPECT_EQ(times[0], 1);
  EXPECT_TRUE(longs[0]);
}

// Each EEPROM value from its block, and the block one byte short of it a failed read.
struct BlockCase {
  const char* name;
  std::uint32_t blockId;
  std::size_t lastOffset;
  std::function<int(const SheetOperations&, std::string&)> read;
  std::string expected;
};

class EepromValues : public Operations, public ::testing::WithParamInterface<BlockCase> {};

TEST_P(EepromValues, ReadAtTheirOffsetsAndAShortBlockFails) {
  Bytes data(GetParam().lastOffset + 1);
  for (std::size_t i = 0; i < data.size(); ++i) data[i] = static_cast<std::uint8_t>(i);
  ReplyBlock(GetParam().blockId, data);
  std::string got;
  ASSERT_EQ(GetParam().read(device(), got), 0);
  EXPECT_EQ(got, GetParam().expected);
  EXPECT_EQ(printer.lastCommand()->payload, (Bytes{0, 0, std::uint8_t(GetParam().blockId >> 8),
                                                   std::uint8_t(GetParam().blockId), 0, 0, 0, 0}));

  data.pop_back();
  ReplyBlock(GetParam().blockId, data);
  got = "untouched";
  EXPECT_EQ(GetParam().read(device(), got), 1006);
  EXPECT_EQ(got, "untouched");
}

INSTANTIATE_TEST_SUITE_P(
    Blocks, EepromValues,
    ::testing::Values(
        BlockCase{"v_ratings", kEepromVRating, 437,
                  [](D d, std::string& out) {
                    std::array<int, 6> heads{};
                    const int code = d.getVRate(heads);
                    if (code == 0) {
                      out.clear();
                      for (int v : heads) out += std::to_string(v) + " ";
                    }
                    return code;
                  },
                  // bytes 432 to 437 hold their offsets' low bytes
                  "176 177 178 179 180 181 "},
        BlockCase{"network_words", kEepromNetwork, 71,
                  [](D d, std::string& out) {
                    std::uint32_t a = 0, m = 0, g = 0;
                    const int code = d.getAddress(a, m, g);
                    if (code == 0) {
                      char text[64];
                      std::snprintf(text, sizeof text, "%08X %08X %08X", a, m, g);
                      out = text;
                    }
                    return code;
                  },
                  "3C3D3E3F 40414243 44454647"},
        BlockCase{"position_special", kEepromPosition, 58,
                  [](D d, std::string& out) {
                    std::uint8_t x = 0;
                    const int code = d.getPositionX(true, x);
                    if (code == 0) out = std::to_string(x);
                    return code;
                  },
                  "58"},
        BlockCase{"position_colour", kEepromPosition, 54,
                  [](D d, std::string& out) {
                    std::uint8_t x = 0;
                    const int code = d.getPositionX(false, x);
                    if (code == 0) out = std::to_string(x);
                    return code;
                  },
                  "54"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Operations, IdentifiersHostNameAndSettingValues) {
  Bytes identifiers(48, 0);
  std::memcpy(identifiers.data() + 4, "QZR60SBJ2000042123", 18);
  std::memcpy(identifiers.data() + 22, "SN42", 4);
  Reply(catalogue::FetchIdentifiers, identifiers);
  std::optional<std::string> digits, serial, mac;
  ASSERT_EQ(device().getIdentifiers(digits, serial, mac), 0);
  EXPECT_EQ(digits, "QZR60SBJ2000042123");
  EXPECT_EQ(serial, "SN42");
  EXPECT_EQ(mac, "00:00:00:00:00:00");

  Bytes host(40, 0);
  std::memcpy(host.data() + 4, "printer-7", 9);
  Reply(catalogue::FetchHostName, host);
  int code = -1;
  EXPECT_EQ(device().getHostname(code), "printer-7");
  EXPECT_EQ(code, 0);
  printer.sim.set_result_code(catalogue::FetchHostName.requestId, 13);
  EXPECT_EQ(device().getHostname(code), std::nullopt);
  EXPECT_EQ(code, 13);

  Bytes configuration(16, 0);
  PutBe32(configuration, 4, 1);
  Reply(catalogue::FetchIpAddressConfiguration, configuration);
  std::uint8_t assign = 9;
  EXPECT_EQ(device().getAssign(assign), 0);
  EXPECT_EQ(assign, 1);

  Bytes extension(16, 0);
  extension[4] = 3;
  Reply(catalogue::FetchHumidifyExtension, extension);
  std::uint8_t value = 0;
  EXPECT_EQ(device().getHumidifyExtension(value), 0);
  EXPECT_EQ(value, 3);
}

TEST_F(Operations, PrinterCodesAndMissingPrintersAreTheResult) {
  printer.sim.set_result_code(catalogue::UpdateVRatingWithIndex.requestId, 7);
  EXPECT_EQ(device().setVRate(3, 0), 7);

  sheet_state::setPrinter(std::nullopt);
  EXPECT_EQ(device().setVRate(3, 0), 1000);
  sheet_state::setPrinter(std::string("no such queue"));
  EXPECT_EQ(device().setVRate(3, 0), 1001);
}

TEST_F(Operations, AResetThatFailsSendsNoPattern) {
  printer.sim.set_result_code(catalogue::UpdateVRatingAdjustment.requestId, 1);
  EXPECT_EQ(device().resetColorAndSendCheckColor(0, true), 1);
  printer.sim.set_result_code(catalogue::UpdateSameHeadsAlignment.requestId, 6);
  EXPECT_EQ(device().sendCheckSameHead(0, true), 6);
}

TEST_F(Operations, OperationsUseTheStateOfWhenTheyWereMade) {
  const SheetOperations before = device();
  sheet_state::setPrinter(std::string("another queue"));
  sheet_state::setDemoMode(true);
  EXPECT_EQ(before.setVRate(3, 0), 0);
  EXPECT_EQ(printer.lastCommand()->id, catalogue::UpdateVRatingWithIndex.requestId);
}

TEST_F(Operations, TheLogIsKeptAfterASuccessAndDeletedAfterAFailure) {
  pymtest::TempDir dir;
  const std::string path = (dir / "printer.log").string();
  int pieces = 0;
  ASSERT_EQ(device().getLog(path, [&pieces](int value) {
    EXPECT_EQ(value, 0);
    ++pieces;
    return true;
  }), 0);
  EXPECT_GT(pieces, 0);
  EXPECT_EQ(pymtest::read_file(path), pym::simulator::kSimulatedLog);

  printer.sim.set_reply(0x23, CommandReply{0x06, Bytes(4, 0), true});  // the printer stays silent
  printer.sim.set_job_fault(pym::simulator::JobFault::EarlyClose);
  const int code = device().getLog(path, [](int) { return true; });
  EXPECT_NE(code, 0);
  EXPECT_FALSE(std::filesystem::exists(path));
}

TEST_F(Operations, ALogStoppedByItsProgressAnswerLeavesNoFile) {
  pymtest::TempDir dir;
  const std::string path = (dir / "printer.log").string();
  int pieces = 0;
  device().getLog(path, [&pieces](int) { return ++pieces < 1; });
  EXPECT_EQ(pieces, 1);
  EXPECT_FALSE(std::filesystem::exists(path));
}

TEST_F(Operations, ALogFileThatCannotBeMadeIsAnErrorWithoutAskingThePrinter) {
  pymtest::TempDir dir;
  const std::string path = (dir / "missing folder" / "printer.log").string();
  EXPECT_EQ(device().getLog(path, [](int) { return true; }), kOsError);
  EXPECT_TRUE(printer.sim.received_jobs().empty());
  EXPECT_STREQ(ZrBidiWrap::getErrMsg(kOsError), "IDS_ERR_BUG");
}

TEST(DemoMode, EveryOperationAnswersWithoutAPrinter) {
  pym::wizard::sheet_state::resetForTesting();
  sheet_state::setDemoMode(true);
  const SheetOperations d = SheetOperations::current();
  std::optional<std::string> digits, serial, mac;
  EXPECT_EQ(d.getIdentifiers(digits, serial, mac), 0);
  EXPECT_EQ(digits, "QPYM424H0000000");
  EXPECT_EQ(serial, "A0000000");
  EXPECT_EQ(mac, "00-00-00-00-00-00");
  std::array<int, 6> heads{};
  EXPECT_EQ(d.getVRate(heads), 0);
  EXPECT_EQ(heads, (std::array<int, 6>{6, 6, 9, 9, 12, 12}));
  std::uint8_t byte = 7;
  EXPECT_EQ(d.getPositionX(true, byte), 0);
  EXPECT_EQ(byte, 0);
  byte = 7;
  EXPECT_EQ(d.getAssign(byte), 0);
  EXPECT_EQ(byte, 0);
  EXPECT_EQ(d.getHumidifyExtension(byte), 0);
  EXPECT_EQ(byte, 1);
  int code = -1;
  EXPECT_EQ(d.getHostname(code), "PYM6");
  EXPECT_EQ(code, 0);
  std::uint32_t a = 0, m = 0, g = 0;
  EXPECT_EQ(d.getAddress(a, m, g), 0);
  EXPECT_EQ(a, 0xC0A80000u);
  EXPECT_EQ(m, 0xFFFFFF00u);
  EXPECT_EQ(g, 0xCAA800FEu);

  int count = 0;
  std::array<int, 8> times{0, 0, 0, 0, 0, 0, 77, 88};
  std::array<bool, 8> longs{};
  EXPECT_EQ(d.getCirculationSchedule(count, times, longs), 0);
  EXPECT_EQ(count, 6);
  EXPECT_EQ(times, (std::array<int, 8>{0, 300, 600, 900, 1200, 1800, 77, 88}));
  EXPECT_TRUE(longs[0]);
  std::array<int, 7> starts{}, stops{};
  EXPECT_EQ(d.getHumidifySchedule(count, starts, stops), 0);
  EXPECT_EQ(count, 7);
  EXPECT_EQ(starts, (std::array<int, 7>{0xFFFF, 900, 0xFFFF, 900, 0xFFFF, 0xFFFF, 900}));
  EXPECT_EQ(stops, (std::array<int, 7>{0xFFFF, 1800, 0xFFFF, 1800, 0xFFFF, 0xFFFF, 1800}));

  // Writes still convert the caller's times in place.
  times = {1730, 0xFFFF};
  EXPECT_EQ(d.setCirculationSchedule(2, times, longs), 0);
  EXPECT_EQ(times[0], 17 * 256 + 30);
  EXPECT_EQ(times[1], 0xFFFF);

  for (const auto& op : std::vector<std::function<int()>>{
           [&] { return d.setHeadNo("X", 0); }, [&] { return d.setVRate(1, 0); },
           [&] { return d.resetColorAndSendCheckColor(0, true); }, [&] { return d.adjustColor(0, 1); },
           [&] { return d.resetFireAndSendCheckFire(0); }, [&] { return d.adjustFire(0, 1); },
           [&] { return d.sendCheckPos(true, true); }, [&] { return d.adjustPos(true, 1, 1); },
           [&] { return d.sendCheckSameHead(0, true); }, [&] { return d.adjustSameHead(0, 1); },
           [&] { return d.resetFeedAndSendCheckFeed1(); }, [&] { return d.sendCheckFeed2(); },
           [&] { return d.adjustFeed(1, 1); }, [&] { return d.setBeltAndHead2(1, 2, 3, 4); },
           [&] { return d.setAssign(1); }, [&] { return d.setHostname("x"); },
           [&] { return d.setAddress(1, 2, 3); }, [&] { return d.setLocalTime(5); },
           [&] { return d.resetCirculationSchedule(); }, [&] { return d.resetHumidifySchedule(); },
           [&] { return d.setHumidifyExtension(2); }})
    EXPECT_EQ(op(), 0);

  int calls = 0;
  EXPECT_EQ(d.getLog("/nonexistent/folder/log", [&calls](int value) { return value == 0 && ++calls > 0; }), 0);
  EXPECT_EQ(calls, kDemoLogPieces);
  sheet_state::resetForTesting();
}

TEST(HeadsAndPatterns, HeadNumbersAndCheckPatternNames) {
  const int kinds[] = {0, 0, 1, 1, 2, 2};
  for (int h = 0; h < 6; ++h) {
    EXPECT_EQ(headSlot(h).kind, kinds[h]);
    EXPECT_EQ(headSlot(h).index, h % 2);
  }
  EXPECT_STREQ(positionPattern(true, true), "SetPosSpecial2");
  EXPECT_STREQ(positionPattern(false, true), "SetPosColor2");
  EXPECT_STREQ(positionPattern(true, false), "SetPosSpecial1");
  EXPECT_STREQ(firePattern(3), "FireWhite2");
  EXPECT_STREQ(samePattern(7), "SameSpecial");
  EXPECT_STREQ(colorPattern(2), "ColorAdjustSpecial");
  EXPECT_EQ(toPrinterTime(1730), 17 * 256 + 30);
  EXPECT_EQ(fromPrinterTime(7 * 256 + 5), 705);
  EXPECT_EQ(toPrinterTime(0xFFFF), 0xFFFF);
}

struct KeyCase {
  int code;
  const char* key;
};

TEST(ErrorKeys, EveryRowOfTheTable) {
  const KeyCase rows[] = {
      {1, "IDS_ERR_MAINTE"},  {14, "IDS_ERR_MAINTE"},  {18, "IDS_ERR_MAINTE"},
      {6, "IDS_ERR_DEVICE"},  {7, "IDS_ERR_EEPROM_WRITE"}, {12, "IDS_IP1_FAILED1"},
      {13, "IDS_IP1_FAILED2"}, {19, "IDS_ERR_TIME"},   {1001, "IDS_ERR_UNEXPECTED_ERROR"},
      {1010, "IDS_ERR_UNEXPECTED_ERROR"}, {1005, "IDS_EER_COMMUNICATION"}, {1006, "IDS_EER_COMMUNICATION"},
      {1011, "IDS_EER_COMMUNICATION"}, {1009, "IDS_ERR_USB_BUSY"}, {-210, "IDS_IP_CHKVER"},
      {-211, "IDS_IP1_2"}, {-220, "IDS_POS_ERR_1"}, {-221, "IDS_CIRCULATION_SCHEDULE2_MESSAGEBOX1"},
      {-222, "IDS_CIRCULATION_SCHEDULE2_MESSAGEBOX3"}, {-223, "IDS_ERR_HEADNO"},
      {-224, "IDS_CIRCULATION_SCHEDULE2_MESSAGEBOX4"}, {-225, "IDS_CIRCULATION_SCHEDULE2_MESSAGEBOX5"},
      {-226, "IDS_CIRCULATION_SCHEDULE2_MESSAGEBOX6"}, {-227, "IDS_HUMID2_MESSAGE1"},
      {-228, "IDS_HUMID2_MESSAGE2"}, {2, "IDS_ERR_BUG"}, {1000, "IDS_ERR_BUG"}, {1008, "IDS_ERR_BUG"},
      {-1, "IDS_ERR_BUG"}, {-1001, "IDS_ERR_BUG"}};
  for (const KeyCase& row : rows) EXPECT_STREQ(ZrBidiWrap::getErrMsg(row.code), row.key) << row.code;
  EXPECT_EQ(ZrBidiWrap::getErrMsg(0), nullptr);
}

}  // namespace
