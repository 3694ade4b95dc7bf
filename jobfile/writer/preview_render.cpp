/*
 * Renders the sampled colour grid as the finished preview picture. The cell sums become averages,
 * Bilinear scales them to the preview size with four channels, then each pixel may lose alpha
 * through the transparent colour and is laid on the background of the ink set. That order matters,
 * because the background step reads the alpha the knock-out has just changed. The grid itself is
 * only read, and VQGetPreviewRAW hands out a malloc copy of the result.
 */
#include <algorithm>
#include <cstdlib>
#include <cstring>

#include "jobfile/writer/preview_param.h"
#include "jobfile/options/pym6sp_option.h"
#include "jobfile/writer/trans_table.h"

namespace {

constexpr int kChannels = 4;  // R, G, B, A of the grid and the scaled picture

int cell(const int* grid, int gridWidth, int x, int y, int channel) {
  return grid[(static_cast<std::size_t>(y) * gridWidth + x) * kChannels + channel];
}

std::uint8_t to_byte(int v) { return static_cast<std::uint8_t>(std::clamp(v, 0, 255)); }

void knock_out(const _PREVIEW_PARAM& p, std::uint8_t* px) {
  const int dr = px[0] - p.transparentRed, dg = px[1] - p.transparentGreen,
            db = px[2] - p.transparentBlue;
  const int u = dr * dr + dg * dg + db * db;
  // The squared distance is never negative, so a threshold of zero or less returns here and the
  // division below cannot divide by zero.
  if (u >= p.toleranceThreshold) return;
  // Since u is below the threshold, the index stays within 0 to 254: a distance of 500 against a
  // threshold of 1000 gives 127.
  const int index = static_cast<int>(static_cast<long long>(u) * 255 / p.toleranceThreshold);
  px[3] = static_cast<std::uint8_t>(px[3] * pym::iTRANS_TABLE[static_cast<std::size_t>(index)] / 254);
}

// The weights add up to 256, so the shift by 8 maps white to exactly 255.
int grey(const std::uint8_t* px) { return (77 * px[0] + 150 * px[1] + 29 * px[2]) >> 8; }

// One pixel on the ink set's background; checker is the grey of its 3 x 3 square.
void on_background(int ink, const std::uint8_t* px, int checker, std::uint8_t* out) {
  const int a = px[3];
  switch (ink) {
    case PYM6SP_INK_BLACK_ONLY: {
      // Grey over white paper: grey 100 at alpha 128 gives (12800 + 32385) / 255 = 177.
      const std::uint8_t g = to_byte((grey(px) * a + (255 - a) * 255) / 255);
      out[0] = out[1] = out[2] = g;
      return;
    }
    case PYM6SP_INK_WHITE_ONLY: {
      // Brightness times alpha acts as the coverage of white ink: 0 shows the bare checker, 255
      // gives full white.
      const int g = a * grey(px) / 255;
      out[0] = out[1] = out[2] = to_byte((g * 255 + (255 - g) * checker) / 255);
      return;
    }
    case PYM6SP_INK_WHITE_COLOR:
      for (int c = 0; c < 3; ++c) out[c] = to_byte((px[c] * a + (255 - a) * checker) / 255);
      return;
    default:
      // A colour above its alpha would wrap past white in 8 bits: it stays white.
      for (int c = 0; c < 3; ++c) out[c] = to_byte(px[c] + 255 - a);
      return;
  }
}

}  // namespace

extern "C" void Bilinear(const int* grid, int gridWidth, int gridHeight, uint8_t* out,
                         int outWidth, int outHeight) {
  if (!grid || !out || gridWidth < 1 || gridHeight < 1 || outWidth < 1 || outHeight < 1) return;
  const double scaleX = static_cast<double>(outWidth) / gridWidth;
  const double scaleY = static_cast<double>(outHeight) / gridHeight;
  for (int y = 0; y < outHeight; ++y) {
    // Output positions map back to fractional grid positions. Going from 4 cells to 8 pixels, x =
    // 3 gives 1.5, an even blend of cells 1 and 2.
    const double fy = y / scaleY;
    const int iy = static_cast<int>(fy);
    const double dy = fy - iy;
    for (int x = 0; x < outWidth; ++x) {
      const double fx = x / scaleX;
      const int ix = static_cast<int>(fx);
      const double dx = fx - ix;
      std::uint8_t* px = out + (static_cast<std::size_t>(y) * outWidth + x) * kChannels;
      for (int c = 0; c < kChannels; ++c) {
        int v;
        // On the last row or column the blending stops in both directions, not just across the
        // edge.
        if (ix < gridWidth - 1 && iy < gridHeight - 1) {
          v = static_cast<int>(cell(grid, gridWidth, ix, iy, c) * (1 - dx) * (1 - dy) + 0.5 +
                               cell(grid, gridWidth, ix + 1, iy, c) * dx * (1 - dy) +
                               cell(grid, gridWidth, ix, iy + 1, c) * (1 - dx) * dy +
                               cell(grid, gridWidth, ix + 1, iy + 1, c) * dx * dy);
        } else {
          // The last row and column have no neighbour to blend with: the edge cell.
          v = cell(grid, gridWidth, std::min(ix, gridWidth - 1), std::min(iy, gridHeight - 1), c);
        }
        px[c] = to_byte(v);
      }
    }
  }
}

namespace pym::preview {

std::vector<std::uint8_t> render(const _PREVIEW_PARAM& p) {
  const int s = p.step();
  // The number of samples in a cell: an area of 900 pixels at step 3 gives 100. The minimum of 1
  // keeps the division below valid for tiny cells.
  const int divisor = std::max(1, p.cellArea() / (s * s));
  // The grid keeps its sums: a second rendering gives the same picture.
  std::vector<int> averages(p.grid.size());
  std::transform(p.grid.begin(), p.grid.end(), averages.begin(),
                 [divisor](int sum) { return sum / divisor; });
  const std::size_t pixels = static_cast<std::size_t>(p.previewWidth) * p.previewHeight;
  std::vector<std::uint8_t> scaled(pixels * kChannels);
  Bilinear(averages.data(), p.gridWidth, p.gridHeight, scaled.data(), p.previewWidth,
           p.previewHeight);
  std::vector<std::uint8_t> rgb(pixels * 3);
  for (int y = 0; y < p.previewHeight; ++y) {
    for (int x = 0; x < p.previewWidth; ++x) {
      const std::size_t i = static_cast<std::size_t>(y) * p.previewWidth + x;
      std::uint8_t* px = scaled.data() + i * kChannels;
      if (p.transparent) knock_out(p, px);
      // Squares of 3 x 3 pixels alternate, starting with the lighter 240 at the top left.
      const int checker = ((y / 3 + x / 3) % 2) ? 190 : 240;
      on_background(p.ink, px, checker, rgb.data() + i * 3);
    }
  }
  return rgb;
}

}  // namespace pym::preview

extern "C" int VQGetPreviewRAW(void* handle, int* size, uint8_t** rgb) {
  if (!handle || handle == reinterpret_cast<void*>(intptr_t{-1})) return 0;
  auto* p = static_cast<_PREVIEW_PARAM*>(handle);
  p->nextLine = p->platenHeight;
  const std::vector<std::uint8_t> picture = pym::preview::render(*p);
  if (size) *size = static_cast<int>(picture.size());
  if (rgb) {
    *rgb = static_cast<uint8_t*>(std::malloc(picture.size()));
    if (*rgb) std::memcpy(*rgb, picture.data(), picture.size());
  }
  return 0;
}
