#pragma once
// The ring of flag rows of the white choke: one byte a flag, rows recycled through
// a row map so no row is ever copied. Logical row 0 is cut next; the last logical
// row (the back row) is the one most recently recycled.
#include <cstddef>
#include <cstdint>
#include <vector>

class CutFlags {
 public:
  CutFlags(int rows, int width);

  // Every row moves one logical row towards row 0; the former row 0 becomes the back row.
  void Rotate();
  void CopyToBack(char value);
  void CopyToBack(char value, std::size_t offset, std::size_t count);
  void FlagAll();

  int rows() const { return static_cast<int>(rowMap_.size()); }
  std::size_t width() const { return width_; }
  std::size_t stride() const { return stride_; }
  // Physical row holding logical row r.
  std::size_t physical_row(int r) const { return rowMap_[r]; }
  std::uint8_t* data() { return flags_.data(); }
  const std::uint8_t* row(int logical) const { return flags_.data() + stride_ * rowMap_[logical]; }

 private:
  std::uint8_t* back() { return flags_.data() + stride_ * rowMap_.back(); }

  std::size_t width_;
  std::size_t stride_;
  std::vector<std::size_t> rowMap_;
  std::vector<std::uint8_t> flags_;
};
