// White choke speed: one 600-line band of a 16x18 platen (9600 pixels a line) with a
// photographic white underbase, fed line by line as the band driver does.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <ctime>
#include <cstdint>
#include <string>
#include <vector>

#include "imaging/white_choke.h"
#include "photo_plane.h"

namespace {

constexpr int kWidth = 9600;
constexpr int kLines = 600;

// The choke's own processor time: a shared machine stretches wall time.
double thread_seconds() {
  timespec t{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) + t.tv_nsec * 1e-9;
}

void BM_ChokeBand(benchmark::State& state) {
  const int radius = static_cast<int>(state.range(0));
  const std::vector<std::uint16_t> colour = pymbench::photo_plane(kWidth, kLines + radius, 11);
  // The underbase lies under every inked pixel; the background and the speckles of
  // paper white in the picture stay bare.
  std::vector<std::uint16_t> white(colour.size());
  std::transform(colour.begin(), colour.end(), white.begin(),
                 [](std::uint16_t c) { return static_cast<std::uint16_t>(c != 0 ? 60000 : 0); });
  const int lines = kLines + radius;
  pym::LineOrderingBuffer band(lines, kWidth, 2, 1, true);
  WHITEDATA_TYPE settings{};
  settings.white = 1;
  settings.chokeX = settings.chokeY = radius;
  settings.asBase = 1;
  auto choke = CutWhiteOutline2::Create(settings, kWidth);
  for (auto _ : state) {
    // Every band starts from the same white: a choked band would erode further.
    for (int k = 0; k < lines; ++k) {
      std::copy_n(colour.data() + static_cast<std::size_t>(k) * kWidth, kWidth, band[k].wordPlanes[0]);
      std::copy_n(white.data() + static_cast<std::size_t>(k) * kWidth, kWidth, band[k].wordPlanes[1]);
    }
    const double start = thread_seconds();
    for (int k = 0; k < lines; ++k) {
      choke->AddLine(&band[k]);
      if (k >= radius) choke->Cut(&band[k - radius]);
    }
    benchmark::ClobberMemory();
    state.SetIterationTime(thread_seconds() - start);
  }
  state.SetLabel("time per 600-line band, radius " + std::to_string(radius));
}

BENCHMARK(BM_ChokeBand)->Arg(0)->Arg(10)->Arg(14)->UseManualTime()->Iterations(30)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
