#pragma once
// Reading settings from property lists (XML and binary alike).
#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>

namespace pym::platform {

// Integer value of `key` in the top-level dictionary of a property list; none when
// the bytes are no dictionary property list or the key is absent or not an integer.
std::optional<std::int64_t> plist_dictionary_integer(std::span<const std::uint8_t> bytes,
                                                     const char* key);

std::optional<std::int64_t> read_plist_file_integer(const std::filesystem::path& path,
                                                    const char* key);

}  // namespace pym::platform
