#pragma once
// Block letters of the check patterns: 5 x 7 cells, bit 4 of a row the leftmost cell.
#include <array>
#include <cstdint>

namespace pym::patterns {

// The glyph of an upper-case letter, digit, "+", "-" or blank; nullptr for any other.
const std::array<std::uint8_t, 7>* Glyph(char c);

}  // namespace pym::patterns
