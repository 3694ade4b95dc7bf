/*
 * Allocates, clears, copies and frees arrays of line records whose ink planes are separate heap
 * blocks. A record holds either byte planes or word planes, chosen by is16bit at allocation, and
 * the helpers use that flag to find the planes and their size in bytes. The dimensions stored in a
 * record also drive its release, so they must not change while it lives.
 */
#include "imaging/line_ordering_data.h"

#include <cstdlib>
#include <cstring>

namespace {

// Plain calloc/free: the records are C layouts freed one plane at a time, and a
// half-built array must be released by the same rule as a complete one.
template <class T>
T* zeroed(std::size_t count) {
  // Asking for at least one element keeps a line with no planes, or with empty planes, from
  // getting a NULL that the callers would take for a failed allocation.
  return static_cast<T*>(std::calloc(count == 0 ? 1 : count, sizeof(T)));
}

template <class T>
void free_planes(T** planes, int inkNum) {
  if (!planes) return;
  for (int p = 0; p < inkNum; ++p) std::free(planes[p]);
  std::free(planes);
}

// One of the two arrays is normally NULL, which free_planes skips. Clearing both pointers leaves
// no dangling plane arrays in the record.
void free_line(LINE_ORDERING_DATA& line) {
  free_planes(line.bytePlanes, line.inkNum);
  free_planes(line.wordPlanes, line.inkNum);
  line.bytePlanes = nullptr;
  line.wordPlanes = nullptr;
}

template <class T>
T** alloc_planes(int inkNum, int dataSize) {
  T** planes = zeroed<T*>(static_cast<std::size_t>(inkNum));
  if (!planes) return nullptr;
  for (int p = 0; p < inkNum; ++p) {
    planes[p] = zeroed<T>(static_cast<std::size_t>(dataSize));
    if (!planes[p]) {
      free_planes(planes, inkNum);  // the rest are still NULL
      return nullptr;
    }
  }
  return planes;
}

// dataSize counts elements, so a 16-bit line of 100 elements has 200 bytes a plane.
std::size_t plane_bytes(const LINE_ORDERING_DATA& line) {
  return static_cast<std::size_t>(line.dataSize) * (line.is16bit ? 2u : 1u);
}

void* plane(const LINE_ORDERING_DATA& line, int p) {
  return line.is16bit ? static_cast<void*>(line.wordPlanes[p]) : static_cast<void*>(line.bytePlanes[p]);
}

bool same_shape(const LINE_ORDERING_DATA& a, const LINE_ORDERING_DATA& b) {
  return a.is16bit == b.is16bit && a.dataSize == b.dataSize;
}

}  // namespace

LINE_ORDERING_DATA* VQAlloc_N_LineOrderingData(int count, int dataSize, int inkNum, int colorNum,
                                               std::int8_t is16bit) {
  if (count <= 0 || dataSize < 0 || inkNum < 0) return nullptr;
  auto* lines = zeroed<LINE_ORDERING_DATA>(static_cast<std::size_t>(count));
  if (!lines) return nullptr;
  for (int i = 0; i < count; ++i) {
    LINE_ORDERING_DATA& line = lines[i];
    line.inkNum = inkNum;
    line.colorNum = colorNum;
    line.dataSize = dataSize;
    line.is16bit = is16bit;
    if (is16bit) {
      line.wordPlanes = alloc_planes<std::uint16_t>(inkNum, dataSize);
    } else {
      line.bytePlanes = alloc_planes<std::uint8_t>(inkNum, dataSize);
    }
    if (!line.wordPlanes && !line.bytePlanes) {
      // Only the i lines before this one are complete. alloc_planes has already released whatever
      // it got for line i.
      VQFree_N_LineOrderingData(lines, i);
      return nullptr;
    }
  }
  return lines;
}

int VQFree_N_LineOrderingData(LINE_ORDERING_DATA* lines, int count) {
  if (!lines) return kLineOrderingFreeNull;
  for (int i = 0; i < count; ++i) free_line(lines[i]);
  std::free(lines);
  return 0;
}

int VQReset_N_LineOrderingData(LINE_ORDERING_DATA* lines, int count) {
  if (!lines) return kLineOrderingResetNull;
  if (count <= 0) return 0;
  // The plane count of the first line serves for the whole array, so the lines must come from one
  // allocation.
  const int inkNum = lines[0].inkNum;
  for (int i = 0; i < count; ++i) {
    LINE_ORDERING_DATA& line = lines[i];
    line.isNull = 0;
    line.isInvalid = 0;
    if (!line.wordPlanes && !line.bytePlanes) continue;
    for (int p = 0; p < inkNum; ++p) std::memset(plane(line, p), 0, plane_bytes(line));
  }
  return 0;
}

int VQCopyLineOrderingData(LINE_ORDERING_DATA* dst, const LINE_ORDERING_DATA* src) {
  if (!src) return kLineOrderingCopySourceNull;
  // The flag is copied before the shapes are compared, so a mismatch still changes it. For a null
  // source the destination's planes keep their old contents and must not be read as ink.
  dst->isNull = src->isNull;
  if (src->isNull) return 0;
  if (!same_shape(*dst, *src) || dst->inkNum != src->inkNum) return kLineOrderingCopyMismatch;
  for (int p = 0; p < src->inkNum; ++p) std::memcpy(plane(*dst, p), plane(*src, p), plane_bytes(*src));
  return 0;
}

int VQCopyLineOrderingData(LINE_ORDERING_DATA* dst, const LINE_ORDERING_DATA* src, int first,
                           int last) {
  if (!src) return kLineOrderingRangeSourceNull;
  dst->isNull = src->isNull;
  if (src->isNull) return 0;
  // Planes 1 to 3 need a destination of exactly three planes. An empty range such as first = 2,
  // last = 1 passes with a destination of none and copies nothing.
  if (!same_shape(*dst, *src) || dst->inkNum != last - first + 1) return kLineOrderingRangeMismatch;
  if (last < first) return 0;
  // A range outside the source's planes would read past its plane array.
  if (first < 0 || last >= src->inkNum) return kLineOrderingRangeMismatch;
  for (int p = first; p <= last; ++p)
    std::memcpy(plane(*dst, p - first), plane(*src, p), plane_bytes(*src));
  return 0;
}
