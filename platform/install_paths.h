#pragma once
// Where an installed driver keeps its data on Linux. cmake/Install.cmake reads the two
// definitions below for the install folders, so the package and the code never disagree:
// keep each on one line, a plain string.
#include <string_view>

// The driver folder: 25 characters, so it fits the 30-byte buffer of the exported
// driver-path functions.
#define PYM_DEFAULT_DRIVER_DIR "/usr/share/pym6sp/driver/"
// The parent of the models' cache folders ("com.tessary.<model>/").
#define PYM_DEFAULT_CACHE_ROOT "/var/spool/pym6sp/"

namespace pym {

inline constexpr std::string_view kDefaultDriverDir = PYM_DEFAULT_DRIVER_DIR;
inline constexpr std::string_view kDefaultCacheRoot = PYM_DEFAULT_CACHE_ROOT;

}  // namespace pym
