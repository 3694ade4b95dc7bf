#pragma once
// TByteArray: a byte buffer of fixed capacity with big-endian accessors that never
// reach outside the bytes in use.
#include <cstddef>
#include <cstdint>
#include <vector>

class TByteArray {
 public:
  static constexpr std::size_t kCapacity = 65536;

  TByteArray() : data_(kCapacity, 0) {}

  void Clear();
  void RemoveAll() { size_ = 0; }
  std::uint8_t* GetData() { return data_.data(); }
  const std::uint8_t* GetData() const { return data_.data(); }
  std::size_t GetSize() const { return size_; }
  std::size_t GetCapacity() const { return data_.size(); }
  void SetSize(std::size_t n) { size_ = n < data_.size() ? n : data_.size(); }
  void Copy(const TByteArray& other);
  void Copy(std::size_t n, const std::uint8_t* source);
  // The address of byte i, or of byte 0 when i is outside the bytes in use.
  std::uint8_t* operator[](int i);

  std::uint8_t GetByte(int i) const;
  std::uint16_t GetWord(int i) const;
  std::uint32_t GetDWord(int i) const;
  void SetByte(int i, std::uint8_t v);
  void SetWord(int i, std::uint16_t v);
  void SetDWord(int i, std::uint32_t v);

 private:
  bool holds(int i, std::size_t n) const {
    return i >= 0 && static_cast<std::size_t>(i) <= size_ && n <= size_ - static_cast<std::size_t>(i);
  }
  std::vector<std::uint8_t> data_;
  std::size_t size_ = 0;
};
