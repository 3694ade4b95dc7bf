#pragma once
// Reading rules shared by the status blocks: big-endian fields, and a field whose bytes are
// not all in the payload reads 0 (a flag false, a text only the bytes present).
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <type_traits>

#include "platform/byte_order.h"
#include "bidi/sequence_ref.h"

namespace ZrBidi {

inline bool HoldsBytes(ByteRef payload, std::size_t offset, std::size_t width) {
  return offset <= payload.size() && payload.size() - offset >= width;
}

template <typename T>
T ReadStatusField(ByteRef payload, std::size_t offset) {
  static_assert(std::is_integral_v<T>);
  if (!HoldsBytes(payload, offset, sizeof(T))) return 0;
  return static_cast<T>(pym::load_be_padded<std::make_unsigned_t<T>>(payload, offset));
}

inline bool ReadStatusFlag(ByteRef payload, std::size_t offset) {
  return ReadStatusField<std::uint8_t>(payload, offset) != 0;
}

// The bytes of a fixed-width text field up to its first zero byte, unconverted.
std::string ReadStatusText(ByteRef payload, std::size_t offset, std::size_t width);

// N big-endian values from the front of the view; slots the view cannot fill stay 0.
template <typename T, std::size_t N>
std::array<T, N> to_array(ByteRef view) {
  std::array<T, N> values{};
  for (std::size_t i = 0; i < N && HoldsBytes(view, i * sizeof(T), sizeof(T)); ++i)
    values[i] = ReadStatusField<T>(view, i * sizeof(T));
  return values;
}

}  // namespace ZrBidi
