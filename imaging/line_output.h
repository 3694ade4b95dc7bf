#pragma once
// The line output of one layer: turns halftoned band lines into line-number and raster
// commands of the layer's stream writer. It selects the planes the layer prints, trims
// leading and trailing empty bytes, compresses the rest when that pays, and counts the
// dots of each plane by dot size for the job's ink figures.
#include <cstdint>
#include <memory>
#include <vector>

#include "imaging/imaging_codes.h"
#include "imaging/line_ordering_data.h"
#include "jobfile/options/print_info.h"
#include "platform/pym_export.h"

// 8 plane slots x 3 dot sizes (large, medium, small): slots 0-5 K, Y, C, M, S1, S2,
// slot 6 white (both white channels), slot 7 never counted.
inline constexpr int kDotCounters = 24;
inline constexpr int kDotSlotWhite = 6;

struct ZlibLineStream;

struct _SET_NLINE_PARAM {
  int dotCounters[kDotCounters] = {};  // saturate at the int range instead of wrapping
  int lineCounter = 0;                 // the line number written for the next line
  void* writer = nullptr;
  BINARIZATION_TYPE binarization = BINARIZATION_DITHER;
  COMPRESSION_TYPE compression = COMPRESSION_NONE;
  int threshold = 0;  // percent of the raw length a PackBits row must stay below
  std::vector<std::uint8_t> buffer;  // bytes per line + 1, for the compressed row
  std::int8_t compressionOn = 1;     // the stream's compression is switched on
  int planeMask = 0;
  int dotMask = 0;
  LAYER_INFO layer{};
  WHITEDATA_TYPE white{};
  int firstLineSent = 2147483647;
  int lastLineSent = -2147483647 - 1;
  ZlibLineStream* zlib = nullptr;  // one deflate state, reset for every row
};
typedef _SET_NLINE_PARAM SET_NLINE_PARAM;

// The record; *error = 0. writer is the layer's stream writer (jobfile/writer/send_cmd.h).
_SET_NLINE_PARAM* OpenVQSetNLineParam(LAYER_INFO layer, int bytesPerLine, BINARIZATION_TYPE type,
                                      COMPRESSION_TYPE compression, int threshold,
                                      WHITEDATA_TYPE white, int planeMask, int dotMask,
                                      void* writer, int* error);
int CloseVQSetNLineParam(_SET_NLINE_PARAM* record);
// One halftoned line: 0 or the first failing write's code. A null line only advances
// the line counter.
int VQSet_N_LineData(_SET_NLINE_PARAM* record, LINE_ORDERING_DATA* line, std::int8_t whiteChannels);
// At the end of the page: a layer that wrote no line writes one empty raster line
// numbered 0 (zero-filling that plane of `line`), so that every layer is present.
int VQSet_N_EmpryLineData(_SET_NLINE_PARAM* record, LINE_ORDERING_DATA* line,
                          std::int8_t whiteChannels);
// Zero bytes before the first and after the last non-zero byte; an all-zero row gives
// lead = len, trail = 0. Two-bit rows keep whole pixel pairs. The caller sets both to len.
void AnalyzeOffset(const std::uint8_t* row, int len, BINARIZATION_TYPE type, int* lead,
                   int* trail);
// Writes one trimmed row (after its line number when *lineNumberSent is clear),
// compressed when that pays.
int TiffAndSend(_SET_NLINE_PARAM* record, std::int8_t* lineNumberSent, const std::uint8_t* row,
                int len, int planeCode, int lead, int trail, std::int8_t whiteChannels);
// The 24 dot counters; NULL for a NULL record.
const int* VQGetDotNum(const _SET_NLINE_PARAM* record);

namespace pym {

// Dots of one plane by size, over any number of lines.
struct PlaneDots {
  long long large = 0, medium = 0, small = 0;
};

// One plane of a halftoned line made ready to send: masked, trimmed, and compressed
// where that pays. lead == the line's length: nothing to send.
struct EncodedRow {
  int lead = 0;
  int trail = 0;
  bool compressed = false;
  const std::uint8_t* data = nullptr;  // compressed bytes, or the row from `lead` on
  int length = 0;
};

// The per-plane half of the line output, for the plane's own worker: the masks, the
// trimming, the compression and the dot count depend on the row alone, the same for
// every layer. One encoder a worker (it keeps the deflate state).
class RowEncoder {
 public:
  RowEncoder(int bytesPerLine, BINARIZATION_TYPE type, COMPRESSION_TYPE compression,
             int threshold, int planeMask, int dotMask);
  ~RowEncoder();
  RowEncoder(const RowEncoder&) = delete;
  RowEncoder& operator=(const RowEncoder&) = delete;
  // Masks `row` in place when it is colour plane `plane` (< colorNum), then encodes it;
  // compressed bytes go to `out` (bytes per line + 1). Adds the row's dots to `dots`.
  void encode(std::uint8_t* row, int plane, int colorNum, std::uint8_t* out, EncodedRow& row_out,
              PlaneDots& dots);

 private:
  int bytesPerLine_;
  BINARIZATION_TYPE type_;
  COMPRESSION_TYPE compression_;
  int threshold_;
  int planeMask_;
  int dotMask_;
  std::uint8_t keep_[256];
  std::unique_ptr<ZlibLineStream> zlib_;
};

}  // namespace pym

// The serial half: one line of encoded planes (`rows`, indexed by band plane, made by
// RowEncoder) into the layer's stream, as VQSet_N_LineData writes it.
int VQSet_N_EncodedLine(_SET_NLINE_PARAM* record, const LINE_ORDERING_DATA* line,
                        const pym::EncodedRow* rows, std::int8_t whiteChannels);
// Adds the dots of the planes (indexed by band plane) the layer counts.
void VQAdd_N_PlaneDots(_SET_NLINE_PARAM* record, int colorNum, int inkNum,
                       const pym::PlaneDots* dots);

// Flushing estimate (the pipeline does not call it): carriage scans of the layer's
// span of lines and the ink they flush, added to the eight volumes.
int VQAddFlushing_scanCount(const _SET_NLINE_PARAM* record, PRINT_INFO print, OUTPUT_INFO output);
void VQAddFlushing(const _SET_NLINE_PARAM* record, float* volumes, PRINT_INFO print,
                   OUTPUT_INFO output);
