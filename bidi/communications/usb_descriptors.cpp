/*
 * Reads how a printer describes itself over control transfers and turns the raw bytes into UTF-8
 * text and key/value pairs. String descriptors are fetched in two steps, first the length and then
 * the whole, and converted unit by unit. The device ID comes from one kind of request with two
 * readings of its reply, which treat the length bytes and zero bytes differently. Its text can
 * then be split into a dictionary, from which the device name is put together. Nothing is kept
 * between calls.
 */
#include "bidi/communications/usb_descriptors.h"

#include <algorithm>
#include <array>
#include <cstring>

#include "platform/byte_order.h"

namespace ZrBidi::mac {
namespace {

constexpr std::uint8_t kStringDescriptorType = 3;
constexpr unsigned kControlTimeoutMs = 5000;

usb::Status ReadStringDescriptor(usb::DeviceHandle& device, std::uint8_t index, std::uint16_t languageId,
                                 std::array<std::uint8_t, 256>& descriptor, std::size_t length) {
  // Clearing first makes bytes that the device did not send read as zero, not as leftovers of the
  // transfer before.
  descriptor.fill(0);
  std::size_t transferred = 0;
  // The value carries the descriptor type in its high byte and the index in its low byte: index 2
  // asks for 0x0302.
  const usb::ControlSetup setup{0x80, 0x06, static_cast<std::uint16_t>(0x0300 + index), languageId};
  return device.Control(setup, std::span(descriptor).first(length), transferred, kControlTimeoutMs);
}

}  // namespace

// Writes up to three bytes without a terminator, so out needs room for three: 0x20AC takes the
// last branch and becomes E2 82 AC. GetStringDescriptor takes a result of 0 as the end of the
// text.
int SimpleUnicodeToUTF8(std::uint16_t unit, char* out) {
  if (unit == 0) return 0;
  if (unit < 0x80) {
    out[0] = static_cast<char>(unit);
    return 1;
  }
  if (unit < 0x800) {
    out[0] = static_cast<char>(0xC0 | (unit >> 6));
    out[1] = static_cast<char>(0x80 | (unit & 0x3F));
    return 2;
  }
  out[0] = static_cast<char>(0xE0 | (unit >> 12));
  out[1] = static_cast<char>(0x80 | ((unit >> 6) & 0x3F));
  out[2] = static_cast<char>(0x80 | (unit & 0x3F));
  return 3;
}

void SwapUniWords(std::uint16_t*, std::size_t) {}

usb::Status GetStringDescriptor(usb::DeviceHandle& device, std::uint8_t index, char* buffer, int bufferSize,
                                std::uint16_t languageId) {
  if (bufferSize < 6) return usb::kBadArgument;
  std::memset(buffer, 0, static_cast<std::size_t>(bufferSize));
  std::array<std::uint8_t, 256> descriptor{};
  usb::Status status = ReadStringDescriptor(device, index, languageId, descriptor, 2);
  // An overrun is fine here, as only the two header bytes were wanted. After any other failure the
  // full 256 bytes are asked for, and then a shorter answer, an underrun, is the normal case.
  if (status != usb::kSuccess && status != usb::kOverrun) {
    status = ReadStringDescriptor(device, index, languageId, descriptor, 256);
    if (status != usb::kSuccess && status != usb::kUnderrun) return status;
  }
  const std::uint8_t reported = descriptor[0];
  if (reported == 0) return usb::kSuccess;
  if (descriptor[1] != kStringDescriptorType) return usb::kDeviceError;

  status = ReadStringDescriptor(device, index, languageId, descriptor, reported);
  if (status != usb::kSuccess) return status;
  if (descriptor[1] != kStringDescriptorType) return usb::kDeviceError;
  // An odd length is rounded down to whole units: 11 becomes 10, which is two header bytes and
  // four units. Below 4 there is no unit at all, and the zeroed buffer already holds the empty
  // text.
  const std::size_t length = descriptor[0] & ~1u;
  if (length < 4) return usb::kSuccess;

  std::size_t written = 0;
  char bytes[3];
  for (std::size_t unit = 0; unit < (length - 2) / 2; ++unit) {
    const auto code = static_cast<std::uint16_t>(descriptor[2 + 2 * unit] | descriptor[3 + 2 * unit] << 8);
    const int count = SimpleUnicodeToUTF8(code, bytes);
    if (count == 0) break;
    // The >= keeps one byte for the terminating zero, and a character that does not fit is dropped
    // whole: with bufferSize 6 and three bytes written, another three-byte character ends the
    // loop.
    if (written + static_cast<std::size_t>(count) >= static_cast<std::size_t>(bufferSize)) break;
    std::memcpy(buffer + written, bytes, static_cast<std::size_t>(count));
    written += static_cast<std::size_t>(count);
  }
  return usb::kSuccess;
}

std::string DeviceIdText(std::span<const std::uint8_t> reply) {
  if (reply.size() < 2) return {};
  const std::size_t length = pym::load_be16(reply, 0);
  if (length < 2) return {};
  // A reply of 00 0A and eight characters gives 10, so the text is offsets 2 to 9.
  const std::size_t end = std::min({length, std::size_t{255}, reply.size()});
  return std::string(reply.begin() + 2, reply.begin() + static_cast<std::ptrdiff_t>(std::max<std::size_t>(end, 2)));
}

std::optional<std::string> RequestDeviceId(usb::DeviceHandle& device) {
  std::array<std::uint8_t, kDeviceIdReplySize> reply{};
  std::size_t transferred = 0;
  const usb::ControlSetup setup{0xA1, 0x00, 0, 0};
  if (device.Control(setup, reply, transferred, kControlTimeoutMs) != usb::kSuccess) return std::nullopt;
  // Only the bytes that arrived are passed on, so a length field larger than the reply cannot draw
  // in the zeros behind it.
  return DeviceIdText(std::span(reply).first(std::min(transferred, reply.size())));
}

std::string BaseDeviceIdText(std::span<const std::uint8_t> reply) {
  constexpr std::size_t kTextStart = 2;
  constexpr std::size_t kLongest = 255;
  if (reply.size() <= kTextStart) return {};
  // Length bytes 01 2C (300) cut the text at offset 44 here, while DeviceIdText would go on to
  // 255. A second byte of 0 or 1 is raised to 2 below, which keeps the range empty instead of
  // reversed.
  const std::size_t cut = reply[1] < 0x80 ? reply[1] : kLongest;
  const auto first = reply.begin() + kTextStart;
  const auto last = reply.begin() + static_cast<std::ptrdiff_t>(std::max(std::min(cut, reply.size()), kTextStart));
  // A zero-terminated text: it also ends at its first zero byte.
  return std::string(first, std::find(first, last, std::uint8_t{0}));
}

std::optional<std::string> RequestBaseDeviceId(usb::DeviceHandle& device) {
  std::array<std::uint8_t, kDeviceIdReplySize> reply{};
  std::size_t transferred = 0;
  const usb::ControlSetup setup{0xA1, 0x00, 0, 0};
  if (device.Control(setup, reply, transferred, kControlTimeoutMs) != usb::kSuccess) return std::nullopt;
  // The whole 256-byte buffer is read, as zeros where the reply stopped.
  return BaseDeviceIdText(reply);
}

DeviceIdFields dictionaryWithString(std::string_view text, std::string_view separator,
                                    std::string_view keyValueSeparator) {
  DeviceIdFields fields;
  if (separator.empty() || keyValueSeparator.empty()) return fields;
  std::size_t start = 0;
  while (start <= text.size()) {
    // For the last part find gives npos; the minimum turns that into the end of the text, which
    // also ends the loop.
    const std::size_t end = std::min(text.find(separator, start), text.size());
    const std::string_view part = text.substr(start, end - start);
    const std::size_t split = part.find(keyValueSeparator);
    if (split != std::string_view::npos) {
      const std::string_view rest = part.substr(split + keyValueSeparator.size());
      // With ":" as the separator, "A:B:C" is stored as A with the value B.
      const std::string_view value = rest.substr(0, rest.find(keyValueSeparator));
      fields.insert_or_assign(std::string(part.substr(0, split)), std::string(value));
    }
    if (end == text.size()) break;
    start = end + separator.size();
  }
  return fields;
}

DeviceIdFields DeviceIdDictionary(std::string_view deviceId) { return dictionaryWithString(deviceId, ";", ":"); }

std::optional<std::string> BaseDeviceName(std::string_view deviceId) {
  const DeviceIdFields fields = DeviceIdDictionary(deviceId);
  const auto vendor = fields.find("MFG");
  const auto model = fields.find("MDL");
  // Keys must match exactly, in upper case and without spaces around them; a missing one gives no
  // name, while an empty value is accepted.
  if (vendor == fields.end() || model == fields.end()) return std::nullopt;
  return vendor->second + " " + model->second;
}

}  // namespace ZrBidi::mac
