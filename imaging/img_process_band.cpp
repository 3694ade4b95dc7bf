/*
 * Takes one band of pixels through colour conversion and the white choke and hands the result to
 * the halftoning stream. The exported calls differ only in pixel layout and in the special-ink
 * bytes; all of them go through band_call, which checks the handle and turns exceptions into
 * codes, to process_band. That grows the buffers, sets up RGB and mask and feeds the preview, then
 * converts into colourLines while a callback chokes and submits chunk after chunk. A negative
 * result sets bandError, which page end and closing read later.
 */
#include <algorithm>
#include <cstring>
#include <memory>

#include "imaging/band_header.h"
#include "imaging/band_stream.h"
#include "imaging/img_process.h"
#include "imaging/img_process_param.h"
#include "imaging/band_driver.h"
#include "imaging/line_output.h"
#include "imaging/stage_handle.h"
#include "imaging/trans_file.h"
#include "jobfile/writer/preview.h"

namespace {

enum class Input { Rgb, Rgba };

// Band buffers for `lines` lines (they only grow), the ring of chunks once.
int reserve_band(VQImgProcessParam& p, int lines, Input input) {
  const std::size_t w = static_cast<std::size_t>(p.width);
  const std::size_t n = static_cast<std::size_t>(lines);
  // RGBA input has to be unpacked and white-only input gets rewritten, so both need RGB memory of
  // the pipeline's own; other RGB is read in place.
  const bool ownRgb = input == Input::Rgba || p.bandDriver->whiteOnly;
  const bool mask = input == Input::Rgba || p.sideReader;
  // A band 1000 pixels wide with 16 lines needs 48,000 bytes here and 16,000 for the mask.
  if (ownRgb && p.rgb.size() < 3 * w * n) p.rgb.resize(3 * w * n);
  if (mask && p.mask.size() < w * n) p.mask.resize(w * n);
  // The old lines need not survive the growth, since process_band converts each band afresh.
  if (lines > p.colourLines.count()) {
    p.colourLines.reset();
    p.colourLines = pym::LineOrderingBuffer(lines, p.width, p.planeCount, p.colourPlaneCount, true);
    if (!p.colourLines) return kMakeNLineRingAlloc;
  }
  // Reached only with a band that has lines, so a page without any has no stream and end_page must
  // allow for that.
  if (p.stream) return 0;
  pym::BandStreamSetup setup;
  setup.driver = p.bandDriver;
  for (int j = 0; j < p.layerCount; ++j) setup.outputs.push_back(p.lineOutputs[static_cast<std::size_t>(j)]);
  setup.width = p.width;
  setup.planes = p.planeCount;
  setup.colourPlanes = p.colourPlaneCount;
  setup.bytesPerLine = p.bytesPerLine;
  setup.vertical = p.output.resolutionY;
  setup.binarization = static_cast<BINARIZATION_TYPE>(p.output.binarizationType);
  setup.compression = static_cast<COMPRESSION_TYPE>(p.print.compression);
  setup.threshold = p.print.compressionThreshold;
  setup.planeMask = p.output.planeMask;
  setup.dotMask = p.output.dotMask;
  auto stream = std::make_unique<pym::BandStream>(std::move(setup));
  // A stream that did not come up is destroyed on this return, and p.stream stays null.
  if (!stream->ok()) return kMakeNLineRingAlloc;
  stream->set_overlap(p.overlap);
  p.stream = std::move(stream);
  return 0;
}

// The band's RGB for the colour stages (which rewrite it in white-only jobs) and its mask.
struct BandInput {
  // Both pointers are borrowed, from the handle's buffers or the caller's band. A null rgb stands
  // for empty lines, a null mask for a job without one.
  std::uint8_t* rgb = nullptr;
  const std::uint8_t* mask = nullptr;
};

int prepare_rgb(VQImgProcessParam& p, const std::uint8_t* rgb, int firstLine, int lines,
                BandInput& in) {
  const std::size_t bytes = 3 * static_cast<std::size_t>(p.width) * static_cast<std::size_t>(lines);
  // The side file's mask is fetched before the test for missing pixels, so a band without colour
  // still gets its mask.
  if (p.sideReader) {
    const int r = VQGetTransFile(p.sideReader, p.width, firstLine, lines, p.mask.data());
    if (r < 0) return r;
    in.mask = p.mask.data();
  }
  if (!rgb) return 0;
  if (p.bandDriver->whiteOnly) {
    std::memcpy(p.rgb.data(), rgb, bytes);
    in.rgb = p.rgb.data();
  } else {
    // Only white-only jobs write to it, and those work on the copy above.
    in.rgb = const_cast<std::uint8_t*>(rgb);
  }
  return 0;
}

// Splits the interleaved pixels: bytes 10, 20, 30, 255 become RGB 10, 20, 30 and mask 255. Missing
// input becomes zeroed RGB under a zero mask, so the later stages get real buffers here and not
// null.
void prepare_rgba(VQImgProcessParam& p, const std::uint8_t* rgba, int lines, BandInput& in) {
  const std::size_t pixels = static_cast<std::size_t>(p.width) * static_cast<std::size_t>(lines);
  std::uint8_t* rgb = p.rgb.data();
  std::uint8_t* alpha = p.mask.data();
  if (!rgba) {
    std::memset(rgb, 0, 3 * pixels);
    std::memset(alpha, 0, pixels);
  } else {
    for (std::size_t i = 0; i < pixels; ++i, rgba += 4) {
      rgb[3 * i] = rgba[0];
      rgb[3 * i + 1] = rgba[1];
      rgb[3 * i + 2] = rgba[2];
      alpha[i] = rgba[3];
    }
  }
  in.rgb = rgb;
  in.mask = alpha;
}

int process_band(VQImgProcessParam& p, const std::uint8_t* pixels, const std::uint8_t* special,
                 const void* header, int firstLine, std::int8_t whiteChannels,
                 std::int8_t colourFlag, Input input) {
  if (!header) return kMakeNLineNull;
  const pym::BandSize band = pym::read_band_header(header);
  // Refused before anything is read: a band of another width would overrun the lines.
  if (band.width != p.width || band.lines < 0) return kMakeNLineNull;
  // An empty band succeeds without allocating anything or starting the stream.
  if (band.lines == 0) return 0;
  int r = reserve_band(p, band.lines, input);
  if (r < 0) return r;
  BandInput in;
  if (input == Input::Rgb) {
    r = prepare_rgb(p, pixels, firstLine, band.lines, in);
    if (r < 0) return r;
  } else {
    prepare_rgba(p, pixels, band.lines, in);
  }
  // The preview has to come before the conversion, which rewrites in.rgb in white-only jobs.
  if (p.preview) VQMakePreview(p.preview, in.rgb, in.mask, special, firstLine, band.lines);

  _MAKE_NLINE_PARAM* driver = p.bandDriver;
  // Each chunk is choked and handed on as soon as its lines are converted, while the
  // colour threads convert the rest of the band.
  double handedOn = 0;
  // Called with the chunk's first line, counted from the start of the band, and its number of
  // lines. The choke writes into a chunk owned by the stream, so colourLines can be reused for the
  // next band.
  const auto choke_and_submit = [&](int c, int lines) {
    pym::StageTimer handing(handedOn);
    LINE_ORDERING_DATA* choked = p.stream->next_chunk();
    // No chunk means the stream cannot go on; its own code tells why.
    if (!choked) return p.stream->failure();
    int result = 0;
    {
      pym::StageTimer timer(p.times.choke);
      result = VQMake_N_BlockData_Cut(driver, p.colourLines.get() + c, choked, lines);
    }
    if (result < 0) return result;
    return p.stream->submit(lines, whiteChannels, driver->workers, driver->startThread, p.times);
  };
  // The inner scope ends the timer before the sum below reads its value. Since the measured time
  // includes the callback, that share is taken off: 10 ms in all with 3 ms of handing on counts as
  // 7 ms of colour.
  double whole = 0;
  {
    pym::StageTimer timer(whole);
    r = VQMake_N_BlockData_CMYK(
        driver, in.rgb, in.mask, special, firstLine, band.lines, p.colourLines.get(), colourFlag,
        {pym::kChunkLines, p.stream->colour_threads(driver->workers), choke_and_submit});
  }
  p.times.colour += whole - handedOn;
  return r;
}

int band_call(void* handle, const std::uint8_t* pixels, const std::uint8_t* special,
              const void* header, int firstLine, std::int8_t whiteChannels, std::int8_t colourFlag,
              Input input) {
  auto* p = static_cast<VQImgProcessParam*>(handle);
  if (!pym::is_usable_handle(p)) return VQIMG_BAND_NULL;
  // Unlike an unusable handle, this one can hold the error, so the page is marked as lost too.
  if (!p->bandDriver) {
    p->bandError = 1;
    return kMakeNLineNull;
  }
  try {
    const int r = process_band(*p, pixels, special, header, firstLine, whiteChannels, colourFlag, input);
    if (r < 0) p->bandError = 1;
    return r;
  } catch (...) {
    // No exception leaves the C interface; the band is lost and so is the page.
    p->bandError = 1;
    return VQIMG_BAND_FAILED;
  }
}

}  // namespace

extern "C" {

int VQImgProcess(void* handle, const uint8_t* rgb, const void* bandHeader, int firstLine,
                 int8_t whiteChannels, int8_t colourFlag) {
  return band_call(handle, rgb, nullptr, bandHeader, firstLine, whiteChannels, colourFlag, Input::Rgb);
}

int VQImgProcess_RGBA(void* handle, const uint8_t* rgba, const void* bandHeader, int firstLine,
                      int8_t whiteChannels, int8_t colourFlag) {
  return band_call(handle, rgba, nullptr, bandHeader, firstLine, whiteChannels, colourFlag,
                   Input::Rgba);
}

int VQImgProcess_RGBA_SP(void* handle, const uint8_t* rgba, const uint8_t* special,
                         const void* bandHeader, int firstLine, int8_t whiteChannels,
                         int8_t colourFlag) {
  return band_call(handle, rgba, special, bandHeader, firstLine, whiteChannels, colourFlag,
                   Input::Rgba);
}

}  // extern "C"
