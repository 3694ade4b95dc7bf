#pragma once
// Big- and little-endian loads and stores on byte buffers, the one place for them: job
// files and the printer's wire are big-endian, the job time fields and colour files
// little-endian. memcpy keeps them free of alignment and aliasing trouble and compiles to
// a single load or store.
#include <bit>
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <span>
#include <vector>

namespace pym {

inline std::uint16_t load_be16(const std::uint8_t* p) {
  return static_cast<std::uint16_t>((p[0] << 8) | p[1]);
}

inline std::uint16_t load_le16(const std::uint8_t* p) {
  return static_cast<std::uint16_t>(p[0] | (p[1] << 8));
}

inline std::uint32_t load_be32(const std::uint8_t* p) {
  std::uint32_t v;
  std::memcpy(&v, p, 4);
  if constexpr (std::endian::native == std::endian::little) v = __builtin_bswap32(v);
  return v;
}

inline std::uint32_t load_le32(const std::uint8_t* p) {
  std::uint32_t v;
  std::memcpy(&v, p, 4);
  if constexpr (std::endian::native == std::endian::big) v = __builtin_bswap32(v);
  return v;
}

inline void store_be16(std::uint8_t* p, std::uint16_t v) {
  p[0] = static_cast<std::uint8_t>(v >> 8);
  p[1] = static_cast<std::uint8_t>(v);
}

inline void store_be32(std::uint8_t* p, std::uint32_t v) {
  if constexpr (std::endian::native == std::endian::little) v = __builtin_bswap32(v);
  std::memcpy(p, &v, 4);
}

inline void store_le32(std::uint8_t* p, std::uint32_t v) {
  if constexpr (std::endian::native == std::endian::big) v = __builtin_bswap32(v);
  std::memcpy(p, &v, 4);
}

// The same at an offset of a view; the caller has checked that the value lies inside it.
inline std::uint16_t load_be16(std::span<const std::uint8_t> bytes, std::size_t at) {
  return load_be16(bytes.data() + at);
}
inline std::uint32_t load_be32(std::span<const std::uint8_t> bytes, std::size_t at) {
  return load_be32(bytes.data() + at);
}
inline std::uint32_t load_le32(std::span<const std::uint8_t> bytes, std::size_t at) {
  return load_le32(bytes.data() + at);
}
inline void store_be16(std::span<std::uint8_t> bytes, std::size_t at, std::uint16_t v) {
  store_be16(bytes.data() + at, v);
}
inline void store_be32(std::span<std::uint8_t> bytes, std::size_t at, std::uint32_t v) {
  store_be32(bytes.data() + at, v);
}
inline void store_le32(std::span<std::uint8_t> bytes, std::size_t at, std::uint32_t v) {
  store_le32(bytes.data() + at, v);
}

// A big-endian value at an offset of a printer reply, where a short reply must not be
// read past: bytes beyond the view read 0.
template <std::unsigned_integral T>
T load_be_padded(std::span<const std::uint8_t> bytes, std::size_t at) {
  T value = 0;
  for (std::size_t i = 0; i < sizeof(T); ++i) {
    const std::uint8_t byte = at < bytes.size() && i < bytes.size() - at ? bytes[at + i] : 0;
    value = static_cast<T>((value << 8) | byte);
  }
  return value;
}

// Writes at an offset of a payload being built, growing it to hold the value.
inline void put_be32(std::vector<std::uint8_t>& out, std::size_t at, std::uint32_t v) {
  if (out.size() < at + 4) out.resize(at + 4);
  store_be32(out.data() + at, v);
}
inline void put_le32(std::vector<std::uint8_t>& out, std::size_t at, std::uint32_t v) {
  if (out.size() < at + 4) out.resize(at + 4);
  store_le32(out.data() + at, v);
}

// Appends the value most significant byte first, as the printer's wire wants it.
template <std::unsigned_integral T>
void append_be(std::vector<std::uint8_t>& out, T value) {
  for (int shift = 8 * (static_cast<int>(sizeof(T)) - 1); shift >= 0; shift -= 8)
    out.push_back(static_cast<std::uint8_t>(value >> shift));
}
inline void append_be16(std::vector<std::uint8_t>& out, std::uint16_t v) { append_be(out, v); }
inline void append_be32(std::vector<std::uint8_t>& out, std::uint32_t v) { append_be(out, v); }
inline void append_le32(std::vector<std::uint8_t>& out, std::uint32_t v) {
  for (int shift = 0; shift < 32; shift += 8) out.push_back(static_cast<std::uint8_t>(v >> shift));
}

}  // namespace pym
