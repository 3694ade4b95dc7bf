/*
 * A USB backend that lives in memory and plays back what a test has scripted. The backend keeps
 * each FakeDevice in a shared pointer; listing wraps it in a Device, and opening that gives a
 * handle on the same state. Queued results are therefore used up across handles, and the counters
 * and written bytes outlast them, so a test can look at them after the code under test has closed
 * everything.
 */
#include "fake_usb_backend.h"

#include <algorithm>
#include <cstring>

namespace pymtest::usb {
namespace {

// The constructor and destructor keep openHandles in step, so a count above zero after a test's
// work means that a handle was leaked.
class FakeHandle final : public DeviceHandle {
 public:
  explicit FakeHandle(std::shared_ptr<FakeDevice> device) : device_(std::move(device)) { ++device_->openHandles; }
  ~FakeHandle() override { --device_->openHandles; }

  Status Control(const ControlSetup& setup, std::span<std::uint8_t> data, std::size_t& transferred,
                 unsigned) override {
    transferred = 0;
    // Copies no more than the caller's buffer holds and still reports success; the caller learns
    // the length from transferred.
    const auto give = [&](const Bytes& bytes) {
      transferred = std::min(bytes.size(), data.size());
      std::copy_n(bytes.begin(), transferred, data.begin());
      return kSuccess;
    };
    // The class request for the printer's device ID. Without a scripted reply it stalls, as on a
    // device that does not support it.
    if (setup.requestType == 0xA1 && setup.request == 0) {
      if (!device_->deviceIdReply) return kPipeStalled;
      return give(*device_->deviceIdReply);
    }
    // The standard request for a string descriptor: type 3 in the high byte of value, the string's
    // index in the low byte. The requested length is recorded before the lookup, so attempts that
    // stall are listed too.
    if (setup.requestType == 0x80 && setup.request == 6 && (setup.value >> 8) == 3) {
      device_->controlLengths.push_back(static_cast<std::uint16_t>(data.size()));
      const auto found = device_->strings.find(static_cast<std::uint8_t>(setup.value & 0xFF));
      if (found == device_->strings.end()) return kPipeStalled;
      return give(found->second);
    }
    // Answers with the one byte that SetAlternateSetting() stored last. Other requests fall
    // through to success with nothing transferred.
    if (setup.requestType == 0x81 && setup.request == 0x0A) return give(Bytes{device_->alternateSetting});
    return kSuccess;
  }
  Status ClaimInterface(std::uint8_t) override {
    // Counts refused claims too. Scripted results are used up one per call, and once they run out
    // each claim succeeds: two queued failures make the third attempt work.
    ++device_->claims;
    if (device_->claimResults.empty()) return kSuccess;
    const Status status = device_->claimResults.front();
    device_->claimResults.pop_front();
    return status;
  }
  void ReleaseInterface(std::uint8_t) override {}
  Status SetAlternateSetting(std::uint8_t, std::uint8_t alternate) override {
    device_->alternateSetting = alternate;
    return kSuccess;
  }
  Status Bulk(std::uint8_t endpoint, std::span<std::uint8_t> data, std::size_t& transferred, unsigned) override {
    transferred = 0;
    if (endpoint & kEndpointIn) {
      ++device_->bulkInCalls;
      if (device_->bulkIn.empty()) return kTransactionTimeout;
      // A transfer larger than the buffer stays at the front with the rest of its data: 10 bytes
      // read through a 4-byte buffer arrive as 4, 4 and 2, each with the same status. A transfer
      // without data gives its status once.
      FakeTransfer& next = device_->bulkIn.front();
      transferred = std::min(next.data.size(), data.size());
      std::copy_n(next.data.begin(), transferred, data.begin());
      // Copied now, because pop_front() destroys the transfer that next refers to.
      const Status status = next.status;
      next.data.erase(next.data.begin(), next.data.begin() + static_cast<std::ptrdiff_t>(transferred));
      if (next.data.empty()) device_->bulkIn.pop_front();
      return status;
    }
    ++device_->bulkOutCalls;
    FakeTransfer next;
    // The standing failure applies only after the queued transfers are used up, and it takes no
    // bytes.
    if (device_->bulkOut.empty() && device_->bulkOutFailure) return *device_->bulkOutFailure;
    if (!device_->bulkOut.empty()) {
      next = device_->bulkOut.front();
      device_->bulkOut.pop_front();
    }
    // Without a scripted count the whole buffer is accepted. A transfer with an error status can
    // still move some bytes, and just those are added to written.
    transferred = std::min(next.moved.value_or(data.size()), data.size());
    device_->written.insert(device_->written.end(), data.begin(), data.begin() + static_cast<std::ptrdiff_t>(transferred));
    return next.status;
  }
  Status ClearHalt(std::uint8_t endpoint) override {
    device_->clearedHalts.push_back(endpoint);
    return kSuccess;
  }

 private:
  std::shared_ptr<FakeDevice> device_;
};

class FakeUsbDevice final : public Device {
 public:
  explicit FakeUsbDevice(std::shared_ptr<FakeDevice> device) : device_(std::move(device)) {}
  const DeviceDescription& Description() const override { return device_->description; }
  Status Open(std::unique_ptr<DeviceHandle>& handle) override {
    // Refused attempts count too, and they leave the caller's handle untouched.
    ++device_->opens;
    if (device_->openResult != kSuccess) return device_->openResult;
    handle = std::make_unique<FakeHandle>(device_);
    return kSuccess;
  }

 private:
  std::shared_ptr<FakeDevice> device_;
};

}  // namespace

FakeBackend::FakeBackend(std::vector<FakeDevice> devices) {
  for (FakeDevice& device : devices) devices_.push_back(std::make_shared<FakeDevice>(std::move(device)));
}

// Each call makes new Device objects over the same states, so a device listed again continues
// where its script stood.
std::vector<std::unique_ptr<Device>> FakeBackend::ListDevices() {
  ++listings;
  std::vector<std::unique_ptr<Device>> list;
  for (const auto& device : devices_) list.push_back(std::make_unique<FakeUsbDevice>(device));
  return list;
}

// The two leading bytes hold the length, high byte first, and count themselves: "ABC" gives 00 05
// 41 42 43.
Bytes device_id_reply(std::string_view text) {
  const std::size_t length = text.size() + 2;
  Bytes reply(length);
  reply[0] = static_cast<std::uint8_t>(length >> 8);
  reply[1] = static_cast<std::uint8_t>(length);
  std::copy(text.begin(), text.end(), reply.begin() + 2);
  return reply;
}

// Total length, type 3, then each character as UTF-16 with the low byte first: "AB" gives 06 03 41
// 00 42 00. The length is a single byte, so at most 126 characters fit.
Bytes string_descriptor(std::string_view ascii) {
  Bytes descriptor{static_cast<std::uint8_t>(2 + 2 * ascii.size()), 3};
  for (char c : ascii) {
    descriptor.push_back(static_cast<std::uint8_t>(c));
    descriptor.push_back(0);
  }
  return descriptor;
}

// A device with one interface and two bulk endpoints, 0x81 in and 0x02 out. Without a serial no
// string is stored, so a request for string 3 stalls.
FakeDevice printer_device(std::string_view deviceId, std::optional<std::string_view> serial, std::uint16_t vendor,
                          std::uint16_t bulkInPacket, std::uint16_t bulkOutPacket) {
  FakeDevice device;
  device.description.vendorId = vendor;
  device.description.productId = 0x0042;
  device.description.locationId = 0x01100000;
  device.description.interfaces.push_back(
      InterfaceSetting{0, 0, 0xFF, 0xFF, 0xFF, {{0x81, kTransferBulk, bulkInPacket}, {0x02, kTransferBulk, bulkOutPacket}}});
  device.deviceIdReply = device_id_reply(deviceId);
  if (serial) {
    device.description.serialNumberIndex = 3;
    device.strings[3] = string_descriptor(*serial);
  }
  return device;
}

}  // namespace pymtest::usb
