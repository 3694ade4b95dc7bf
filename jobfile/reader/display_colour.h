#pragma once
// Ink-to-screen converters of the job-file viewer: turn per-pixel ink levels (0 to 64) of
// one layer into a BGR picture of how the inks look on a garment of a given colour.
//
// Every converter takes the same arguments: the output (3 bytes a pixel, blue, green,
// red), the colour levels (`channels` bytes a pixel: cyan, magenta, yellow, black and,
// with 6 channels, the two special inks), the channel count (4 or 6), the layer's ink
// family (0 process, 2 special, 3 fluorescent), the white levels (one byte a pixel) or
// none, the pixel count, whether only the white ink is shown, and the garment colour
// 0xBBGGRR. Levels above 64 count as 64.
#include <array>
#include <cstddef>
#include <cstdint>

namespace pym::display {

using Converter = void (*)(std::uint8_t* bgr, const std::uint8_t* levels, int channels,
                           int family, const std::uint8_t* white, std::size_t pixels,
                           bool whiteOnly, std::uint32_t background);

// Without white, 600 x 600 dpi and other resolutions.
void MatQuickColor_NoWhite(std::uint8_t*, const std::uint8_t*, int, int, const std::uint8_t*,
                           std::size_t, bool, std::uint32_t);
void MatQuickColor_NoWhite_HR(std::uint8_t*, const std::uint8_t*, int, int,
                              const std::uint8_t*, std::size_t, bool, std::uint32_t);
// White under colour, black ink not used: colour over the lightened garment.
void MatQuickColor_AdvancedCM(std::uint8_t*, const std::uint8_t*, int, int, const std::uint8_t*,
                              std::size_t, bool, std::uint32_t);
void MatQuickColor_AdvancedCM_HR(std::uint8_t*, const std::uint8_t*, int, int,
                                 const std::uint8_t*, std::size_t, bool, std::uint32_t);
// White under colour, black ink used: colour mixed in by the white coverage.
void MatQuickColor_AdvancedCM_WCMY(std::uint8_t*, const std::uint8_t*, int, int,
                                   const std::uint8_t*, std::size_t, bool, std::uint32_t);
void MatQuickColor_AdvancedCM_WCMY_HR(std::uint8_t*, const std::uint8_t*, int, int,
                                      const std::uint8_t*, std::size_t, bool, std::uint32_t);
// As the two above, without black substitution.
void MatQuickColor_AdvancedCM_NoBKS(std::uint8_t*, const std::uint8_t*, int, int,
                                    const std::uint8_t*, std::size_t, bool, std::uint32_t);
void MatQuickColor_WCMY_HR(std::uint8_t*, const std::uint8_t*, int, int, const std::uint8_t*,
                           std::size_t, bool, std::uint32_t);

// Cyan, magenta, yellow and black levels as the converters see them: the special and
// fluorescent inks folded into the first three.
std::array<int, 4> FoldedLevels(const std::uint8_t* levels, int channels, int family);

// Lightness (255 - density) of cyan, magenta and yellow for one pixel's levels at
// resolutions other than 600 x 600 dpi.
std::array<int, 3> GetOriginalZRQRGB_AdvancedCM_HR(const std::uint8_t* levels, int channels,
                                                   int family);

}  // namespace pym::display
