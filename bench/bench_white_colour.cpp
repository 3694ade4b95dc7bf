// Colour matching of a full 9600 x 600 WhiteColor band at 1200 dpi: RGBA in, split into
// the RGB and alpha lines, colour table, white generation, calibration, white amount,
// alpha mask and ink limit out, with the tables of the generated driver folder. Runs on
// one worker and on four (the band split in quarters as the band processing does);
// prints Mpx/s in all and per thread, without and with a transparent colour.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "imaging/line_ordering_data.h"
#include "imaging/stage_handle.h"
#include "imaging/vq_color_match.h"
#include "imaging/vq_rgb_to_cmyk.h"
#include "support/job_info.h"

namespace {

constexpr int kWidth = 9600;
constexpr int kLines = 600;
constexpr int kColourPlanes = 4;
constexpr int kPlanes = 5;

// A photograph stand-in with a transparent surround: gradients, texture, noise, a flat
// sky and an alpha edge.
const std::vector<std::uint8_t>& photo_band_rgba() {
  static const std::vector<std::uint8_t> band = [] {
    std::vector<std::uint8_t> rgba(static_cast<std::size_t>(kWidth) * kLines * 4);
    std::mt19937 random(5);
    std::normal_distribution<double> noise(0, 3);
    for (int y = 0; y < kLines; ++y)
      for (int x = 0; x < kWidth; ++x) {
        std::uint8_t* p = &rgba[(static_cast<std::size_t>(y) * kWidth + x) * 4];
        const double u = x / double(kWidth), v = y / double(kLines);
        p[3] = u < 0.05 || u > 0.95 ? 0 : u < 0.07 ? static_cast<std::uint8_t>((u - 0.05) / 0.02 * 255) : 255;
        if (x < kWidth / 5 && y < kLines / 3) {  // sky
          p[0] = 120, p[1] = 170, p[2] = 230;
          continue;
        }
        const double light = 0.5 + 0.4 * std::sin(6.0 * u + 2.0 * v) * std::cos(3.0 * v);
        const double texture = 20 * std::sin(x * 0.37) * std::sin(y * 0.23);
        const double base[3] = {200 * light + 40 * u, 160 * light + 60 * v, 120 * light + 80 * (1 - u)};
        for (int c = 0; c < 3; ++c)
          p[c] = static_cast<std::uint8_t>(std::clamp(base[c] + texture + noise(random), 0.0, 255.0));
      }
    return rgba;
  }();
  return band;
}

void set_path(char (&field)[260], const std::string& path) {
  std::memset(field, 0, sizeof field);
  std::memcpy(field, path.data(), std::min(path.size(), sizeof field - 1));
}

OUTPUT_INFO white_colour_job(bool transparent) {
  const std::string dir = PYM_GENERATED_DRIVER_DIR;
  setenv("PYM6SP_DRIVER_DIR", dir.c_str(), 1);
  OUTPUT_INFO out = pymtest::output_info_1200(0);
  WHITEDATA_TYPE& w = out.white;
  w.whiteKind = WHITE_IN_WHITE_COLOR;
  w.whiteLevel = 30;
  w.highlight = 5;
  w.whiteCeiling = 65280;
  w.whiteFloor = 13056;
  w.whiteSwitch = 1;
  w.whiteness = 90;
  w.whitenessBase = 100;
  w.scaled095 = 1;
  out.transparent = transparent;
  out.transparentColor = 120 | (170 << 8) | (230 << 16);  // the sky
  out.tolerance = 20;
  out.inkLimit = 260;
  out.inkLimitFactor = 1.0f;
  set_path(out.lutPath, dir + "/PYM6SPN_HR_WCMYK.vql");
  set_path(out.calibrationPath, dir + "/PYM6SPN_HR_WCMYK.vqc");
  return out;
}

class Stages {
 public:
  explicit Stages(bool transparent) {
    const OUTPUT_INFO out = white_colour_job(transparent);
    const PRINT_INFO print = pymtest::print_info(2);
    int err = 0;
    match_ = OpenVQColorMatchParam(out, kColourPlanes, kWidth, false, &err, 0);
    conversion_ = OpenVQ_RGB8toCMYK16Param(out, print, kPlanes, &err);
  }
  ~Stages() {
    if (pym::is_usable_handle(match_)) CloseVQColorMatchParam(match_);
    if (pym::is_usable_handle(conversion_)) CloseVQ_RGB8toCMYK16Param(conversion_);
  }
  bool ok() const { return pym::is_usable_handle(match_) && pym::is_usable_handle(conversion_); }

  // Lines first .. last - 1 of the band as one worker: split RGBA, register, convert.
  int convert(const std::uint8_t* band, LINE_ORDERING_DATA* out, int first, int last, int slot) const {
    std::vector<std::uint8_t> rgb(3 * kWidth), alpha(kWidth);
    for (int i = first; i < last; ++i) {
      const std::uint8_t* p = band + static_cast<std::size_t>(i) * kWidth * 4;
      for (int x = 0; x < kWidth; ++x, p += 4) {
        rgb[3 * x] = p[0], rgb[3 * x + 1] = p[1], rgb[3 * x + 2] = p[2];
        alpha[x] = p[3];
      }
      VQSetRGBData_ForTransColor(match_, rgb.data(), slot);
      const int code = VQ_RGB8toCMYK16(conversion_, rgb.data(), alpha.data(), nullptr, kWidth,
                                       &out[i], 0, i, false, match_, slot);
      if (code < 0) return code;
    }
    return 0;
  }

 private:
  VQColorMatchParam* match_ = nullptr;
  VQ_RGB8toCMYK16Param* conversion_ = nullptr;
};

void BM_WhiteColourBand(benchmark::State& state) {
  const int workers = static_cast<int>(state.range(0));
  const Stages stages(state.range(1) != 0);
  if (!stages.ok()) {
    state.SkipWithError("colour stages did not open");
    return;
  }
  const std::uint8_t* band = photo_band_rgba().data();
  pym::LineOrderingBuffer out(kLines, kWidth, kPlanes, kColourPlanes, true);
  for (auto _ : state) {
    int code = 0;
    if (workers == 1) {
      code = stages.convert(band, out.get(), 0, kLines, 0);
    } else {
      std::vector<std::thread> threads;
      for (int slot = 1; slot < 4; ++slot)
        threads.emplace_back([&, slot] { stages.convert(band, out.get(), slot * kLines / 4, (slot + 1) * kLines / 4, slot); });
      code = stages.convert(band, out.get(), 0, kLines / 4, 0);
      for (auto& t : threads) t.join();
    }
    if (code < 0) state.SkipWithError("conversion failed");
    benchmark::DoNotOptimize(out[kLines - 1].wordPlanes[kPlanes - 1][kWidth / 2]);
  }
  const double megapixels = double(kWidth) * kLines / 1e6;
  state.counters["Mpx"] = benchmark::Counter(megapixels, benchmark::Counter::kIsIterationInvariantRate);
  state.counters["Mpx_per_thread"] =
      benchmark::Counter(megapixels / workers, benchmark::Counter::kIsIterationInvariantRate);
}

}  // namespace

BENCHMARK(BM_WhiteColourBand)
    ->ArgNames({"workers", "transparent"})
    ->Args({1, 0})
    ->Args({4, 0})
    ->Args({1, 1})
    ->Args({4, 1})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

BENCHMARK_MAIN();
