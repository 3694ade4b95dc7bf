#pragma once
// Pixel preparation of the RGBA band calls, in the caller's buffer.
#include <cstdint>
#include <span>
#include <vector>

namespace pym::print {

// keepWhite with white ink in play: pure white (255,255,255) becomes 254,254,254 so that
// it prints white; without white ink every pixel is laid over white and made opaque.
void prepare_rgba(std::span<std::uint8_t> rgba, bool inkNotColourOnly, bool keepWhite);

// The 2-byte special-ink plane of a band, from `special` (4 bytes a pixel, R of 254 or
// more marks special ink: G 254+ gives ink 1 = 255 - B, B 254+ ink 2 = 255 - G). Marked
// pixels of `rgba` are cleared of colour. Either buffer may be empty.
std::vector<std::uint8_t> make_special_plane(std::span<std::uint8_t> rgba,
                                             std::span<const std::uint8_t> special,
                                             std::size_t pixels, bool inkNotColourOnly);

// The colour of an RGBA band, alpha dropped.
std::vector<std::uint8_t> rgb_of(std::span<const std::uint8_t> rgba);

}  // namespace pym::print
