// Image printing speed: one 600-line band of a 16-inch platen (9600 pixels a line) drawn
// from a photo placed over it, 1:1 and scaled up, opaque and with soft alpha.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <vector>

#include "api/band_compose.h"

namespace {

constexpr int kWidth = 9600;
constexpr int kLines = 600;

void BM_ComposeBand(benchmark::State& state) {
  const int imageWidth = static_cast<int>(state.range(0));
  const bool softAlpha = state.range(1) != 0;
  const int imageHeight = imageWidth;
  std::vector<std::uint8_t> pixels(static_cast<std::size_t>(imageWidth) * imageHeight * 4);
  for (std::size_t i = 0; i < pixels.size(); ++i)
    pixels[i] = static_cast<std::uint8_t>(i % 4 == 3 ? (softAlpha ? i * 13 / 7 : 255) : i * 31 / 5);
  IMAGE_DATA image{};
  image.width = imageWidth;
  image.height = imageHeight;
  image.channels = 4;
  image.bitDepth = 8;
  image.pixels = pixels.data();
  std::vector<std::uint8_t> band(static_cast<std::size_t>(kWidth) * kLines * 4);
  const pym::api::PageRect placement{0, 0, kWidth, kWidth};
  for (auto _ : state) {
    pym::api::compose_band(image, placement, 1200, kWidth, kLines, band);
    benchmark::DoNotOptimize(band.data());
  }
  state.SetItemsProcessed(state.iterations() * kWidth * kLines);
}

// 9600 source pixels a line (1:1) and 2400 (4x up), opaque and soft alpha.
BENCHMARK(BM_ComposeBand)->Args({9600, 0})->Args({9600, 1})->Args({2400, 0})->Unit(benchmark::kMillisecond);

}  // namespace
BENCHMARK_MAIN();
