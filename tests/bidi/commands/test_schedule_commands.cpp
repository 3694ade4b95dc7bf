#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "bidi/commands/CirculationSchedule.h"
#include "bidi/commands/HumidifySchedule.h"
#include "command_test_support.h"

namespace {

using namespace ZrBidi::commands;
using namespace commandtest;

zrbidi_circulation_schedule_tag Circulation(std::initializer_list<zrbidi_circulation_schedule_entry_tag> entries) {
  zrbidi_circulation_schedule_tag schedule{};
  for (const auto& entry : entries) schedule.entries[schedule.count++] = entry;
  return schedule;
}

zrbidi_humidify_schedule_tag Humidify(std::initializer_list<zrbidi_humidify_schedule_entry_tag> entries) {
  zrbidi_humidify_schedule_tag schedule{};
  for (const auto& entry : entries) schedule.entries[schedule.count++] = entry;
  return schedule;
}

// The 64-byte humidify reply with the given entries; the rest read as day 0 00:00-00:00.
Bytes HumidifyReply(std::initializer_list<Bytes> entries) {
  Bytes payload(64, 0);
  std::size_t at = 8;
  for (const Bytes& entry : entries) {
    std::copy(entry.begin(), entry.end(), payload.begin() + static_cast<std::ptrdiff_t>(at));
    at += 8;
  }
  return payload;
}

std::string Json(const auto& value) { return nlohmann::json(value).dump(); }

TEST(CirculationSchedule, UpdatePayloads) {
  EXPECT_EQ(RequestPayload(UpdateCirculationSchedule(Circulation({}))), Hex("01 00 00 00 01 00 FF FF"));
  EXPECT_EQ(RequestPayload(UpdateCirculationSchedule(Circulation({{7, 30, 2}}))), Hex("01 00 00 00 02 00 07 1E"));
  EXPECT_EQ(RequestPayload(UpdateCirculationSchedule(Circulation({{0, 0, 1}, {23, 59, 2}}))),
            Hex("02 00 00 00 01 00 00 00 02 00 17 3B"));
}

TEST(CirculationSchedule, EntriesBeyondTheCountAreNotRead) {
  auto schedule = Circulation({{1, 2, 1}});
  schedule.entries[1] = {99, 99, 9};
  EXPECT_EQ(RequestPayload(UpdateCirculationSchedule(schedule)), Hex("01 00 00 00 01 00 01 02"));
}

TEST(CirculationSchedule, UpdateRefusals) {
  auto full = Circulation({{1, 0, 1}, {2, 0, 1}, {3, 0, 1}, {4, 0, 1}, {5, 0, 1}, {6, 0, 1}, {7, 0, 1}, {8, 0, 1}});
  EXPECT_EQ(RequestPayload(UpdateCirculationSchedule(full)).size(), 4u + 4 * 8);
  full.count = 9;
  const zrbidi_circulation_schedule_tag cases[] = {full, Circulation({{7, 30, 0}}), Circulation({{7, 30, 3}}),
                                                   Circulation({{24, 0, 1}}), Circulation({{0, 60, 1}}),
                                                   Circulation({{1, 0, 1}, {1, 0, -1}})};
  for (const auto& schedule : cases)
    EXPECT_EQ(CodeOf([&] { RequestPayload(UpdateCirculationSchedule(schedule)); }), ErrorCode::InvalidArgument);
}

TEST(CirculationSchedule, UpdateReplyNeedsEightBytes) {
  const auto schedule = Circulation({});
  const UpdateCirculationSchedule command(schedule);
  EXPECT_EQ(CodeOf([&] { ParsePayload(command, CodeReply(0, 7)); }), ErrorCode::IncorrectResponse);
  EXPECT_EQ(ParsePayload(command, CodeReply(3, 8)), 3u);
}

TEST(CirculationSchedule, FetchReplyLengthFollowsTheCount) {
  const Bytes twoEntries = Hex("00 00 00 00 02 00 00 00 01 00 06 00 02 00 12 1E");
  EXPECT_EQ(CodeOf([&] { ParsePayload(FetchCirculationSchedule(), Bytes(twoEntries.begin(), twoEntries.end() - 1)); }),
            ErrorCode::IncorrectResponse);
  const auto parsed = ParsePayload(FetchCirculationSchedule(), twoEntries);
  EXPECT_EQ(parsed.resultCode, 0u);
  EXPECT_EQ(Json(parsed.payload), R"({"06:00":"normal","18:30":"long"})");
}

TEST(CirculationSchedule, FetchRefusals) {
  const Bytes cases[] = {
      Hex("00 00 00 00 09") /* count 9 */,
      Hex("00 00 00 00"),  // no count byte: count 0, but 8 bytes are needed
      Hex("00 00 00 00 01 00 00 00 03 00 06 00"),  // kind 3
      Hex("00 00 00 00 01 00 00 00 01 00 18 00"),  // hour 24
      Hex("00 00 00 00 01 00 00 00 01 00 06 3C"),  // minute 60
  };
  for (const Bytes& reply : cases)
    EXPECT_EQ(CodeOf([&] { ParsePayload(FetchCirculationSchedule(), reply); }), ErrorCode::IncorrectResponse);
}

TEST(CirculationSchedule, EmptyMarkerEndsTheFetch) {
  const auto parsed = ParsePayload(FetchCirculationSchedule(), Hex("00 00 00 05 02 00 00 00 01 00 06 00 01 00 FF FF"));
  EXPECT_EQ(parsed.resultCode, 5u);
  EXPECT_EQ(parsed.payload.count, 0);
  EXPECT_EQ(Json(parsed.payload), "{}");
  // A bad entry after the marker is never looked at.
  EXPECT_EQ(ParsePayload(FetchCirculationSchedule(), Hex("00 00 00 00 02 00 00 00 01 00 FF FF 09 00 99 99")).payload.count, 0);
}

TEST(CirculationSchedule, JsonOfKindsAndRepeatedTimes) {
  FetchCirculationSchedulePayload schedule;
  schedule.count = 3;
  schedule.entries[0] = {7, 5, 1};
  schedule.entries[1] = {7, 5, 2};  // same time: replaces
  schedule.entries[2] = {0, 0, 9};
  EXPECT_EQ(Json(schedule), R"({"00:00":"","07:05":"long"})");
}

TEST(HumidifySchedule, UpdatePayloads) {
  EXPECT_EQ(RequestPayload(UpdateHumidifySchedule(Humidify({}))),
            Hex("01 00 00 00 00 00 00 00 01 FF 00 00 00 00 00 00"));
  EXPECT_EQ(RequestPayload(UpdateHumidifySchedule(Humidify({{255, 255, 255, 255, 255}}))),
            Hex("01 00 00 00 00 00 00 00 01 FF FF FF FF FF 00 00"));
  EXPECT_EQ(RequestPayload(UpdateHumidifySchedule(Humidify({{2, 8, 0, 17, 30}, {6, 23, 59, 255, 255}}))),
            Hex("02 00 00 00 00 00 00 00 01 02 08 00 11 1E 00 00 01 06 17 3B FF FF 00 00"));
}

TEST(HumidifySchedule, UpdateRefusals) {
  zrbidi_humidify_schedule_tag seven = Humidify({{0, 1, 0, 2, 0}, {1, 1, 0, 2, 0}, {2, 1, 0, 2, 0}, {3, 1, 0, 2, 0},
                                                 {4, 1, 0, 2, 0}, {5, 1, 0, 2, 0}, {6, 1, 0, 2, 0}});
  EXPECT_EQ(RequestPayload(UpdateHumidifySchedule(seven)).size(), 8u + 8 * 7);
  // The record holds seven entries: counts of 8 and 9 would read past it.
  zrbidi_humidify_schedule_tag eight = seven, nine = seven;
  eight.count = 8;
  nine.count = 9;
  const zrbidi_humidify_schedule_tag cases[] = {
      eight, nine, Humidify({{7, 0, 0, 0, 0}}), Humidify({{254, 0, 0, 0, 0}}), Humidify({{0, 24, 0, 0, 0}}),
      Humidify({{0, 0, 60, 0, 0}}), Humidify({{0, 0, 0, 24, 0}}), Humidify({{0, 0, 0, 0, 60}}),
      Humidify({{0x100 + 1, 0, 0, 0, 0}})};
  for (const auto& schedule : cases)
    EXPECT_EQ(CodeOf([&] { RequestPayload(UpdateHumidifySchedule(schedule)); }), ErrorCode::InvalidArgument);
}

TEST(HumidifySchedule, FetchNeeds64Bytes) {
  Bytes reply = HumidifyReply({});
  EXPECT_EQ(ParsePayload(FetchHumidifySchedule(), reply).payload.count, 7);
  reply.pop_back();
  EXPECT_EQ(CodeOf([&] { ParsePayload(FetchHumidifySchedule(), reply); }), ErrorCode::IncorrectResponse);
}

TEST(HumidifySchedule, FetchedScheduleAndItsJson) {
  Bytes reply = HumidifyReply({Hex("00 02 08 00 FF FF 00 00"), Hex("00 03 FF 00 09 3B 00 00"),
                               Hex("00 FF 99 99 99 99 00 00")});
  PutBe32(reply, 0, 6);
  const auto parsed = ParsePayload(FetchHumidifySchedule(), reply);
  EXPECT_EQ(parsed.resultCode, 6u);
  // The marker in the third entry empties the whole schedule.
  EXPECT_EQ(parsed.payload.count, 0);

  reply = HumidifyReply({Hex("00 02 08 00 FF FF 00 00"), Hex("00 03 FF 00 09 3B 00 00"), Hex("00 04 00 00 17 3B 00 00"),
                         Hex("00 05 00 00 00 00 00 00"), Hex("00 06 00 00 00 00 00 00"), Hex("00 00 00 00 00 00 00 00"),
                         Hex("00 01 0C 1E 0D 00 00 00")});
  const auto full = ParsePayload(FetchHumidifySchedule(), reply);
  EXPECT_EQ(Json(full.payload),
            R"({"0":"00:00,00:00","1":"12:30,13:00","2":"08:00,","3":",09:59","4":"00:00,23:59",)"
            R"("5":"00:00,00:00","6":"00:00,00:00"})");
}

TEST(HumidifySchedule, FetchRefusals) {
  const Bytes entries[] = {Hex("00 07 00 00 00 00 00 00"), Hex("00 00 18 00 00 00 00 00"),
                           Hex("00 00 00 3C 00 00 00 00"), Hex("00 00 00 00 18 00 00 00"),
                           Hex("00 00 00 00 00 3C 00 00")};
  for (const Bytes& entry : entries)
    EXPECT_EQ(CodeOf([&] { ParsePayload(FetchHumidifySchedule(), HumidifyReply({entry})); }),
              ErrorCode::IncorrectResponse);
}

TEST(HumidifySchedule, FirstDayMarkerSkipsTheOtherEntries) {
  const auto parsed = ParsePayload(FetchHumidifySchedule(), HumidifyReply({Hex("00 FF 00 00 00 00 00 00"),
                                                                           Hex("00 09 99 99 99 99 00 00")}));
  EXPECT_EQ(Json(parsed.payload), "{}");
}

TEST(HumidifyExtension, UpdateAcceptsOneToThree) {
  for (zrbidi_humidify_extension_t value : {1u, 2u, 3u})
    EXPECT_EQ(RequestPayload(UpdateHumidifyExtension(value))[0], value);
  for (zrbidi_humidify_extension_t value : {0u, 4u, 0x101u})
    EXPECT_EQ(CodeOf([&] { RequestPayload(UpdateHumidifyExtension(value)); }), ErrorCode::InvalidArgument);
}

TEST(HumidifyExtension, FetchReadsByteFour) {
  EXPECT_EQ(CodeOf([] { ParsePayload(FetchHumidifyExtension(), CodeReply(0, 4)); }), ErrorCode::IncorrectResponse);
  EXPECT_EQ(CodeOf([] { ParsePayload(FetchHumidifyExtension(), Hex("00 00 00 00 04")); }), ErrorCode::IncorrectResponse);
  const auto parsed = ParsePayload(FetchHumidifyExtension(), Hex("00 00 00 02 03"));
  EXPECT_EQ(parsed.resultCode, 2u);
  EXPECT_EQ(parsed.payload, 3u);
}

TEST(ScheduleCommands, FetchRequestsAreEightZeroBytesInMaintenanceMode) {
  const auto job = Pym4Command<FetchHumidifySchedule>(FetchHumidifySchedule()).CreateRequest(1);
  ASSERT_EQ(job.commands.size(), 2u);
  EXPECT_EQ(job.commands[0].id, 0x16);
  EXPECT_EQ(job.commands[1].id, 0x9A);
  EXPECT_EQ(job.commands[1].payload, Bytes(8, 0));
  EXPECT_EQ(RequestPayload(FetchCirculationSchedule()), Bytes(8, 0));
  EXPECT_EQ(RequestPayload(FetchHumidifyExtension()), Bytes(8, 0));
}

}  // namespace
