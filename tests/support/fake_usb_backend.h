#pragma once
// A scripted USB backend: devices with descriptors, device-ID replies, string
// descriptors and queued results of claims and bulk transfers, and a log of what the
// transport did to them.
#include <deque>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/usb_backend.h"

namespace pymtest::usb {

using namespace pym::platform::usb;
using Bytes = std::vector<std::uint8_t>;

struct FakeTransfer {
  Status status = kSuccess;
  Bytes data;                      // IN: the bytes that arrive
  std::optional<std::size_t> moved;  // OUT: how many are taken (all when none)
};

struct FakeDevice {
  DeviceDescription description;
  std::optional<Bytes> deviceIdReply;   // none: GET_DEVICE_ID fails
  std::map<std::uint8_t, Bytes> strings;  // whole string descriptors by index
  std::deque<Status> claimResults;      // in turn; then success
  std::deque<FakeTransfer> bulkIn;      // in turn; then time-outs
  std::deque<FakeTransfer> bulkOut;     // in turn; then all bytes taken
  std::optional<Status> bulkOutFailure;  // once bulkOut is used up: every write fails so
  std::uint8_t alternateSetting = 0;
  Status openResult = kSuccess;

  // What happened.
  Bytes written;
  int opens = 0;
  int claims = 0;
  int openHandles = 0;
  int bulkOutCalls = 0;
  int bulkInCalls = 0;
  std::vector<std::uint16_t> controlLengths;  // wLength of each string-descriptor request
  std::vector<std::uint8_t> clearedHalts;     // endpoint addresses, in turn
};

class FakeBackend : public Backend {
 public:
  explicit FakeBackend(std::vector<FakeDevice> devices = {});
  std::vector<std::unique_ptr<Device>> ListDevices() override;
  FakeDevice& device(std::size_t index) { return *devices_.at(index); }
  int listings = 0;

 private:
  std::vector<std::shared_ptr<FakeDevice>> devices_;
};

// A printer: vendor-specific interface 0 with bulk IN 0x81 and bulk OUT 0x02.
FakeDevice printer_device(std::string_view deviceId, std::optional<std::string_view> serial,
                          std::uint16_t vendor = 0x1234, std::uint16_t bulkInPacket = 512,
                          std::uint16_t bulkOutPacket = 64);
// The GET_DEVICE_ID reply for the text, its length field counting itself.
Bytes device_id_reply(std::string_view text);
// A string descriptor of UTF-16 units (ASCII given).
Bytes string_descriptor(std::string_view ascii);

}  // namespace pymtest::usb
