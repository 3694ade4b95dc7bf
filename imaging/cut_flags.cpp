/*
 * Keeps the flag rows in one block and recycles them by renumbering the row map, leaving the bytes
 * in place.
 */
#include "imaging/cut_flags.h"

#include <algorithm>
#include <cassert>
#include <cstring>
#include <numeric>

CutFlags::CutFlags(int rows, int width)
    : width_(static_cast<std::size_t>(width)), stride_((width_ + 3) / 4 * 4),
      rowMap_(static_cast<std::size_t>(rows)), flags_(stride_ * rowMap_.size(), 0) {
  std::iota(rowMap_.begin(), rowMap_.end(), std::size_t{0});
}

void CutFlags::Rotate() {
  const std::size_t count = rowMap_.size();
  // A map of {0, 1, 2} becomes {1, 2, 0}; the new back row holds its old flags until CopyToBack
  // overwrites them.
  for (std::size_t& m : rowMap_) m = m + 1 == count ? 0 : m + 1;
}

void CutFlags::CopyToBack(char value) { std::memset(back(), value, width_); }

void CutFlags::CopyToBack(char value, std::size_t offset, std::size_t count) {
  assert(offset + count <= width_);
  std::memset(back() + offset, value, count);
}

void CutFlags::FlagAll() { std::fill(flags_.begin(), flags_.end(), std::uint8_t{1}); }
