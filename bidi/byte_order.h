#pragma once
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <type_traits>
#include <vector>

#include "bidi/sequence_ref.h"

namespace ZrBidi {

// Appends the value most significant byte first, as the printer wire wants it.
template <typename T>
void copy_as_big_endian(T value, std::back_insert_iterator<std::vector<std::uint8_t>> out) {
  static_assert(std::is_unsigned_v<T>);
  for (int shift = 8 * (static_cast<int>(sizeof(T)) - 1); shift >= 0; shift -= 8)
    *out++ = static_cast<std::uint8_t>(value >> shift);
}

// Reads sizeof(T) bytes as a big-endian value; bytes missing at the end of the input read 0.
template <typename T, typename Iterator>
T ReadBytesAs(Iterator& first, Iterator last) {
  static_assert(std::is_unsigned_v<T>);
  T value = 0;
  for (std::size_t i = 0; i < sizeof(T); ++i) {
    std::uint8_t byte = 0;
    if (first != last) {
      byte = static_cast<std::uint8_t>(*first);
      ++first;
    }
    value = static_cast<T>((value << 8) | byte);
  }
  return value;
}

// The big-endian value at an offset of a view; bytes beyond the view read 0.
template <typename T>
T ReadBigEndianAt(ByteRef bytes, std::size_t offset) {
  const unsigned char* first = bytes.data() + (offset < bytes.size() ? offset : bytes.size());
  return ReadBytesAs<T>(first, bytes.end());
}

}  // namespace ZrBidi
