/*
 * Turns a raster header into a position on the platen, or into a refusal in words. The checks run
 * from resolution through page size and width to the imaging box, and later arithmetic relies on
 * the earlier ones having passed. Points become 600-dpi pixels, and the box, measured from the
 * bottom of the page, is turned into lines counted from the top.
 */
#include "filter/raster_placement.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>

namespace {

constexpr unsigned kDpi = 600;
constexpr double kPixelsPerPoint = kDpi / 72.0;
// One of the header's two boxes holds whole points: 600 / 72 pixels of rounding a side.
constexpr long kBoxTolerance = 9;

// Text beyond 255 characters is cut off, never written past the buffer.
std::string printed(const char* format, auto... values) {
  char text[256];
  std::snprintf(text, sizeof text, format, values...);
  return text;
}

// The box in points from the lower-left corner: the float one, else the whole-point one.
std::array<double, 4> imaging_box(const cups_page_header2_t& header) {
  // The whole-point box is used only if all four floats are exactly zero.
  std::array<double, 4> box{};
  for (int i = 0; i < 4; ++i) box[i] = header.cupsImagingBBox[i];
  if (box == std::array<double, 4>{})
    for (int i = 0; i < 4; ++i) box[i] = header.ImagingBoundingBox[i];
  return box;
}

// lround has no defined result for NaN, infinities or values too large for long. Below 1e7 points
// the product stays under 8.4e7, which fits a 32-bit long too.
bool is_usable(const std::array<double, 4>& box) {
  return std::all_of(box.begin(), box.end(), [](double v) { return std::isfinite(v) && std::fabs(v) < 1e7; });
}

// Rounds to the nearest pixel: 595 points give 4958, 842 points give 7017.
long pixels(double points) { return std::lround(points * kPixelsPerPoint); }

}  // namespace

std::optional<RasterPlacement> PlaceRasterPage(const cups_page_header2_t& header, RasterPlaten platen,
                                               std::string& refusal) {
  const long width = platen.width, height = platen.height;
  if (header.HWResolution[0] != kDpi || header.HWResolution[1] != kDpi) {
    refusal = printed("the raster page is %u x %u dpi, the platen takes 600 x 600 dpi", header.HWResolution[0],
                      header.HWResolution[1]);
    return std::nullopt;
  }
  // Compared without tolerance, so the platen must come from the same rounding: 595 x 842 points
  // match only 4958 x 7017 pixels.
  const long pageWidth = pixels(header.PageSize[0]), pageHeight = pixels(header.PageSize[1]);
  if (pageWidth != width || pageHeight != height) {
    refusal = printed("the raster page is for a page of %u x %u points, the platen is %ld x %ld points",
                      header.PageSize[0], header.PageSize[1], width * 72 / kDpi, height * 72 / kDpi);
    return std::nullopt;
  }
  if (header.cupsWidth > static_cast<unsigned long>(width)) {
    refusal = printed("the raster page is %u pixels wide, the platen %ld", header.cupsWidth, width);
    return std::nullopt;
  }
  RasterPlacement place;
  place.fullWidth = header.cupsWidth == static_cast<unsigned long>(width);
  const std::array<double, 4> box = imaging_box(header);
  place.box = box;
  // With no box, 4000 pixels on a platen of 4958 start at column 479, and y keeps its 0.
  if (box == std::array<double, 4>{}) {
    place.x = static_cast<int>((width - header.cupsWidth) / 2);
  } else {
    const bool usable = is_usable(box);
    // An unusable box yields -1 on each side, which the range test below refuses.
    const long left = usable ? pixels(box[0]) : -1, right = usable ? pixels(box[2]) : -1;
    // On a page 842 points tall, a box from 14 to 828 points gives top 117 and bottom 6900.
    const long top = usable ? pixels(header.PageSize[1] - box[3]) : -1;
    const long bottom = usable ? pixels(header.PageSize[1] - box[1]) : -1;
    if (!(0 <= left && left < right && right <= width && 0 <= top && top < bottom && bottom <= height)) {
      refusal = printed("the raster page's imaging box %g %g %g %g (points) does not lie on the platen of "
                        "%ld x %ld points",
                        box[0], box[1], box[2], box[3], width * 72 / kDpi, height * 72 / kDpi);
      return std::nullopt;
    }
    // For that box of 6783 lines, rasters of 6774 to 6792 lines pass. The casts keep the
    // differences signed.
    if (std::labs(right - left - static_cast<long>(header.cupsWidth)) > kBoxTolerance ||
        std::labs(bottom - top - static_cast<long>(header.cupsHeight)) > kBoxTolerance) {
      refusal = printed("the raster page's imaging box is %ld x %ld pixels, its raster %u x %u pixels",
                        right - left, bottom - top, header.cupsWidth, header.cupsHeight);
      return std::nullopt;
    }
    // Rounding of the box may leave a few pixels beyond the platen's edge: keep them on it.
    place.x = static_cast<int>(std::clamp(left, 0L, width - static_cast<long>(header.cupsWidth)));
    // A raster taller than the platen makes the inner bound negative, which std::clamp does not
    // allow; here the result is simply 0.
    place.y = static_cast<int>(std::max(0L, std::min(top, height - static_cast<long>(header.cupsHeight))));
  }
  const unsigned long room = static_cast<unsigned long>(height - place.y);
  place.lines = static_cast<unsigned>(std::min<unsigned long>(header.cupsHeight, room));
  place.cutLines = header.cupsHeight - place.lines;
  return place;
}
