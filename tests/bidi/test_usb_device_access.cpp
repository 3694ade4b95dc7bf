// The USB device classes and the USB port over a scripted backend: device IDs, string
// descriptors, device matching, busy devices, reads that wait and writes that resume.
#include <gtest/gtest.h>

#include <chrono>
#include <cstring>
#include <string>

#include "bidi/communications/qx_usb_device_controller.h"
#include "bidi/communications/transport_exceptions.h"
#include "bidi/communications/usb_communicator.h"
#include "bidi/communications/usb_connector.h"
#include "bidi/communications/usb_descriptors.h"
#include "bidi/error.h"
#include "support/fake_usb_backend.h"
#include "support/elapsed.h"

using namespace ZrBidi;
using namespace ZrBidi::mac;
using namespace pymtest::usb;
using pymtest::SecondsSince;

namespace {

// The tests match on the MDL value and expect the MFG value as the vendor name, so both must agree
// with the literals used further down.
constexpr char kPrinterId[] = "MFG:Tessary;MDL:ZR-PYM6SP;CMD:PYM4;";

// The letters repeat every 26 bytes, so bytes lost, doubled or moved show up in a comparison
// unless the shift is a multiple of 26.
Bytes Filled(std::size_t size, std::uint8_t first = 'a') {
  Bytes bytes(size);
  for (std::size_t i = 0; i < size; ++i) bytes[i] = static_cast<std::uint8_t>(first + i % 26);
  return bytes;
}

// A GET_DEVICE_ID reply with the given length bytes and `size` text bytes behind them.
Bytes RawDeviceIdReply(std::uint8_t high, std::uint8_t low, std::size_t size) {
  Bytes reply{high, low};
  const Bytes text = Filled(size);
  reply.insert(reply.end(), text.begin(), text.end());
  return reply;
}

}  // namespace

struct DeviceIdCase {
  // Becomes part of the test name, so it may hold only letters, digits and underscores and must be
  // unique in the list.
  const char* name;
  Bytes reply;
  std::size_t expectedLength;
};

class DeviceIdTextTest : public ::testing::TestWithParam<DeviceIdCase> {};

TEST_P(DeviceIdTextTest, TakesTheTextTheLengthFieldCounts) {
  const DeviceIdCase& c = GetParam();
  const std::string text = DeviceIdText(c.reply);
  EXPECT_EQ(text.size(), c.expectedLength);
  if (!text.empty()) {
    // Byte 2 is the first one behind the length field, so the length bytes themselves must not
    // leak into the text.
    EXPECT_EQ(static_cast<std::uint8_t>(text[0]), c.reply[2]);
  }
}

// The length is big-endian and counts its own two bytes: 0x2A is 42 and leaves 40 text bytes. 0x90
// would turn negative if it were read as a signed char. With 0xFFFF and a full reply of 256 bytes
// the text stops at 253, while a short reply gives the 10 bytes it has.
INSTANTIATE_TEST_SUITE_P(
    Lengths, DeviceIdTextTest,
    ::testing::Values(DeviceIdCase{"length42", RawDeviceIdReply(0x00, 0x2A, 254), 40},
                      DeviceIdCase{"length40", RawDeviceIdReply(0x00, 40, 254), 38},
                      DeviceIdCase{"length0x90", RawDeviceIdReply(0x00, 0x90, 254), 0x90 - 2},
                      DeviceIdCase{"lengthBeyondTheBuffer", RawDeviceIdReply(0xFF, 0xFF, 254), 253},
                      DeviceIdCase{"replyShorterThanItsLength", RawDeviceIdReply(0x00, 100, 10), 10},
                      // A length field below 2 would give a negative range.
                      DeviceIdCase{"length0", RawDeviceIdReply(0x00, 0x00, 20), 0},
                      DeviceIdCase{"length1", RawDeviceIdReply(0x00, 0x01, 20), 0},
                      DeviceIdCase{"length2", RawDeviceIdReply(0x00, 0x02, 20), 0},
                      DeviceIdCase{"noLengthField", Bytes{0x00}, 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(DeviceIdDictionary, SplitsPairsAndSkipsPartsWithoutSeparator) {
  // "B" has no separator and is dropped; "C:2:3" keeps just the part between the first and second
  // colon.
  const DeviceIdFields fields = dictionaryWithString("A:1;B;C:2:3;", ";", ":");
  EXPECT_EQ(fields, (DeviceIdFields{{"A", "1"}, {"C", "2"}}));
  // For a key that appears twice the later value wins.
  EXPECT_EQ(dictionaryWithString("K:1;K:2", ";", ":").at("K"), "2");
  // Spaces are not trimmed, neither in the key nor in the value.
  EXPECT_EQ(dictionaryWithString(" MDL: X ;", ";", ":").at(" MDL"), " X ");
  EXPECT_TRUE(dictionaryWithString("", ";", ":").empty());
  EXPECT_EQ(BaseDeviceName("MFG:AB;MDL:CD;"), "AB CD");
  // The name needs both fields; without MFG there is none at all, not half of one.
  EXPECT_EQ(BaseDeviceName("MDL:CD;"), std::nullopt);
}

TEST(SimpleUnicodeToUTF8, EncodesOneUnit) {
  struct Case {
    std::uint16_t unit;
    std::string bytes;
  };
  for (const Case& c : {Case{0x41, "\x41"}, Case{0xE9, "\xC3\xA9"}, Case{0x20AC, "\xE2\x82\xAC"}, Case{0, ""}}) {
    // Three bytes are the most that one 16-bit unit needs, and no terminator is written, so the
    // text has to be built from the returned count. A zero unit gives no bytes.
    char out[3] = {};
    const int count = SimpleUnicodeToUTF8(c.unit, out);
    EXPECT_EQ(std::string(out, static_cast<std::size_t>(count)), c.bytes) << c.unit;
  }
}

class StringDescriptorTest : public ::testing::Test {
 protected:
  // Serves the given bytes as string descriptor 1 of a fake device and reads it into a buffer of
  // the given size. The buffer starts full of "x", so a test can see whether it was touched.
  std::string Read(Bytes descriptor, int bufferSize, Status* status = nullptr) {
    FakeDevice script = printer_device(kPrinterId, std::nullopt);
    script.strings[1] = std::move(descriptor);
    FakeBackend backend({script});
    std::unique_ptr<DeviceHandle> handle;
    auto devices = backend.ListDevices();
    EXPECT_EQ(devices[0]->Open(handle), kSuccess);
    std::vector<char> buffer(static_cast<std::size_t>(bufferSize), 'x');
    const Status result = GetStringDescriptor(*handle, 1, buffer.data(), bufferSize, 0);
    if (status) *status = result;
    // A refused call gives back the whole buffer, to prove that nothing was written. In all other
    // cases the last byte must be zero, which makes reading up to the terminator valid.
    if (result == kBadArgument) return std::string(buffer.begin(), buffer.end());
    EXPECT_EQ(buffer.back(), '\0');
    return std::string(buffer.data());
  }
};

TEST_F(StringDescriptorTest, ShortBuffersAndShortDescriptors) {
  Status status = kError;
  // Five bytes are refused, while a buffer of six is accepted further down.
  EXPECT_EQ(Read(string_descriptor("SERIAL"), 5, &status), "xxxxx");  // untouched
  EXPECT_EQ(status, kBadArgument);

  // A descriptor with just its two header bytes is a valid empty string.
  EXPECT_EQ(Read(Bytes{2, 3}, 64, &status), "");
  EXPECT_EQ(status, kSuccess);

  Bytes seven = string_descriptor("ABC");
  // Seven bytes less the header leave five, which is two whole units and an odd byte that is
  // ignored.
  seven[0] = 7;  // odd: read as two units
  EXPECT_EQ(Read(seven, 64, &status), "AB");

  // Six bytes hold five characters and the terminator; cutting the text still counts as success.
  EXPECT_EQ(Read(string_descriptor("ABCDEFGHIJ"), 6, &status), "ABCDE");
  EXPECT_EQ(status, kSuccess);

  Bytes notAString = string_descriptor("AB");
  // Byte 1 is the descriptor type, which must be 3 for a string.
  notAString[1] = 1;
  Read(notAString, 64, &status);
  EXPECT_EQ(status, kDeviceError);
}

TEST_F(StringDescriptorTest, ConvertsUtf16AndStopsAtAZeroUnit) {
  // Four units behind the header: the zero unit ends the text, so the "Z" is not reached. In the
  // last check below, "ABC" takes three bytes and the next unit needs three more, which would
  // leave no room for the terminator in six.
  Bytes descriptor{10, 3, 'A', 0, 0xE9, 0, 0, 0, 'Z', 0};
  Status status = kError;
  EXPECT_EQ(Read(descriptor, 64, &status), "A\xC3\xA9");
  EXPECT_EQ(status, kSuccess);
  // A multi-byte unit that would fill the buffer is left out whole.
  EXPECT_EQ(Read(Bytes{10, 3, 'A', 0, 'B', 0, 'C', 0, 0xAC, 0x20}, 6, &status), "ABC");
}

TEST(UsbMatching, SkipsVendor05ACAndOpensTheMatchingPrinter) {
  // In order: a full match with the vendor that is skipped, another model, another serial number,
  // and the printer that must be found.
  auto shared = std::make_shared<FakeBackend>(std::vector<FakeDevice>{
      printer_device(kPrinterId, "ABC123", 0x05AC), printer_device("MFG:Tessary;MDL:Other;", "ABC123"),
      printer_device(kPrinterId, "ZZZ"), printer_device(kPrinterId, "ABC123")});
  // The vendor text matches none of the devices and the open still succeeds, so it does not take
  // part in the matching.
  QXUSBDeviceController matching(shared, "AnyVendor", "ZR-PYM6SP", "ABC123");
  ASSERT_EQ(matching.openUSBDevice(), kSuccess);
  EXPECT_EQ(shared->device(0).opens, 0);  // never opened
  EXPECT_EQ(shared->device(3).claims, 1);
  EXPECT_EQ(matching.vendorName(), "Tessary");  // the device's MFG, not the URI's text
  EXPECT_EQ(matching.IEEE1284DeviceID(), kPrinterId);
  EXPECT_TRUE(matching.deviceIsValid());
  matching.closeUSBDevice();
  EXPECT_EQ(shared->device(3).openHandles, 0);
}

TEST(UsbMatching, AnEmptySerialMatchesOnlyAnEmptySerialString) {
  // No serial string, another serial and an empty serial string, in that order. An empty criterion
  // has to match the last one; it does not mean "any serial", which is what a missing criterion
  // does further down.
  auto backend = std::make_shared<FakeBackend>(std::vector<FakeDevice>{
      printer_device(kPrinterId, std::nullopt), printer_device(kPrinterId, "X"), printer_device(kPrinterId, "")});
  QXUSBDeviceController controller(backend, "", "ZR-PYM6SP", "");
  ASSERT_EQ(controller.openUSBDevice(), kSuccess);
  EXPECT_EQ(backend->device(0).claims + backend->device(1).claims, 0);
  EXPECT_EQ(backend->device(2).claims, 1);

  // Without criteria the first printer whose interface 0 opens is taken.
  QXUSBDeviceController any(backend, std::nullopt, std::nullopt, std::nullopt);
  ASSERT_EQ(any.openUSBDevice(), kSuccess);
  EXPECT_EQ(backend->device(0).claims, 1);
}

TEST(UsbMatching, ClaimsOnlyInterfaceZeroAndUsesAlternateOneWithoutEndpoints) {
  FakeDevice script = printer_device(kPrinterId, "S1");
  const auto endpoints = script.description.interfaces[0].endpoints;
  // Interface 1 comes first with usable endpoints, and alternate 0 of interface 0 has none. The
  // controller must pass over both and end up on alternate 1 of interface 0.
  script.description.interfaces = {InterfaceSetting{1, 0, 7, 1, 2, endpoints}, InterfaceSetting{0, 0, 0xFF, 0, 0, {}},
                                   InterfaceSetting{0, 1, 0xFF, 0, 0, endpoints}};
  auto backend = std::make_shared<FakeBackend>(std::vector<FakeDevice>{script});
  QXUSBDeviceController controller(backend, "", "ZR-PYM6SP", "S1");
  ASSERT_EQ(controller.openUSBDevice(), kSuccess);
  EXPECT_EQ(backend->device(0).claims, 1);
  EXPECT_EQ(controller.maxPacketSize(), 64u);  // the OUT pipe, examined after the IN pipe
  EXPECT_EQ(controller.bulkInPacketSize(), 512u);
}

TEST(UsbMatching, NoMatchingDeviceIsMinusOneAndABusyOneIsExclusiveAccess) {
  auto backend = std::make_shared<FakeBackend>(std::vector<FakeDevice>{printer_device(kPrinterId, "S1")});
  QXUSBDeviceController other(backend, "", "ZR-PYM6SP", "S2");
  EXPECT_EQ(other.openUSBDevice(), kNoDeviceOpened);
  EXPECT_FALSE(other.deviceIsValid());

  // The claim fails after the device was opened, so the handle has to be closed again, which the
  // count of open handles checks.
  backend->device(0).claimResults = {kExclusiveAccess};
  QXUSBDeviceController busy(backend, "", "ZR-PYM6SP", "S1");
  EXPECT_EQ(busy.openUSBDevice(), kExclusiveAccess);
  EXPECT_EQ(backend->device(0).openHandles, 0);
}

TEST(UsbCommunicator, RetriesABusyDeviceUntilItIsFree) {
  auto backend = std::make_shared<FakeBackend>(std::vector<FakeDevice>{printer_device(kPrinterId, "S1")});
  // One result is used up per claim: two attempts find the device busy and the third gets it.
  backend->device(0).claimResults = {kExclusiveAccess, kExclusiveAccess};
  USBCommunicator communicator(backend, "", "ZR-PYM6SP", "S1");
  const auto start = std::chrono::steady_clock::now();
  EXPECT_EQ(communicator.openUSBDevice(), kSuccess);
  // The lower limit proves that the communicator waits between attempts instead of retrying at
  // once.
  EXPECT_GE(SecondsSince(start), 0.55);
  EXPECT_LT(SecondsSince(start), 2.0);
  // Three listings for three attempts: the devices are looked up anew each time.
  EXPECT_EQ(backend->listings, 3);
  // Without data the write returns 1, even though the device is open.
  EXPECT_EQ(communicator.writeOpenedDevice(nullptr, 4), 1u);
}

TEST(UsbPort, ReadsThatTimeOutTwiceThenReceiveData) {
  auto backend = std::make_shared<FakeBackend>(std::vector<FakeDevice>{printer_device(kPrinterId, "S1")});
  // Two empty time-outs and then 100 bytes. The caller sees one successful read, after about a
  // second in total, or roughly half a second for each time-out.
  backend->device(0).bulkIn = {{kTransactionTimeout, {}, {}}, {kTransactionTimeout, {}, {}}, {kSuccess, Filled(100), {}}};
  UsbPort port(backend, "V", "ZR-PYM6SP", "S1");
  std::vector<std::uint8_t> buffer(512);
  bool ok = false;
  const auto start = std::chrono::steady_clock::now();
  EXPECT_EQ(port.Read(buffer.data(), buffer.size(), ok), 100u);
  EXPECT_TRUE(ok);
  EXPECT_NEAR(SecondsSince(start), 1.0, 0.4);
}

TEST(UsbPort, ATimeOutThatBroughtBytesKeepsThem) {
  auto backend = std::make_shared<FakeBackend>(std::vector<FakeDevice>{printer_device(kPrinterId, "S1")});
  // The status says time-out, but ten bytes arrived with it. They must be returned as a success,
  // because a retry that dropped them would leave a hole in the reply.
  backend->device(0).bulkIn = {{kTransactionTimeout, Filled(10), {}}};
  UsbPort port(backend, "V", "ZR-PYM6SP", "S1");
  std::vector<std::uint8_t> buffer(512);
  bool ok = false;
  EXPECT_EQ(port.Read(buffer.data(), buffer.size(), ok), 10u);
  EXPECT_TRUE(ok);
  EXPECT_EQ(Bytes(buffer.begin(), buffer.begin() + 10), Filled(10));
}

TEST(UsbPort, SixSilentReadsThrowTimeout) {
  auto backend = std::make_shared<FakeBackend>(std::vector<FakeDevice>{printer_device(kPrinterId, "S1")});
  // Nothing is scripted for the bulk IN pipe, so the reads bring no data. The port gives up with
  // an exception after the sixth one.
  UsbPort port(backend, "V", "ZR-PYM6SP", "S1");
  std::vector<std::uint8_t> buffer(512);
  bool ok = true;
  try {
    port.Read(buffer.data(), buffer.size(), ok);
    FAIL() << "no time-out";
  } catch (const communications::TimeoutException& e) {
    EXPECT_STREQ(e.what(), "Timeout: no data to read.");
  }
  EXPECT_EQ(backend->device(0).bulkInCalls, 6);
}

TEST(UsbPort, AWriteCutShortSendsOnlyTheRestAgain) {
  auto backend = std::make_shared<FakeBackend>(std::vector<FakeDevice>{printer_device(kPrinterId, "S1")});
  // The last number is how many bytes the device accepts. After 100, 0 and 50 bytes, 5994 of the
  // 6144 are left, and the fourth call sends them. The third result is a success that is still
  // short, so the port must go by the count and not by the status alone.
  backend->device(0).bulkOut = {{kTransactionTimeout, {}, 100}, {kExclusiveAccess, {}, 0}, {kSuccess, {}, 50}};
  const Bytes job = Filled(6144);
  {
    // The inner scope ends the port before the checks, so that they can see its handle closed.
    UsbPort port(backend, "V", "ZR-PYM6SP", "S1");
    EXPECT_TRUE(port.Write(job.data(), job.size()));
  }
  EXPECT_EQ(backend->device(0).written, job);  // nothing twice, nothing lost
  EXPECT_EQ(backend->device(0).bulkOutCalls, 4);
  EXPECT_EQ(backend->device(0).openHandles, 0);  // closed with the port
}

TEST(UsbPort, WithoutAMatchingDeviceWritesSendNothingAndReadsFindNoData) {
  auto backend = std::make_shared<FakeBackend>(std::vector<FakeDevice>{printer_device(kPrinterId, "S1")});
  // No device has this model. Write still returns true and Read finds 0 bytes, so a caller cannot
  // take that true as proof that data left; of the three calls, only the device ID request throws.
  UsbPort port(backend, "V", "Other", "S1");
  const Bytes job = Filled(10);
  EXPECT_TRUE(port.Write(job.data(), job.size()));
  std::vector<std::uint8_t> buffer(16);
  bool ok = false;
  EXPECT_EQ(port.Read(buffer.data(), buffer.size(), ok), 0u);
  EXPECT_TRUE(backend->device(0).written.empty());
  EXPECT_THROW(port.GetIEEE1284DeviceID(), Error);
}

TEST(UsbConnector, PacketSizeAfterOpeningAndTheDeviceId) {
  // The last two numbers are the packet sizes of the IN and the OUT pipe, chosen to differ so that
  // a mix-up shows.
  auto backend = std::make_shared<FakeBackend>(std::vector<FakeDevice>{printer_device(kPrinterId, "S1", 0x1234, 512, 64)});
  UsbConnector connector("Vendor", "ZR-PYM6SP", "S1", backend);
  EXPECT_EQ(connector.MaxPacketSize(), 0u);
  EXPECT_EQ(connector.GetIEEE1284DeviceID(), kPrinterId);
  // Reading the device ID does not set the packet size; it is known only after OpenUsb.
  EXPECT_EQ(connector.MaxPacketSize(), 0u);
  {
    const auto stream = connector.OpenUsb();
    EXPECT_EQ(connector.MaxPacketSize(), 512u);  // the bulk IN pipe's, not the OUT pipe's 64
  }
  EXPECT_EQ(connector.Interface(), communications::kUsbInterface);
  EXPECT_TRUE(connector.IsConnected());
  // Asking a USB connector for a network stream is a mistake in the calling code, hence a
  // logic_error and not a transport error.
  EXPECT_THROW(connector.OpenNetwork(48000), std::logic_error);

  auto silent = std::make_shared<FakeBackend>(std::vector<FakeDevice>{printer_device(kPrinterId, "S1")});
  // This device does not answer the device ID request, which must surface as an unsupported
  // printer and not as an empty ID.
  silent->device(0).deviceIdReply.reset();
  UsbConnector unsupported("Vendor", "", "S1", silent);
  try {
    unsupported.GetIEEE1284DeviceID();
    FAIL();
  } catch (const Error& e) {
    EXPECT_EQ(e.Code(), ErrorCode::UnsupportedPrinter);
  }
}
