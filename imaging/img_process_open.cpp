/*
 * Builds a pipeline handle from the print and output records. open_handle copies the records into
 * a new handle, open_pipeline settles plane counts, line size and layer mode from them, and
 * open_stages then opens the stages and sends the job headers. A negative code from any of these
 * steps closes the half-built handle with bandError set, and the caller gets the failed handle
 * value. The pym functions adjust workers, thread starter and overlap of a handle that is already
 * open.
 */
#include <algorithm>
#include <memory>

#include "imaging/band_stream.h"
#include "imaging/img_process.h"
#include "imaging/img_process_param.h"
#include "imaging/machine_workers.h"
#include "imaging/band_driver.h"
#include "imaging/line_output.h"
#include "imaging/stage_handle.h"
#include "imaging/trans_file.h"
#include "imaging/vq_autosetting.h"
#include "jobfile/writer/preview.h"
#include "jobfile/writer/send_cmd.h"

namespace {

// The stream a layer's commands go to: with the preview first, the main stream holds
// only the header and the preview.
int layer_stream(const VQImgProcessParam& p, int layer) {
  // With two layers, mode 1 uses streams 0 to 2 and the layers get 1 and 2; otherwise layer 0
  // shares stream 0 with the job's main commands.
  return p.output.previewMode == 1 ? layer + 1 : layer;
}

// Rounds up to whole bytes before doubling: a width of 1001 gives 126 bytes, and 252 at 1200,
// where 2002 dots alone would fit in 251. With both doublings it is 504.
int halftoned_bytes_per_line(int width, const OUTPUT_INFO& output) {
  int bytes = (width + 7) / 8;
  if (output.binarizationType == BINARIZATION_CASE) bytes *= 2;
  if (output.resolutionX == RESOLUTION_KIND_1200) bytes *= 2;
  return bytes;
}

// Opens the stages after the records are checked: the band driver, a command writer per
// stream, a line output per layer, the preview, then the job header of each stream; 0
// or the code of the stage that failed.
int open_stages(VQImgProcessParam& p, void* sinkUser, SENDDATA_PROC send) {
  int err = 0;
  // Only the driver's output width depends on doubleWidth; bytesPerLine doubles at 1200 either
  // way.
  const bool doubled = p.output.resolutionX == RESOLUTION_KIND_1200 && p.output.doubleWidth;
  p.bandDriver = OpenVQMakeNLineParam(p.output, p.print, p.planeCount, p.colourPlaneCount, p.width,
                                      doubled ? 2 * p.width : p.width, 0, p.bytesPerLine,
                                      p.layerCount, p.layers.data(), &err);
  // A failed open can give a value other than null, and close_handle tests this pointer only for
  // null, so it is cleared here.
  if (!pym::is_usable_handle(p.bandDriver)) {
    p.bandDriver = nullptr;
    return err < 0 ? err : kMakeNLineNull;
  }
  // Set before the writers open, as the preview of mode 1 takes a stream of its own beside the
  // layers.
  p.streamCount = p.layerCount + (p.output.previewMode == 1 ? 1 : 0);
  for (int j = 0; j < p.streamCount; ++j) {
    void* w = OpenVQSendCmd(sinkUser, send, p.print.checksumMode, p.print.secondWriterFlag, j, &err);
    if (err < 0) return err;
    p.writers[static_cast<std::size_t>(j)] = w;
  }
  // The writers have to exist by now, because each line output is given the one of its layer's
  // stream.
  for (int j = 0; j < p.layerCount; ++j) {
    p.lineOutputs[static_cast<std::size_t>(j)] = OpenVQSetNLineParam(
        p.layers[static_cast<std::size_t>(j)], p.bytesPerLine,
        static_cast<BINARIZATION_TYPE>(p.output.binarizationType),
        static_cast<COMPRESSION_TYPE>(p.print.compression), p.print.compressionThreshold,
        p.output.white, p.output.planeMask, p.output.dotMask,
        p.writers[static_cast<std::size_t>(layer_stream(p, j))], &err);
    if (err < 0) return err;
  }
  if (p.output.previewMode != 0) p.preview = OpenVQMakePreViewParam(p.print, p.output, p.width);
  // Dropping the count only now leaves writer 0 and line output 0 open, which open_pipeline checks
  // for, while the header loops below and the layer commands at page end find nothing to do.
  if (p.output.transFileMode == 1) p.layerCount = 0;  // the caller writes the side file

  const auto count = static_cast<std::uint8_t>(p.layerCount);
  const auto passes = static_cast<std::uint8_t>(p.totalPasses);
  // Stream 0 carries no layer in this mode, so it gets a header of its own, made from the first
  // layer's record.
  if (p.output.previewMode == 1 && p.layerCount > 0) {
    const int r = VQSendFirstCmd(p.writers[0], p.layers[0], p.print, p.output, count, passes);
    if (r < 0) return r;
  }
  for (int j = 0; j < p.layerCount; ++j) {
    const int r = VQSendFirstCmd(p.writers[static_cast<std::size_t>(layer_stream(p, j))],
                                 p.layers[static_cast<std::size_t>(j)], p.print, p.output, count,
                                 passes);
    if (r < 0) return r;
  }
  return 0;
}

int open_pipeline(VQImgProcessParam& p, void* sinkUser, SENDDATA_PROC send, const OUTPUT_INFO& given) {
  // Works on the handle's copies of both records, so everything derived below has to come from p
  // and after this step.
  if (p.output.autoSetting) {
    const int r = VQAutoSetting(&p.output, &p.print);
    if (r < 0) return r;
  }
  // Plane counts after auto-setting: it may turn a 600-dpi special-ink job into a normal one.
  p.specialInks = IsSpFlPrintMode(static_cast<PRINT_SUBMODE>(p.print.submode));
  const bool white = p.output.white.white != 0;
  // Four colours, two special inks and white make seven planes, the limit in halftone_limits.h.
  p.colourPlaneCount = 4 + (p.specialInks ? 2 : 0);
  p.planeCount = p.colourPlaneCount + (white ? 1 : 0);
  p.bytesPerLine = halftoned_bytes_per_line(p.width, p.output);

  const auto mode = pym::choose_layer_mode(p.print, p.output);
  // The preview's stream counts against the limit too, so a mode whose layers just fill the slots
  // is refused with preview mode 1.
  const int streamsNeeded = mode ? mode->layerCount + (p.output.previewMode == 1 ? 1 : 0) : 0;
  if (!mode || streamsNeeded > PIPELINE_MAX_STREAMS) return VQIMG_NO_MODE;
  // These must be filled in before open_stages, which hands output.white to the driver and the
  // line outputs.
  p.output.white.whiteCeiling = mode->whiteCeiling;
  p.output.white.whiteFloor = mode->whiteFloor;
  p.output.white.whiteSwitch = mode->whiteSwitch;
  p.output.white.whitenessBase = mode->whitenessBase;
  p.layerCount = mode->layerCount;
  p.layers = mode->layers;
  p.totalPasses = mode->totalPasses;
  // Kept by layer for ink_figures, which weighs the dot counts with them at page end.
  for (int k = 0; k < p.layerCount; ++k) {
    p.passes[static_cast<std::size_t>(k)] = p.layers[static_cast<std::size_t>(k)].passes;
    p.volumeIndex[static_cast<std::size_t>(k)] = p.layers[static_cast<std::size_t>(k)].volumeIndex;
  }

  int r = open_stages(p, sinkUser, send);
  if (r < 0) return r;
  if (!pym::is_usable_handle(p.writers[0]) || !p.lineOutputs[0]) return VQIMG_NO_WRITER;
  // Needs the band driver, so it can only follow open_stages.
  r = pym::set_pipeline_workers(&p, pym::machine_workers());
  if (r < 0) return r;
  if (p.output.transFileMode == 2) {
    int err = 0;
    // Once set, the reader makes reserve_band provide a mask buffer and prepare_rgb fill it for
    // each RGB band.
    p.sideReader = OpenVQApplyTransFileParam(given.transFilePath, &err);
    if (!p.sideReader) return err;
  }
  return 0;
}

}  // namespace

// Defined here and not in the header, where BandStream is only declared: the unique_ptr member
// needs the complete type to destroy it.
VQImgProcessParam::VQImgProcessParam() = default;
VQImgProcessParam::~VQImgProcessParam() = default;

namespace pym {

void set_pipeline_overlap(void* pipeline, bool on) {
  auto* p = static_cast<VQImgProcessParam*>(pipeline);
  if (!is_usable_handle(p)) return;
  // Remembered for a stream that the first band has yet to make, and passed straight on to one
  // that exists.
  p->overlap = on;
  if (p->stream) p->stream->set_overlap(on);
}

void* pipeline_main_writer(void* pipeline) {
  auto* p = static_cast<VQImgProcessParam*>(pipeline);
  // The writer still belongs to the pipeline and is closed with it, so callers must not close it
  // or keep it longer.
  return is_usable_handle(p) ? p->writers[0] : nullptr;
}

int set_pipeline_workers(void* pipeline, int workers) {
  auto* p = static_cast<VQImgProcessParam*>(pipeline);
  if (!is_usable_handle(p) || !p->bandDriver) return kMakeNLineNull;
  // Requests outside the range are not refused: 0 or a negative number becomes 1.
  return SetMakeNLineWorkers(p->bandDriver, std::clamp(workers, 1, kMaxPipelineWorkers));
}

void set_pipeline_thread_starter(void* pipeline, ThreadStarter start) {
  auto* p = static_cast<VQImgProcessParam*>(pipeline);
  // Stored in the driver, from where process_band hands it to the stream with each chunk.
  if (is_usable_handle(p) && p->bandDriver) p->bandDriver->startThread = std::move(start);
}

}  // namespace pym

namespace {

void* open_handle(int width, void* sinkUser, SENDDATA_PROC send, int& err, PRINT_INFO print,
                  OUTPUT_INFO output) {
  auto p = std::make_unique<VQImgProcessParam>();
  p->width = width;
  p->print = print;
  p->output = output;
  err = open_pipeline(*p, sinkUser, send, output);
  if (err < 0) {
    // Nothing more reaches the output: a half-opened job must not look complete.
    p->bandError = 1;
    // Closing takes ownership, hence the release. Its result is dropped so that err keeps the code
    // of the step that failed.
    CloseVQImgProcessParam(p.release());
    return pym::failed_handle<void>();
  }
  return p.release();
}

}  // namespace

extern "C" {

int GetInfoVersion(void) { return VQIMG_INFO_VERSION; }

void* OpenVQImgProcessParam(int width, void* sinkUser, SENDDATA_PROC send, int* error,
                            PRINT_INFO print, OUTPUT_INFO output) {
  int localError = 0;
  // Callers may pass no error pointer; the local then takes the code, and the failed handle is
  // their only sign.
  int& err = error ? *error : localError;
  err = 0;
  try {
    return open_handle(width, sinkUser, send, err, print, output);
  } catch (...) {
    // No exception leaves the C interface: no memory, or a thread did not start.
    err = VQIMG_BAND_FAILED;
    return pym::failed_handle<void>();
  }
}

}  // extern "C"
