#pragma once
#include <cstdint>

namespace ZrBidi::commands {

// Each travels as one byte. Any byte value is representable: the commands that care
// refuse out-of-range codes when the request is built, the others pass them on.

// The print resolution an adjustment belongs to; the printer gives the codes their meaning.
enum class Resolution : std::uint8_t {};

enum class PrintHead : std::uint8_t { Color = 0, White = 1, Special = 2 };

enum class PrintHeadIndex : std::uint8_t { First = 0, Second = 1 };

}  // namespace ZrBidi::commands
