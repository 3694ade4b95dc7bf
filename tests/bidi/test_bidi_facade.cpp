// The print-port facade over a scripted printer: job ids from the injected clock, the
// exchange's reply rules, the firing-value order, device info and log streaming.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "bidi/bidi.h"
#include "bidi/commands/command_catalogue.h"
#include "bidi/date_time.h"
#include "bidi/error.h"
#include "bidi/job_id.h"
#include "scripted_printer.h"
#include "support/bidi_error_code.h"

using namespace ZrBidi;
using namespace ZrBidi::testing;
namespace catalogue = ZrBidi::commands::catalogue;
using pymtest::CodeOf;
using std::chrono::nanoseconds;
using std::chrono::steady_clock;

namespace {

constexpr std::uint16_t kMaintenanceRequest = 0x16;
constexpr std::uint16_t kMaintenanceReply = 0x30;

steady_clock::time_point Ticks(std::int64_t ticks) { return steady_clock::time_point(nanoseconds(ticks * 10'000'000)); }
steady_clock::time_point FixedTime() { return Ticks(1234) + nanoseconds(9'999'999); }

Command Accepted(std::uint16_t replyId, std::size_t size = 16) { return Command{replyId, Bytes(size, 0)}; }

class BidiFacade : public ::testing::Test {
 protected:
  std::shared_ptr<Script> script = std::make_shared<Script>();
  ScriptedPrinter printer{script};
  Bidi bidi{printer, &FixedTime};

  void Answer(std::vector<std::pair<std::uint16_t, Command>> table) {
    script->responder = AnswerEach(std::move(table));
  }
  const Pym4Job& Sent() const { return script->requests.back(); }
};

}  // namespace

TEST(JobId, CountsTenMillisecondTicksBelowTheModulus) {
  EXPECT_EQ(JobIdFromSteadyTime(Ticks(0)), 0u);
  EXPECT_EQ(JobIdFromSteadyTime(Ticks(1234)), 1234u);
  EXPECT_EQ(JobIdFromSteadyTime(Ticks(1234) + nanoseconds(9'999'999)), 1234u);
  EXPECT_EQ(JobIdFromSteadyTime(Ticks(0xFFFFFFFEll)), 0xFFFFFFFEu);
  EXPECT_EQ(JobIdFromSteadyTime(Ticks(0xFFFFFFFFll)), 0u);
  EXPECT_EQ(JobIdFromSteadyTime(Ticks(0xFFFFFFFFll + 5)), 5u);
}

TEST_F(BidiFacade, JobIdOfTheClockInStartAndEndOfEveryRequest) {
  Answer({{kMaintenanceRequest, Accepted(kMaintenanceReply)}, {0xA2, Accepted(0x6C)}});
  bidi.EmulatePressingPushButton(3);
  bidi.EmulatePressingPushButton(3);
  ASSERT_EQ(script->requests.size(), 2u);
  for (const Pym4Job& job : script->requests) {
    EXPECT_EQ(job.start.jobId, 1234u);
    EXPECT_EQ(job.end.jobId, 1234u);
    EXPECT_EQ(job.start.kind, 0x0C);
    EXPECT_EQ(job.start.type, 0x43);
  }
  EXPECT_EQ(script->connectorsMade, 2);
}

TEST_F(BidiFacade, RepliesOfAnotherJobIdAreNotTaken) {
  script->responder = [](const Pym4Job& request) {
    return std::vector<Pym4Job>{ReplyJob(request.start.jobId + 1, {Command{0x6C, Be32(7)}}),
                                ReplyJob(request.start.jobId, {Accepted(kMaintenanceReply), Accepted(0x6C)})};
  };
  EXPECT_NO_THROW(bidi.EmulatePressingPushButton(1));
}

TEST_F(BidiFacade, MaintenanceReplyAloneIsNoAnswer) {
  Answer({{kMaintenanceRequest, Accepted(kMaintenanceReply)}, {0xA2, Accepted(0x99)}});
  EXPECT_EQ(CodeOf([&] { bidi.EmulatePressingPushButton(1); }), ErrorCode::IncorrectResponse);
}

TEST_F(BidiFacade, PrinterResultCodeIsThrownAsItsOwnCode) {
  Bytes refusal = Be32(0x80000002);
  refusal.resize(16, 0);
  Answer({{kMaintenanceRequest, Accepted(kMaintenanceReply)}, {0xA2, Command{0x6C, refusal}}});
  const ErrorCode code = CodeOf([&] { bidi.EmulatePressingPushButton(1); });
  EXPECT_EQ(static_cast<std::int32_t>(code), static_cast<std::int32_t>(0x80000002u));
  EXPECT_LT(static_cast<std::int32_t>(code), 0);
}

TEST_F(BidiFacade, ArgumentChecksRunBeforeAnythingIsSent) {
  Answer({});
  EXPECT_EQ(CodeOf([&] { bidi.UpdateVRating(0, 18); }), ErrorCode::InvalidArgument);
  EXPECT_TRUE(script->requests.empty());
  EXPECT_EQ(script->connectorsMade, 1);  // the connector comes first
}

struct FiringCase {
  const char* name;
  void (*call)(Bidi&);
  std::uint16_t requestId;
  std::size_t valueOffset;  // where the four value bytes start in the payload
  std::uint8_t head;
  std::array<std::uint8_t, 4> sent;
};

class FiringOrder : public BidiFacade, public ::testing::WithParamInterface<FiringCase> {};

TEST_P(FiringOrder, ValuesReachTheCommandInPrinterOrder) {
  Answer({{kMaintenanceRequest, Accepted(kMaintenanceReply)},
          {catalogue::UpdateFiringAdjustment.requestId, Accepted(0x22)},
          {catalogue::UpdateFiringAdjustmentWithIndex.requestId, Accepted(0x22)}});
  GetParam().call(bidi);
  const std::vector<Command>& commands = Sent().commands;
  ASSERT_EQ(commands.size(), 2u);
  EXPECT_EQ(commands[0].id, kMaintenanceRequest);
  EXPECT_EQ(commands[1].id, GetParam().requestId);
  const Bytes& payload = commands[1].payload;
  EXPECT_EQ(payload[1], GetParam().head);
  const Bytes values(payload.begin() + GetParam().valueOffset, payload.begin() + GetParam().valueOffset + 4);
  EXPECT_EQ(values, Bytes(GetParam().sent.begin(), GetParam().sent.end()));
}

INSTANTIATE_TEST_SUITE_P(
    HeadGroups, FiringOrder,
    ::testing::Values(FiringCase{"colour",
                                 [](Bidi& b) { b.UpdateColorFiringAdjustment(commands::Resolution{1}, 1, 2, 3, 4); },
                                 0x2E,
                                 3,
                                 0,
                                 {4, 2, 1, 3}},
                      FiringCase{"white",
                                 [](Bidi& b) { b.UpdateWhiteFiringAdjustment(commands::Resolution{1}, 1, 2, 3, 4); },
                                 0x2E,
                                 3,
                                 1,
                                 {1, 4, 3, 2}},
                      FiringCase{"colour_index",
                                 [](Bidi& b) {
                                   b.UpdateColorFiringAdjustmentWithIndex(commands::Resolution{0},
                                                                          commands::PrintHeadIndex::Second, 1, 2, 3, 4);
                                 },
                                 0x30,
                                 4,
                                 0,
                                 {4, 2, 1, 3}},
                      FiringCase{"white_index",
                                 [](Bidi& b) {
                                   b.UpdateWhiteFiringAdjustmentWithIndex(commands::Resolution{0},
                                                                          commands::PrintHeadIndex::First, 1, 2, 3, 4);
                                 },
                                 0x30,
                                 4,
                                 1,
                                 {1, 4, 3, 2}},
                      FiringCase{"special_index",
                                 [](Bidi& b) {
                                   b.UpdateSpecialFiringAdjustmentWithIndex(
                                       commands::Resolution{0}, commands::PrintHeadIndex::Second, 1, 2, 3, -1);
                                 },
                                 0x30,
                                 4,
                                 2,
                                 {1, 0xFF, 3, 2}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(BidiDeviceInfo, FromThePrinterNameAloneWithoutContactingIt) {
  auto script = std::make_shared<Script>();
  ScriptedPrinter byAddress(script);
  ScriptedPrinter byQueue(script, std::string("no such queue"));
  EXPECT_EQ(Bidi(byAddress).GetDeviceInfo(), R"({"device":"unknown","driver":"unknown"})");
  EXPECT_EQ(Bidi(byQueue).GetDeviceInfo(), R"({"device":"unknown","driver":"pym4"})");
  EXPECT_EQ(script->connectorsMade, 0);
}

TEST_F(BidiFacade, SerialNumberIsBareTextAndIdentifiersAreJson) {
  Bytes payload(48, 0);
  std::memcpy(payload.data() + 4, "123456789012345678", 18);
  std::memcpy(payload.data() + 22, "SN42", 4);
  Answer({{kMaintenanceRequest, Accepted(kMaintenanceReply)}, {0x6C, Command{0x3C, payload}}});
  EXPECT_EQ(bidi.FetchSerialNumber(), "SN42");
  EXPECT_EQ(bidi.FetchIdentifiers(),
            R"({"digits_18_code":"123456789012345678","mac_address":"00:00:00:00:00:00","serial_number":"SN42"})");
}

TEST_F(BidiFacade, StartPrintPadsShortDataAndReturnsTheSecondWord) {
  Bytes reply = Be32(0);
  const Bytes second = Be32(0xCAFE);
  reply.insert(reply.end(), second.begin(), second.end());
  reply.resize(16, 0);
  Answer({{kMaintenanceRequest, Accepted(kMaintenanceReply)}, {0x89, Command{0x59, reply}}});
  const std::uint8_t data[3] = {7, 8, 9};
  EXPECT_EQ(bidi.StartPrint(data, sizeof data), 0xCAFEu);
  EXPECT_EQ(Sent().commands[1].payload, (Bytes{7, 8, 9, 0, 0, 0, 0, 0}));
}

constexpr std::uint16_t kLogRequest = 0x23;

TEST_F(BidiFacade, LogPiecesReachTheSinkInTheirOrder) {
  script->responder = LogReply({LogPiece(1, "b", false), LogPiece(0, "a", false), LogPiece(2, "c", true)});
  std::string log;
  bidi.FetchLog([&](const std::uint8_t* data, std::size_t length) {
    log.append(reinterpret_cast<const char*>(data), length);
    return true;
  });
  EXPECT_EQ(log, "abc");
  EXPECT_EQ(Sent().commands.size(), 1u);
  EXPECT_EQ(Sent().commands[0].id, kLogRequest);
}

TEST_F(BidiFacade, SinkThatStopsIsNotCalledAgainButTheLogCompletes) {
  script->responder = LogReply({LogPiece(0, "a", false), LogPiece(1, "b", false), LogPiece(2, "c", true)});
  int calls = 0;
  EXPECT_NO_THROW(bidi.FetchLog([&](const std::uint8_t*, std::size_t) {
    ++calls;
    return false;
  }));
  EXPECT_EQ(calls, 1);
}

TEST_F(BidiFacade, LogWithoutItsLastPieceInTurnIsIncomplete) {
  script->responder = LogReply({LogPiece(0, "a", false), LogPiece(2, "c", true)});
  std::string log;
  const ErrorCode code = CodeOf([&] {
    bidi.FetchLog([&](const std::uint8_t* data, std::size_t length) {
      log.append(reinterpret_cast<const char*>(data), length);
      return true;
    });
  });
  EXPECT_EQ(code, ErrorCode::IncorrectResponse);
  EXPECT_EQ(log, "a");  // what came in turn stays delivered
}

TEST_F(BidiFacade, FirmwareUpdateOfNoEntriesSendsOnlyTheMaintenanceRequest) {
  Answer({{kMaintenanceRequest, Accepted(kMaintenanceReply)}});
  bidi.UpdateFirmware(nullptr, 0);
  ASSERT_EQ(Sent().commands.size(), 1u);
  EXPECT_EQ(Sent().commands[0].id, kMaintenanceRequest);
}

TEST_F(BidiFacade, PartsLogOfTheOtherReplyIdIsEmpty) {
  Bytes header(36, 0);
  std::memcpy(header.data() + 4, "123456789012345678", 18);
  header.insert(header.end(), {'x', 'y'});
  Answer({{0x97, Command{0x70, header}}});
  int calls = 0;
  const LogSink sink = [&](const std::uint8_t*, std::size_t) { return ++calls, true; };
  EXPECT_EQ(bidi.FetchPartsLog(printer_base_time(), 0, sink),
            R"({"digits_18_code":"","log_size":0,"serial_number":""})");
  EXPECT_EQ(calls, 0);
  EXPECT_EQ(bidi.FetchPartsLogPym6(printer_base_time(), 0, sink),
            R"({"digits_18_code":"123456789012345678","log_size":2,"serial_number":""})");
  EXPECT_EQ(calls, 2);  // the data, then the end call with no data
  EXPECT_EQ(script->requests[0].commands[0].payload, script->requests[1].commands[0].payload);
}
