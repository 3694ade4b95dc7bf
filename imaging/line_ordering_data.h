#pragma once
// The line record every pipeline stage hands to the next: one line of a band as
// separate ink planes, 16-bit values before halftoning and bytes after it.
// Plane order: K, Y, C, M, then the two special inks when present, then white.
#include <cstddef>
#include <cstdint>
#include "imaging/imaging_codes.h"

struct _LINE_ORDERING_DATA {
  int inkNum;    // planes of the line, white included
  int colorNum;  // colour planes; the white plane, when present, is plane colorNum
  int dataSize;  // elements a plane: pixels (16-bit lines) or bytes (byte lines)
  std::int8_t isNull;     // no ink anywhere; the planes carry nothing meaningful
  std::int8_t isInvalid;  // a placeholder that carries no page line yet
  std::int8_t is16bit;    // fixed at allocation
  std::uint8_t** bytePlanes;   // inkNum planes of byte lines, else NULL
  std::uint16_t** wordPlanes;  // inkNum planes of 16-bit lines, else NULL
};
typedef _LINE_ORDERING_DATA LINE_ORDERING_DATA;

// `count` lines with zero-filled planes and cleared flags; NULL (nothing leaked)
// when an allocation fails or a size is negative.
LINE_ORDERING_DATA* VQAlloc_N_LineOrderingData(int count, int dataSize, int inkNum, int colorNum,
                                               std::int8_t is16bit);
int VQFree_N_LineOrderingData(LINE_ORDERING_DATA* lines, int count);
// Clears both flags and zero-fills every plane of `count` lines.
int VQReset_N_LineOrderingData(LINE_ORDERING_DATA* lines, int count);

// Whole-line copy; the null flag travels, the invalid flag does not.
int VQCopyLineOrderingData(LINE_ORDERING_DATA* dst, const LINE_ORDERING_DATA* src);
// Source planes first..last into destination planes 0.. (destination inkNum = last - first + 1).
int VQCopyLineOrderingData(LINE_ORDERING_DATA* dst, const LINE_ORDERING_DATA* src, int first,
                           int last);

inline std::uint8_t** VQGetByteData_LineOrdering(LINE_ORDERING_DATA* line) { return line->bytePlanes; }
inline std::uint16_t** VQGet16bitData_LineOrdering(LINE_ORDERING_DATA* line) { return line->wordPlanes; }
inline int VQGetDataSize_LineOrdering(const LINE_ORDERING_DATA* line) { return line->dataSize; }
inline int VQGetInkNum_LineOrdering(const LINE_ORDERING_DATA* line) { return line->inkNum; }
inline int VQGetColorNum_LineOrdering(const LINE_ORDERING_DATA* line) { return line->colorNum; }
inline std::int8_t VQGetNull_LineOrderingData(const LINE_ORDERING_DATA* line) { return line->isNull; }
inline void VQSetNull_LineOrderingData(LINE_ORDERING_DATA* line, std::int8_t value) { line->isNull = value; }
inline std::int8_t VQGetInvalid_LineOrderingData(const LINE_ORDERING_DATA* line) { return line->isInvalid; }
inline void VQSetInvalid_LineOrderingData(LINE_ORDERING_DATA* line, std::int8_t value) {
  line->isInvalid = value;
}
inline std::int8_t VQGetB16bit_LineOrderingData(const LINE_ORDERING_DATA* line) { return line->is16bit; }

namespace pym {

// Owner of an array from VQAlloc_N_LineOrderingData; frees it on destruction.
class LineOrderingBuffer {
 public:
  LineOrderingBuffer() = default;
  LineOrderingBuffer(int count, int dataSize, int inkNum, int colorNum, bool is16bit)
      : lines_(VQAlloc_N_LineOrderingData(count, dataSize, inkNum, colorNum, is16bit ? 1 : 0)),
        count_(lines_ ? count : 0) {}
  ~LineOrderingBuffer() { reset(); }
  LineOrderingBuffer(LineOrderingBuffer&& other) noexcept
      : lines_(other.lines_), count_(other.count_) {
    other.lines_ = nullptr;
    other.count_ = 0;
  }
  LineOrderingBuffer& operator=(LineOrderingBuffer&& other) noexcept {
    if (this != &other) {
      reset();
      lines_ = other.lines_;
      count_ = other.count_;
      other.lines_ = nullptr;
      other.count_ = 0;
    }
    return *this;
  }
  LineOrderingBuffer(const LineOrderingBuffer&) = delete;
  LineOrderingBuffer& operator=(const LineOrderingBuffer&) = delete;

  explicit operator bool() const { return lines_ != nullptr; }
  LINE_ORDERING_DATA* get() const { return lines_; }
  int count() const { return count_; }
  LINE_ORDERING_DATA& operator[](int i) const { return lines_[i]; }
  void reset() {
    if (lines_) VQFree_N_LineOrderingData(lines_, count_);
    lines_ = nullptr;
    count_ = 0;
  }

 private:
  LINE_ORDERING_DATA* lines_ = nullptr;
  int count_ = 0;
};

}  // namespace pym
