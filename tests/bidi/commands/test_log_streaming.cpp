#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "bidi/commands/fetch_log.h"
#include "bidi/commands/fetch_parts_log.h"
#include "bidi/date_time.h"
#include "command_test_support.h"

namespace {

using namespace ZrBidi::commands;
using namespace commandtest;
using ZrBidi::Command;

// A log piece: header {unused, number, length, last flag} and its data.
Command Piece(std::uint32_t number, const std::string& data, bool last = false) {
  Bytes payload(16, 0);
  PutBe32(payload, 0, 0xCAFE);
  PutBe32(payload, 4, number);
  PutBe32(payload, 8, static_cast<std::uint32_t>(data.size()));
  payload[12] = last ? 1 : 0;
  payload.insert(payload.end(), data.begin(), data.end());
  return Command{0x06, payload};
}

// Feeds pieces to a parser whose sink records what it gets and answers `keepGoing`.
struct LogRun {
  std::vector<std::string> delivered;
  bool complete = false;
};

LogRun RunLog(const std::vector<Command>& commands, int stopAfter = -1) {
  LogRun run;
  FetchLogResponseParser parser([&](const unsigned char* data, std::size_t length) {
    run.delivered.emplace_back(reinterpret_cast<const char*>(data), length);
    return stopAfter < 0 || static_cast<int>(run.delivered.size()) < stopAfter;
  });
  for (const Command& command : commands) parser.OnCommand(command);
  run.complete = parser.IsComplete();
  return run;
}

TEST(FetchLogJob, LogRequestAloneWithoutMaintenanceMode) {
  const auto job = FetchLog::CreateJob(21);
  ASSERT_EQ(job.commands.size(), 1u);
  EXPECT_EQ(job.commands[0].id, 0x23);
  EXPECT_EQ(job.commands[0].payload, Bytes(8, 0));
  EXPECT_EQ(job.start.jobId, 21u);
  EXPECT_EQ(job.start.kind, 0x0C);
}

struct ReorderCase {
  std::string name;
  std::vector<Command> pieces;
  std::vector<std::string> delivered;
  bool complete;
};

class LogReorder : public ::testing::TestWithParam<ReorderCase> {};

TEST_P(LogReorder, DeliversInNumberOrder) {
  const LogRun run = RunLog(GetParam().pieces);
  EXPECT_EQ(run.delivered, GetParam().delivered);
  EXPECT_EQ(run.complete, GetParam().complete);
}

INSTANTIATE_TEST_SUITE_P(
    Pieces, LogReorder,
    ::testing::Values(
        ReorderCase{"InOrder", {Piece(0, "a"), Piece(1, "b"), Piece(2, "c", true)}, {"a", "b", "c"}, true},
        ReorderCase{"LastFirst", {Piece(2, "c", true), Piece(0, "a"), Piece(1, "b")}, {"a", "b", "c"}, true},
        ReorderCase{"Swapped", {Piece(1, "b"), Piece(0, "a"), Piece(2, "c", true)}, {"a", "b", "c"}, true},
        ReorderCase{"Gap", {Piece(0, "a"), Piece(2, "c", true)}, {"a"}, false},
        // The duplicate 0 is held first and blocks the drain, so 2 is never delivered.
        ReorderCase{"DuplicateBlocksDrain", {Piece(0, "a"), Piece(0, "x"), Piece(2, "c", true), Piece(1, "b")},
                    {"a", "b"}, false},
        ReorderCase{"EmptyPieceCounts", {Piece(0, ""), Piece(1, "b", true)}, {"", "b"}, true},
        ReorderCase{"EqualHeldNumbersKeepArrivalOrder", {Piece(1, "b1"), Piece(1, "b2"), Piece(0, "a")},
                    {"a", "b1"}, false}),
    [](const auto& info) { return info.param.name; });

TEST(FetchLogParser, OtherCommandsAreIgnored) {
  const LogRun run = RunLog({Command{0x30, Bytes(3, 0)}, Piece(0, "a", true)});
  EXPECT_EQ(run.delivered, std::vector<std::string>{"a"});
  EXPECT_TRUE(run.complete);
}

TEST(FetchLogParser, SinkReturningFalseStopsDeliveryButNotCounting) {
  const LogRun run = RunLog({Piece(0, "a"), Piece(1, "b"), Piece(2, "c", true)}, 1);
  EXPECT_EQ(run.delivered, std::vector<std::string>{"a"});
  EXPECT_TRUE(run.complete);
}

TEST(FetchLogParser, HeldPiecesOwnTheirData) {
  std::vector<std::string> delivered;
  FetchLogResponseParser parser([&](const unsigned char* data, std::size_t length) {
    delivered.emplace_back(reinterpret_cast<const char*>(data), length);
    return true;
  });
  {
    const Command early = Piece(1, "later", true);
    parser.OnCommand(early);
  }  // the command is gone; the held copy must not be
  parser.OnCommand(Piece(0, "first"));
  EXPECT_EQ(delivered, (std::vector<std::string>{"first", "later"}));
  EXPECT_TRUE(parser.IsComplete());
}

TEST(FetchLogParser, MalformedPieces) {
  Command shortHeader = Piece(0, "");
  shortHeader.payload.resize(15);
  Command shortData = Piece(0, "abc");
  shortData.payload.pop_back();
  // A length that would wrap in 32 bits (16 + n) must not slip past the check.
  Command wrapping = Piece(0, "");
  PutBe32(wrapping.payload, 8, 0xFFFFFFF8);
  wrapping.payload.resize(24, 0);
  for (const Command& bad : {shortHeader, shortData, wrapping})
    EXPECT_EQ(CodeOf([&] { RunLog({bad}); }), ErrorCode::IncorrectResponse);
}

TEST(FetchLogParser, ParsePayloadFields) {
  const Command piece = Piece(3, "xyz", true);
  const FetchLogResponse parsed = ParsePayload(ZrBidi::ByteRef(piece.payload));
  EXPECT_EQ(parsed.firstWord, 0xCAFEu);
  EXPECT_EQ(parsed.sequenceNumber, 3u);
  EXPECT_EQ(parsed.dataLength, 3u);
  EXPECT_EQ(parsed.lastFlag, 1);
  EXPECT_EQ(parsed.data.size(), 3u);
  EXPECT_EQ(parsed.data.data(), piece.payload.data() + 16);
}

TEST(FetchPartsLogJob, RequestCarriesPrinterTimeAndValue) {
  const auto start = ZrBidi::printer_base_time() + std::chrono::seconds(0x10203040);
  const auto job = FetchPartsLog::CreateJob(8, start, 0xA1B2C3D4);
  ASSERT_EQ(job.commands.size(), 1u);
  EXPECT_EQ(job.commands[0].id, 0x97);
  EXPECT_EQ(job.commands[0].payload, Hex("10 20 30 40 A1 B2 C3 D4"));
  // Before 2000 the printer clock is negative and goes out as its two's complement.
  EXPECT_EQ(FetchPartsLog::CreateJob(8, ZrBidi::printer_base_time() - std::chrono::seconds(1), 0).commands[0].payload,
            Hex("FF FF FF FF 00 00 00 00"));
}

Bytes PartsLogHeader(std::uint32_t code, const std::string& digits, const std::string& serial) {
  Bytes header = CodeReply(code, 36);
  std::copy(digits.begin(), digits.end(), header.begin() + 4);
  std::copy(serial.begin(), serial.end(), header.begin() + 24);
  return header;
}

// A parser for reply id 0x61 whose sink records every call; null calls as "<end>".
struct PartsRun {
  std::vector<std::string> calls;
  FetchPartsLogResponseParser parser{0x61, [this](const unsigned char* data, std::size_t length) {
                                       calls.push_back(data ? std::string(reinterpret_cast<const char*>(data), length)
                                                            : std::string("<end>"));
                                       return false;  // not examined
                                     }};

  // A piece is never a null pointer, even when empty; null marks the end of a command.
  void Feed(std::uint32_t id, const Bytes& bytes) {
    static const unsigned char none = 0;
    parser.OnResponsePayload(id, bytes.empty() ? &none : bytes.data(), bytes.size());
  }
  void End(std::uint32_t id = 0x61) { parser.OnResponsePayload(id, nullptr, 0); }
};

TEST(FetchPartsLogParser, HeaderOnly) {
  PartsRun run;
  run.Feed(0x61, PartsLogHeader(0, "123456789012345678", "ABC"));
  run.End();
  EXPECT_EQ(run.calls, std::vector<std::string>{"<end>"});
  const auto& response = run.parser.GetResponse();
  EXPECT_EQ(response.logSize, 0u);
  EXPECT_EQ(response.digits18Code, "123456789012345678");
  EXPECT_EQ(response.serialNumber, "ABC");
}

TEST(FetchPartsLogParser, HeaderSplitAcrossPieces) {
  Bytes reply = PartsLogHeader(0, "D", "S");
  reply.insert(reply.end(), 984, 'x');
  const Bytes first(reply.begin(), reply.begin() + 20);
  const Bytes second(reply.begin() + 20, reply.end());
  ASSERT_EQ(second.size(), 1000u);
  PartsRun run;
  run.Feed(0x61, first);
  EXPECT_TRUE(run.calls.empty());
  run.Feed(0x61, second);
  run.Feed(0x61, Bytes{});  // an empty piece hands nothing on
  run.Feed(0x61, Bytes{'y', 'z'});
  run.End();
  EXPECT_EQ(run.calls, (std::vector<std::string>{std::string(984, 'x'), "yz", "<end>"}));
  EXPECT_EQ(run.parser.GetResponse().logSize, 986u);
  EXPECT_EQ(nlohmann::json(PartsLog{986, "D", "S"}).dump(),
            R"({"digits_18_code":"D","log_size":986,"serial_number":"S"})");
}

TEST(FetchPartsLogParser, HeaderByteByByte) {
  const Bytes header = PartsLogHeader(0, "12", "34");
  PartsRun run;
  for (std::uint8_t byte : header) run.Feed(0x61, Bytes{byte});
  run.Feed(0x61, Bytes{'d'});
  EXPECT_EQ(run.calls, std::vector<std::string>{"d"});
  EXPECT_EQ(run.parser.GetResponse().serialNumber, "34");
}

TEST(FetchPartsLogParser, RefusalIsKeptAndEverythingAfterIgnored) {
  Bytes reply = PartsLogHeader(0x13, "IGNORED", "IGNORED");
  reply.insert(reply.end(), {'d', 'a', 't', 'a'});
  PartsRun run;
  run.Feed(0x61, reply);
  run.End();
  run.Feed(0x61, Bytes{'m', 'o', 'r', 'e'});
  EXPECT_TRUE(run.calls.empty());
  EXPECT_EQ(run.parser.GetResponse().resultCode, 0x13u);
  EXPECT_EQ(run.parser.GetResponse().digits18Code, "");
}

TEST(FetchPartsLogParser, ShortHeaderAtTheEndOfTheReply) {
  struct Case {
    Bytes collected;
    ErrorCode code;
  };
  const Case cases[] = {{Bytes{}, ErrorCode::IncorrectResponse},
                        {Bytes(3, 0), ErrorCode::IncorrectResponse},
                        {Bytes(35, 0), ErrorCode::IncorrectResponse}};
  for (const Case& c : cases) {
    PartsRun run;
    run.Feed(0x61, c.collected);
    EXPECT_EQ(CodeOf([&] { run.End(); }), c.code) << c.collected.size();
  }
  // A refusal needs only its result word.
  PartsRun refused;
  refused.Feed(0x61, Hex("00 00 00 07"));
  refused.End();
  EXPECT_EQ(refused.parser.GetResponse().resultCode, 7u);
}

TEST(FetchPartsLogParser, OtherReplyIdsLeaveItUntouched) {
  PartsRun run;
  run.Feed(0x70, PartsLogHeader(0, "X", "Y"));
  run.End(0x70);
  const auto& response = run.parser.GetResponse();
  EXPECT_EQ(response.resultCode, 0u);
  EXPECT_EQ(response.logSize, 0u);
  EXPECT_EQ(response.digits18Code, "");
  EXPECT_TRUE(run.calls.empty());
}

TEST(FetchPartsLogParser, FullCodeFieldWithoutZeroByte) {
  PartsRun run;
  run.Feed(0x61, PartsLogHeader(0, std::string(18, '9'), "ABCDEFGHIJKL"));
  EXPECT_EQ(run.parser.GetResponse().digits18Code, std::string(18, '9'));
  EXPECT_EQ(run.parser.GetResponse().serialNumber, "ABCDEFGHIJKL");
}

}  // namespace
