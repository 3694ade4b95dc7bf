#pragma once
// This build's own version, given by the build system.
#include <string_view>

namespace pym::platform {

// "major.minor.patch" of this source.
inline constexpr std::string_view build_version_string = PYM_VERSION_STRING;
// No build number is given to this build, so the version word's build byte is 0.
inline constexpr std::string_view build_number_string = "0";

}  // namespace pym::platform
