// Pixel preparation of the RGBA band calls on a 16-inch band of 600 lines: laid over
// white (colour only), white kept, and the special-ink plane.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <vector>

#include "api/band_pixels.h"

namespace {

// Times three pixel preparation calls on the same synthetic bytes, and reports pixels, not bytes,
// per second.
constexpr std::size_t kPixels = 9600 * 600;

std::vector<std::uint8_t> band() {
  std::vector<std::uint8_t> b(4 * kPixels);
  // 37 is odd, so the bytes run through all 256 values before repeating. Alpha, each fourth byte,
  // moves by 148 a pixel (122, 14, 162, ...) and takes 64 values, never 0 or 255.
  for (std::size_t i = 0; i < b.size(); ++i) b[i] = static_cast<std::uint8_t>(i * 37 + 11);
  return b;
}

void BM_LayOverWhite(benchmark::State& state) {
  const std::vector<std::uint8_t> source = band();
  std::vector<std::uint8_t> b = source;
  for (auto _ : state) {
    state.PauseTiming();
    // prepare_rgba works on the buffer it is given, so each pass starts from a fresh copy, made
    // while the clock is stopped.
    b = source;
    state.ResumeTiming();
    pym::print::prepare_rgba(b, false, false);
    benchmark::DoNotOptimize(b.data());
  }
  state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations() * kPixels));
}

void BM_KeepWhite(benchmark::State& state) {
  std::vector<std::uint8_t> b = band();
  for (auto _ : state) {
    pym::print::prepare_rgba(b, true, true);
    benchmark::DoNotOptimize(b.data());
  }
  state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations() * kPixels));
}

void BM_SpecialPlane(benchmark::State& state) {
  std::vector<std::uint8_t> colour = band();
  const std::vector<std::uint8_t> special = band();
  for (auto _ : state) {
    // The plane is created and released inside the loop, so its allocation is part of the time.
    auto plane = pym::print::make_special_plane(colour, special, kPixels, true);
    benchmark::DoNotOptimize(plane.data());
  }
  state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations() * kPixels));
}

BENCHMARK(BM_LayOverWhite)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_KeepWhite)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SpecialPlane)->Unit(benchmark::kMillisecond);

}  // namespace
BENCHMARK_MAIN();
