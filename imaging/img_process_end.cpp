/*
 * Ends the page and takes the pipeline apart. VQEndPage drains the band stream, writes the lines
 * the driver still holds, ends the layers' graphics and sends the layout and ink figures through
 * the main writer. CloseVQImgProcessParam then writes the end of job and closes the stages before
 * the handle is freed. The two are tied by bandError: once it is set, the page end does nothing
 * and no end of job is written.
 */
#include <algorithm>
#include <array>
#include <climits>
#include <memory>

#include "imaging/band_stream.h"
#include "imaging/img_process.h"
#include "imaging/img_process_param.h"
#include "imaging/band_driver.h"
#include "imaging/line_output.h"
#include "imaging/stage_handle.h"
#include "imaging/trans_file.h"
#include "jobfile/writer/preview.h"
#include "jobfile/writer/send_cmd.h"

namespace {

// Counts come in threes for each ink, in the order large, medium, small; volumes hold one figure
// for each ink.
struct InkFigures {
  std::array<int, VQSEND_DOT_COUNTS> counts{};
  std::array<float, VQSEND_INK_VOLUMES> volumes{};
};

struct DotVolumes {
  float large, medium, small;
};

// Has to agree with layer_stream in img_process_open.cpp: in preview mode 1 writer 0 keeps the
// preview, and layer 0 uses writer 1.
void* layer_writer(const VQImgProcessParam& p, int layer) {
  return p.writers[static_cast<std::size_t>(p.output.previewMode == 1 ? layer + 1 : layer)];
}

// Counts times passes pass 2^31 on large platens: widen, and saturate at the record's int.
InkFigures ink_figures(const VQImgProcessParam& p) {
  InkFigures f;
  std::array<long long, VQSEND_DOT_COUNTS> sums{};
  for (int k = 0; k < p.layerCount; ++k) {
    const int* counter = VQGetDotNum(p.lineOutputs[static_cast<std::size_t>(k)]);
    if (!counter) continue;
    const int passes = p.passes[static_cast<std::size_t>(k)];
    // The clamp keeps an index from the layer table inside the factor table.
    const int index = std::clamp(p.volumeIndex[static_cast<std::size_t>(k)], 0, WHITE_VOLUME_FACTORS - 1);
    for (int j = 0; j < VQSEND_DOT_COUNTS; ++j) {
      // Counts 0 to 17 are the three sizes of inks 0 to 5 and stay unscaled; the factor touches
      // the inks from 6 on. The scaled product is cut to a whole number for each layer, before
      // summing.
      const float factor = j < 18 ? 1.0f : kWhiteVolumeFactors[index];
      const long long product = static_cast<long long>(counter[j]) * passes;
      sums[static_cast<std::size_t>(j)] += static_cast<long long>(static_cast<float>(product) * factor);
    }
  }
  for (int j = 0; j < VQSEND_DOT_COUNTS; ++j)
    f.counts[static_cast<std::size_t>(j)] =
        static_cast<int>(std::clamp<long long>(sums[static_cast<std::size_t>(j)], INT_MIN, INT_MAX));
  const bool fine = p.output.resolutionX == RESOLUTION_KIND_1200;
  for (int k = 0; k < VQSEND_INK_VOLUMES; ++k) {
    const DotVolumes v = !fine   ? DotVolumes{3.8e-5f, 2e-5f, 9.92e-6f}
                         : k < 6 ? DotVolumes{1.6e-5f, 8e-6f, 3.2e-6f}
                                 : DotVolumes{2e-5f, 1e-5f, 4e-6f};
    const auto c = [&f, k](int size) { return static_cast<float>(f.counts[static_cast<std::size_t>(3 * k + size)]); };
    // At the coarser resolution, 1000 large, 500 medium and 200 small dots give 0.038 + 0.01 +
    // 0.001984 = 0.049984.
    f.volumes[static_cast<std::size_t>(k)] = c(2) * v.small + (c(1) * v.medium + c(0) * v.large);
  }
  // Only the volumes are scaled back up, 0.95 becoming 1.0; the counts stay as summed.
  if (p.output.white.scaled095) {
    f.volumes[6] /= 0.95f;
    f.volumes[7] /= 0.95f;
  }
  return f;
}

// Each layer's output takes its planes from the same halftoned line, the one the driver currently
// holds.
int emit_rest_line(VQImgProcessParam& p, std::int8_t whiteChannels) {
  for (int j = 0; j < p.layerCount; ++j) {
    const int r = VQSet_N_LineData(p.lineOutputs[static_cast<std::size_t>(j)],
                                   VQGetNLineData(p.bandDriver), whiteChannels);
    if (r < 0) return r;
  }
  return 0;
}

// Halftoned lines a rest line gives: as in the band, by the index of the rest line.
int rest_repeats(int vertical, int n) {
  // Four rest lines give eight lines at 1200. At 900 they give 1, 2, 1 and 2, six in all, which is
  // the ratio of 900 to 600.
  if (vertical == RESOLUTION_KIND_1200) return 2;
  if (vertical == RESOLUTION_KIND_900) return n % 2 == 1 ? 2 : 1;
  return 1;
}

int write_rest_lines(VQImgProcessParam& p, std::int8_t whiteChannels) {
  std::int8_t noRest = 0;
  int r = SetMakeRestDataFlag(p.bandDriver, &noRest);
  if (r < 0 || noRest) return r;
  // One call may both produce a line and report the end, so the line is written before last is
  // tested. Counting only produced lines in n keeps the 900 pattern in step.
  for (int n = 0;;) {
    std::int8_t last = 0, produced = 0;
    r = MakeRestLine(p.bandDriver, &last, &produced);
    if (r < 0) return r;
    if (produced) {
      for (int k = rest_repeats(p.output.resolutionY, n); k > 0; --k) {
        std::int8_t flag = 0;
        // Repeats are halftoned anew, not sent twice.
        r = MakeRestLine_Bin(p.bandDriver, &flag);
        if (r < 0) return r;
        r = emit_rest_line(p, whiteChannels);
        if (r < 0) return r;
      }
      ++n;
    }
    if (last) return 0;
  }
}

int end_page(VQImgProcessParam& p, std::int8_t whiteChannels) {
  void* main = p.writers[0];
  // Band lines still in the workers have to be out before the rest lines, which follow them on the
  // page.
  int r = p.stream ? p.stream->finish(p.times) : 0;
  if (r < 0) return r;
  r = write_rest_lines(p, whiteChannels);
  if (r < 0) return r;
  // Without layers (a side-file run) the main output is the side file: a dot-count
  // record after its rows would stop every later reader that reads past the last row.
  if (p.layerCount == 0) return r;
  if (p.layerCount > 0 && p.output.previewMode == 1) {
    r = VQSendPreviewCmd(main, p.preview, &p.previewSize);
    if (r < 0) return r;
  }
  for (int j = 0; j < p.layerCount; ++j) {
    r = VQSet_N_EmpryLineData(p.lineOutputs[static_cast<std::size_t>(j)], VQGetNLineData(p.bandDriver),
                              whiteChannels);
    if (r < 0) return r;
  }
  for (int j = 0; j < p.layerCount; ++j) {
    r = VQSendEndGraphicCmd(layer_writer(p, j));
    if (r < 0) return r;
  }
  // Stream 0 is the main one and is skipped; the others follow in stream order, after each layer
  // has ended its graphic.
  for (int s = 1; s < p.streamCount && p.streamCount >= 2; ++s) {
    r = VQSendTempFileData(p.writers[static_cast<std::size_t>(s)]);
    if (r < 0) return r;
  }
  if (p.layerCount > 0) {
    r = VQSendJobLayoutCmd(main, p.layerCount);
    if (r < 0) return r;
    for (int j = 0; j < p.layerCount; ++j) {
      r = VQSendJobLayoutCmd_BODY(layer_writer(p, j));
      if (r < 0) return r;
    }
  }
  // Read this late because the rest and empty lines above also pass through the line outputs that
  // hold the counters.
  const InkFigures f = ink_figures(p);
  r = VQSendDotNumCmd(main, f.counts.data(), f.volumes.data(), whiteChannels);
  if (r < 0) return r;
  if (p.specialInks) {
    r = VQSendDotNum2Cmd(main, f.counts.data(), f.volumes.data(),
                         static_cast<PRINT_SUBMODE>(p.print.submode), whiteChannels);
    if (r < 0) return r;
  }
  // Mode 2 puts the preview behind the ink figures, and end_job passes on its size.
  if (p.layerCount > 0 && p.output.previewMode == 2) r = VQSendPreviewCmd(main, p.preview, &p.previewSize);
  return r;
}

int end_job(VQImgProcessParam& p) {
  if (p.bandError || p.layerCount == 0 || !pym::is_usable_handle(p.writers[0])) return 0;
  const std::uint32_t previewSize = p.output.previewMode == 2 ? p.previewSize : 0;
  int r = VQSendEndJobCmd(p.writers[0], p.layerCount, p.specialInks ? 1 : 0, previewSize);
  if (r < 0) return r;
  // Summed after the end-of-job command, over every usable writer, so that command is sent before
  // the sizes are read.
  std::int64_t total = 0;
  for (int s = 0; s < p.streamCount; ++s)
    if (pym::is_usable_handle(p.writers[static_cast<std::size_t>(s)]))
      total += GetVQSendSize(p.writers[static_cast<std::size_t>(s)]);
  return VQSendLastNULL(p.writers[0], total);
}

int close_handle(std::unique_ptr<VQImgProcessParam> p) {
  int result = 0;
  // Closing goes on after a failure, and the last negative code is the one returned.
  const auto keep = [&result](int r) {
    if (r < 0) result = r;
  };
  if (p->stream) {
    // A page closed without its end still gets every line its bands gave.
    if (!p->bandError) {
      const int written = p->stream->finish(p->times);
      if (written < 0) p->bandError = 1;
      keep(written);
    }
    p->stream.reset();  // its threads use the stages closed below
  }
  keep(end_job(*p));
  if (p->bandDriver) keep(CloseVQMakeNLineParam(p->bandDriver));
  // All slots are visited, not just layerCount of them: a side-file run sets that count to 0 after
  // its line outputs were opened, and a failed open may have filled only some. A line output goes
  // before the writer it was given.
  for (std::size_t j = 0; j < PIPELINE_MAX_STREAMS; ++j) {
    if (p->lineOutputs[j]) keep(CloseVQSetNLineParam(p->lineOutputs[j]));
    if (pym::is_usable_handle(p->writers[j])) keep(CloseVQSendCmd(p->writers[j]));
  }
  if (p->preview) keep(CloseVQMakePreViewParam(p->preview));
  if (p->sideReader) keep(CloseVQApplyTransFileParam(p->sideReader));
  return result;
}

}  // namespace

extern "C" {

int VQEndPage(void* handle, int8_t whiteChannels) {
  auto* p = static_cast<VQImgProcessParam*>(handle);
  if (!pym::is_usable_handle(p)) return VQIMG_END_PAGE_NULL;
  // The failed band call has already reported its code, so this is not a second error.
  if (p->bandError) return 0;
  // Preset so that an exception falls through to the marking below.
  int r = VQIMG_BAND_FAILED;
  try {
    r = end_page(*p, whiteChannels);
  } catch (...) {
    // No exception leaves the C interface; the page is lost.
  }
  if (r < 0) p->bandError = 1;  // a half-ended page gets no end of job either
  return r;
}

int CloseVQImgProcessParam(void* handle) {
  auto* raw = static_cast<VQImgProcessParam*>(handle);
  if (!pym::is_usable_handle(raw)) return VQIMG_CLOSE_NULL;
  try {
    // Ownership passes here, so the handle is gone after this call even when a stage reports an
    // error.
    return close_handle(std::unique_ptr<VQImgProcessParam>(raw));
  } catch (...) {
    // No exception leaves the C interface; what was not closed is freed with the handle.
    return VQIMG_BAND_FAILED;
  }
}

}  // extern "C"
