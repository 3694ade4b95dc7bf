#include <gtest/gtest.h>

#include <vector>

#include "platform/byte_order.h"
#include "bidi/commands/command_catalogue.h"
#include "bidi/commands/pym4_command.h"
#include "bidi/error.h"

using namespace ZrBidi;
using namespace ZrBidi::commands;

namespace {

// A command of the single form whose payload and maintenance need are chosen by the test.
struct ProbeCommand {
  CommandDefinition definition;
  Bytes payload;
  CommandDefinition GetCommandDefinition() const { return definition; }
  Bytes CreateRequestPayload() const { return payload; }
  std::uint32_t ParseResponse(ByteRef reply) const {
    Error::VerifyResponse(reply.size() >= 4);
    return pym::load_be_padded<std::uint32_t>(reply, 0);
  }
};

struct RefusingCommand {
  CommandDefinition GetCommandDefinition() const { return CommandDefinition(true, 1, 2); }
  Bytes CreateRequestPayload() const { throw Error::InvalidArgument(); }
  std::uint32_t ParseResponse(ByteRef) const { return 0; }
};

static_assert(std::is_same_v<Pym4Command<ProbeCommand>::ResponseType, std::uint32_t>);

TEST(Pym4Command, MaintenanceJobOfOneRequestIs6144BytesLaidOutAsExpected) {
  const Pym4Command<ProbeCommand> command(ProbeCommand{catalogue::FetchIdentifiers, {}});
  const Pym4RequestJob job = command.CreateRequest(7);
  EXPECT_EQ(job.RequiredResponseCount(), 2u);
  const Bytes bytes = job.Serialize();
  ASSERT_EQ(bytes.size(), 6144u);
  EXPECT_EQ(Bytes(bytes.begin() + 2432, bytes.begin() + 2444),
            (Bytes{0x1B, 0x7C, 0x31, 0x30, 0x40, 0x0C, 0x43, 0x00, 0x00, 0x00, 0x00, 0x07}));
  EXPECT_EQ(Bytes(bytes.begin() + 2464, bytes.begin() + 2480),
            (Bytes{0x23, 0x23, 0x00, 0x16, 0, 0, 0, 8, 0, 0, 0, 0, 0, 0, 0, 0}));
  EXPECT_EQ(Bytes(bytes.begin() + 2480, bytes.begin() + 2496),
            (Bytes{0x23, 0x23, 0x00, 0x6C, 0, 0, 0, 8, 0, 0, 0, 0, 0, 0, 0, 0}));
  EXPECT_EQ(Bytes(bytes.begin() + 2496, bytes.begin() + 2512),
            (Bytes{0x1B, 0x7C, 0x31, 0x30, 0x24, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x07, 0, 0, 0, 0}));
  for (std::size_t i = 2512; i < bytes.size(); ++i) ASSERT_EQ(bytes[i], 0) << i;
}

TEST(Pym4Command, ShortPayloadsAreFilledToEightBytes) {
  struct Case {
    std::size_t size, sent;
  };
  for (const Case c : {Case{0, 8}, Case{4, 8}, Case{7, 8}, Case{8, 8}, Case{9, 9}, Case{32, 32}}) {
    Bytes payload(c.size, 0x5A);
    const Pym4Command<ProbeCommand> command(ProbeCommand{catalogue::StartPrint, payload});
    const auto job = command.CreateRequest(1);
    ASSERT_EQ(job.commands.size(), 2u);
    const RequestCommand& request = job.commands[1];
    EXPECT_EQ(request.id, 0x89);
    EXPECT_EQ(request.expectedResponseCount, 1);
    payload.resize(c.sent, 0);
    EXPECT_EQ(request.payload, payload) << c.size;
  }
}

TEST(Pym4Command, MaintenanceRequestOnlyWhenTheDefinitionSaysSo) {
  const auto status = Pym4Command<ProbeCommand>(ProbeCommand{catalogue::FetchRealtimeStatus, {}}).CreateRequest(3);
  ASSERT_EQ(status.commands.size(), 1u);
  EXPECT_EQ(status.commands[0].id, 0x87);
  EXPECT_EQ(status.RequiredResponseCount(), 1u);

  const auto maintenance =
      Pym4Command<ProbeCommand>(ProbeCommand{catalogue::ExecuteMaintenanceMode, {}}).CreateRequest(3);
  ASSERT_EQ(maintenance.commands.size(), 1u);
  EXPECT_EQ(maintenance.commands[0].id, 0x16);
  EXPECT_EQ(maintenance.start.jobId, 3u);
  EXPECT_EQ(maintenance.end.jobId, 3u);
  EXPECT_EQ(maintenance.end.kind, 0);
}

TEST(Pym4Command, RefusedArgumentsBuildNoJob) {
  const Pym4Command<RefusingCommand> command(RefusingCommand{});
  try {
    command.CreateRequest(1);
    FAIL();
  } catch (const Error& e) {
    EXPECT_EQ(e.Code(), ErrorCode::InvalidArgument);
  }
}

Command Reply(std::uint16_t id, std::uint32_t code) {
  Bytes payload;
  pym::append_be<std::uint32_t>(payload, code);
  payload.resize(16, 0);
  return Command{id, payload};
}

TEST(Pym4Command, TheFirstMatchingReplyAnswers) {
  const Pym4Command<ProbeCommand> command(ProbeCommand{catalogue::UpdateVRating, {}});
  struct Case {
    const char* name;
    std::vector<Pym4Job> replies;
    std::uint32_t expected;
  };
  const Case cases[] = {
      {"maintenance reply then answer", {Pym4Job{{}, {Reply(0x30, 9), Reply(0x34, 5)}, {}}}, 5},
      {"earliest job wins", {Pym4Job{{}, {Reply(0x34, 1)}, {}}, Pym4Job{{}, {Reply(0x34, 2)}, {}}}, 1},
      {"earliest command wins", {Pym4Job{{}, {Reply(0x34, 3), Reply(0x34, 4)}, {}}}, 3},
      {"answer in a later job", {Pym4Job{{}, {Reply(0x30, 0)}, {}}, Pym4Job{{}, {Reply(0x34, 6)}, {}}}, 6},
  };
  for (const auto& c : cases)
    EXPECT_EQ(command.ParseResponse(SequenceRef<Pym4Job>(c.replies)), c.expected) << c.name;
}

TEST(Pym4Command, NoMatchingReplyIsAnIncorrectResponse) {
  const Pym4Command<ProbeCommand> command(ProbeCommand{catalogue::UpdateVRating, {}});
  const std::vector<Pym4Job> onlyMaintenance{Pym4Job{{}, {Reply(0x30, 0)}, {}}};
  const std::vector<Pym4Job> none;
  const std::vector<Pym4Job> tooShort{Pym4Job{{}, {Command{0x34, {0, 0}}}, {}}};
  for (const auto* replies : {&onlyMaintenance, &none, &tooShort}) {
    try {
      command.ParseResponse(SequenceRef<Pym4Job>(*replies));
      ADD_FAILURE();
    } catch (const Error& e) {
      EXPECT_EQ(e.Code(), ErrorCode::IncorrectResponse);
      EXPECT_EQ(e.Message(), nullptr);
    }
  }
}

TEST(RequestBuilders, ReadyMadeRequests) {
  const Bytes zeros(8, 0);
  struct Case {
    RequestCommand request;
    std::uint16_t id;
  };
  const Case cases[] = {{MaintenanceModeRequest(), 0x16}, {IdentifierRequest(), 0x6C},
                        {FetchLogRequest(), 0x23},        {RealtimeStatusRequest(), 0x87},
                        {ListEepromBlocksRequest(), 0x55}, {InkCartridgeStatusRequest(), 0x8E}};
  for (const auto& c : cases) {
    EXPECT_EQ(c.request.id, c.id);
    EXPECT_EQ(c.request.payload, zeros);
    EXPECT_EQ(c.request.expectedResponseCount, 1);
  }
  const RequestCommand load = LoadEepromBlockDataRequest(0x01020304);
  EXPECT_EQ(load.id, 0x1C);
  EXPECT_EQ(load.payload, (Bytes{1, 2, 3, 4, 0, 0, 0, 0}));

  const Bytes five{1, 2, 3, 4, 5};
  const RequestCommand store = StoreEepromBlockDataRequest(EepromBlockData{1, 2, ByteRef(five)});
  EXPECT_EQ(store.id, 0x17);
  EXPECT_EQ(store.payload.size(), 21u);
  EXPECT_EQ(Bytes(store.payload.end() - 4, store.payload.end()), (Bytes{6, 2, 3, 4}));

  const Bytes empty;
  EXPECT_EQ(StoreEepromBlockDataRequest(EepromBlockData{1, 2, ByteRef(empty)}).payload.size(), 16u);
  EXPECT_EQ(JobStartForControlJob(9).kind, 0x0C);
  EXPECT_EQ(JobStartForControlJob(9).type, 0x43);
}

}  // namespace
