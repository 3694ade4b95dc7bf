// A whole platen page through the imaging pipeline: a photograph in bands of 600 lines,
// colour tables of the generated driver folder, choke, halftoning and line output into a
// sink that only counts. Each run is a child process, so that its peak resident memory
// is its own. Prints input Mpx/s, seconds per stage and the peak memory, for 1, 2, 4
// and 8 worker threads.
#include <benchmark/benchmark.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "imaging/img_process.h"
#include "imaging/img_process_param.h"
#include "jobfile/options/print_info.h"
#include "imaging/band_header.h"
#include "photo_plane.h"
#include "support/option_builder.h"

namespace {

// Times a page in a forked child and reports the child's own figures. BM_Page sets the driver
// folder and calls run_isolated; the child runs run_page, which feeds the bands to the pipeline
// and fills a Result, and sends that back through a pipe. The parent turns it into counters. The
// reported time is taken inside the child, so fork and pipe are not part of it.
constexpr int kBand = 600;

struct Config {
  int ink;
  int special;
  int resolution;
  int pageSize;
};

// Crosses the pipe as raw bytes, so its members must stay trivially copyable: a string or vector
// here would arrive as pointers into the child's memory.
struct Result {
  double seconds = 0;
  pym::PipelineStageTimes stages;
  long peakKiB = 0;
  long long bytes = 0;
  int error = 0;
};

// The user pointer is the address of Result::bytes, handed over in run_page.
int count_bytes(const std::uint8_t*, int length, void* user, std::int8_t, int, std::int8_t) {
  *static_cast<long long*>(user) += length;
  return 0;
}

// The tests' default record without colour adjustments, a narrower choke and more white.
PYM6SP_OPTION option_for(const Config& c) {
  return pymtest::make_option({{"pageSize", c.pageSize}, {"ink", c.ink}, {"special", c.special},
                               {"resolution", c.resolution}, {"choke", 2}, {"minWhite", 2},
                               {"transparentColor", 0}, {"saturation", 0}, {"brightness", 0},
                               {"contrast", 0}, {"reserved1", 0}});
}

Result run_page(const Config& c, int workers) {
  Result result;
  const PYM6SP_OPTION option = option_for(c);
  const PRINT_INFO print = PYM6SP_OptionToPrintInfo(option);
  const OUTPUT_INFO output = PYM6SP_OptionToOutputInfo(0, option);
  const int width = print.platen.width;
  const int height = print.platen.height;
  const std::vector<std::uint8_t> tile = pymbench::photo_tile(width);
  // The clock starts once the photo tile exists, so the time covers opening, bands, page end and
  // closing, but not making the picture.
  const auto start = std::chrono::steady_clock::now();
  void* h = OpenVQImgProcessParam(width, &result.bytes, count_bytes, &result.error, print, output);
  if (result.error != 0) return result;
  pym::set_pipeline_workers(h, workers);
  VQIMG_BAND_HEADER header = pym::band_header(width, 0);
  for (int y = 0; y < height && result.error == 0; y += kBand) {
    // The last band may be shorter: with a height of 10900, the band at y = 10800 gets 100 lines.
    header.lines = std::min(kBand, height - y);
    // The tile repeats down the page. A band reads header.lines lines on from this offset, so the
    // tile must reach that far from each offset used.
    const std::size_t offset = static_cast<std::size_t>(y % pymbench::kPhotoTileLines) * width * 3;
    result.error = VQImgProcess(h, tile.data() + offset, &header, y, 0, 0);
  }
  // The page is ended only if the bands went through, but the handle is closed either way.
  if (result.error == 0) result.error = VQEndPage(h, 0);
  // The stage times live in the handle, so they are copied before it is closed.
  result.stages = static_cast<VQImgProcessParam*>(h)->times;
  CloseVQImgProcessParam(h);
  result.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  // ru_maxrss is a high-water mark in KiB on Linux, so reading it after the close still gives the
  // peak.
  result.peakKiB = usage.ru_maxrss;
  return result;
}

// The run in a child process: its peak memory is the page's alone.
Result run_isolated(const Config& c, int workers) {
  int fds[2];
  if (pipe(fds) != 0) return Result{0, {}, 0, 0, -1};
  const pid_t child = fork();
  if (child == 0) {
    close(fds[0]);
    const Result r = run_page(c, workers);
    const ssize_t written = write(fds[1], &r, sizeof r);
    // _exit skips the exit handlers and stdio flushing inherited from the parent, so buffered
    // output is not printed twice.
    _exit(written == static_cast<ssize_t>(sizeof r) ? 0 : 1);
  }
  // The parent must drop its own write end, or the read below would wait forever if the child died
  // without writing.
  close(fds[1]);
  Result r;
  // Stays -1 if fork fails, so the caller sees an error and not an empty success.
  r.error = -1;
  if (child > 0) {
    // A short read may have overwritten part of r, so the error is set again.
    if (read(fds[0], &r, sizeof r) != static_cast<ssize_t>(sizeof r)) r.error = -1;
    waitpid(child, nullptr, 0);
  }
  close(fds[0]);
  return r;
}

void BM_Page(benchmark::State& state, Config c) {
  const int workers = static_cast<int>(state.range(0));
  const std::string folder = PYM_GENERATED_DRIVER_DIR;
  // Set before the fork, so that the child inherits it.
  setenv("PYM6SP_DRIVER_DIR", (folder + "/").c_str(), 1);
  Result r;
  for (auto _ : state) {
    r = run_isolated(c, workers);
    state.SetIterationTime(r.seconds);
  }
  // Checked before the rates, since a run that failed early leaves seconds at 0, the divisor
  // below.
  if (r.error != 0) {
    state.SkipWithError(("pipeline failed: " + std::to_string(r.error)).c_str());
    return;
  }
  const PRINT_INFO print = PYM6SP_OptionToPrintInfo(option_for(c));
  // A platen of 9600 x 10800 pixels is 103.68 Mpx, so a 20-second page gives 5.18 Mpx/s.
  const double mpx = double(print.platen.width) * print.platen.height / 1e6;
  state.counters["Mpx/s"] = mpx / r.seconds;
  state.counters["colour_s"] = r.stages.colour;
  state.counters["choke_s"] = r.stages.choke;
  state.counters["halftone_s"] = r.stages.halftone;
  state.counters["lines_s"] = r.stages.lineOutput;
  state.counters["peak_MB"] = r.peakKiB / 1024.0;
  state.counters["job_MB"] = r.bytes / 1e6;
}

constexpr int k16x18 = 1;
constexpr int k24x24 = 5;

}  // namespace

// The argument is the worker count. Manual time takes the seconds set in BM_Page, and one
// iteration means one child per count.
BENCHMARK_CAPTURE(BM_Page, ColorOnly_16x18_1212, Config{PYM6SP_INK_COLOR_ONLY, 0, PYM6SP_RES_1212, k16x18})
    ->Arg(1)->Arg(2)->Arg(4)->Arg(8)->UseManualTime()->Iterations(1)->Unit(benchmark::kSecond);
BENCHMARK_CAPTURE(BM_Page, WhiteColor_16x18_1212, Config{PYM6SP_INK_WHITE_COLOR, 0, PYM6SP_RES_1212, k16x18})
    ->Arg(1)->Arg(2)->Arg(4)->Arg(8)->UseManualTime()->Iterations(1)->Unit(benchmark::kSecond);
BENCHMARK_CAPTURE(BM_Page, WhiteOnly_16x18_1212, Config{PYM6SP_INK_WHITE_ONLY, 0, PYM6SP_RES_1212, k16x18})
    ->Arg(1)->Arg(2)->Arg(4)->Arg(8)->UseManualTime()->Iterations(1)->Unit(benchmark::kSecond);
BENCHMARK_CAPTURE(BM_Page, SpecialInks_16x18_1212,
                  Config{PYM6SP_INK_WHITE_COLOR, PRINT_SUBMODE_SPECIAL, PYM6SP_RES_1212, k16x18})
    ->Arg(1)->Arg(2)->Arg(4)->Arg(8)->UseManualTime()->Iterations(1)->Unit(benchmark::kSecond);
// The memory figure: the largest platen at 1200 x 1200.
BENCHMARK_CAPTURE(BM_Page, WhiteColor_24x24_1212, Config{PYM6SP_INK_WHITE_COLOR, 0, PYM6SP_RES_1212, k24x24})
    ->Arg(8)->UseManualTime()->Iterations(1)->Unit(benchmark::kSecond);
BENCHMARK_MAIN();
