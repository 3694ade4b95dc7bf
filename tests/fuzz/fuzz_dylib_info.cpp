// Sibling library files are read from the driver folder, which anyone may fill.
#include <cstddef>
#include <cstdint>

#include "jobfile/dylib_info.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  pym::DylibInfo info;
  pym::parse_dylib_info({data, size}, info);
  return 0;
}
