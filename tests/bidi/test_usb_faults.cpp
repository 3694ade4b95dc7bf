// A USB printer that is gone, broken, out of reach or has no serial number, over the
// scripted backend: writes that stop at once, the reason a printer could not be opened,
// and the deadline of a read.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <string>

#include "bidi/commands/identifiers.h"
#include "bidi/commands/pym4_command.h"
#include "bidi/communications/device_uri_connector.h"
#include "bidi/communications/transport_exceptions.h"
#include "bidi/communications/usb_connector.h"
#include "bidi/communications/usb_port.h"
#include "bidi/error.h"
#include "bidi/pym_job_client.h"
#include "support/elapsed.h"
#include "support/fake_usb_backend.h"

using namespace ZrBidi;
using namespace ZrBidi::mac;
using namespace pymtest::usb;

namespace {

constexpr char kPrinterId[] = "MFG:Tessary;MDL:ZR-PYM6SP;CMD:PYM4;";
// An exchange deadline of 0.6 s; read once by the library at its first exchange.
const bool kShortWaits = [] { return setenv("PYM_BIDI_READ_WAIT_MS", "200", 1) == 0; }();

std::shared_ptr<FakeBackend> ScriptedUsb(std::vector<FakeDevice> devices) {
  return std::make_shared<FakeBackend>(std::move(devices));
}

}  // namespace

class PermanentWriteError : public ::testing::TestWithParam<Status> {};

// A device that is gone stays gone: one try, not millions in a tight loop.
TEST_P(PermanentWriteError, EndsTheWriteAtOnce) {
  auto backend = ScriptedUsb({printer_device(kPrinterId, "S1")});
  backend->device(0).bulkOutFailure = GetParam();
  const Bytes job(64, 1);
  {
    UsbPort port(backend, "V", "ZR-PYM6SP", "S1");
    EXPECT_FALSE(port.Write(job.data(), job.size()));
  }
  EXPECT_EQ(backend->device(0).bulkOutCalls, 1);
}

INSTANTIATE_TEST_SUITE_P(Statuses, PermanentWriteError,
                         ::testing::Values(kNoDevice, kIoError, kNotFound, kPipeStalled, kError));

TEST(UsbWrite, ABusyOrSlowDeviceIsTriedAgainUntilItTakesTheBytes) {
  auto backend = ScriptedUsb({printer_device(kPrinterId, "S1")});
  backend->device(0).bulkOut = {{kTransactionTimeout, {}, 0}, {kExclusiveAccess, {}, 0}, {kTransactionTimeout, {}, 10}};
  const Bytes job(64, 1);
  {
    UsbPort port(backend, "V", "ZR-PYM6SP", "S1");
    EXPECT_TRUE(port.Write(job.data(), job.size()));
  }
  EXPECT_EQ(backend->device(0).written, job);
  EXPECT_EQ(backend->device(0).bulkOutCalls, 4);
}

// usb://V/M names no serial: the first printer of the model, with or without a serial string.
TEST(UsbMatch, AnEmptySerialMatchesTheFirstPrinterOfTheModel) {
  FakeDevice other = printer_device("MFG:Tessary;MDL:ZR-PYM4;", "S0");
  auto backend = ScriptedUsb({other, printer_device(kPrinterId, std::nullopt), printer_device(kPrinterId, "S2")});
  {
    UsbPort port(backend, "V", "ZR-PYM6SP", "");
    EXPECT_EQ(port.GetIEEE1284DeviceID(), kPrinterId);
  }
  EXPECT_EQ(backend->device(0).claims, 0);
  EXPECT_EQ(backend->device(1).claims, 1);
  EXPECT_EQ(backend->device(2).claims, 0);

  const auto connector = ConnectorForDeviceUri("usb://Tessary/ZR-PYM6SP?interface=1", backend);
  EXPECT_EQ(connector->GetIEEE1284DeviceID(), kPrinterId);
  EXPECT_EQ(backend->device(1).claims, 2);
}

class UnreachablePrinter : public ::testing::TestWithParam<std::pair<Status, const char*>> {};

// The code stays that of a printer that did not answer; the text tells permission from
// a broken printer.
TEST_P(UnreachablePrinter, SaysWhyItCouldNotBeOpened) {
  auto backend = ScriptedUsb({printer_device(kPrinterId, "S1")});
  backend->device(0).openResult = GetParam().first;
  PymJobClient client(std::make_unique<UsbConnector>("V", "ZR-PYM6SP", "S1", backend));
  const commands::Pym4Command<commands::FetchIdentifiers> command{commands::FetchIdentifiers()};
  testing::internal::CaptureStderr();
  try {
    client.Request(command.CreateRequest(7));
    ADD_FAILURE() << "no error";
  } catch (const Error& error) {
    EXPECT_EQ(error.Code(), ErrorCode::IncorrectResponse);
    ASSERT_NE(error.Message(), nullptr);
    EXPECT_EQ(std::string(error.Message()), std::string("the USB printer could not be opened: ") + GetParam().second);
  }
  const std::string said = testing::internal::GetCapturedStderr();
  EXPECT_NE(said.find("USB device 1234:0042 could not be opened: "), std::string::npos) << said;
  EXPECT_NE(said.find(GetParam().second), std::string::npos) << said;
}

INSTANTIATE_TEST_SUITE_P(Statuses, UnreachablePrinter,
                         ::testing::Values(std::pair{kNotPermitted, "LIBUSB_ERROR_ACCESS"},
                                           std::pair{kNoDevice, "LIBUSB_ERROR_NO_DEVICE"},
                                           std::pair{kIoError, "LIBUSB_ERROR_IO"}));

TEST(UnreachableDevice, ThatCannotBeThePrinterIsNoNews) {
  FakeDevice keyboard;
  keyboard.description.vendorId = 0x0A0B;
  keyboard.description.interfaces.push_back(InterfaceSetting{0, 0, 3, 1, 1, {{0x81, kTransferInterrupt, 8}}});
  keyboard.openResult = kNotPermitted;
  auto backend = ScriptedUsb({keyboard});
  testing::internal::CaptureStderr();
  UsbPort port(backend, "V", "ZR-PYM6SP", "S1");
  std::vector<std::uint8_t> buffer(16);
  bool ok = false;
  EXPECT_EQ(port.Read(buffer.data(), buffer.size(), ok), 0u);
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
}

TEST(UsbRead, NoReadStartsAfterTheDeadline) {
  auto backend = ScriptedUsb({printer_device(kPrinterId, "S1")});
  UsbPort port(backend, "V", "ZR-PYM6SP", "S1");
  std::vector<std::uint8_t> buffer(16);
  bool ok = false;
  EXPECT_THROW(port.Read(buffer.data(), buffer.size(), ok, std::chrono::steady_clock::now()),
               communications::TimeoutException);
  EXPECT_EQ(backend->device(0).bulkInCalls, 0);
}

// A printer that sends a byte every half second keeps every read alive; the exchange
// still ends at its deadline.
TEST(UsbTrickle, EndsAtTheExchangeDeadline) {
  ASSERT_TRUE(kShortWaits);
  auto backend = ScriptedUsb({printer_device(kPrinterId, "S1")});
  for (int i = 0; i < 40; ++i) {
    backend->device(0).bulkIn.push_back({kTransactionTimeout, {}, std::nullopt});
    backend->device(0).bulkIn.push_back({kSuccess, {0}, std::nullopt});
  }
  PymJobClient client(std::make_unique<UsbConnector>("V", "ZR-PYM6SP", "S1", backend));
  const commands::Pym4Command<commands::FetchIdentifiers> command{commands::FetchIdentifiers()};
  const auto start = std::chrono::steady_clock::now();
  try {
    client.Request(command.CreateRequest(7));
    ADD_FAILURE() << "no error";
  } catch (const Error& error) {
    EXPECT_EQ(error.Code(), ErrorCode::Timeout);
  }
  EXPECT_LT(pymtest::SecondsSince(start), 3.0);  // 40 bytes would take 20 s
  EXPECT_LT(backend->device(0).bulkInCalls, 20);
}
