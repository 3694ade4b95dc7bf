#pragma once
// Synthetic photographs: an ink plane on the 16-bit halftoning scale (smooth tonal
// sweeps, fine texture, hard edges, empty background, patches of full ink) and an RGB
// tile that repeats down a page.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <random>
#include <vector>

namespace pymbench {

inline std::vector<std::uint16_t> photo_plane(int width, int height, unsigned seed) {
  std::vector<std::uint16_t> plane(static_cast<std::size_t>(width) * height);
  std::mt19937 rng(seed);
  std::normal_distribution<double> grain(0.0, 1800.0);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      const double u = static_cast<double>(x) / width, v = static_cast<double>(y) / height;
      double value = 32640 + 26000 * std::sin(6.1 * u + 2.3 * v) * std::cos(3.7 * v - 1.1 * u) +
                     6000 * std::sin(97.0 * u) * std::sin(71.0 * v) + grain(rng);
      const double dx = u - 0.3, dy = v - 0.6;
      if (dx * dx + dy * dy < 0.01) value = 65280;  // a saturated object
      if (u > 0.85 || (v < 0.08 && u < 0.5)) value = 0;  // background
      plane[static_cast<std::size_t>(y) * width + x] =
          static_cast<std::uint16_t>(std::clamp(value, 0.0, 65280.0));
    }
  }
  return plane;
}

// Lines of the RGB tile; a page repeats it.
inline constexpr int kPhotoTileLines = 1200;

// A photograph stand-in: tonal sweeps, texture, a saturated object, flat background.
inline std::vector<std::uint8_t> photo_tile(int width) {
  std::vector<std::uint8_t> rgb(static_cast<std::size_t>(width) * kPhotoTileLines * 3);
  for (int y = 0; y < kPhotoTileLines; ++y)
    for (int x = 0; x < width; ++x) {
      std::uint8_t* p = &rgb[(static_cast<std::size_t>(y) * width + x) * 3];
      const double u = double(x) / width, v = double(y) / kPhotoTileLines;
      if (u > 0.9) {
        p[0] = p[1] = p[2] = 255;
        continue;
      }
      const double light = 0.5 + 0.4 * std::sin(6.0 * u + 2.0 * v) * std::cos(3.0 * v);
      const double texture = 18 * std::sin(x * 0.37) * std::sin(y * 0.23);
      const double base[3] = {210 * light + 40 * u, 170 * light + 50 * v, 120 * light + 80 * (1 - u)};
      for (int c = 0; c < 3; ++c)
        p[c] = static_cast<std::uint8_t>(std::clamp(base[c] + texture, 0.0, 255.0));
      const double dx = u - 0.3, dy = v - 0.6;
      if (dx * dx + dy * dy < 0.01) p[0] = 200, p[1] = 20, p[2] = 30;
    }
  return rgb;
}

}  // namespace pymbench
