#pragma once
// Draws an image placed on the platen into one band of RGBA page lines: scaled to its
// rectangle bilinearly, straight (not premultiplied) alpha kept throughout, pixels
// outside the image transparent black.
#include <cstdint>
#include <span>

#include "imaging/png_image.h"

namespace pym::api {

struct PageRect {
  int left, top, right, bottom;  // 600-dpi page pixels, right and bottom exclusive
};

// `band` holds `lines` rows of `width` RGBA pixels showing page lines firstLine and on.
// `image` is a 4-channel record of the PNG helpers (BGRA, bottom row first).
void compose_band(const IMAGE_DATA& image, PageRect placement, int firstLine, int width,
                  int lines, std::span<std::uint8_t> band);

// Every pixel whose colour samples are all 255 gets 254 (alpha unchanged).
void keep_white(IMAGE_DATA& image);

}  // namespace pym::api
