/*
 * Takes bands of RGB lines through colour conversion, the white choke and halftoning, with one
 * record holding the stages and the ring between them. A band goes through
 * VQMake_N_BlockData_CMYK, VQMake_N_BlockData_Cut and VQMake_N_BlockData_Bin in that order. The
 * choke holds lines back, so after the last band SetMakeRestDataFlag and then repeated
 * MakeRestLine and MakeRestLine_Bin calls bring out the remainder. Ring, choke and positions
 * persist between calls, so bands must come in page order. Conversion and halftoning are split
 * over threads; the choke runs on the calling thread.
 */
#include "imaging/band_driver.h"

#include <algorithm>
#include <utility>
#include <functional>
#include <vector>

#include "imaging/binarization.h"
#include "imaging/grey_value.h"
#include "imaging/line_runs.h"
#include "imaging/stage_handle.h"
#include "imaging/vq_color_match.h"
#include "imaging/vq_rgb_to_cmyk.h"
#include "jobfile/options/pym6sp_option.h"

namespace {

using Task = std::function<int()>;

int first_failure(const std::vector<int>& results) {
  for (int r : results)
    if (r < 0) return r;
  return 0;
}

int wrap(int position, int size) { return position + 1 >= size ? 0 : position + 1; }

// Moves a line's planes into `dst` by exchanging plane pointers: the line that gives
// them up is never read again before it is written anew (a band line before the next
// band's conversion, a ring line after it has left the ring), so nothing is copied.
// Lines of different shapes are copied, which reports the mismatch.
int take_line(LINE_ORDERING_DATA& dst, LINE_ORDERING_DATA& src) {
  if (dst.is16bit != src.is16bit || dst.inkNum != src.inkNum || dst.dataSize != src.dataSize ||
      !dst.wordPlanes || !src.wordPlanes)
    return VQCopyLineOrderingData(&dst, &src);
  dst.isNull = src.isNull;
  if (src.isNull) return 0;
  for (int p = 0; p < dst.inkNum; ++p) std::swap(dst.wordPlanes[p], src.wordPlanes[p]);
  return 0;
}

// A negative read position counts up; a position inside the ring wraps.
int advance_read(int position, int size) { return position < 0 ? position + 1 : wrap(position, size); }

// Output lines of input line `index` at vertical kind `vertical`.
int lines_for(int index, int vertical) {
  if (vertical == RESOLUTION_KIND_1200) return 2;
  // index counts from the start of the block: four lines give 1 + 2 + 1 + 2 = 6 and three give 1 +
  // 2 + 1 = 4, which is what halftoned_line_count returns.
  if (vertical == RESOLUTION_KIND_900) return index % 2 == 1 ? 2 : 1;
  return 1;
}

}  // namespace

int halftoned_line_count(int lines, int vertical) {
  if (lines <= 0) return 0;
  // The factor is in halves of a line. Dividing last rounds down, so 3 lines at
  // RESOLUTION_KIND_900 give 9 / 2 = 4.
  const int f = vertical == RESOLUTION_KIND_1200 ? 4 : vertical == RESOLUTION_KIND_900 ? 3 : 2;
  return static_cast<int>(static_cast<long long>(lines) * f / 2);
}

_MAKE_NLINE_PARAM* OpenVQMakeNLineParam(OUTPUT_INFO output, PRINT_INFO print, int inkNum,
                                        int colorNum, int width, int halftoneWidth, int start,
                                        int bytesPerLine, int layerCount, LAYER_INFO* layers,
                                        int* error) {
  int localError = 0;
  int& err = error ? *error : localError;
  err = 0;
  auto r = std::make_unique<_MAKE_NLINE_PARAM>();
  r->width = width;
  r->halftoneWidth = halftoneWidth;
  r->start = start;
  r->bytesPerLine = bytesPerLine;
  r->inkNum = inkNum;
  r->colorNum = colorNum;
  r->resolution = RESOLUTION{output.resolutionX, output.resolutionY};
  r->withWhite = output.white.white != 0;
  r->withColour = print.ink != PYM6SP_INK_WHITE_ONLY;
  r->specialInks = IsSpFlPrintMode(static_cast<PRINT_SUBMODE>(print.submode));
  if (r->withWhite && output.white.whiteKind == WHITE_IN_OTHER) {
    r->whiteOnly = true;
    // output is a by-value copy, so the stages opened below see the changed kind while the
    // caller's settings stay as they are.
    output.white.whiteKind = WHITE_IN_MATERIAL_BLACK;
  }
  const auto failed = [&]() {
    // The close function takes ownership and skips stages that are not open yet, so it serves at
    // any point of the set-up.
    CloseVQMakeNLineParam(r.release());
    return pym::failed_handle<_MAKE_NLINE_PARAM>();
  };

  r->colourMatch = OpenVQColorMatchParam(output, colorNum, width, r->whiteOnly, &err, start);
  if (err < 0 || !pym::is_usable_handle(r->colourMatch)) return failed();

  if (r->withWhite && (output.white.chokeX > 0 || output.white.chokeY != 0)) {
    const int radius = std::max(output.white.chokeX, output.white.chokeY);
    r->ringSize = 2 * radius + 1;
    r->readPosition = -(radius + 1);
  }
  r->binarization = OpenVQBinarizationParam(
      static_cast<BINARIZATION_TYPE>(output.binarizationType), r->resolution,
      output.doubleWidth != 0, halftoneWidth, inkNum, colorNum, output.halftoneFlag != 0, nullptr,
      layerCount, layers, &err);
  if (err < 0 || !pym::is_usable_handle(r->binarization)) return failed();

  r->ring = pym::LineOrderingBuffer(r->ringSize, halftoneWidth, inkNum, colorNum, true);
  if (!r->ring) {
    err = kMakeNLineRingAlloc;
    return failed();
  }
  r->halftonedLine = pym::LineOrderingBuffer(1, bytesPerLine, inkNum, colorNum, false);
  if (!r->halftonedLine) {
    err = kMakeNLineRingAlloc;
    return failed();
  }
  r->rgbConversion = OpenVQ_RGB8toCMYK16Param(output, print, inkNum, &err);
  if (err < 0 || !pym::is_usable_handle(r->rgbConversion)) return failed();

  r->choke = CutWhiteOutline2::Create(output.white, halftoneWidth);
  if (!r->choke) {
    err = kMakeNLineRingAlloc;
    return failed();
  }
  return r.release();
}

// Takes ownership of the record. The stages are all closed before a failure is reported, and
// binarization's failure goes ahead of the colour match's.
int CloseVQMakeNLineParam(_MAKE_NLINE_PARAM* record) {
  if (!pym::is_usable_handle(record)) return kMakeNLineCloseNull;
  std::unique_ptr<_MAKE_NLINE_PARAM> r(record);
  int binarization = 0, colourMatch = 0;
  if (pym::is_usable_handle(r->binarization)) binarization = CloseVQBinarizationParam(r->binarization);
  if (pym::is_usable_handle(r->colourMatch)) colourMatch = CloseVQColorMatchParam(r->colourMatch);
  if (pym::is_usable_handle(r->rgbConversion)) CloseVQ_RGB8toCMYK16Param(r->rgbConversion);
  if (binarization < 0) return binarization;
  return colourMatch < 0 ? colourMatch : 0;
}

int VQResetMakeNLineParam(void* handle) {
  auto* record = static_cast<_MAKE_NLINE_PARAM*>(handle);
  if (!pym::is_usable_handle(record)) return 0;
  // Only binarization restarts; the ring, its positions and the choke keep their state.
  return VQResetBinarizationParam(record->binarization);
}

int SetMakeNLineWorkers(_MAKE_NLINE_PARAM* record, int workers) {
  if (!pym::is_usable_handle(record)) return kMakeNLineNull;
  const int n = std::max(workers, 1);
  // The slots come before the count: each converting thread works in a slot of its own, so workers
  // must not rise when the slots could not be set.
  const int r = VQSetColorMatchSlots(record->colourMatch, n);
  if (r < 0) return r;
  record->workers = n;
  return 0;
}

int VQMake_N_BlockData_CMYK(_MAKE_NLINE_PARAM* record, std::uint8_t* rgb, const std::uint8_t* alpha,
                            const std::uint8_t* special, int firstLine, int lines,
                            LINE_ORDERING_DATA* out, std::int8_t colourFlag) {
  const int workers = pym::is_usable_handle(record) ? record->workers : 1;
  return VQMake_N_BlockData_CMYK(record, rgb, alpha, special, firstLine, lines, out, colourFlag,
                                 ConvertedChunks{std::max(lines, 1), workers, nullptr});
}

int VQMake_N_BlockData_CMYK(_MAKE_NLINE_PARAM* record, std::uint8_t* rgb, const std::uint8_t* alpha,
                            const std::uint8_t* special, int firstLine, int lines,
                            LINE_ORDERING_DATA* out, std::int8_t colourFlag,
                            const ConvertedChunks& chunks) {
  if (!pym::is_usable_handle(record)) return kMakeNLineNull;
  _MAKE_NLINE_PARAM& r = *record;
  const int chunkLines = std::max(chunks.lines, 1);
  const auto hand_over = [&](int from) {
    return chunks.converted ? chunks.converted(from, std::min(chunkLines, lines - from)) : 0;
  };
  if (!rgb) {
    for (int i = 0; i < lines; ++i) VQSetNull_LineOrderingData(&out[i], 1);
    // Null lines are handed on in the same chunks as converted ones. With 20 lines in chunks of 8
    // the calls are (0, 8), (8, 8) and (16, 4).
    for (int c = 0; c < lines; c += chunkLines)
      if (const int result = hand_over(c); result < 0) return result;
    return 0;
  }
  const std::size_t w = static_cast<std::size_t>(r.width);
  auto convert = [&r, rgb, alpha, special, firstLine, out, colourFlag, w](int from, int to, int slot) {
    for (int i = from; i < to; ++i) {
      const std::size_t line = static_cast<std::size_t>(i);
      std::uint8_t* pixels = rgb + 3 * w * line;
      // Called while the row still holds its original colours, before the loop below turns it
      // grey. The slot must be the one passed to VQ_RGB8toCMYK16 for the same line.
      int result = VQSetRGBData_ForTransColor(r.colourMatch, pixels, slot);
      if (result < 0) return result;
      if (r.whiteOnly)
        for (std::size_t x = 0; x < w; ++x) {
          std::uint8_t* p = pixels + 3 * x;
          p[0] = p[1] = p[2] = pym::grey_value(p);
        }
      VQSetNull_LineOrderingData(&out[i], 0);
      result = VQ_RGB8toCMYK16(r.rgbConversion, pixels, alpha ? alpha + w * line : nullptr,
                               special ? special + 2 * w * line : nullptr, r.width, &out[i],
                               r.start, firstLine + i, colourFlag != 0, r.colourMatch, slot);
      if (result < 0) return result;
    }
    return 0;
  };
  // Short runs in line order: a worker that other threads hold up delays its run, not
  // its share of the band, and the calling thread hands on each chunk once converted.
  // A slot for each thread with lines to convert, no more than the colour match opened.
  const int slots = std::clamp(std::min(chunks.threads, lines), 1, std::max(r.workers, 1));
  constexpr int kRunLines = 8;
  // With 100 lines and 4 slots a run has 8 lines, the cap; with 6 lines and 4 slots it has 1.
  pym::LineRuns runs(lines, std::clamp(lines / slots, 1, kRunLines));
  // Converts one run in the given slot and returns false only when take yields none. A failed run
  // returns true as well, since its failure is told to runs, where the calling thread finds it.
  const auto convert_one = [&](int slot) {
    const int first = runs.take();
    if (first < 0) return false;
    int result = 0;
    try {
      result = convert(first, runs.run_end(first), slot);
    } catch (...) {
      runs.fail(first, kMakeNLineRingAlloc);  // the calling thread must not wait for it
      throw;
    }
    if (result < 0)
      runs.fail(first, result);
    else
      runs.done(first);
    return true;
  };
  std::vector<Task> takers;
  // This first task is the calling thread's, and its result is the one front() reads below. When
  // handing over fails it stops, while the other tasks go on taking runs until none is left.
  takers.emplace_back([&] {
    for (int c = 0; c < lines; c += chunkLines) {
      const int end = std::min(c + chunkLines, lines);
      // The calling thread converts too until its chunk is ready.
      while (!runs.converted(end) && convert_one(0)) {
      }
      if (const int failure = runs.wait_converted(end); failure < 0) return failure;
      if (const int result = hand_over(c); result < 0) return result;
    }
    return 0;
  });
  for (int slot = 1; slot < slots; ++slot)
    takers.emplace_back([&convert_one, slot] {
      while (convert_one(slot)) {
      }
      return 0;
    });
  const int result = pym::run_tasks(takers, r.workers, r.startThread).front();
  // The threads are done by now, so this only fetches a recorded conversion failure, which
  // outranks the first task's own result.
  const int failure = runs.wait_converted(0);
  return failure < 0 ? failure : result;
}

int VQMake_N_BlockData_Cut(_MAKE_NLINE_PARAM* record, LINE_ORDERING_DATA* in,
                           LINE_ORDERING_DATA* out, int lines) {
  if (!pym::is_usable_handle(record)) return kMakeNLineNull;
  _MAKE_NLINE_PARAM& r = *record;
  int result = 0;
  for (int i = 0; i < lines; ++i) {
    LINE_ORDERING_DATA& entering = r.ring[r.writePosition];
    if (in[i].isNull) {
      VQSetNull_LineOrderingData(&entering, 1);
      // An empty line has to be added too, because the choke's window moves one row with each
      // call.
      r.choke->AddLine(nullptr);
    } else {
      const int copied = take_line(entering, in[i]);
      if (copied < 0 && result == 0) result = copied;
      VQSetNull_LineOrderingData(&entering, 0);
      r.choke->AddLine(&entering);
    }
    r.writePosition = wrap(r.writePosition, r.ringSize);
    r.readPosition = advance_read(r.readPosition, r.ringSize);
    if (r.readPosition < 0) {
      VQSetNull_LineOrderingData(&out[i], 1);
      VQSetInvalid_LineOrderingData(&out[i], 1);
      continue;
    }
    LINE_ORDERING_DATA& leaving = r.ring[r.readPosition];
    r.choke->Cut(&leaving);
    const int copied = take_line(out[i], leaving);
    if (copied < 0 && result == 0) result = copied;
    VQSetInvalid_LineOrderingData(&out[i], 0);
  }
  return result;
}

// White planes are those from colorNum up. With inkNum 5 and colorNum 4 the order is 4, 0, 1, 2,
// 3, or just 4 when withColour is false.
std::vector<int> halftoned_planes(const _MAKE_NLINE_PARAM& r) {
  std::vector<int> planes;
  if (r.withWhite)
    for (int p = r.colorNum; p < r.inkNum; ++p) planes.push_back(p);
  const int colourPlanes = r.withColour ? r.colorNum : 0;
  for (int p = 0; p < colourPlanes; ++p) planes.push_back(p);
  return planes;
}

// The flags of an output line are set once, before the planes; each plane then halftones
// into its own copy of the line record (same planes), so no two workers write one flag.
void set_halftoned_flags(const LINE_ORDERING_DATA* in, LINE_ORDERING_DATA* out, int lines,
                         int vertical) {
  for (int i = 0, k = 0; i < lines; ++i)
    for (int n = lines_for(i, vertical); n > 0; --n, ++k) {
      out[k].isNull = in[i].isNull;
      out[k].isInvalid = in[i].isInvalid;
    }
}

int halftone_plane(_MAKE_NLINE_PARAM& r, LINE_ORDERING_DATA* in, LINE_ORDERING_DATA* out,
                   int lines, int vertical, int plane, const std::function<void(int)>& done) {
  // k runs over the output lines just as in set_halftoned_flags, so both need the same lines and
  // vertical. An input line with two output lines goes through VQBinarization twice.
  int k = 0;
  for (int i = 0; i < lines; ++i)
    for (int n = lines_for(i, vertical); n > 0; --n, ++k) {
      LINE_ORDERING_DATA own = out[k];
      const int result = VQBinarization(r.binarization, &in[i], &own, plane, plane);
      if (result < 0) return result;
      if (done) done(k);
    }
  return 0;
}

int VQMake_N_BlockData_Bin(_MAKE_NLINE_PARAM* record, LINE_ORDERING_DATA* in,
                           LINE_ORDERING_DATA* out, int lines, RESOLUTION resolution) {
  if (!pym::is_usable_handle(record)) return kMakeNLineNull;
  _MAKE_NLINE_PARAM& r = *record;
  // Has to come before the tasks, which copy these flags into their own records. `out` must hold
  // halftoned_line_count(lines, resolution.vertical) lines.
  set_halftoned_flags(in, out, lines, resolution.vertical);
  // One task a plane, the white plane first: it is the calling thread's.
  std::vector<Task> groups;
  for (int p : halftoned_planes(r))
    groups.emplace_back([&r, in, out, lines, resolution, p] {
      return halftone_plane(r, in, out, lines, resolution.vertical, p);
    });
  return first_failure(pym::run_tasks(groups, r.workers, r.startThread));
}

int SetMakeRestDataFlag(_MAKE_NLINE_PARAM* record, std::int8_t* noRest) {
  if (!pym::is_usable_handle(record)) return kMakeNLineRestFlagNull;
  // The number of lines the choke holds back, which is its radius: 3 for a ring of 7, 0 for a ring
  // of 1.
  record->restCount = (record->ringSize - 1) / 2;
  if (noRest) *noRest = record->restCount == 0 ? 1 : 0;
  return 0;
}

int MakeRestLine(_MAKE_NLINE_PARAM* record, std::int8_t* last, std::int8_t* produced) {
  if (!pym::is_usable_handle(record)) return kMakeNLineRestNull;
  _MAKE_NLINE_PARAM& r = *record;
  if (produced) *produced = 0;
  if (r.restCount <= 0) return kMakeNLineNoRest;
  if (last) *last = 0;
  r.choke->AddLine(nullptr);
  r.readPosition = advance_read(r.readPosition, r.ringSize);
  if (r.readPosition < 0) return 0;
  // Only lines the page put into the ring leave it: a page shorter than the radius
  // ends when its last line is out, before the ring's unused lines.
  if (r.readPosition == r.writePosition) {
    r.restCount = 0;
    if (last) *last = 1;
    return 0;
  }
  r.choke->Cut(&r.ring[r.readPosition]);
  if (produced) *produced = 1;
  if (--r.restCount == 0 && last) *last = 1;
  const int next = wrap(r.readPosition, r.ringSize);
  // Without `last`, restCount is left alone and the next call ends at the comparison with
  // writePosition above.
  if (next == r.writePosition && last) {
    r.restCount = 0;
    *last = 1;
  }
  return 0;
}

int MakeRestLine_Bin(_MAKE_NLINE_PARAM* record, std::int8_t*) {
  if (!pym::is_usable_handle(record)) return kMakeNLineRestNull;
  _MAKE_NLINE_PARAM& r = *record;
  // During the lag there is no line to halftone and halftonedLine stays as it was. Otherwise its
  // planes are filled from the line MakeRestLine has just cut, for VQGetNLineData to hand out.
  if (r.readPosition < 0) return 0;
  return VQBinarization_Rest(r.binarization, &r.ring[r.readPosition], &r.halftonedLine[0], 0,
                             r.inkNum - 1);
}

LINE_ORDERING_DATA* VQGetNLineData(_MAKE_NLINE_PARAM* record) {
  if (!pym::is_usable_handle(record)) return nullptr;
  return &record->halftonedLine[0];
}

int VQMake_N_LineData_CMYKInput(_MAKE_NLINE_PARAM* record, const std::uint8_t* cmyk, int,
                                int cmykWidth, std::int8_t* done) {
  if (!pym::is_usable_handle(record)) return kMakeNLineNoCmykInput;
  _MAKE_NLINE_PARAM& r = *record;
  // ring[0] serves as scratch here while choke and positions stay untouched, so this must not be
  // mixed with page lines still waiting in the ring.
  LINE_ORDERING_DATA& line = r.ring[0];
  // Centres a narrower line: 80 pixels in a halftoneWidth of 100 start at 10.
  const int offset = (r.halftoneWidth - cmykWidth) / 2;
  int result = VQColorMatch_CMYKInput(r.colourMatch, cmyk, cmykWidth, &line, offset);
  if (result < 0) return result;
  result = VQBinarization_Rest(r.binarization, &line, &r.halftonedLine[0], 0, r.inkNum - 1);
  if (result >= 0 && done) *done = 1;
  return result;
}
