/*
 * Writes halftoned lines to a layer's stream, either in one go or in two halves. VQSet_N_LineData
 * masks, trims, compresses, sends and counts a line by itself; alternatively RowEncoder::encode
 * prepares each plane, VQSet_N_EncodedLine sends the results and VQAdd_N_PlaneDots adds the
 * counts. Both ways share the record made by OpenVQSetNLineParam, which holds the line counter,
 * the compression state of the stream and the dot totals. Lines must arrive in page order, null
 * ones included, because the counter supplies their numbers.
 */
#include "imaging/line_output.h"

#include <zlib.h>

#include <algorithm>
#include <bit>
#include <cstring>
#include <limits>
#include <memory>
#include <optional>
#include <span>

#include "imaging/cpu_clones.h"
#include "imaging/packbits.h"
#include "jobfile/writer/send_cmd.h"

// Holds the deflate state so that rows reuse its memory instead of allocating it anew. It cannot
// be copied, since two owners would both end the same stream.
struct ZlibLineStream {
  z_stream stream{};
  bool ready = false;
  ZlibLineStream() { ready = deflateInit(&stream, Z_DEFAULT_COMPRESSION) == Z_OK; }
  ~ZlibLineStream() {
    if (ready) deflateEnd(&stream);
  }
  ZlibLineStream(const ZlibLineStream&) = delete;
  ZlibLineStream& operator=(const ZlibLineStream&) = delete;

  // One complete zlib stream of `in` within out's size; its length, or 0 when it does not fit.
  std::size_t compress(std::span<const std::uint8_t> in, std::span<std::uint8_t> out) {
    // The reset makes each row a stream of its own, independent of the rows before it. If
    // initialisation failed, every call returns 0 and the rows go out raw.
    if (!ready || deflateReset(&stream) != Z_OK) return 0;
    std::fill(out.begin(), out.end(), std::uint8_t{0});
    // zlib's next_in may be declared without const; deflate does not write to its input.
    stream.next_in = const_cast<Bytef*>(in.data());
    stream.avail_in = static_cast<uInt>(in.size());
    stream.next_out = out.data();
    stream.avail_out = static_cast<uInt>(out.size());
    // With Z_FINISH and the whole input given, Z_STREAM_END comes back only if the complete stream
    // fitted. Any other result leaves a truncated stream that must not be sent.
    if (deflate(&stream, Z_FINISH) != Z_STREAM_END) return 0;
    return out.size() - stream.avail_out;
  }
};

namespace {

constexpr int kNoSelector = -1;
// White selectors follow the six colour codes: with four colour planes, selector 6 is band plane 4
// and selector 7 is plane 5. The selector itself is sent as the plane code.
constexpr int kFirstWhiteSelector = 6;
constexpr int kWhiteCounterBase = kDotSlotWhite * 3;
// Plane-mask bits of the colour slots K, Y, C, M, S1, S2.
constexpr int kPlaneMaskBits[] = {0x08, 0x04, 0x01, 0x02, 0x10, 0x20};

// The sum is formed in long long, so the addition cannot wrap before it is capped.
void add_saturated(int& counter, long long amount) {
  const long long sum = static_cast<long long>(counter) + amount;
  counter = static_cast<int>(std::min<long long>(sum, std::numeric_limits<int>::max()));
}

// Rows of this type hold four two-bit pixels a byte; every other type is handled as one bit a
// pixel.
bool two_bit(BINARIZATION_TYPE type) { return type == BINARIZATION_CASE; }

// The band plane a white selector names.
int white_plane(int selector, int colorNum) { return selector - kFirstWhiteSelector + colorNum; }

struct Slot {
  int plane = -1;  // band plane, -1 when the slot writes nothing
  int code = -1;
};

// The band plane and plane code slot i writes in this layer.
Slot written_slot(const _SET_NLINE_PARAM& r, int i, int colorNum) {
  // Slots below colorNum are the colour planes, where plane and code coincide. The next two slots
  // are the layer's white1 and white2.
  if (i < colorNum) return r.layer.withColour ? Slot{i, i} : Slot{};
  if (i == colorNum && r.layer.white1 != kNoSelector)
    return {white_plane(r.layer.white1, colorNum), r.layer.white1};
  if (i == colorNum + 1 && r.layer.white2 != kNoSelector)
    return {white_plane(r.layer.white2, colorNum), r.layer.white2};
  return {};
}

// The band plane slot i counts: a whiteMode layer counts its white plane twice.
int counted_plane(const _SET_NLINE_PARAM& r, int i, int colorNum) {
  if (i < colorNum) return r.layer.withColour ? i : -1;
  if (i == colorNum && r.layer.white1 != kNoSelector) return white_plane(r.layer.white1, colorNum);
  if (i == colorNum + 1 && r.layer.whiteMode != 0) {
    // When white2 was dropped for being equal to white1, white1 is counted again here although it
    // is written once.
    const int s = r.layer.white2 != kNoSelector ? r.layer.white2 : r.layer.white1;
    return s == kNoSelector ? -1 : white_plane(s, colorNum);
  }
  return -1;
}

// Byte to byte: the two-bit fields of dot sizes the mask keeps.
void make_keep_table(int mask, std::uint8_t (&keep)[256]) {
  for (int b = 0; b < 256; ++b) {
    std::uint8_t v = 0;
    for (int shift = 0; shift < 8; shift += 2) {
      // Mask bit 0 keeps field value 1, bit 1 value 2 and bit 2 value 3. Byte 0xE4 holds 3, 2, 1,
      // 0; with mask 5 the 2 is cleared and 0xC4 remains.
      const int field = (b >> shift) & 3;
      if (field != 0 && (mask & (1 << (field - 1)))) v |= static_cast<std::uint8_t>(field << shift);
    }
    keep[b] = v;
  }
}

void apply_dot_mask(std::uint8_t* row, int len, int mask) {
  std::uint8_t keep[256];
  make_keep_table(mask, keep);
  for (int k = 0; k < len; ++k) row[k] = keep[row[k]];
}

// Splits each byte into the high and low bits of its four pixels and counts the combinations: 3 is
// large, 2 medium, 1 small. For 0xE4, hi is 0x50 and lo is 0x44, which gives one dot of each size.
// One-bit rows have a single size, counted as large.
PYM_CPU_CLONES
pym::PlaneDots row_dots(bool twoBit, const std::uint8_t* row, int len) {
  pym::PlaneDots d;
  if (twoBit) {
    for (int k = 0; k < len; ++k) {
      const unsigned b = row[k];
      const unsigned hi = (b >> 1) & 0x55u, lo = b & 0x55u;
      d.large += std::popcount(hi & lo);
      d.medium += std::popcount(hi & ~lo & 0x55u);
      d.small += std::popcount(~hi & lo & 0x55u);
    }
  } else {
    std::size_t k = 0;
    // Takes eight bytes at a time; the order of bytes within the word does not affect the count.
    // memcpy allows a row at any alignment, and the loop below takes the remaining bytes.
    for (; k + 8 <= static_cast<std::size_t>(len); k += 8) {
      std::uint64_t word;
      std::memcpy(&word, row + k, 8);
      d.large += std::popcount(word);
    }
    for (; k < static_cast<std::size_t>(len); ++k) d.large += std::popcount(unsigned{row[k]});
  }
  return d;
}

// base is the first of three consecutive counters, in the order large, medium, small.
void add_dots(_SET_NLINE_PARAM& r, const pym::PlaneDots& d, int base) {
  add_saturated(r.dotCounters[base], d.large);
  add_saturated(r.dotCounters[base + 1], d.medium);
  add_saturated(r.dotCounters[base + 2], d.small);
}

void count_dots(_SET_NLINE_PARAM& r, const std::uint8_t* row, int len, int base) {
  add_dots(r, row_dots(two_bit(r.binarization), row, len), base);
}

// The compressed form's length in `out` when that is the form to send, else nothing.
std::optional<std::size_t> compressed_length(COMPRESSION_TYPE compression, int threshold,
                                             ZlibLineStream* zlib, std::span<const std::uint8_t> in,
                                             std::span<std::uint8_t> out) {
  // The output span is no longer than the input, so a row that would grow is sent raw. PackBits
  // must also stay below the threshold: at 90 percent of 100 bytes, length + 1 < 90 allows at most
  // 88. zlib has no such margin and is taken whenever its stream fits.
  if (compression == COMPRESSION_PACKBITS) {
    const auto length = pym::packbits_encode(in, out);
    const long long n = static_cast<long long>(in.size());
    if (length && static_cast<long long>(*length) + 1 < static_cast<long long>(threshold) * n / 100)
      return length;
  } else if (compression == COMPRESSION_ZLIB && zlib) {
    const std::size_t length = zlib->compress(in, out);
    if (length > 0) return length;
  }
  return std::nullopt;
}

// Sends a command only when the state changes, so runs of rows in the same form share one. The
// flag starts as on, hence a first raw row switches compression off, while a first compressed row
// needs no command. It is updated only after the write succeeds, to keep it in step with the
// stream.
int switch_compression(_SET_NLINE_PARAM& r, bool on, COMPRESSION_TYPE type) {
  if ((r.compressionOn != 0) == on) return 0;
  const int result = VQSendCompressionCmd(r.writer, on ? type : COMPRESSION_NONE);
  if (result < 0) return result;
  r.compressionOn = on ? 1 : 0;
  return 0;
}

int send_raw(_SET_NLINE_PARAM& r, const std::uint8_t* payload, int n, int code, int lead, int trail,
             std::int8_t whiteChannels) {
  // A stream without compression never gets a switch command.
  if (r.compression != COMPRESSION_NONE) {
    const int result = switch_compression(r, false, r.compression);
    if (result < 0) return result;
  }
  return VQSendRasterCmd(r.writer, payload, n, code, lead, trail, r.binarization, whiteChannels);
}

int send_compressed(_SET_NLINE_PARAM& r, const std::uint8_t* data, std::size_t length, int code,
                    int lead, int trail, std::int8_t whiteChannels) {
  const int result = switch_compression(r, true, r.compression);
  if (result < 0) return result;
  return VQSendRasterCmd(r.writer, data, static_cast<int>(length), code, lead, trail,
                         r.binarization, whiteChannels);
}

// The number goes out just before the first row that has something to print, so a line with only
// empty planes writes nothing. The flag and the first and last line are updated only once the
// write has succeeded.
int send_line_number_once(_SET_NLINE_PARAM& r, std::int8_t* lineNumberSent) {
  if (*lineNumberSent) return 0;
  const int result = VQSendLineNoCmd(r.writer, r.lineCounter);
  if (result < 0) return result;
  *lineNumberSent = 1;
  r.firstLineSent = std::min(r.firstLineSent, r.lineCounter);
  r.lastLineSent = std::max(r.lastLineSent, r.lineCounter);
  return 0;
}

// A trimmed row in the form chosen for it: `packed` (the compressed bytes) or raw.
int send_row(_SET_NLINE_PARAM& r, const std::uint8_t* raw, int n, const std::uint8_t* packed,
             std::size_t packedLength, int code, int lead, int trail, std::int8_t whiteChannels) {
  if (packed) return send_compressed(r, packed, packedLength, code, lead, trail, whiteChannels);
  if (r.compression == COMPRESSION_NONE)
    return VQSendRasterCmd(r.writer, raw, n, code, lead, trail, r.binarization, whiteChannels);
  return send_raw(r, raw, n, code, lead, trail, whiteChannels);
}

}  // namespace

_SET_NLINE_PARAM* OpenVQSetNLineParam(LAYER_INFO layer, int bytesPerLine, BINARIZATION_TYPE type,
                                      COMPRESSION_TYPE compression, int threshold,
                                      WHITEDATA_TYPE white, int planeMask, int dotMask,
                                      void* writer, int* error) {
  if (error) *error = 0;
  auto r = std::make_unique<_SET_NLINE_PARAM>();
  r->writer = writer;
  r->binarization = type;
  r->compression = compression;
  r->threshold = threshold;
  // The extra byte also keeps the buffer non-empty when bytesPerLine is 0 or negative.
  r->buffer.assign(static_cast<std::size_t>(std::max(bytesPerLine, 0)) + 1, 0);
  r->planeMask = planeMask;
  r->dotMask = dotMask;
  r->layer = layer;
  r->white = white;
  // The record holds this as a plain pointer with no destructor of its own, so
  // CloseVQSetNLineParam must release it.
  if (compression == COMPRESSION_ZLIB) r->zlib = new ZlibLineStream();
  return r.release();
}

int CloseVQSetNLineParam(_SET_NLINE_PARAM* record) {
  if (!record) return kSetNLineCloseNull;
  // The pointer is copied out first, because the record is destroyed before the zlib state as the
  // two owners go out of scope.
  std::unique_ptr<ZlibLineStream> zlib(record->zlib);
  std::unique_ptr<_SET_NLINE_PARAM> owner(record);
  return 0;
}

void AnalyzeOffset(const std::uint8_t* row, int len, BINARIZATION_TYPE type, int* lead,
                   int* trail) {
  int first = 0;
  while (first < len && row[first] == 0) ++first;
  if (first == len) {
    *lead = len;
    *trail = 0;
    return;
  }
  // No bound is needed, because a non-zero byte is known to exist.
  int last = len - 1;
  while (row[last] == 0) --last;
  int l = first, t = len - 1 - last;
  // Both counts are rounded down to even, so trimming never removes a byte with ink. With 10 bytes
  // and ink only in bytes 3 and 4, lead goes from 3 to 2 and trail from 5 to 4, leaving a payload
  // of 4 bytes.
  if (two_bit(type)) {
    l &= ~1;
    t &= ~1;
  }
  *lead = l;
  *trail = t;
}

int TiffAndSend(_SET_NLINE_PARAM* record, std::int8_t* lineNumberSent, const std::uint8_t* row,
                int len, int planeCode, int lead, int trail, std::int8_t whiteChannels) {
  if (!record) return kSetNLineNull;
  _SET_NLINE_PARAM& r = *record;
  if (const int result = send_line_number_once(r, lineNumberSent); result < 0) return result;
  // lead = len gives an empty payload, as used for the empty line. Neither compressed form is
  // accepted at length 0, so it goes out raw.
  const int n = std::max(len - lead - trail, 0);
  const std::uint8_t* payload = row + lead;
  const std::span<const std::uint8_t> in(payload, static_cast<std::size_t>(n));
  // Capping the output at the payload's length makes compression fail rather than expand the row.
  const std::span<std::uint8_t> out(r.buffer.data(), std::min(r.buffer.size(), in.size()));
  const auto packed = compressed_length(r.compression, r.threshold, r.zlib, in, out);
  return send_row(r, payload, n, packed ? r.buffer.data() : nullptr, packed.value_or(0), planeCode,
                  lead, trail, whiteChannels);
}

int VQSet_N_LineData(_SET_NLINE_PARAM* record, LINE_ORDERING_DATA* line, std::int8_t whiteChannels) {
  if (!record) return kSetNLineNull;
  _SET_NLINE_PARAM& r = *record;
  // The counter still has to move, or all later lines would be numbered one too low.
  if (!line || line->isNull) {
    ++r.lineCounter;
    return 0;
  }
  const int colorNum = line->colorNum;
  const int len = line->dataSize;
  std::int8_t lineNumberSent = 0;
  int result = 0;
  // The loop runs over slots rather than planes, so it includes inkNum. With four colours and one
  // white plane, inkNum is 5 and the second white slot is also 5.
  for (int i = 0; i <= line->inkNum; ++i) {
    const Slot slot = written_slot(r, i, colorNum);
    if (slot.plane < 0 || slot.plane >= line->inkNum) continue;
    std::uint8_t* row = line->bytePlanes[slot.plane];
    // The masks change colour rows in place and leave white rows alone. A mask of 0 means no
    // restriction; a planeMask of 0x09 leaves K and C and zeroes the other colours.
    if (slot.code < kFirstWhiteSelector) {
      if (r.planeMask != 0 && !(r.planeMask & kPlaneMaskBits[slot.code])) {
        std::memset(row, 0, static_cast<std::size_t>(len));
        continue;
      }
      if (r.dotMask != 0) apply_dot_mask(row, len, r.dotMask);
    }
    // After a failed write the loop goes on without sending, so that the remaining planes are
    // still masked before their dots are counted.
    if (result < 0) continue;
    int lead = len, trail = len;
    AnalyzeOffset(row, len, r.binarization, &lead, &trail);
    if (lead == len) continue;
    result = TiffAndSend(&r, &lineNumberSent, row, len, slot.code, lead, trail, whiteChannels);
  }
  // Counting comes after the masking loop so that removed dots do not enter the totals. Both white
  // slots add to the same three counters, and the count is made even when a write failed.
  for (int i = 0; i <= line->inkNum; ++i) {
    const int plane = counted_plane(r, i, colorNum);
    if (plane < 0 || plane >= line->inkNum) continue;
    count_dots(r, line->bytePlanes[plane], len, i < colorNum ? 3 * i : kWhiteCounterBase);
  }
  ++r.lineCounter;
  return result < 0 ? result : 0;
}

int VQSet_N_EmpryLineData(_SET_NLINE_PARAM* record, LINE_ORDERING_DATA* line,
                          std::int8_t whiteChannels) {
  if (!record) return kSetNLineNull;
  _SET_NLINE_PARAM& r = *record;
  // The two limits still hold their starting values only if no line number was ever written.
  // Writing the empty line sets both to 0, so a second call does nothing.
  if (r.firstLineSent != 2147483647 || r.lastLineSent != -2147483647 - 1) return 0;
  if (!line) return 0;
  const bool hasWhite = r.layer.white1 != kNoSelector || r.layer.white2 != kNoSelector;
  int plane = -1;
  // Only a layer with white alone or colour alone gets a line here; white uses the first white
  // plane, colour uses plane 0.
  if (!r.layer.withColour && hasWhite) plane = line->colorNum;
  else if (r.layer.withColour && !hasWhite) plane = 0;
  if (plane < 0 || plane >= line->inkNum) return 0;
  const int len = line->dataSize;
  std::memset(line->bytePlanes[plane], 0, static_cast<std::size_t>(len));
  // Plane code = band plane, as the layer's empty line has always been written.
  r.lineCounter = 0;
  std::int8_t lineNumberSent = 0;
  return TiffAndSend(&r, &lineNumberSent, line->bytePlanes[plane], len, plane, len, 0,
                     whiteChannels);
}

// Expects rows already masked and trimmed for every plane the layer writes, and does not touch the
// dot counters. It stops at the first failed write but still advances the line counter.
int VQSet_N_EncodedLine(_SET_NLINE_PARAM* record, const LINE_ORDERING_DATA* line,
                        const pym::EncodedRow* rows, std::int8_t whiteChannels) {
  if (!record) return kSetNLineNull;
  _SET_NLINE_PARAM& r = *record;
  if (!line || line->isNull) {
    ++r.lineCounter;
    return 0;
  }
  std::int8_t lineNumberSent = 0;
  int result = 0;
  for (int i = 0; i <= line->inkNum && result >= 0; ++i) {
    const Slot slot = written_slot(r, i, line->colorNum);
    if (slot.plane < 0 || slot.plane >= line->inkNum) continue;
    // Rows are looked up by band plane, not by slot, so two layers can send the same encoded row
    // under their own settings.
    const pym::EncodedRow& e = rows[slot.plane];
    if (e.lead >= line->dataSize) continue;
    result = send_line_number_once(r, &lineNumberSent);
    if (result < 0) break;
    // e.data serves both forms: passing it as the packed pointer selects the compressed path, and
    // nullptr selects raw.
    result = send_row(r, e.data, e.length, e.compressed ? e.data : nullptr,
                      static_cast<std::size_t>(e.length), slot.code, e.lead, e.trail, whiteChannels);
  }
  ++r.lineCounter;
  return result < 0 ? result : 0;
}

// Follows the same slot rule as VQSet_N_LineData, so a doubled white plane is added twice. dots
// may cover many lines; adding the same sums again would count them again.
void VQAdd_N_PlaneDots(_SET_NLINE_PARAM* record, int colorNum, int inkNum,
                       const pym::PlaneDots* dots) {
  if (!record || !dots) return;
  for (int i = 0; i <= inkNum; ++i) {
    const int plane = counted_plane(*record, i, colorNum);
    if (plane < 0 || plane >= inkNum) continue;
    add_dots(*record, dots[plane], i < colorNum ? 3 * i : kWhiteCounterBase);
  }
}

namespace pym {

RowEncoder::RowEncoder(int bytesPerLine, BINARIZATION_TYPE type, COMPRESSION_TYPE compression,
                       int threshold, int planeMask, int dotMask)
    : bytesPerLine_(std::max(bytesPerLine, 0)), type_(type), compression_(compression),
      threshold_(threshold), planeMask_(planeMask), dotMask_(dotMask) {
  // The table depends only on the mask, so it is built once here rather than for each row.
  make_keep_table(dotMask, keep_);
  if (compression == COMPRESSION_ZLIB) zlib_ = std::make_unique<ZlibLineStream>();
}

RowEncoder::~RowEncoder() = default;

// row must hold the full line, and out at least as many bytes as the trimmed row. The same encoder
// must not run on two threads at once, since its zlib state is reused.
void RowEncoder::encode(std::uint8_t* row, int plane, int colorNum, std::uint8_t* out,
                        EncodedRow& e, PlaneDots& dots) {
  const int len = bytesPerLine_;
  // Starts as "nothing to send", so the early returns for a masked-out or empty row leave a valid
  // result.
  e = EncodedRow{len, 0, false, nullptr, 0};
  if (plane < colorNum) {
    if (planeMask_ != 0 && !(planeMask_ & kPlaneMaskBits[plane])) {
      std::memset(row, 0, static_cast<std::size_t>(len));
      return;
    }
    if (dotMask_ != 0)
      for (int k = 0; k < len; ++k) row[k] = keep_[row[k]];
  }
  int lead = len, trail = len;
  AnalyzeOffset(row, len, type_, &lead, &trail);
  if (lead == len) return;
  const int n = std::max(len - lead - trail, 0);
  const std::span<const std::uint8_t> in(row + lead, static_cast<std::size_t>(n));
  const auto packed = compressed_length(compression_, threshold_, zlib_.get(), in,
                                        std::span<std::uint8_t>(out, in.size()));
  e.lead = lead;
  e.trail = trail;
  e.compressed = packed.has_value();
  // The result points into out or into row itself. Both must stay unchanged until
  // VQSet_N_EncodedLine has sent the row.
  e.data = packed ? out : row + lead;
  e.length = packed ? static_cast<int>(*packed) : n;
  // Counts the masked row and adds to the caller's sums, which therefore must start at zero. Rows
  // that returned earlier have no dots to add.
  const PlaneDots d = row_dots(two_bit(type_), row, len);
  dots.large += d.large;
  dots.medium += d.medium;
  dots.small += d.small;
}

}  // namespace pym

// The pointer leads into the record, so it is valid only until the record is closed, and its
// values change as lines are counted.
const int* VQGetDotNum(const _SET_NLINE_PARAM* record) {
  return record ? record->dotCounters : nullptr;
}

int VQAddFlushing_scanCount(const _SET_NLINE_PARAM* record, PRINT_INFO, OUTPUT_INFO output) {
  // A record that has sent nothing has its last line below its first, and needs no scans.
  if (!record || record->lastLineSent < record->firstLineSent) return 0;
  // Lines one carriage scan advances, by vertical kind, shared among the passes.
  const int nozzleLines = output.resolutionY == RESOLUTION_KIND_1200 ? 720
                          : output.resolutionY == RESOLUTION_KIND_900 ? 540
                                                                      : 360;
  const int passMode = std::max(output.white.passMode, 1);
  const int advance = std::max(nozzleLines / passMode, 1);
  const long long span = static_cast<long long>(record->lastLineSent) - record->firstLineSent + 1;
  // Rounds up to whole scans, then multiplies by the layer's passes. At the 1200 kind with
  // passMode 2 the advance is 360; a span of 1000 lines takes 3 scans, and 2 passes make 6.
  const long long scans = (span + advance - 1) / advance * std::max(record->layer.passes, 1);
  return static_cast<int>(std::min<long long>(scans, std::numeric_limits<int>::max()));
}

void VQAddFlushing(const _SET_NLINE_PARAM* record, float* volumes, PRINT_INFO print,
                   OUTPUT_INFO output) {
  if (!record || !volumes) return;
  const int scans = VQAddFlushing_scanCount(record, print, output);
  // Integer division makes the volume grow in steps: 1 to 22 scans add nothing, 23 to 44 one step,
  // 45 two. With 0 scans, -1 / 22 truncates to 0. volumes must have eight elements, and the
  // amounts are added to what is there.
  const long long x = static_cast<long long>((scans - 1) / 22) * 1050000LL;
  for (int k = 0; k < 6; ++k) volumes[k] += 1.6e-5f * static_cast<float>(x);
  volumes[6] += static_cast<float>(x) * 2e-5f / 0.95f;
  volumes[7] += static_cast<float>(x) * 2e-5f / 0.95f;
}
