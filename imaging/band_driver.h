#pragma once
// The band driver: carries a band through colour conversion (with white generation),
// the white-underbase choke and halftoning. It owns those stages, the ring of lines
// the choke needs, and the threads that run conversion and halftoning in parallel;
// every thread is joined before a block function returns.
#include <cstdint>
#include <functional>
#include <memory>

#include "imaging/white_choke.h"
#include "imaging/line_ordering_data.h"
#include "imaging/task_group.h"
#include "jobfile/options/print_info.h"
#include "platform/pym_export.h"

struct VQColorMatchParam;
struct VQ_RGB8toCMYK16Param;
struct VQBinarizationParam;

#include <vector>
#include "imaging/imaging_codes.h"

struct _MAKE_NLINE_PARAM {
  VQColorMatchParam* colourMatch = nullptr;
  VQBinarizationParam* binarization = nullptr;
  VQ_RGB8toCMYK16Param* rgbConversion = nullptr;
  std::unique_ptr<CutWhiteOutline2> choke;
  int ringSize = 1;
  int readPosition = 0;  // negative during the choke's start-up lag
  pym::LineOrderingBuffer ring;
  pym::LineOrderingBuffer halftonedLine;
  int width = 0;
  int halftoneWidth = 0;
  int start = 0;
  int bytesPerLine = 0;
  int writePosition = 0;
  int restCount = -1;
  bool whiteOnly = false;
  bool withColour = false;
  bool withWhite = false;
  bool specialInks = false;
  int inkNum = 0;
  int colorNum = 0;
  RESOLUTION resolution{};
  // Threads a block may use, the calling thread included; as many as the colour match
  // opens slots for until SetMakeNLineWorkers.
  int workers = 4;
  pym::ThreadStarter startThread = pym::default_thread_starter();
};
typedef _MAKE_NLINE_PARAM MAKE_NLINE_PARAM;

// The record, or the value -1 with *error set.
_MAKE_NLINE_PARAM* OpenVQMakeNLineParam(OUTPUT_INFO output, PRINT_INFO print, int inkNum,
                                        int colorNum, int width, int halftoneWidth, int start,
                                        int bytesPerLine, int layerCount, LAYER_INFO* layers,
                                        int* error);
int CloseVQMakeNLineParam(_MAKE_NLINE_PARAM* record);
// Restarts the halftoning rows; exported for callers of the library.
PYM_API int VQResetMakeNLineParam(void* record);

// Colour conversion runs on up to `workers` threads, a slot each. 0 or the slots' failure.
int SetMakeNLineWorkers(_MAKE_NLINE_PARAM* record, int workers);

// Colour conversion of `lines` lines into `out`; rgb NULL marks them all null. rgb is
// rewritten to grey in white-only jobs, so it must be the pipeline's own buffer.
// 0, or the first failure of a worker.
int VQMake_N_BlockData_CMYK(_MAKE_NLINE_PARAM* record, std::uint8_t* rgb, const std::uint8_t* alpha,
                            const std::uint8_t* special, int firstLine, int lines,
                            LINE_ORDERING_DATA* out, std::int8_t colourFlag);
// How a band's converted lines are handed on: `converted` gets each chunk of `lines`
// lines, in order, on the calling thread, while the other threads (`threads` in all,
// at most the record's workers) convert the next ones. A chunk's failure ends the band.
struct ConvertedChunks {
  int lines = 1;
  int threads = 1;
  std::function<int(int first, int lines)> converted;
};
// 0, the first failure of `converted`, or the failure of the earliest line that failed
// to convert.
int VQMake_N_BlockData_CMYK(_MAKE_NLINE_PARAM* record, std::uint8_t* rgb, const std::uint8_t* alpha,
                            const std::uint8_t* special, int firstLine, int lines,
                            LINE_ORDERING_DATA* out, std::int8_t colourFlag,
                            const ConvertedChunks& chunks);
// The choke: `out` line i is input line i - r, choked; the first r lines of a page are
// invalid. Lines move by their planes, so the input lines' planes are left undefined.
// 0, or the first failing copy.
int VQMake_N_BlockData_Cut(_MAKE_NLINE_PARAM* record, LINE_ORDERING_DATA* in,
                           LINE_ORDERING_DATA* out, int lines);
// Halftoning: 1 (vertical kind 0), 2 (kind 3) or 1 and 2 alternately (kind 4) output lines
// an input line. 0, or the first failure of any plane group.
int VQMake_N_BlockData_Bin(_MAKE_NLINE_PARAM* record, LINE_ORDERING_DATA* in,
                           LINE_ORDERING_DATA* out, int lines, RESOLUTION resolution);

// The parts of a halftoning block, for callers that run the planes themselves: the
// planes in the order they are handed out (white first), the output lines' flags, and
// one plane's lines. Planes keep their own halftoning state, so any split gives the same dots.
std::vector<int> halftoned_planes(const _MAKE_NLINE_PARAM& record);
void set_halftoned_flags(const LINE_ORDERING_DATA* in, LINE_ORDERING_DATA* out, int lines,
                         int vertical);
// `done` sees each output line's index once its plane is halftoned, while it is still in cache.
int halftone_plane(_MAKE_NLINE_PARAM& record, LINE_ORDERING_DATA* in, LINE_ORDERING_DATA* out,
                   int lines, int vertical, int plane, const std::function<void(int)>& done = {});

int SetMakeRestDataFlag(_MAKE_NLINE_PARAM* record, std::int8_t* noRest);
// *produced: whether this step put a line into the halftoned line's source (a page
// shorter than the choke radius produces none for its first steps).
int MakeRestLine(_MAKE_NLINE_PARAM* record, std::int8_t* last, std::int8_t* produced = nullptr);
int MakeRestLine_Bin(_MAKE_NLINE_PARAM* record, std::int8_t* flag);
LINE_ORDERING_DATA* VQGetNLineData(_MAKE_NLINE_PARAM* record);
int VQMake_N_LineData_CMYKInput(_MAKE_NLINE_PARAM* record, const std::uint8_t* cmyk, int unused,
                                int cmykWidth, std::int8_t* done);

// Halftoned lines a block of `lines` input lines gives at vertical kind `vertical`.
int halftoned_line_count(int lines, int vertical);
