#pragma once
// Texts a USB printer describes itself with: string descriptors and the IEEE 1284
// device ID of the printer-class GET_DEVICE_ID request.
#include <cstddef>
#include <cstdint>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "platform/usb_backend.h"

namespace ZrBidi::mac {

namespace usb = pym::platform::usb;

// UTF-8 of one UTF-16 code unit (surrogate halves one by one); 0 writes nothing.
int SimpleUnicodeToUTF8(std::uint16_t unit, char* out);
// Kept for callers of the descriptor functions; it swaps nothing.
void SwapUniWords(std::uint16_t* units, std::size_t count);

// String descriptor `index` as zero-terminated UTF-8 in a zeroed buffer of bufferSize.
usb::Status GetStringDescriptor(usb::DeviceHandle& device, std::uint8_t index, char* buffer, int bufferSize,
                                std::uint16_t languageId);

inline constexpr std::size_t kDeviceIdReplySize = 256;

// The text of a GET_DEVICE_ID reply: its first two bytes are the big-endian length,
// counting themselves; the text ends there, at offset 255, or where the reply ends.
// A length field below 2 gives an empty text.
std::string DeviceIdText(std::span<const std::uint8_t> reply);

// GET_DEVICE_ID on the default pipe; none when the request fails.
std::optional<std::string> RequestDeviceId(usb::DeviceHandle& device);

// The base controller's reading of the same reply: the text from offset 2 is cut at the
// offset the second length byte gives when it is below 0x80, else at offset 255, at its
// first zero byte, or where the reply ends; the first length byte is not looked at.
std::string BaseDeviceIdText(std::span<const std::uint8_t> reply);
std::optional<std::string> RequestBaseDeviceId(usb::DeviceHandle& device);

// Splits "K:V;K:V" into pairs: parts without the key/value separator are skipped,
// pieces after the second are ignored, a later key replaces an earlier one.
using DeviceIdFields = std::map<std::string, std::string, std::less<>>;
DeviceIdFields dictionaryWithString(std::string_view text, std::string_view separator,
                                    std::string_view keyValueSeparator);
DeviceIdFields DeviceIdDictionary(std::string_view deviceId);

// The base controller's device name: the MFG and MDL values joined by one space.
std::optional<std::string> BaseDeviceName(std::string_view deviceId);

}  // namespace ZrBidi::mac
