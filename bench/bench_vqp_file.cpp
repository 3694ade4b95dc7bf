// Loading and rendering a full 16x18 job at 1200 x 1200 dpi with 2-bit dots.
#include <benchmark/benchmark.h>
#include <sys/resource.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "jobfile/writer/send_cmd.h"
#include "jobfile/reader/vqp_file.h"
#include "support/job_info.h"

namespace {

int to_file(const uint8_t* data, int length, void* user, int8_t pad, int, int8_t flush) {
  static long written = 0;
  if (flush) return 0;
  auto* f = static_cast<std::FILE*>(user);
  if (length && std::fwrite(data, 1, length, f) != static_cast<std::size_t>(length)) return -1;
  written += length;
  if (pad)
    while (written % 4) std::fputc(0, f), ++written;
  return 0;
}

// PackBits of a line with runs of 32 bytes that move from line to line.
std::vector<std::uint8_t> line_data(int line, int bytes) {
  std::vector<std::uint8_t> out;
  for (int x = 0; x < bytes; x += 32) {
    const int run = std::min(32, bytes - x);
    out.push_back(static_cast<std::uint8_t>(257 - run));
    out.push_back(static_cast<std::uint8_t>((x / 32 + line / 16) * 37));
  }
  return out;
}

std::string write_job() {
  const std::string path = "/tmp/pym-bench-vqp-" + std::to_string(getpid()) + ".ovk6";
  std::FILE* f = std::fopen(path.c_str(), "wb");
  PRINT_INFO p = pymtest::print_info(2, "16x18", 9600, 10800);
  p.compression = COMPRESSION_PACKBITS;
  p.whiteLayer = 1;
  OUTPUT_INFO o = pymtest::output_info_1200(2);
  o.white.passMode = 2;
  o.binarizationType = BINARIZATION_CASE;
  void* w = OpenVQSendCmd(f, to_file, 0, 0, 0, nullptr);
  VQSendFirstCmd(w, LAYER_INFO{1, 6, 6, 2, 1, 0}, p, o, 1, 1);
  const int bytes = 16 * 1200 / 4;
  for (int line = 0; line < 18 * 1200; ++line) {
    VQSendLineNoCmd(w, line);
    const auto data = line_data(line, bytes);
    for (int plane : {0, 1, 2, 3, 6})
      VQSendRasterCmd(w, data.data(), static_cast<int>(data.size()), plane, 0, 0, BINARIZATION_CASE, 0);
  }
  VQSendEndGraphicCmd(w);
  int counts[VQSEND_DOT_COUNTS] = {};
  const float volumes[VQSEND_INK_VOLUMES] = {};
  VQSendJobLayoutCmd(w, 1);
  VQSendJobLayoutCmd_BODY(w);
  VQSendDotNumCmd(w, counts, volumes, 0);
  VQSendEndJobCmd(w, 1, 0, 0);
  VQSendLastNULL(w, GetVQSendSize(w));
  CloseVQSendCmd(w);
  std::fclose(f);
  return path;
}

void LoadAndRender16x18(benchmark::State& state) {
  static const std::string path = write_job();
  for (auto _ : state) {
    CVqpFile reader(path.c_str());
    char message[CVqpFile::kMessageSize] = {};
    unsigned background = 0;
    if (reader.LoadData(message, 0, &background, false, false) != 0) {
      state.SkipWithError(message);
      break;
    }
    for (int e = 0; e <= reader.GetLayerCount(); ++e) reader.ReShow(e, false, false, 0x202020);
    benchmark::DoNotOptimize(reader.GetDisplayBitmap());
  }
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  state.counters["peak_MB"] = static_cast<double>(usage.ru_maxrss) / 1024.0;
  std::remove(path.c_str());
}
BENCHMARK(LoadAndRender16x18)->Unit(benchmark::kSecond)->Iterations(2);

}  // namespace

BENCHMARK_MAIN();
