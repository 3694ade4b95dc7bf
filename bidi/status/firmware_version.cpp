/*
 * Decodes four version bytes into a record and prints that as dotted hexadecimal text, tolerating
 * a view that is too short.
 */
#include "bidi/status/firmware_version.h"

#include <nlohmann/json.hpp>

#include "bidi/text_format.h"

namespace ZrBidi::commands {

namespace {

std::uint8_t ByteOrZero(SequenceRef<unsigned char> bytes, std::size_t index) {
  return index < bytes.size() ? bytes[index] : 0;
}

}  // namespace

FirmwareVersion FirmwareVersion::From(SequenceRef<unsigned char> bytes) {
  FirmwareVersion version;
  version.major = ByteOrZero(bytes, 0);
  version.minor = ByteOrZero(bytes, 1);
  // The high byte comes first: a three-byte view 02 05 01 gives build 0x0100 and the text
  // "2.05.0100".
  version.build = static_cast<std::uint16_t>((ByteOrZero(bytes, 2) << 8) | ByteOrZero(bytes, 3));
  return version;
}

void to_json(nlohmann::json& json, const FirmwareVersion& version) {
  json = string_printf("%x.%02x.%04x", static_cast<unsigned>(version.major), static_cast<unsigned>(version.minor),
                       static_cast<unsigned>(version.build));
}

}  // namespace ZrBidi::commands
