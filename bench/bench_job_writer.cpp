// Writes a full 16 x 18 platen (9600 x 10800 pixels at 600 dpi, halftoned at 1200 x 1200:
// 21600 lines of five 1-bit planes of 2400 bytes) through the command writer and the
// output sink into a file, and reports the rate of job-file bytes.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <random>
#include <vector>

#include "api/send_data.h"
#include "jobfile/writer/send_cmd.h"
#include "support/job_info.h"

namespace {

// Times the making of a whole job file, from the first command to the closing one. write_job opens
// the sink on the file, puts the command writer on top of it, sends a line number and five plane
// lines for each raster line, then the trailing commands. The results of the send calls are ORed
// into one flag. The benchmark makes the source data once, repeats the job and adds up the file
// sizes.
constexpr int kLines = 21600;
constexpr int kPlanes = 5;  // K, Y, C, M and one white
constexpr int kLineBytes = 2400;
// Indexed by the loop's plane counter: the fifth plane, k = 4, is sent as number 6, not 4.
constexpr int kPlaneNumbers[kPlanes] = {0, 1, 2, 3, 6};

PRINT_INFO print_info() {
  PRINT_INFO p = pymtest::print_info(2, "16x18", 9600, 10800);
  p.compression = COMPRESSION_NONE;
  std::strcpy(p.title, "benchmark");
  p.headFastMove = 1;
  return p;
}

void write_job(FILE* file, const std::vector<std::uint8_t>& planes) {
  void* sink = OpenSendDataParam(file);
  int error = 0;
  void* w = OpenVQSendCmd(sink, VQSendData, 0, 0, 0, &error);
  const LAYER_INFO layer{1, 6, -1, 0, 1, 0};
  int failed = VQSendFirstCmd(w, layer, print_info(), pymtest::output_info_1200(2), 1, 1);
  for (int y = 0; y < kLines; ++y) {
    failed |= VQSendLineNoCmd(w, y);
    for (int k = 0; k < kPlanes; ++k) {
      const std::uint8_t* data = planes.data() + static_cast<std::size_t>((y + k) % 64) * kLineBytes;
      failed |= VQSendRasterCmd(w, data, kLineBytes, kPlaneNumbers[k], 0, 0,
                                BINARIZATION_DIFFUSION, 0);
    }
  }
  failed |= VQSendEndGraphicCmd(w);
  failed |= VQSendJobLayoutCmd(w, 1);
  failed |= VQSendJobLayoutCmd_BODY(w);
  int counts[VQSEND_DOT_COUNTS] = {};
  float volumes[VQSEND_INK_VOLUMES] = {};
  failed |= VQSendDotNumCmd(w, counts, volumes, 0);
  failed |= VQSendEndJobCmd(w, 1, 0, 0);
  failed |= VQSendLastNULL(w, GetVQSendSize(w));
  // The writer was opened with the sink as its target, so it is closed first and the sink after
  // it.
  CloseVQSendCmd(w);
  failed |= CloseVQSendDataParam(sink);
  if (failed) std::fprintf(stderr, "job write failed\n");
}

void BM_WriteFullPlatenJob(benchmark::State& state) {
  std::vector<std::uint8_t> planes(64 * kLineBytes);
  std::mt19937 random(7);
  for (auto& b : planes) b = static_cast<std::uint8_t>(random());
  const auto path = std::filesystem::temp_directory_path() / "pym_bench_job.ovk6";
  std::int64_t bytes = 0;
  for (auto _ : state) {
    FILE* file = std::fopen(path.c_str(), "wb");
    write_job(file, planes);
    std::fclose(file);
    // The size is read after fclose, because stdio may hold back the end of the file until then.
    bytes += static_cast<std::int64_t>(std::filesystem::file_size(path));
  }
  std::filesystem::remove(path);
  state.SetBytesProcessed(bytes);
}

// Real time is used because waiting for the disk does not show in CPU time.
BENCHMARK(BM_WriteFullPlatenJob)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(2.0);

}  // namespace

BENCHMARK_MAIN();
