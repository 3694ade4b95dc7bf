#pragma once
// The driver folder: colour tables, setup and setting files, sibling libraries.
// The environment variable PYM6SP_DRIVER_DIR relocates it.
#include <string>
#include <string_view>

#include "platform/install_paths.h"
#include "platform/pym_export.h"

// Write the driver folder into a caller's buffer of at least 30 bytes. A relocated
// folder too long for that is written as an empty string, never cut.
PYM_API void PYM_GetDriverPath(char* buffer);
PYM_API void VQGetDriverPath(char* buffer);

namespace pym {

inline constexpr const char* kDriverDirVariable = "PYM6SP_DRIVER_DIR";
// What the exported functions may write, terminator included.
inline constexpr std::size_t kDriverPathBufferSize = 30;
static_assert(kDefaultDriverDir.size() < kDriverPathBufferSize);

// The driver folder with its closing slash, of any length.
std::string driver_dir();
// A file of the driver folder.
std::string driver_file(std::string_view name);

}  // namespace pym
