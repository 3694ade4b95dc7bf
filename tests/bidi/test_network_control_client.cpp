// The control-port client against the printer simulator.
#include <gtest/gtest.h>

#include "bidi/communications/network_connector.h"
#include "bidi/communications/transport_exceptions.h"
#include "bidi/communications/usb_connector.h"
#include "bidi/control/control_requests.h"
#include "bidi/control/network_control_client.h"
#include "bidi/error.h"
#include "support/bidi_error_code.h"
#include "support/fake_usb_backend.h"
#include "tools/printer_simulator/printer_simulator.h"

using namespace ZrBidi;
using pymtest::CodeOf;
using pym::simulator::ControlFault;
using pym::simulator::PrinterSimulator;
using pym::simulator::SimulatorOptions;

namespace {

NetworkControlClient ClientFor(const PrinterSimulator& printer) {
  return NetworkControlClient(std::make_unique<mac::NetworkConnector>(printer.address()));
}

}  // namespace

TEST(NetworkControlClient, OneRequestOneResponse) {
  PrinterSimulator printer;
  printer.set_control_reply(7, Bytes(428, 0x11));
  const control::RealtimeStatus query;
  const control::Response response = ClientFor(printer).Request(query.CreateRequest());
  EXPECT_EQ(response.identifier, 0x107);
  EXPECT_EQ(query.ParseResponse(response), Bytes(428, 0x11));
  const auto received = printer.received_control_requests();
  ASSERT_EQ(received.size(), 1u);
  EXPECT_EQ(received[0].identifier, 7);
  EXPECT_EQ(received[0].payload, Bytes(4, 0));
}

TEST(NetworkControlClient, PiecesOfThePartsLog) {
  PrinterSimulator printer;
  printer.set_control_reply(11, Bytes(2048, 0x22));
  std::vector<std::size_t> pieces;
  ClientFor(printer).Request(control::PartsLog::CreateRequest(0x12345678, 10),
                             [&](std::uint32_t id, const std::uint8_t* data, std::size_t length) {
                               EXPECT_EQ(id, 0x10Bu);
                               pieces.push_back(data ? length : 99999);
                             });
  EXPECT_EQ(pieces, (std::vector<std::size_t>{1024, 1024, 0, 99999}));
  EXPECT_EQ(printer.received_control_requests().at(0).payload, (Bytes{0x12, 0x34, 0x56, 0x78, 0, 0, 0, 10}));
}

TEST(NetworkControlClient, StrayBytesBeforeTheFrameAreSkipped) {
  SimulatorOptions options;
  options.controlFault = ControlFault::StrayBytesBeforeFrame;
  PrinterSimulator printer(options);
  EXPECT_EQ(ClientFor(printer).Request(control::LiveStatus().CreateRequest()).identifier, 0x10C);
}

struct ControlFaultCase {
  const char* name;
  ControlFault fault;
};

class ControlFaults : public ::testing::TestWithParam<ControlFaultCase> {};

TEST_P(ControlFaults, AreIncorrectResponses) {
  SimulatorOptions options;
  options.controlFault = GetParam().fault;
  PrinterSimulator printer(options);
  const control::RealtimeStatus query;
  EXPECT_EQ(CodeOf([&] { query.ParseResponse(ClientFor(printer).Request(query.CreateRequest())); }),
            ErrorCode::IncorrectResponse);
}

INSTANTIATE_TEST_SUITE_P(Faults, ControlFaults,
                         ::testing::Values(ControlFaultCase{"WrongReplyId", ControlFault::WrongReplyId},
                                           ControlFaultCase{"Truncated", ControlFault::TruncatedPayload},
                                           ControlFaultCase{"EarlyClose", ControlFault::EarlyClose}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(NetworkControlClient, ARefusedPortTimesOutAndTheExceptionPassesUnchanged) {
  SimulatorOptions options;
  options.controlFault = ControlFault::RefusedPort;
  PrinterSimulator printer(options);
  EXPECT_THROW(ClientFor(printer).Request(control::RealtimeStatus().CreateRequest()), communications::TimeoutException);
}

TEST(NetworkControlClient, AUsbPrinterIsUnsupportedAndNothingIsSent) {
  auto backend = std::make_shared<pymtest::usb::FakeBackend>(
      std::vector<pymtest::usb::FakeDevice>{pymtest::usb::printer_device("MFG:T;MDL:M;", "S")});
  NetworkControlClient client(std::make_unique<mac::UsbConnector>("T", "M", "S", backend));
  EXPECT_EQ(CodeOf([&] { client.Request(control::RealtimeStatus().CreateRequest()); }), ErrorCode::UnsupportedPrinter);
  EXPECT_EQ(backend->device(0).opens, 0);
}
