#pragma once
// Reading the binary colour files: whole-file reads bounded by what a format needs,
// and the header checks that every colour file shares.
#include <cstdint>
#include <cstring>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/byte_order.h"

namespace pym::colour_file {

// At most `limit` bytes of the file, or nothing when it cannot be opened.
std::optional<std::vector<std::uint8_t>> read_head(const std::string& path, std::size_t limit);

// The last colour file that this thread could not open, so that a failed job can name
// it; empty when none failed.
const std::string& last_unopened_file();
void note_unopened_file(const std::string& path);

using pym::load_le16;
inline std::int32_t load_le_int(const std::uint8_t* p) {
  return static_cast<std::int32_t>(pym::load_le32(p));
}
inline float load_le_float(const std::uint8_t* p) {
  const std::uint32_t bits = pym::load_le32(p);
  float value;
  std::memcpy(&value, &bits, sizeof value);
  return value;
}

// The 116-byte header: present whole, the magic at 0 and the word at 32.
bool header_matches(std::span<const std::uint8_t> bytes, std::string_view magic,
                    std::int32_t kind);

// 256-entry curve number `index` after the header; false when the bytes end before it.
bool load_curve(std::span<const std::uint8_t> bytes, int index, std::uint16_t curve[256]);

}  // namespace pym::colour_file
