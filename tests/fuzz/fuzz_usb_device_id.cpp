// A USB printer's self-description: the GET_DEVICE_ID reply, its key/value fields,
// and string descriptors read into buffers of every size.
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <span>
#include <vector>

#include "bidi/communications/usb_descriptors.h"

namespace {

namespace usb = pym::platform::usb;

// Answers every string-descriptor request with the fuzz bytes, cut to wLength.
class DescriptorDevice final : public usb::DeviceHandle {
 public:
  explicit DescriptorDevice(std::span<const std::uint8_t> descriptor) : descriptor_(descriptor) {}
  usb::Status Control(const usb::ControlSetup&, std::span<std::uint8_t> data, std::size_t& transferred,
                      unsigned) override {
    // Copies no more than the caller's buffer holds and reports that count: a 10-byte descriptor
    // asked for with a 4-byte buffer transfers 4.
    transferred = std::min(data.size(), descriptor_.size());
    std::memcpy(data.data(), descriptor_.data(), transferred);
    return usb::kSuccess;
  }
  usb::Status ClaimInterface(std::uint8_t) override { return usb::kSuccess; }
  void ReleaseInterface(std::uint8_t) override {}
  usb::Status SetAlternateSetting(std::uint8_t, std::uint8_t) override { return usb::kSuccess; }
  usb::Status Bulk(std::uint8_t, std::span<std::uint8_t>, std::size_t& transferred, unsigned) override {
    transferred = 0;
    return usb::kSuccess;
  }
  usb::Status ClearHalt(std::uint8_t) override { return usb::kSuccess; }

 private:
  // A view only: the fuzz input must outlive the device, as it does within one call.
  std::span<const std::uint8_t> descriptor_;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::span<const std::uint8_t> input(data, size);
  const std::string text = ZrBidi::mac::DeviceIdText(input);
  // The text leaves out the reply's first two bytes, so a 10-byte input may yield at most 8
  // characters.
  if (text.size() > 253 || (size >= 2 && text.size() > size - 2)) std::abort();
  const auto fields = ZrBidi::mac::DeviceIdDictionary(text);
  // Fields end at a semicolon and split at colons, so neither separator may survive on the side
  // checked here.
  for (const auto& [key, value] : fields)
    if (key.find(';') != std::string::npos || value.find(':') != std::string::npos) std::abort();
  ZrBidi::mac::BaseDeviceName(text);

  if (size == 0) return 0;
  // The first byte is spent on the buffer size, 0 to 255, and the descriptor starts at the second.
  DescriptorDevice device(input.subspan(1));
  const int bufferSize = data[0];
  // One guard byte lies past the size the callee is told. With size 0 the buffer is the guard
  // alone, so any write at all changes it.
  std::vector<char> buffer(static_cast<std::size_t>(bufferSize) + 1, '\x7F');
  const usb::Status status = ZrBidi::mac::GetStringDescriptor(device, 1, buffer.data(), bufferSize, 0);
  if (buffer.back() != '\x7F') std::abort();  // wrote past the buffer
  // From 6 bytes up, a successful read must leave its terminator inside the stated size; smaller
  // buffers are checked for the guard only.
  if (status == usb::kSuccess && bufferSize >= 6 && std::strlen(buffer.data()) >= static_cast<std::size_t>(bufferSize))
    std::abort();
  return 0;
}
