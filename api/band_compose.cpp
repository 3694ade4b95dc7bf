/*
 * Resamples the part of a placed image that falls on one band of page lines and writes it as RGBA
 * rows. compose_band clears the band, clips the rectangle to it, works out the column taps once
 * and a row tap for each line, and lets blend mix the four neighbouring samples. A tap depends on
 * the page position and the whole rectangle, not on the band, so bands composed one by one join
 * without a seam. keep_white works on the source image instead, so it has to run before
 * compose_band to show in the band.
 */
#include "api/band_compose.h"

#include <algorithm>
#include <vector>

namespace pym::api {
namespace {

constexpr int kChannels = 4;
// Each axis has 8 fraction bits, so the four weight products add up to 256 * 256 = 65536. The
// largest opaque sum, 65536 * 255 plus the rounding half, stays well inside 32 bits.
constexpr int kFractionBits = 8;
constexpr int kOne = 1 << kFractionBits;

// Source sample positions of destination pixels: pixel centres mapped, edges clamped.
struct Tap {
  int near;
  int far;
  int weight;  // of `far`, 0 .. kOne
};

// With 2 samples drawn over 4 pixels, pixel 1 maps to 1.5 * 2 / 4 - 0.5 = 0.25, which gives near
// 0, far 1, weight 64. Pixel 3 maps to 1.25 and is clamped to 1, where near and far are both the
// last sample. sourceSize must be at least 1, or the clamp's bounds would cross; compose_band
// returns early for empty images.
Tap tap_for(long long destination, long long destinationSize, int sourceSize) {
  const double position = (static_cast<double>(destination) + 0.5) * sourceSize /
                              static_cast<double>(destinationSize) - 0.5;
  const double clamped = std::clamp(position, 0.0, static_cast<double>(sourceSize - 1));
  const int near = static_cast<int>(clamped);
  const int far = std::min(near + 1, sourceSize - 1);
  const int weight = static_cast<int>((clamped - near) * kOne + 0.5);
  return {near, far, weight};
}

// The four samples are weighted by their alpha too, so that transparent neighbours do
// not darken an edge: colour = sum(w a c) / sum(w a).
void blend(const std::uint8_t* const pixels[4], const int weights[4], std::uint8_t* out) {
  constexpr std::uint32_t kHalf = std::uint32_t{1} << (2 * kFractionBits - 1);
  // The AND of the four alphas is 255 only when each of them is 255.
  if ((pixels[0][3] & pixels[1][3] & pixels[2][3] & pixels[3][3]) == 255) {
    // Opaque neighbours, the common case: a plain weighted mean.
    for (int c = 0; c < 3; ++c) {
      // Starting from half a unit makes the final shift round to nearest instead of down.
      std::uint32_t sum = kHalf;
      for (int i = 0; i < 4; ++i) sum += static_cast<std::uint32_t>(weights[i]) * pixels[i][c];
      out[2 - c] = static_cast<std::uint8_t>(sum >> (2 * kFractionBits));
    }
    out[3] = 255;
    return;
  }
  // Example: an opaque sample of 200 and a fully transparent one, at weight 32768 each, keep the
  // colour at 200 and give alpha 128. A plain mean would pull the colour towards whatever the
  // transparent sample holds.
  std::uint64_t alpha = 0;
  std::uint64_t colour[3] = {0, 0, 0};
  for (int i = 0; i < 4; ++i) {
    const std::uint64_t wa = static_cast<std::uint64_t>(weights[i]) * pixels[i][3];
    alpha += wa;
    for (int c = 0; c < 3; ++c) colour[c] += wa * pixels[i][c];
  }
  // With no alpha at all there is no colour to recover, and the divisions below would be by zero.
  if (alpha == 0) {
    out[0] = out[1] = out[2] = out[3] = 0;
    return;
  }
  // Source is blue, green, red; the band is red, green, blue.
  out[0] = static_cast<std::uint8_t>((colour[2] + alpha / 2) / alpha);
  out[1] = static_cast<std::uint8_t>((colour[1] + alpha / 2) / alpha);
  out[2] = static_cast<std::uint8_t>((colour[0] + alpha / 2) / alpha);
  constexpr std::uint64_t kTotalWeight = std::uint64_t{kOne} * kOne;
  out[3] = static_cast<std::uint8_t>((alpha + kTotalWeight / 2) / kTotalWeight);
}

}  // namespace

void compose_band(const IMAGE_DATA& image, PageRect placement, int firstLine, int width,
                  int lines, std::span<std::uint8_t> band) {
  // The band is cleared before any check, so every early return leaves it transparent black and
  // not with old contents.
  std::fill(band.begin(), band.end(), std::uint8_t{0});
  // Corners come from callers unchecked: differences are taken wide.
  const long long rectWidth = static_cast<long long>(placement.right) - placement.left;
  const long long rectHeight = static_cast<long long>(placement.bottom) - placement.top;
  if (rectWidth <= 0 || rectHeight <= 0 || image.width <= 0 || image.height <= 0 ||
      image.channels != kChannels || !image.pixels)
    return;
  const int x0 = std::max(placement.left, 0);
  const int x1 = std::min(placement.right, width);
  const int y0 = std::max(placement.top, firstLine);
  const int y1 = std::min(placement.bottom, firstLine + lines);
  if (x0 >= x1 || y0 >= y1) return;

  // Positions are counted from placement.left and not from x0, so a part left of the page is cut
  // off and the rest is not squeezed.
  std::vector<Tap> columns(static_cast<std::size_t>(x1 - x0));
  for (int x = x0; x < x1; ++x)
    columns[static_cast<std::size_t>(x - x0)] = tap_for(static_cast<long long>(x) - placement.left, rectWidth, image.width);
  const std::size_t stride = static_cast<std::size_t>(image.width) * kChannels;
  // Row r of the image from the top is record row height - 1 - r.
  auto row_at = [&](int fromTop) { return image.pixels + stride * (image.height - 1 - fromTop); };

  for (int y = y0; y < y1; ++y) {
    const Tap row = tap_for(static_cast<long long>(y) - placement.top, rectHeight, image.height);
    const std::uint8_t* upper = row_at(row.near);
    const std::uint8_t* lower = row_at(row.far);
    std::uint8_t* out = band.data() + (static_cast<std::size_t>(y - firstLine) * width + x0) * kChannels;
    for (const Tap& column : columns) {
      const std::uint8_t* pixels[4] = {upper + column.near * kChannels, upper + column.far * kChannels,
                                       lower + column.near * kChannels, lower + column.far * kChannels};
      // The order must match `pixels`: upper near, upper far, lower near, lower far.
      const int weights[4] = {(kOne - column.weight) * (kOne - row.weight), column.weight * (kOne - row.weight),
                              (kOne - column.weight) * row.weight, column.weight * row.weight};
      blend(pixels, weights, out);
      out += kChannels;
    }
  }
}

void keep_white(IMAGE_DATA& image) {
  if (image.channels < 3 || !image.pixels) return;
  const std::size_t count = static_cast<std::size_t>(image.width) * image.height;
  std::uint8_t* pixel = image.pixels;
  for (std::size_t i = 0; i < count; ++i, pixel += image.channels)
    if (pixel[0] == 255 && pixel[1] == 255 && pixel[2] == 255) pixel[0] = pixel[1] = pixel[2] = 254;
}

}  // namespace pym::api
