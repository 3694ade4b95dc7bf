#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "bidi/commands/eeprom_blocks.h"
#include "bidi/commands/local_time.h"
#include "bidi/commands/platen.h"
#include "command_test_support.h"
#include "platform/byte_order.h"

namespace {

using namespace ZrBidi::commands;
using namespace commandtest;
using ZrBidi::Command;
using ZrBidi::Pym4Job;

TEST(Platen, PayloadsCarryTheLowBytes) {
  EXPECT_EQ(RequestPayload(AdjustPlatenHeight(2, 1)), Hex("02 01 00 00 00 00 00 00 00 00 00 00 00 00 00 00"));
  EXPECT_EQ(RequestPayload(AdjustPlatenHeight(0x1FF, 0x302)), Hex("FF 02 00 00 00 00 00 00 00 00 00 00 00 00 00 00"));
  EXPECT_EQ(RequestPayload(DrivePlatenUnit(0x105)), Hex("05 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00"));
}

TEST(Platen, MaintenanceJobsAndSixteenByteReplies) {
  const auto job = Pym4Command<DrivePlatenUnit>(DrivePlatenUnit(1)).CreateRequest(4);
  ASSERT_EQ(job.commands.size(), 2u);
  EXPECT_EQ(job.commands[0].id, 0x16);
  EXPECT_EQ(job.commands[1].id, 0xA1);
  EXPECT_EQ(AdjustPlatenHeight(0, 0).GetCommandDefinition().responseId, 0x6A);
  EXPECT_EQ(ParsePayload(AdjustPlatenHeight(0, 0), CodeReply(3, 16)), 3u);
  EXPECT_EQ(CodeOf([] { ParsePayload(DrivePlatenUnit(0), CodeReply(0, 15)); }), ErrorCode::IncorrectResponse);
}

// A list reply: header {code, count} and the entries' three words.
Bytes ListReply(std::uint32_t code, std::uint8_t count, std::size_t size) {
  Bytes reply = CodeReply(code, size);
  reply[4] = count;
  for (std::size_t i = 0; 16 + 16 * i + 12 <= size; ++i) {
    PutBe32(reply, 16 + 16 * i, 0x100 + static_cast<std::uint32_t>(i));
    PutBe32(reply, 20 + 16 * i, 0x200 + static_cast<std::uint32_t>(i));
    PutBe32(reply, 24 + 16 * i, 0xFFFFFFF0 + static_cast<std::uint32_t>(i));
    if (28 + 16 * i < size) reply[28 + 16 * i] = 0xEE;  // not examined
  }
  return reply;
}

std::vector<Pym4Job> Answer(std::uint16_t id, Bytes payload) { return {Job({Command{id, std::move(payload)}})}; }

TEST(EepromList, JobAndEntries) {
  const auto job = ListEepromBlocks::CreateJob(6);
  ASSERT_EQ(job.commands.size(), 1u);
  EXPECT_EQ(job.commands[0].id, 0x55);
  EXPECT_EQ(job.commands[0].payload, Bytes(8, 0));

  EXPECT_TRUE(ListEepromBlocks::ParseResponse(Answer(0x26, ListReply(0, 0, 16))).payload.empty());
  const auto two = ListEepromBlocks::ParseResponse(Answer(0x26, ListReply(0, 2, 48)));
  ASSERT_EQ(two.payload.size(), 2u);
  EXPECT_EQ(two.payload[1].firstValue, 0x101u);
  EXPECT_EQ(two.payload[1].secondValue, 0x201u);
  EXPECT_EQ(two.payload[1].thirdValue, 0xFFFFFFF1u);
  EXPECT_EQ(ListEepromBlocks::ParseResponse(Answer(0x26, ListReply(9, 0, 16))).resultCode, 9u);
}

TEST(EepromList, ShortReplies) {
  const std::vector<Pym4Job> cases[] = {Answer(0x26, ListReply(0, 0, 15)), Answer(0x26, ListReply(0, 2, 47)),
                                        Answer(0x26, ListReply(0, 255, 16 + 16 * 254)), Answer(0x27, ListReply(0, 0, 16))};
  for (const auto& replies : cases)
    EXPECT_EQ(CodeOf([&] { ListEepromBlocks::ParseResponse(replies); }), ErrorCode::IncorrectResponse);
}

TEST(EepromList, AlsoASingleCommand) {
  EXPECT_EQ(RequestPayload(ListEepromBlocks()), Bytes(8, 0));
  EXPECT_FALSE(ListEepromBlocks().GetCommandDefinition().maintenanceModeRequired);
  EXPECT_EQ(ParsePayload(ListEepromBlocks(), ListReply(0, 1, 32)).payload.size(), 1u);
}

// A load reply: {code, unused word, block id, second word, n, data, word sum}.
Bytes LoadReply(const Bytes& data, std::optional<std::uint32_t> sum = std::nullopt) {
  Bytes reply(8, 0);
  PutBe32(reply, 8, 0x8011);
  PutBe32(reply, 12, 0xABCD);
  PutBe32(reply, 16, static_cast<std::uint32_t>(data.size()));
  reply.insert(reply.end(), data.begin(), data.end());
  const ZrBidi::ByteRef view(data);
  PutBe32(reply, reply.size(), sum.value_or(ZrBidi::WordSum(view)));
  return reply;
}

TEST(EepromLoad, JobAndBlock) {
  const auto job = LoadEepromBlockData::CreateJob(6, 0x8013);
  ASSERT_EQ(job.commands.size(), 1u);
  EXPECT_EQ(job.commands[0].id, 0x1C);
  EXPECT_EQ(job.commands[0].payload, Hex("00 00 80 13 00 00 00 00"));

  const auto block = LoadEepromBlockData::ParseResponse(Answer(0x07, LoadReply(Hex("01 02 03 04 05"))));
  EXPECT_EQ(block.resultCode, 0u);
  EXPECT_EQ(block.blockId, 0x8011u);
  EXPECT_EQ(block.secondWord, 0xABCDu);
  EXPECT_EQ(block.data, Hex("01 02 03 04 05"));
}

TEST(EepromLoad, EmptyBlockIsTwentyFourBytes) {
  const Bytes reply = LoadReply({});
  ASSERT_EQ(reply.size(), 24u);
  EXPECT_TRUE(LoadEepromBlockData::ParsePayload(reply).data.empty());
}

TEST(EepromLoad, Failures) {
  Bytes shortData = LoadReply(Hex("01 02 03"));
  shortData.pop_back();
  Bytes hugeSize = LoadReply(Hex("01 02 03"));
  PutBe32(hugeSize, 16, 0xFFFFFFF0);  // 24 + n would wrap in 32 bits
  struct Case {
    Bytes reply;
    ErrorCode code;
  };
  const Case cases[] = {
      {Bytes(3, 0), ErrorCode::IncorrectResponse},
      {CodeReply(0x42, 4), ErrorCode{0x42}},  // a refusal needs no more than its code
      {Bytes(23, 0), ErrorCode::IncorrectResponse},
      {shortData, ErrorCode::IncorrectResponse},
      {hugeSize, ErrorCode::IncorrectResponse},
      {LoadReply(Hex("01 02 03 04 05"), 0x06020305), ErrorCode::IncorrectResponse},
  };
  for (const Case& c : cases) EXPECT_EQ(CodeOf([&] { LoadEepromBlockData::ParsePayload(c.reply); }), c.code);
  EXPECT_EQ(CodeOf([] { LoadEepromBlockData::ParseResponse(Answer(0x09, LoadReply({}))); }),
            ErrorCode::IncorrectResponse);
}

TEST(EepromStore, JobSendsTheBlockRecordUnpadded) {
  const Bytes data = Hex("01 02 03 04 05");
  const ZrBidi::EepromBlockData block{0x8016, 0x11, ZrBidi::ByteRef(data)};
  const auto job = StoreEepromBlockData::CreateJob(6, block);
  ASSERT_EQ(job.commands.size(), 2u);
  EXPECT_EQ(job.commands[0].id, 0x16);
  EXPECT_EQ(job.commands[1].id, 0x17);
  EXPECT_EQ(job.commands[1].payload, Hex("00 00 80 16 00 00 00 11 00 00 00 05 01 02 03 04 05 06 02 03 04"));
  EXPECT_EQ(job.RequiredResponseCount(), 2u);
}

TEST(EepromStore, ReplyNeedsSixteenBytes) {
  Bytes reply = CodeReply(0, 16);
  PutBe32(reply, 4, 77);
  const auto parsed = StoreEepromBlockData::ParseResponse(Answer(0x09, reply));
  EXPECT_EQ(parsed.resultCode, 0u);
  EXPECT_EQ(parsed.payload, 77u);
  reply.resize(15);
  EXPECT_EQ(CodeOf([&] { StoreEepromBlockData::ParseResponse(Answer(0x09, reply)); }), ErrorCode::IncorrectResponse);
}

// Sets a time zone for one test and restores the previous one.
class FixedTimeZone : public ::testing::Test {
 protected:
  void TearDown() override {
    if (saved_) setenv("TZ", saved_->c_str(), 1);
    else unsetenv("TZ");
    tzset();
  }
  void Use(const char* zone) {
    if (!captured_) {
      const char* previous = std::getenv("TZ");
      if (previous) saved_ = previous;
      captured_ = true;
    }
    setenv("TZ", zone, 1);
    tzset();
  }

 private:
  bool captured_ = false;
  std::optional<std::string> saved_;
};

constexpr long kPrinterEpoch = 946684800;  // 2000-01-01T00:00:00Z

std::uint32_t SentClock(long time) {
  const Bytes payload = RequestPayload(UpdateLocalTime(time));
  EXPECT_EQ(payload.size(), 8u);
  return pym::load_be32(payload.data());
}

TEST_F(FixedTimeZone, UpdateLocalTimeSendsTheWallClock) {
  struct Case {
    const char* zone;
    long time;
    std::uint32_t sent;
  };
  const Case cases[] = {
      {"UTC0", kPrinterEpoch, 0},
      {"UTC0", kPrinterEpoch + 86400 + 5, 86405},
      {"JST-9", kPrinterEpoch, 9 * 3600},
      {"EST5", kPrinterEpoch, static_cast<std::uint32_t>(-5 * 3600)},
      // Summer time is part of the wall clock: 2000-07-01T00:00Z is 02:00 in Paris.
      {"CET-1CEST,M3.5.0,M10.5.0/3", 962409600, 962409600 - kPrinterEpoch + 2 * 3600},
      {"CET-1CEST,M3.5.0,M10.5.0/3", kPrinterEpoch + 3600 * 24 * 10, 3600 * 24 * 10 + 3600},
  };
  for (const Case& c : cases) {
    Use(c.zone);
    EXPECT_EQ(SentClock(c.time), c.sent) << c.zone << " " << c.time;
  }
}

TEST_F(FixedTimeZone, UpdateLocalTimeJob) {
  Use("UTC0");
  const auto job = Pym4Command<UpdateLocalTime>(UpdateLocalTime(kPrinterEpoch + 1)).CreateRequest(2);
  ASSERT_EQ(job.commands.size(), 2u);
  EXPECT_EQ(job.commands[1].id, 0x80);
  EXPECT_EQ(job.commands[1].payload, Hex("00 00 00 01 00 00 00 00"));
  EXPECT_EQ(ParsePayload(UpdateLocalTime(0), CodeReply(1, 16)), 1u);
  EXPECT_EQ(CodeOf([] { ParsePayload(UpdateLocalTime(0), CodeReply(0, 15)); }), ErrorCode::IncorrectResponse);
}

TEST(FetchLocalTimeCommand, ClockAndOffset) {
  EXPECT_EQ(RequestPayload(FetchLocalTime()), Bytes(8, 0));
  struct Case {
    Bytes reply;
    std::time_t utcTime;
    std::int32_t offset;
  };
  const Case cases[] = {
      {Hex("00 00 00 00 00 00 00 00"), kPrinterEpoch, 0},
      {Hex("00 00 00 00 00 00 00 00 01 09 00 00"), kPrinterEpoch, -32400},
      {Hex("00 00 00 00 00 00 00 00 00 05 1E 00"), kPrinterEpoch, 19800},
      {Hex("00 00 00 00 00 00 00 00 00 01"), kPrinterEpoch, 3600},  // missing bytes read 0
      {Hex("00 00 00 00 80 00 00 00"), kPrinterEpoch + 0x80000000LL, 0},  // unsigned: after 2068
  };
  for (const Case& c : cases) {
    const auto parsed = ParsePayload(FetchLocalTime(), c.reply);
    EXPECT_EQ(parsed.payload.utcTime, c.utcTime);
    EXPECT_EQ(parsed.payload.utcOffset, c.offset);
  }
  EXPECT_EQ(CodeOf([] { ParsePayload(FetchLocalTime(), Bytes(7, 0)); }), ErrorCode::IncorrectResponse);
}

TEST(FetchLocalTimeCommand, Json) {
  EXPECT_EQ(nlohmann::json(FetchLocalTimePayload{kPrinterEpoch, -32400}).dump(),
            R"({"utc_offset":-32400,"utc_time":"Sat Jan  1 00:00:00 2000\n"})");
  EXPECT_EQ(nlohmann::json(FetchLocalTimePayload{kPrinterEpoch + 0xFFFFFFFFLL, 0})["utc_time"],
            "Tue Feb  7 06:28:15 2136\n");
}

}  // namespace
