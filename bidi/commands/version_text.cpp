/*
 * Renders a packed 32-bit version word as dotted lowercase hexadecimal text, so 0x0102A3B4 becomes
 * "01.02.a3b4".
 */
#include "bidi/commands/version_text.h"

#include "bidi/text_format.h"

namespace ZrBidi::commands {

std::string string_of_version(std::uint32_t version) {
  return string_printf("%02x.%02x.%04x", static_cast<std::uint8_t>(version >> 24),
                       static_cast<std::uint8_t>(version >> 16), static_cast<std::uint16_t>(version));
}

}  // namespace ZrBidi::commands
