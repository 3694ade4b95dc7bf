// Halftoning speed per method on one plane of a 16-inch-wide platen (9600 pixels at
// 600 dpi; double mode gives the 19200 dots a line of 1200 dpi). One thread: the band
// driver runs plane groups on separate threads, each with its own state.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <vector>

#include "imaging/case_ql13v4.h"
#include "imaging/dither.h"
#include "imaging/errdiff_corvane.h"
#include "imaging/errdiff_variable.h"
#include "photo_plane.h"

namespace {

// Times four halftoning methods through one template, run, which takes a method's open, write and
// close calls as arguments, so the loop and the counters are the same for all of them. The input
// lines come from one static band shared by the runs, while the method's state is opened per run
// and kept from line to line. The benchmark argument chooses double mode (1) or single mode (0).
constexpr int kWidth = 9600;
constexpr int kLines = 64;

struct Band {
  std::vector<std::uint16_t> pixels = pymbench::photo_plane(kWidth, kLines, 7);
  // 9600 / 2 + 16 = 4816 bytes: 2 bits for each of the 19200 dots of double mode, plus 16 bytes to
  // spare.
  std::vector<std::uint8_t> out = std::vector<std::uint8_t>(kWidth / 2 + 16);
  std::uint16_t* line(int y) { return pixels.data() + static_cast<std::size_t>(y) * kWidth; }
};

Band& band() {
  static Band b;
  return b;
}

template <class Open, class Write, class Close>
void run(benchmark::State& state, Open open, Write write, Close close) {
  const bool isDouble = state.range(0) != 0;
  auto* method = open(isDouble);
  // The first call builds the photo plane, so it has to come before the timed loop.
  Band& b = band();
  std::uint8_t* out[1] = {b.out.data()};
  int y = 0;
  for (auto _ : state) {
    std::uint16_t* in[1] = {b.line(y)};
    write(method, in, out);
    // Makes the compiler treat the output line as read, so the writes into it cannot be dropped.
    benchmark::ClobberMemory();
    y = (y + 1) % kLines;
  }
  close(method);
  const double dots = static_cast<double>(kWidth) * (isDouble ? 2 : 1);
  // The rate is dots times iterations over the measured time, and kInvert turns it into seconds
  // per dot: 19200 dots in 96 microseconds give 5e-9, shown as 5 ns.
  state.counters["ns_per_dot"] = benchmark::Counter(dots, benchmark::Counter::kIsIterationInvariantRate |
                                                                     benchmark::Counter::kInvert);
  state.SetLabel(isDouble ? "1200 dpi, 19200 dots a line" : "600 dpi, 9600 dots a line");
}

void BM_ErrorDiffusionVariable(benchmark::State& state) {
  run(
      state, [](bool d) { return OpenErrdiff_Variable(kWidth, d, 1, 0, nullptr); },
      [](ErrdiffVariable* m, std::uint16_t** in, std::uint8_t** out) {
        WriteErrdiff_From2_Variable_InFF00(m, in, out, kWidth, 0, 0, 0);
      },
      CloseErrdiff_Variable);
}

void BM_ErrorDiffusionFirstFamily(benchmark::State& state) {
  run(
      state, [](bool d) { return OpenErrdiff_Corvane(kWidth, d, 1, 0, nullptr); },
      [](ErrdiffCorvane* m, std::uint16_t** in, std::uint8_t** out) {
        WriteErrdiff_From2_Corvane_InFF00(m, in, out, kWidth, 0, 0, 0);
      },
      CloseErrdiff_Corvane);
}

void BM_RandomDither(benchmark::State& state) {
  run(
      state, [](bool d) { return OpenVQDitherParam(d); },
      [](VQDitherParam* m, std::uint16_t** in, std::uint8_t** out) { VQDither(m, in, out, kWidth, 0, 0, 0); },
      CloseVQDitherParam);
}

void BM_CaseQL13v4(benchmark::State& state) {
  run(
      state, [](bool d) { return OpenCase_QL13v4(kWidth, d, 1); },
      [](CaseQL13v4* m, std::uint16_t** in, std::uint8_t** out) { WriteCase_QL13v4(m, in, out, kWidth, 0, 0, 0); },
      CloseCase_QL13v4);
}

BENCHMARK(BM_ErrorDiffusionVariable)->Arg(1)->Arg(0);
BENCHMARK(BM_ErrorDiffusionFirstFamily)->Arg(1)->Arg(0);
BENCHMARK(BM_RandomDither)->Arg(1)->Arg(0);
BENCHMARK(BM_CaseQL13v4)->Arg(1)->Arg(0);

}  // namespace

BENCHMARK_MAIN();
