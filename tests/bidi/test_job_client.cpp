// The job client against the printer simulator (network) and the scripted USB backend:
// reply matching, the response count, faults of the peer and the error codes.
#include <gtest/gtest.h>

#include <chrono>

#include "bidi/commands/identifiers.h"
#include "bidi/commands/pym4_command.h"
#include "bidi/commands/request_builders.h"
#include "bidi/communications/network_connector.h"
#include "bidi/communications/usb_connector.h"
#include "bidi/error.h"
#include "support/bidi_error_code.h"
#include "support/elapsed.h"
#include "bidi/pym_job_client.h"
#include "support/fake_usb_backend.h"
#include "tools/printer_simulator/printer_simulator.h"

using namespace ZrBidi;
using pymtest::CodeOf;
using pymtest::SecondsSince;
using pym::simulator::JobFault;
using pym::simulator::PrinterSimulator;
using pym::simulator::ReplyLayout;
using pym::simulator::SimulatorOptions;

namespace {

constexpr std::uint32_t kJobId = 0x01020304;
constexpr std::uint16_t kIdentifierReply = 0x3C;
constexpr std::uint16_t kMaintenanceReply = 0x30;

// Maintenance mode and the identifier request: two reply commands in all.
Pym4RequestJob TwoAnswerJob(std::uint32_t jobId = kJobId) {
  return Pym4RequestJob{commands::JobStartForControlJob(jobId),
                        {commands::MaintenanceModeRequest(), commands::IdentifierRequest()},
                        commands::JobEndForControlJob(jobId)};
}

std::vector<std::uint16_t> Ids(const std::vector<Pym4Job>& jobs) {
  std::vector<std::uint16_t> ids;
  for (const Pym4Job& job : jobs)
    for (const Command& command : job.commands) ids.push_back(command.id);
  return ids;
}

PymJobClient ClientFor(const PrinterSimulator& printer) {
  return PymJobClient(std::make_unique<mac::NetworkConnector>(printer.address()));
}

SimulatorOptions WithJobFault(JobFault fault) {
  SimulatorOptions options;
  options.jobFault = fault;
  return options;
}

}  // namespace

struct LayoutCase {
  const char* name;
  ReplyLayout layout;
  std::size_t jobs;
};

class ReplyLayouts : public ::testing::TestWithParam<LayoutCase> {};

TEST_P(ReplyLayouts, TwoExpectedAnswersEndTheExchange) {
  PrinterSimulator printer;
  printer.set_layout(GetParam().layout);
  const std::vector<Pym4Job> replies = ClientFor(printer).Request(TwoAnswerJob());
  EXPECT_EQ(replies.size(), GetParam().jobs);
  EXPECT_EQ(Ids(replies), (std::vector<std::uint16_t>{kMaintenanceReply, kIdentifierReply}));
  for (const Pym4Job& job : replies) EXPECT_EQ(job.start.jobId, kJobId);

  // The printer received the request unchanged.
  const auto received = printer.received_jobs();
  ASSERT_EQ(received.size(), 1u);
  EXPECT_EQ(received[0].start.jobId, kJobId);
  ASSERT_EQ(received[0].commands.size(), 2u);
  EXPECT_EQ(received[0].commands[1].id, commands::IdentifierRequest().id);
}

INSTANTIATE_TEST_SUITE_P(Layouts, ReplyLayouts,
                         ::testing::Values(LayoutCase{"OneJobOfTwo", ReplyLayout::OneJob, 1},
                                           LayoutCase{"TwoEnvelopes", ReplyLayout::JobPerCommand, 2},
                                           LayoutCase{"TwoJobsInOneEnvelope", ReplyLayout::JobsInOneEnvelope, 2}),
                         [](const auto& info) { return std::string(info.param.name); });

struct SkippedFaultCase {
  const char* name;
  JobFault fault;
};

class FaultsTheClientReadsPast : public ::testing::TestWithParam<SkippedFaultCase> {};

TEST_P(FaultsTheClientReadsPast, TheMatchingReplyIsStillReturned) {
  PrinterSimulator printer(WithJobFault(GetParam().fault));
  const std::vector<Pym4Job> replies = ClientFor(printer).Request(TwoAnswerJob());
  EXPECT_EQ(Ids(replies), (std::vector<std::uint16_t>{kMaintenanceReply, kIdentifierReply}));
  for (const Pym4Job& job : replies) EXPECT_EQ(job.start.jobId, kJobId);
}

INSTANTIATE_TEST_SUITE_P(Faults, FaultsTheClientReadsPast,
                         ::testing::Values(SkippedFaultCase{"OtherJobIdDropped", JobFault::OtherJobIdFirst},
                                           SkippedFaultCase{"StrayBytesBeforeEnvelope", JobFault::StrayBytesBeforeEnvelope},
                                           SkippedFaultCase{"DamagedJobSkipped", JobFault::DamagedJobFirst}),
                         [](const auto& info) { return std::string(info.param.name); });

struct FailingFaultCase {
  const char* name;
  JobFault fault;
  ErrorCode code;
};

class FaultsThatFail : public ::testing::TestWithParam<FailingFaultCase> {};

TEST_P(FaultsThatFail, WithTheirCode) {
  PrinterSimulator printer(WithJobFault(GetParam().fault));
  EXPECT_EQ(CodeOf([&] { ClientFor(printer).Request(TwoAnswerJob()); }), GetParam().code);
  EXPECT_EQ(CodeOf([&] { ClientFor(printer).Request(TwoAnswerJob(), CommandCallback([](const Command&) {})); }),
            GetParam().code);
}

INSTANTIATE_TEST_SUITE_P(Faults, FaultsThatFail,
                         ::testing::Values(FailingFaultCase{"TruncatedPayload", JobFault::TruncatedPayload,
                                                            ErrorCode::IncorrectResponse},
                                           FailingFaultCase{"EarlyClose", JobFault::EarlyClose,
                                                            ErrorCode::IncorrectResponse}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(JobClientNetwork, ARefusedPortIsATimeOutAfterAboutAHundredMilliseconds) {
  PrinterSimulator printer(WithJobFault(JobFault::RefusedPort));
  const auto start = std::chrono::steady_clock::now();
  EXPECT_EQ(CodeOf([&] { ClientFor(printer).Request(TwoAnswerJob()); }), ErrorCode::Timeout);
  EXPECT_GE(SecondsSince(start), 0.09);
  EXPECT_LT(SecondsSince(start), 1.0);
}

TEST(JobClientNetwork, ASilentPrinterIsATimeOut) {
  PrinterSimulator printer(WithJobFault(JobFault::Silence));
  const auto start = std::chrono::steady_clock::now();
  EXPECT_EQ(CodeOf([&] { ClientFor(printer).Request(TwoAnswerJob()); }), ErrorCode::Timeout);
  EXPECT_GE(SecondsSince(start), 9.5);
}

TEST(JobClientNetwork, NoExpectedAnswerReturnsAtOnceWithNothing) {
  PrinterSimulator printer(WithJobFault(JobFault::Silence));
  Pym4RequestJob job = TwoAnswerJob();
  for (RequestCommand& command : job.commands) command.expectedResponseCount = 0;
  EXPECT_TRUE(ClientFor(printer).Request(job).empty());
}

TEST(JobClientNetwork, CallbackFormsSeeTheMatchingCommands) {
  PrinterSimulator printer(WithJobFault(JobFault::OtherJobIdFirst));
  std::vector<std::uint16_t> seen;
  ClientFor(printer).Request(TwoAnswerJob(), CommandCallback([&](const Command& command) { seen.push_back(command.id); }));
  EXPECT_EQ(seen, (std::vector<std::uint16_t>{kMaintenanceReply, kIdentifierReply}));

  std::size_t bytes = 0;
  std::size_t ends = 0;
  ClientFor(printer).Request(TwoAnswerJob(), PieceCallback([&](std::uint32_t, const std::uint8_t* data, std::size_t length) {
                               EXPECT_LE(length, kPayloadPieceSize);
                               bytes += length;
                               ends += data == nullptr ? 1 : 0;
                             }));
  EXPECT_EQ(ends, 2u);
  EXPECT_EQ(bytes, 2 * pym::simulator::kDefaultPayloadSize);
}

TEST(JobClientNetwork, APrinterResultCodeReachesTheCommand) {
  PrinterSimulator printer;
  printer.set_result_code(commands::IdentifierRequest().id, 0x1234);
  const commands::Pym4Command<commands::FetchIdentifiers> command{commands::FetchIdentifiers()};
  const std::vector<Pym4Job> replies = ClientFor(printer).Request(command.CreateRequest(kJobId));
  EXPECT_EQ(command.ParseResponse(replies).resultCode, 0x1234u);
}

TEST(JobClientUsb, SendsTheJobUnwrappedAndReadsRepliesInPackets) {
  using namespace pymtest::usb;
  FakeDevice device = printer_device("MFG:Tessary;MDL:ZR-PYM6SP;", "S1");
  Pym4Job other{commands::JobStartForControlJob(kJobId + 1), {{kMaintenanceReply, Bytes(16, 0)}},
                commands::JobEndForControlJob(kJobId + 1)};
  Pym4Job reply{commands::JobStartForControlJob(kJobId),
                {{kMaintenanceReply, Bytes(16, 0)}, {kIdentifierReply, Bytes(1500, 7)}},
                commands::JobEndForControlJob(kJobId)};
  device.bulkIn = {{kSuccess, other.Serialize(), {}}, {kSuccess, reply.Serialize(), {}}};
  auto backend = std::make_shared<FakeBackend>(std::vector<FakeDevice>{device});
  PymJobClient client(std::make_unique<mac::UsbConnector>("V", "ZR-PYM6SP", "S1", backend));
  EXPECT_EQ(client.MaxPacketSize(), 512u);  // before opening
  const std::vector<Pym4Job> replies = client.Request(TwoAnswerJob());
  EXPECT_EQ(Ids(replies), (std::vector<std::uint16_t>{kMaintenanceReply, kIdentifierReply}));
  EXPECT_EQ(replies[0].commands[1].payload, Bytes(1500, 7));
  EXPECT_EQ(backend->device(0).written, TwoAnswerJob().Serialize());
  EXPECT_EQ(backend->device(0).openHandles, 0);
}

TEST(JobClientUsb, ABusyPrinterIsUsbPortBusy) {
  using namespace pymtest::usb;
  FakeDevice device = printer_device("MFG:Tessary;MDL:ZR-PYM6SP;", "S1");
  device.claimResults = std::deque<Status>(40, kExclusiveAccess);
  auto backend = std::make_shared<FakeBackend>(std::vector<FakeDevice>{device});
  PymJobClient client(std::make_unique<mac::UsbConnector>("V", "ZR-PYM6SP", "S1", backend));
  EXPECT_EQ(CodeOf([&] { client.Request(TwoAnswerJob()); }), ErrorCode::UsbPortBusy);
  EXPECT_TRUE(backend->device(0).written.empty());
}

TEST(JobClientUsb, AWriteStillFailingAfterThreeSecondsIsACommunicationError) {
  using namespace pymtest::usb;
  FakeDevice device = printer_device("MFG:Tessary;MDL:ZR-PYM6SP;", "S1");
  device.bulkOutFailure = kTransactionTimeout;
  auto backend = std::make_shared<FakeBackend>(std::vector<FakeDevice>{device});
  PymJobClient client(std::make_unique<mac::UsbConnector>("V", "ZR-PYM6SP", "S1", backend));
  const auto start = std::chrono::steady_clock::now();
  EXPECT_EQ(CodeOf([&] { client.Request(TwoAnswerJob()); }), ErrorCode::CommunicationError);
  EXPECT_GE(SecondsSince(start), 3.0);
  // The tries are spaced out instead of spinning on the device.
  EXPECT_LT(backend->device(0).bulkOutCalls, 300);
  EXPECT_EQ(backend->device(0).bulkInCalls, 0);
}

TEST(JobClientUsb, NoMatchingPrinterIsAnIncorrectResponse) {
  auto backend = std::make_shared<pymtest::usb::FakeBackend>();
  PymJobClient client(std::make_unique<mac::UsbConnector>("V", "ZR-PYM6SP", "S1", backend));
  EXPECT_EQ(CodeOf([&] { client.Request(TwoAnswerJob()); }), ErrorCode::IncorrectResponse);
}

namespace {
class OddConnector : public communications::Connector {
 public:
  OddConnector(bool connected, int interface) : connected_(connected), interface_(interface) {}
  std::string GetIEEE1284DeviceID() override { return {}; }
  std::unique_ptr<communications::Stream> OpenUsb() override { throw std::logic_error("not expected"); }
  std::unique_ptr<communications::Stream> OpenNetwork(std::uint16_t) override { throw std::logic_error("not expected"); }
  bool IsConnected() override { return connected_; }
  int Interface() const override { return interface_; }
  std::size_t MaxPacketSize() override { return 0; }

 private:
  bool connected_;
  int interface_;
};
}  // namespace

TEST(JobClient, RefusesConnectorsItCannotUse) {
  PymJobClient disconnected(std::make_unique<OddConnector>(false, communications::kUsbInterface));
  EXPECT_EQ(CodeOf([&] { disconnected.Request(TwoAnswerJob()); }), ErrorCode::PrinterNotConnected);
  PymJobClient odd(std::make_unique<OddConnector>(true, 7));
  try {
    odd.Request(TwoAnswerJob());
    FAIL();
  } catch (const std::domain_error& e) {
    EXPECT_STREQ(e.what(), "Invalid protocol type.");
  }
}
