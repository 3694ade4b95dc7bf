#include <gtest/gtest.h>

#include <chrono>

#include <nlohmann/json.hpp>

#include "bidi/commands/fetch_status.h"
#include "bidi/commands/ink_cartridge_job.h"
#include "bidi/commands/polyester_expiration.h"
#include "bidi/commands/status_queries.h"
#include "bidi/date_time.h"
#include "command_test_support.h"

namespace {

using namespace ZrBidi::commands;
using namespace commandtest;
using ZrBidi::Command;
using ZrBidi::Pym4Job;
using std::chrono::system_clock;

template <typename T>
void ExpectStatusFetch(std::uint16_t request, std::uint16_t response) {
  const auto job = Pym4Command<T>(T()).CreateRequest(5);
  ASSERT_EQ(job.commands.size(), 1u) << "no maintenance mode";
  EXPECT_EQ(job.commands[0].id, request);
  EXPECT_EQ(job.commands[0].payload, Bytes(8, 0));
  EXPECT_EQ(T().GetCommandDefinition().responseId, response);
}

TEST(StatusFetches, DefinitionsWithoutMaintenanceMode) {
  ExpectStatusFetch<FetchRealtimeStatus>(0x87, 0x57);
  ExpectStatusFetch<FetchRealtimeStatusEx>(0x8F, 0x5E);
  ExpectStatusFetch<FetchRealtimeStatusPym6>(0xA4, 0x6E);
  ExpectStatusFetch<FetchRealtimeStatusPym6Sp>(0xB8, 0xB8);
  ExpectStatusFetch<FetchLiveStatus>(0x98, 0x62);
  ExpectStatusFetch<FetchLiveStatusPym6>(0xA5, 0x6F);
  ExpectStatusFetch<FetchLiveStatusPym6Sp>(0xB9, 0xB9);
}

TEST(StatusFetches, KeepTheWholePayloadFromFourBytes) {
  EXPECT_EQ(CodeOf([] { ParsePayload(FetchLiveStatus(), Hex("00 00 00")); }), ErrorCode::IncorrectResponse);
  const auto parsed = ParsePayload(FetchRealtimeStatus(), Hex("02 01 00 00 09"));
  EXPECT_EQ(parsed.result, 2);
  EXPECT_EQ(parsed.payload, Hex("02 01 00 00 09"));
}

Bytes RealtimeStatusPayload() { return Bytes(ZrBidi::kRealtimeStatusSize, 0); }

Bytes IdentifiersPayload(std::uint32_t code, const std::string& serial) {
  Bytes payload = CodeReply(code, 46);
  std::copy(serial.begin(), serial.end(), payload.begin() + 22);
  return payload;
}

TEST(FetchStatusJob, AsksIdentifiersAndStatusInMaintenanceMode) {
  const auto job = FetchStatus().CreateJob(11);
  ASSERT_EQ(job.commands.size(), 3u);
  EXPECT_EQ(job.commands[0].id, 0x16);
  EXPECT_EQ(job.commands[1].id, 0x6C);
  EXPECT_EQ(job.commands[2].id, 0x87);
  EXPECT_EQ(job.RequiredResponseCount(), 3u);
  EXPECT_EQ(job.end.jobId, 11u);
}

TEST(FetchStatusJob, CombinesSerialNumberAndStatus) {
  const std::vector<Pym4Job> replies = {
      Job({Command{0x30, CodeReply(9, 16)}, Command{0x3C, IdentifiersPayload(0, "SN1")}}),
      Job({Command{0x57, RealtimeStatusPayload()}})};
  const auto parsed = FetchStatus().ParseResponse(replies);
  EXPECT_EQ(parsed.resultCode, 0u);
  EXPECT_EQ(parsed.payload.serialNumber, "SN1");
  const nlohmann::json json = parsed.payload;
  EXPECT_EQ(json["serial_number"], "SN1");
  EXPECT_TRUE(json["realtime_status"].is_object());
  EXPECT_EQ(json.size(), 2u);
}

TEST(FetchStatusJob, LastAnswerOfAnIdCounts) {
  const std::vector<Pym4Job> replies = {
      Job({Command{0x3C, Bytes(3, 0)}, Command{0x57, Bytes(4, 0)},
           Command{0x3C, IdentifiersPayload(0, "NEW")}, Command{0x57, RealtimeStatusPayload()}})};
  EXPECT_EQ(FetchStatus().ParseResponse(replies).payload.serialNumber, "NEW");
}

TEST(FetchStatusJob, Failures) {
  struct Case {
    std::vector<Pym4Job> replies;
    ErrorCode code;
  };
  const std::vector<Case> cases = {
      {{Job({Command{0x57, RealtimeStatusPayload()}})}, ErrorCode::IncorrectResponse},
      {{Job({Command{0x3C, IdentifiersPayload(0, "A")}})}, ErrorCode::IncorrectResponse},
      // The printer's refusal wins even without a status answer.
      {{Job({Command{0x3C, IdentifiersPayload(5, "A")}})}, ErrorCode{5}},
      // A status block too short for its record.
      {{Job({Command{0x3C, IdentifiersPayload(0, "A")}, Command{0x57, Bytes(427, 0)}})}, ErrorCode::IncorrectResponse},
      {{Job({Command{0x3C, Bytes(15, 0)}, Command{0x57, RealtimeStatusPayload()}})}, ErrorCode::IncorrectResponse},
  };
  for (const Case& c : cases) EXPECT_EQ(CodeOf([&] { FetchStatus().ParseResponse(c.replies); }), c.code);
}

TEST(InkCartridgeJob, AsksWithoutMaintenanceMode) {
  const auto job = FetchInkCartridgeStatus().CreateJob(2);
  ASSERT_EQ(job.commands.size(), 1u);
  EXPECT_EQ(job.commands[0].id, 0x8E);
  EXPECT_EQ(job.commands[0].payload, Bytes(8, 0));
}

TEST(InkCartridgeJob, ReplyNeeds124Bytes) {
  Bytes reply = CodeReply(4, 124);
  reply[4 + 3] = 1;  // the first record in reply order is black: present
  const auto parsed = FetchInkCartridgeStatus().ParseResponse(std::vector{Job({Command{0x5D, reply}})});
  EXPECT_EQ(parsed.resultCode, 4u);
  EXPECT_TRUE(parsed.payload.black.exists);
  EXPECT_FALSE(parsed.payload.cyan.exists);

  reply.pop_back();
  EXPECT_EQ(CodeOf([&] { FetchInkCartridgeStatus().ParseResponse(std::vector{Job({Command{0x5D, reply}})}); }),
            ErrorCode::IncorrectResponse);
  EXPECT_EQ(CodeOf([] { FetchInkCartridgeStatus().ParseResponse(std::vector{Job({Command{0x5E, CodeReply(0, 124)}})}); }),
            ErrorCode::IncorrectResponse);
}

TEST(PolyesterExpiration, UpdateSendsPrinterClockValues) {
  const auto base = ZrBidi::printer_base_time();
  const auto job = UpdatePolyesterPrintingExpirationTime().CreateJob(3, base, base + std::chrono::seconds(0x01020304));
  ASSERT_EQ(job.commands.size(), 2u);
  EXPECT_EQ(job.commands[0].id, 0x16);
  EXPECT_EQ(job.commands[1].id, 0x91);
  EXPECT_EQ(job.commands[1].payload, Hex("00 00 00 00 01 02 03 04"));
}

TEST(PolyesterExpiration, TimesBeforeThePrinterClockAreRefused) {
  const auto base = ZrBidi::printer_base_time();
  const auto early = base - std::chrono::seconds(1);
  EXPECT_EQ(CodeOf([&] { UpdatePolyesterPrintingExpirationTime().CreateJob(3, early, base); }),
            ErrorCode::InvalidArgument);
  EXPECT_EQ(CodeOf([&] { UpdatePolyesterPrintingExpirationTime().CreateJob(3, base, early); }),
            ErrorCode::InvalidArgument);
}

TEST(PolyesterExpiration, UpdateReplyNeedsSixteenBytes) {
  EXPECT_EQ(UpdatePolyesterPrintingExpirationTime().ParseResponse(std::vector{Job({Command{0x5F, CodeReply(2, 16)}})}),
            2u);
  EXPECT_EQ(CodeOf([] {
              UpdatePolyesterPrintingExpirationTime().ParseResponse(std::vector{Job({Command{0x5F, CodeReply(0, 15)}})});
            }),
            ErrorCode::IncorrectResponse);
}

TEST(PolyesterExpiration, FetchedTimesAndJson) {
  const auto job = FetchPolyesterPrintingExpirationTime().CreateJob(4);
  ASSERT_EQ(job.commands.size(), 2u);
  EXPECT_EQ(job.commands[1].id, 0x92);

  Bytes reply = CodeReply(0, 16);
  PutBe32(reply, 4, 0);
  PutBe32(reply, 8, 0xFFFFFFFF);  // -1: one second before the printer clock's start
  reply[12] = 2;
  const auto parsed = FetchPolyesterPrintingExpirationTime().ParseResponse(std::vector{Job({Command{0x60, reply}})});
  EXPECT_EQ(nlohmann::json(parsed.payload).dump(),
            R"({"expiration_time":"2000-01-01T00:00:00Z","polyester_disabled":true,"printer_time":"1999-12-31T23:59:59Z"})");

  reply.resize(15);
  EXPECT_EQ(CodeOf([&] { FetchPolyesterPrintingExpirationTime().ParseResponse(std::vector{Job({Command{0x60, reply}})}); }),
            ErrorCode::IncorrectResponse);
}

}  // namespace
