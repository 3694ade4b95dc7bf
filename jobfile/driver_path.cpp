/*
 * Looks the driver folder up afresh on each call and serves it as a string or through the exported
 * functions' fixed buffer.
 */
#include "jobfile/driver_path.h"

#include <cstdlib>
#include <cstring>

namespace pym {

std::string driver_dir() {
  const char* relocated = std::getenv(kDriverDirVariable);
  // A variable set to nothing counts as unset, which also keeps back() off an empty string.
  if (!relocated || !*relocated) return std::string(kDefaultDriverDir);
  std::string dir(relocated);
  if (dir.back() != '/') dir += '/';
  return dir;
}

std::string driver_file(std::string_view name) {
  std::string path = driver_dir();
  path += name;
  return path;
}

namespace {

void write_driver_path(char* buffer) {
  if (!buffer) return;
  std::string dir = driver_dir();
  // The terminator needs a byte too: 29 characters fit, 30 do not.
  if (dir.size() >= kDriverPathBufferSize) {
    // What the caller then opens fails with its own code.
    buffer[0] = '\0';
    return;
  }
  std::memcpy(buffer, dir.c_str(), dir.size() + 1);
}

}  // namespace
}  // namespace pym

void PYM_GetDriverPath(char* buffer) { pym::write_driver_path(buffer); }

void VQGetDriverPath(char* buffer) { pym::write_driver_path(buffer); }
