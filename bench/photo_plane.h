#pragma once
// A synthetic photographic ink plane: smooth tonal sweeps, fine texture, hard edges,
// empty background and patches of full ink, on the 16-bit halftoning scale.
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

}  // namespace pymbench
