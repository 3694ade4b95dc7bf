#pragma once
// Builds status blocks byte by byte for the decoder tests.
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "bidi/sequence_ref.h"

namespace ZrBidi::testing {

class StatusBlock {
 public:
  explicit StatusBlock(std::size_t size) : bytes_(size, 0) {}

  StatusBlock& Byte(std::size_t offset, std::uint8_t value) {
    bytes_.at(offset) = value;
    return *this;
  }
  // Writes as many of the value's big-endian bytes as fit, so fields can straddle the end.
  StatusBlock& Be(std::size_t offset, std::uint64_t value, std::size_t width) {
    for (std::size_t i = 0; i < width; ++i)
      if (offset + i < bytes_.size())
        bytes_[offset + i] = static_cast<std::uint8_t>(value >> (8 * (width - 1 - i)));
    return *this;
  }
  StatusBlock& Be16(std::size_t offset, std::uint16_t value) { return Be(offset, value, 2); }
  StatusBlock& Be32(std::size_t offset, std::uint32_t value) { return Be(offset, value, 4); }
  StatusBlock& Be64(std::size_t offset, std::uint64_t value) { return Be(offset, value, 8); }
  StatusBlock& Text(std::size_t offset, std::string_view text) {
    for (std::size_t i = 0; i < text.size(); ++i) Byte(offset + i, static_cast<std::uint8_t>(text[i]));
    return *this;
  }
  StatusBlock& Fill(std::size_t offset, std::size_t count, std::uint8_t value) {
    for (std::size_t i = 0; i < count; ++i) Byte(offset + i, value);
    return *this;
  }

  const std::vector<std::uint8_t>& bytes() const { return bytes_; }
  ByteRef view() const { return ByteRef(bytes_.data(), bytes_.size()); }
  // The first `size` bytes only, as a shorter reply would carry them.
  ByteRef view(std::size_t size) const { return ByteRef(bytes_.data(), size); }

 private:
  std::vector<std::uint8_t> bytes_;
};

// Record::From of the payload, checking the ok flag it reports.
template <typename Record>
Record Decode(ByteRef payload, bool expectOk) {
  bool ok = !expectOk;
  Record status = Record::From(payload, ok);
  EXPECT_EQ(ok, expectOk) << payload.size();
  return status;
}

}  // namespace ZrBidi::testing
