// The base controller's own device search, used by no printer path: a device by vendor
// or location id with a vendor-specific interface 2, its pipes, its name and serial, the
// pipe reset and the base reading of the device ID, over the scripted backend.
#include <gtest/gtest.h>

#include <string>

#include "bidi/communications/qx_usb_controller.h"
#include "bidi/communications/usb_descriptors.h"
#include "support/fake_usb_backend.h"

using namespace ZrBidi::mac;
using namespace pymtest::usb;

namespace {

// Every device these tests expect to be found by vendor carries this id; a device with another id
// has to be passed over.
constexpr std::uint16_t kVendor = 0x0A0A;
constexpr std::uint32_t kLocation = 0x02300000;

// A device with a vendor-specific interface 2: bulk IN 0x81, bulk OUT 0x02, interrupt IN 0x83.
FakeDevice Scanner(std::uint16_t vendor = kVendor, std::uint8_t number = 2, std::uint8_t interfaceClass = 0xFF) {
  // The defaults describe the device the search accepts. Callers change one argument or field at a
  // time, so a rejection can be put down to that one difference.
  FakeDevice device;
  device.description.vendorId = vendor;
  device.description.productId = 0x0101;
  device.description.locationId = kLocation;
  // Here a pipe's position counted from one equals its endpoint number: 0x81 is both the first
  // pipe and endpoint 1. The pipe numbers 1, 2 and 3 expected below fit either reading.
  device.description.interfaces.push_back(InterfaceSetting{
      number, 0, interfaceClass, 0xFF, 0xFF,
      {{0x81, kTransferBulk, 512}, {0x02, kTransferBulk, 64}, {0x83, kTransferInterrupt, 16}}});
  device.deviceIdReply = device_id_reply("MFG:AB;MDL:CD;");
  // The index must equal the key used in strings below, since the serial number is looked up
  // through it.
  device.description.serialNumberIndex = 3;
  device.strings[3] = string_descriptor("SC1");
  return device;
}

// Widens access to the pipe fields for the checks and inherits the constructors. A controller
// built this way skips the search functions, so a test must call openUSBDevice itself before it
// reads a pipe.
class Exposed : public QXUSBController {
 public:
  using QXUSBController::QXUSBController;
  std::uint8_t bulkIn() const { return m_bulkPipeIn; }
  std::uint8_t bulkOut() const { return m_bulkPipeOut; }
  std::uint8_t interruptIn() const { return m_intPipeIn; }
  std::uint32_t interruptPacket() const { return m_maxIntPacketSize; }
};

}  // namespace

// The device of the other vendor stands first, so taking simply the first device would fail. The
// name is joined from the device ID reply: MFG:AB and MDL:CD give "AB CD".
TEST(ScannerPath, OpensInterfaceTwoOfTheVendorAndClassifiesItsPipes) {
  auto backend = std::make_shared<FakeBackend>(std::vector<FakeDevice>{Scanner(0x0B0B), Scanner()});
  const auto opened = QXUSBController::initScannerWithVendorID(backend, kVendor);
  EXPECT_TRUE(opened->deviceIsValid());
  EXPECT_TRUE(opened->hasOpenInterface());
  EXPECT_EQ(opened->deviceName(), "AB CD");
  EXPECT_EQ(opened->serialNumber(), "SC1");
  EXPECT_EQ(opened->productID(), 0x0101);
  EXPECT_EQ(backend->device(0).opens, 0);  // another vendor is not opened at all
}

// The halts are compared as a list, so their order counts too: the OUT endpoint first, then bulk
// IN, then interrupt IN, once each.
TEST(ScannerPath, PipesAreTheFirstOfEachKind) {
  auto backend = std::make_shared<FakeBackend>(std::vector<FakeDevice>{Scanner()});
  Exposed controller(backend);
  ASSERT_EQ(controller.openUSBDevice(), 0u);
  EXPECT_EQ(controller.bulkIn(), 1);
  EXPECT_EQ(controller.bulkOut(), 2);
  EXPECT_EQ(controller.interruptIn(), 3);
  EXPECT_EQ(controller.interruptPacket(), 16u);

  controller.abortAndResetPipes();
  EXPECT_EQ(backend->device(0).clearedHalts, (std::vector<std::uint8_t>{0x02, 0x81, 0x83}));
}

// The packet size is that of whichever first bulk pipe was examined last; the receive
// unit stays the IN pipe's. Pipes counted as the interface has them, not a fixed number.
TEST(ScannerPath, MaxPacketSizeIsOfTheLastFirstBulkPipeExamined) {
  // The field packet is the expected maxPacketSize and inPacket the expected bulkInPacketSize.
  // With IN 512 then OUT 64 they are 64 and 512. A second IN of 8 is not the first of its kind and
  // changes neither. With no IN pipe inPacket is 0.
  struct Case {
    const char* name;
    std::vector<Endpoint> pipes;
    std::uint32_t packet;
    std::uint32_t inPacket;
  };
  const std::vector<Case> cases{
      {"IN then OUT", {{0x81, kTransferBulk, 512}, {0x02, kTransferBulk, 64}}, 64, 512},
      {"OUT then IN", {{0x02, kTransferBulk, 64}, {0x81, kTransferBulk, 512}}, 512, 512},
      {"a second IN after both", {{0x81, kTransferBulk, 512}, {0x02, kTransferBulk, 64}, {0x84, kTransferBulk, 8}}, 64, 512},
      {"interrupt last", {{0x02, kTransferBulk, 64}, {0x81, kTransferBulk, 128}, {0x83, kTransferInterrupt, 16}}, 128, 128},
      {"OUT only", {{0x02, kTransferBulk, 64}}, 64, 0},
  };
  for (const Case& c : cases) {
    FakeDevice device = Scanner();
    device.description.interfaces[0].endpoints = c.pipes;
    auto backend = std::make_shared<FakeBackend>(std::vector<FakeDevice>{device});
    Exposed controller(backend);
    ASSERT_EQ(controller.openUSBDevice(), 0u) << c.name;
    EXPECT_EQ(controller.maxPacketSize(), c.packet) << c.name;
    EXPECT_EQ(controller.bulkInPacketSize(), c.inPacket) << c.name;
  }
}

struct SearchCase {
  const char* name;
  FakeDevice device;
  bool opens;
};

// Runs the search by location id over one device per case, so the outcome depends on that device
// alone.
class ScannerSearch : public ::testing::TestWithParam<SearchCase> {};

TEST_P(ScannerSearch, TakesOnlyAVendorSpecificInterfaceTwo) {
  auto backend = std::make_shared<FakeBackend>(std::vector<FakeDevice>{GetParam().device});
  const auto controller = QXUSBController::initScannerWithLocationID(backend, kLocation);
  EXPECT_EQ(controller->deviceIsValid(), GetParam().opens);
  EXPECT_EQ(controller->hasOpenInterface(), GetParam().opens);
  // A rejected device may have been opened for a look at its interfaces, but no handle may be left
  // behind.
  if (!GetParam().opens) { EXPECT_EQ(backend->device(0).openHandles, 0); }
}

FakeDevice WithoutEndpointsButAlternateOne() {
  FakeDevice device = Scanner();
  // The copy has to be taken before the endpoints are cleared, or alternate setting one would have
  // no pipes either.
  InterfaceSetting alternate = device.description.interfaces[0];
  alternate.alternate = 1;
  device.description.interfaces[0].endpoints.clear();
  device.description.interfaces.push_back(alternate);
  return device;
}

FakeDevice Elsewhere() {
  FakeDevice device = Scanner();
  // One above the wanted id, so the location has to match exactly.
  device.description.locationId = kLocation + 1;
  return device;
}

INSTANTIATE_TEST_SUITE_P(
    Devices, ScannerSearch,
    ::testing::Values(SearchCase{"interface_two", Scanner(), true},
                      SearchCase{"printer_interface_zero", Scanner(kVendor, 0), false},
                      SearchCase{"printer_class", Scanner(kVendor, 2, 0x07), false},
                      SearchCase{"other_location", Elsewhere(), false},
                      SearchCase{"pipes_of_alternate_one", WithoutEndpointsButAlternateOne(), true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ScannerPath, ClosingAValidControllerReleasesTheDevice) {
  auto backend = std::make_shared<FakeBackend>(std::vector<FakeDevice>{Scanner()});
  {
    // The returned controller owns the open handle, and leaving this scope is what gives it back.
    const auto controller = QXUSBController::initScannerWithVendorID(backend, kVendor);
    EXPECT_EQ(backend->device(0).openHandles, 1);
  }
  EXPECT_EQ(backend->device(0).openHandles, 0);
}

// A whole reply, two length bytes included, and the length of the text expected from it.
struct BaseIdCase {
  Bytes reply;
  std::size_t textLength;
};

// The size counts the text without its two length bytes. The letters hold no zero byte, so nothing
// but the length or the end of the reply can cut the text.
Bytes Reply(std::uint8_t high, std::uint8_t low, std::size_t size) {
  Bytes reply{high, low};
  for (std::size_t i = 0; i < size; ++i) reply.push_back(static_cast<std::uint8_t>('a' + i % 26));
  return reply;
}

class BaseDeviceId : public ::testing::TestWithParam<BaseIdCase> {};

// The low byte counts the two length bytes: 0x2A is 42 and leaves 40 characters. 0x90 does not act
// as 144; the text then runs from offset 2 up to 255, which is 253. A length of 1 gives empty
// text, and a zero byte ends the text early, as in the last case.
TEST_P(BaseDeviceId, IsCutByTheSecondLengthByte) {
  EXPECT_EQ(BaseDeviceIdText(GetParam().reply).size(), GetParam().textLength);
}

INSTANTIATE_TEST_SUITE_P(Replies, BaseDeviceId,
                         ::testing::Values(BaseIdCase{Reply(0x00, 0x2A, 254), 40},
                                           BaseIdCase{Reply(0x00, 0x90, 254), 253},   // cut at offset 255
                                           BaseIdCase{Reply(0x7F, 0x2A, 254), 40},    // the first byte is ignored
                                           BaseIdCase{Reply(0x00, 0x01, 254), 0},
                                           BaseIdCase{Reply(0x00, 0x50, 10), 10},     // the reply ends first
                                           BaseIdCase{Bytes{0x00, 0x20, 'A', 0, 'B'}, 1}));
