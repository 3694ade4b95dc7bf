#pragma once
// Inside of a pipeline handle, for the side-file maker and for tests and benchmarks
// that choose the number of worker threads.
#include <array>
#include <chrono>
#include <cstdint>
#include <memory>
#include <vector>

#include "imaging/layer_table.h"
#include "imaging/line_ordering_data.h"
#include "imaging/task_group.h"
#include "jobfile/options/print_info.h"

struct _MAKE_NLINE_PARAM;
struct _SET_NLINE_PARAM;
struct _APPLY_TRANS_FILE_PARAM;

namespace pym {
class BandStream;

// Seconds spent in each stage of the band calls, for benchmarks.
struct PipelineStageTimes {
  double colour = 0;
  double choke = 0;
  double halftone = 0;
  double lineOutput = 0;
};
}  // namespace pym

struct VQImgProcessParam {
  VQImgProcessParam();
  ~VQImgProcessParam();

  _MAKE_NLINE_PARAM* bandDriver = nullptr;
  void* preview = nullptr;
  std::array<_SET_NLINE_PARAM*, PIPELINE_MAX_STREAMS> lineOutputs{};
  std::array<void*, PIPELINE_MAX_STREAMS> writers{};  // writer j writes stream j
  int streamCount = 0;
  _APPLY_TRANS_FILE_PARAM* sideReader = nullptr;
  int layerCount = 0;
  std::array<int, PIPELINE_MAX_STREAMS> passes{};
  std::array<int, PIPELINE_MAX_STREAMS> volumeIndex{};
  std::array<LAYER_INFO, PIPELINE_MAX_STREAMS> layers{};
  int totalPasses = 0;
  OUTPUT_INFO output{};
  PRINT_INFO print{};
  int planeCount = 0;
  int colourPlaneCount = 0;
  bool specialInks = false;
  int width = 0;
  int bytesPerLine = 0;  // halftoned
  std::uint32_t previewSize = 0;
  std::int8_t bandError = 0;
  std::vector<std::uint8_t> rgb;   // packed RGB of the RGBA variants and white-only jobs
  std::vector<std::uint8_t> mask;  // alpha, or the side file's mask
  pym::LineOrderingBuffer colourLines;
  std::unique_ptr<pym::BandStream> stream;  // made at the first band
  bool overlap = true;
  pym::PipelineStageTimes times;
};

namespace pym {

// The main stream writer of a pipeline; NULL for none.
void* pipeline_main_writer(void* pipeline);
// Threads a band call may use (1 to kMaxPipelineWorkers; the output does not depend on
// it). Opening sets machine_workers(). 0 or the colour stage's code.
int set_pipeline_workers(void* pipeline, int workers);
void set_pipeline_thread_starter(void* pipeline, ThreadStarter start);
// Whether halftoning and line output of a band run on while the next band is converted
// (on by default; the output does not depend on it). Set it before the first band.
void set_pipeline_overlap(void* pipeline, bool on);

// Adds the seconds since it was made to its counter when it goes out of scope.
class StageTimer {
 public:
  explicit StageTimer(double& seconds) : seconds_(seconds), start_(std::chrono::steady_clock::now()) {}
  ~StageTimer() {
    seconds_ += std::chrono::duration<double>(std::chrono::steady_clock::now() - start_).count();
  }
  StageTimer(const StageTimer&) = delete;
  StageTimer& operator=(const StageTimer&) = delete;

 private:
  double& seconds_;
  std::chrono::steady_clock::time_point start_;
};

}  // namespace pym
