#pragma once
// Version words of the environment record.
#include <cstdint>
#include <string>
#include <string_view>

namespace pym {

// "2.5" with "17" gives 0x02050011: each component's integer value cut to 8 bits.
std::uint32_t bundle_version_word(std::string_view shortVersion, std::string_view bundleVersion);
// The version word of the sibling library of `model` at `path`, or 0.
std::uint32_t sibling_library_version(int model, const std::string& path);

}  // namespace pym
