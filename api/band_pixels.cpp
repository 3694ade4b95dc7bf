/*
 * Changes the pixels of an RGBA band in place and derives the special-ink plane that goes with it.
 * prepare_rgba and make_special_plane both write into the caller's buffer, while rgb_of only
 * copies from it, so the colour has to be taken after the other two for their changes to show.
 * inkNotColourOnly decides in both whether alpha is kept or the result is made opaque.
 */
#include "api/band_pixels.h"

namespace pym::print {
namespace {

constexpr std::uint8_t kKeptWhite = 254;
constexpr int kMarked = 254;

// 255 - (255 - c) * a / 255, the division exact for the products up to 255 * 255.
std::uint8_t over_white(std::uint8_t c, std::uint8_t a) {
  // c = 100 at a = 128 gives x = 155 * 128 = 19840, the shifts give 77 and the result is 178.
  // Alpha 0 gives 255 and alpha 255 gives c back.
  const unsigned x = (255u - c) * a;
  return static_cast<std::uint8_t>(255u - ((x + 1 + (x >> 8)) >> 8));
}

void lay_over_white(std::span<std::uint8_t> rgba) {
  std::uint8_t* p = rgba.data();
  const std::size_t n = rgba.size() / 4;
  for (std::size_t i = 0; i < n; ++i, p += 4) {
    const std::uint8_t a = p[3];
    p[0] = over_white(p[0], a);
    p[1] = over_white(p[1], a);
    p[2] = over_white(p[2], a);
    p[3] = 255;
  }
}

void keep_white(std::span<std::uint8_t> rgba) {
  std::uint8_t* p = rgba.data();
  const std::size_t n = rgba.size() / 4;
  for (std::size_t i = 0; i < n; ++i, p += 4)
    if ((p[0] & p[1] & p[2]) == 255) p[0] = p[1] = p[2] = kKeptWhite;
}

}  // namespace

// keepWhite has no effect when inkNotColourOnly is false.
void prepare_rgba(std::span<std::uint8_t> rgba, bool inkNotColourOnly, bool keepWhite) {
  if (!inkNotColourOnly) {
    lay_over_white(rgba);
  } else if (keepWhite) {
    keep_white(rgba);
  }
}

std::vector<std::uint8_t> make_special_plane(std::span<std::uint8_t> rgba,
                                             std::span<const std::uint8_t> special,
                                             std::size_t pixels, bool inkNotColourOnly) {
  std::vector<std::uint8_t> plane(2 * pixels, 0);
  // A missing or short special buffer yields a plane without ink and leaves rgba untouched.
  if (special.size() < 4 * pixels) return plane;
  const bool colour = rgba.size() >= 4 * pixels;
  for (std::size_t i = 0; i < pixels; ++i) {
    const std::uint8_t* s = &special[4 * i];
    if (s[0] < kMarked) continue;
    // The flag and the amount come from opposite samples: (255, 255, 55) gives ink 1 = 200 and ink
    // 2 = 0.
    int ink1 = s[1] >= kMarked ? 255 - s[2] : 0;
    int ink2 = s[2] >= kMarked ? 255 - s[1] : 0;
    if (!inkNotColourOnly) {
      // The colour pixel becomes opaque below, so alpha has to go into the ink here: 200 at alpha
      // 128 becomes 100. In the other case the alpha is passed on in p[3] instead.
      ink1 = ink1 * s[3] / 255;
      ink2 = ink2 * s[3] / 255;
    }
    plane[2 * i] = static_cast<std::uint8_t>(ink1);
    plane[2 * i + 1] = static_cast<std::uint8_t>(ink2);
    if (!colour) continue;
    std::uint8_t* p = &rgba[4 * i];
    if (inkNotColourOnly) {
      p[0] = p[1] = p[2] = kKeptWhite;
      p[3] = s[3];
    } else {
      p[0] = p[1] = p[2] = p[3] = 255;
    }
  }
  return plane;
}

std::vector<std::uint8_t> rgb_of(std::span<const std::uint8_t> rgba) {
  std::vector<std::uint8_t> rgb;
  rgb.reserve(rgba.size() / 4 * 3);
  // Leftover bytes that do not make a whole pixel are dropped.
  for (std::size_t i = 0; i + 4 <= rgba.size(); i += 4)
    rgb.insert(rgb.end(), rgba.begin() + static_cast<std::ptrdiff_t>(i),
               rgba.begin() + static_cast<std::ptrdiff_t>(i + 3));
  return rgb;
}

}  // namespace pym::print
