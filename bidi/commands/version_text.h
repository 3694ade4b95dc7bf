#pragma once
#include <cstdint>
#include <string>

namespace ZrBidi::commands {

// "%02x.%02x.%04x" of the top byte, the next byte and the low half of a version word.
std::string string_of_version(std::uint32_t version);

}  // namespace ZrBidi::commands
