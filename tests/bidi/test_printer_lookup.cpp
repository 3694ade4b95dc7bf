// Printers from print queues and network addresses: the exact name match, the
// transports that device URIs name, and lookup errors.
#include <gtest/gtest.h>

#include "bidi/communications/connector_factory.h"
#include "bidi/communications/device_uri_connector.h"
#include "bidi/communications/network_connector.h"
#include "bidi/communications/usb_connector.h"
#include "bidi/error.h"
#include "support/bidi_error_code.h"
#include "bidi/printer.h"
#include "platform/print_queues.h"

using namespace ZrBidi;
using pymtest::CodeOf;
using pym::platform::PrintQueue;
using pym::platform::ScopedPrintQueues;

namespace {

PrintQueue Queue(std::string name, std::string uri) {
  PrintQueue queue{std::move(name), {}};
  if (!uri.empty()) queue.options["device-uri"] = std::move(uri);
  return queue;
}

template <typename T>
const T& As(const std::unique_ptr<communications::Connector>& connector) {
  const T* typed = dynamic_cast<const T*>(connector.get());
  if (typed == nullptr) throw std::runtime_error("another kind of connector");
  return *typed;
}

}  // namespace

struct UsbUriCase {
  const char* uri;
  const char* vendor;
  const char* model;
  const char* serial;
};

class UsbDeviceUri : public ::testing::TestWithParam<UsbUriCase> {};

TEST_P(UsbDeviceUri, NamesTheUsbPrinter) {
  const auto connector = mac::ConnectorForDeviceUri(GetParam().uri);
  const auto& usb = As<mac::UsbConnector>(connector);
  EXPECT_EQ(usb.Vendor(), GetParam().vendor);
  EXPECT_EQ(usb.Model(), GetParam().model);
  EXPECT_EQ(usb.Serial(), GetParam().serial);
  EXPECT_EQ(connector->Interface(), communications::kUsbInterface);
}

INSTANTIATE_TEST_SUITE_P(
    Uris, UsbDeviceUri,
    ::testing::Values(UsbUriCase{"usb://Vendor/Model%20X?serial=ABC123", "Vendor", "Model X", "ABC123"},
                      // The CUPS usb back end adds "&interface=1": the serial ends at "&".
                      UsbUriCase{"usb://V/M?serial=ABC123&interface=1", "V", "M", "ABC123"},
                      UsbUriCase{"usb://V/M?sn=ABC", "V", "M", ""},
                      // No serial key: the serial is empty (any printer), not the query's tail.
                      UsbUriCase{"usb://V/M?interface=1", "V", "M", ""},
                      UsbUriCase{"usb://V/M?interface=1&serial=S2", "V", "M", "S2"},
                      UsbUriCase{"usb://V/M?serial=", "V", "M", ""},
                      UsbUriCase{"usb://V%26W/M?serial=A%26B", "V&W", "M", "A&B"},
                      UsbUriCase{"usb://V", "V", "", ""}));

struct NetworkUriCase {
  const char* uri;
  const char* host;  // nullptr: not a network printer
};

class NetworkDeviceUri : public ::testing::TestWithParam<NetworkUriCase> {};

// The printer is reached on its own ports: only the host of the authority counts.
TEST_P(NetworkDeviceUri, TakesTheHostOfTheAuthority) {
  const NetworkUriCase& c = GetParam();
  if (c.host == nullptr) {
    EXPECT_EQ(CodeOf([&] { mac::ConnectorForDeviceUri(c.uri); }), ErrorCode::UnsupportedPrinter);
    return;
  }
  const auto connector = mac::ConnectorForDeviceUri(c.uri);
  EXPECT_EQ(As<mac::NetworkConnector>(connector).Host(), c.host);
  EXPECT_EQ(connector->Interface(), communications::kNetworkInterface);
}

INSTANTIATE_TEST_SUITE_P(
    Uris, NetworkDeviceUri,
    ::testing::Values(NetworkUriCase{"socket://127.0.77.2:9100", "127.0.77.2"},
                      NetworkUriCase{"lpd://192.168.0.5/queue", "192.168.0.5"},
                      NetworkUriCase{"socket://user@host%20x:9100", "host x"},
                      NetworkUriCase{"ipp://[fe80::1]:631/ipp/print", "fe80::1"},
                      NetworkUriCase{"socket://user@[fe80::1%25en0]:9100", "fe80::1%en0"},
                      NetworkUriCase{"ipps://printer.local/ipp/print", "printer.local"},
                      NetworkUriCase{"http://printer.local:80/", "printer.local"},
                      NetworkUriCase{"dnssd://Shop%20ZR._pdl-datastream._tcp.local./?uuid=1",
                                     "Shop ZR._pdl-datastream._tcp.local."},
                      NetworkUriCase{"file:///dev/null", nullptr}, NetworkUriCase{"parallel:/dev/lp0", nullptr},
                      // Schemes are compared exactly.
                      NetworkUriCase{"USB://V/M?serial=1", nullptr}, NetworkUriCase{"Socket://h", nullptr}));

TEST(PrinterLookup, NamesDifferingInCaseAreToldApart) {
  ScopedPrintQueues queues({Queue("ZR_Printer", "usb://A/Lower?serial=1"), Queue("zr_printer", "usb://B/Upper?serial=2"),
                            Queue("ZR_Printer", "usb://C/Second?serial=3")});
  EXPECT_EQ(As<mac::UsbConnector>(communications::CreateConnector("ZR_Printer")).Model(), "Lower");
  EXPECT_EQ(As<mac::UsbConnector>(communications::CreateConnector("zr_printer")).Model(), "Upper");
  EXPECT_EQ(CodeOf([] { communications::CreateConnector("ZR_PRINTER"); }), ErrorCode::PrinterNotFound);
  EXPECT_EQ(CodeOf([] { communications::CreateConnector("ZR_Printer "); }), ErrorCode::PrinterNotFound);
}

TEST(PrinterLookup, QueueWithoutDeviceIsUnsupported) {
  ScopedPrintQueues queues({Queue("NoDevice", "")});
  EXPECT_EQ(CodeOf([] { communications::CreateConnector("NoDevice"); }), ErrorCode::UnsupportedPrinter);
}

TEST(SystemPrinter, LooksUpAtEachOperationNotWhenMade) {
  const auto printer = SystemPrinter::FromName("Later");
  EXPECT_EQ(printer->PrinterName(), "Later");
  EXPECT_EQ(CodeOf([&] { printer->CreateConnector(); }), ErrorCode::PrinterNotFound);
  {
    ScopedPrintQueues queues({Queue("Later", "socket://10.0.0.9")});
    EXPECT_EQ(As<mac::NetworkConnector>(printer->CreateConnector()).Host(), "10.0.0.9");
  }
  {
    // The device URI is read again at the next operation.
    ScopedPrintQueues queues({Queue("Later", "usb://V/M?serial=S")});
    EXPECT_EQ(printer->CreateConnector()->Interface(), communications::kUsbInterface);
  }
}

TEST(SystemPrinter, FromNetworkAddressHasNoName) {
  const auto printer = SystemPrinter::FromNetworkAddress("127.0.0.2");
  EXPECT_FALSE(printer->PrinterName().has_value());
  const auto connector = printer->CreateConnector();
  EXPECT_EQ(As<mac::NetworkConnector>(connector).Host(), "127.0.0.2");
  EXPECT_EQ(connector->Interface(), communications::kNetworkInterface);
  EXPECT_EQ(connector->MaxPacketSize(), 0u);
  EXPECT_THROW(connector->OpenUsb(), std::logic_error);
  EXPECT_THROW(SystemPrinter(SystemPrinter::ConnectorFactory{}).CreateConnector(), std::bad_function_call);
  EXPECT_EQ(communications::GetDriverModelCode("anything"), "PYM4xx");
}
