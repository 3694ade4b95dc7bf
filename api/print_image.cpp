#include <algorithm>
#include <array>

#include "api/print_file.h"

namespace pym::api {
namespace {

// By the option's page-size index: "16x21", "16x18", "14x16", "10x12", "7x8", "24x24", "18x22".
constexpr std::array<PlatenInches, 7> kPlatens{{
    {16, 21}, {16, 18}, {14, 16}, {10, 12}, {7, 8}, {24, 24}, {18, 22}}};

}  // namespace

bool platen_inches(int pageSize, PlatenInches* size) {
  if (pageSize < 0 || pageSize >= static_cast<int>(kPlatens.size())) return false;
  *size = kPlatens[static_cast<std::size_t>(pageSize)];
  return true;
}

int for_each_band_start(int top, int bottom, int platenHeight,
                        const std::function<int(int line)>& band) {
  const int limit = std::min(bottom, platenHeight);
  for (long line = std::max(top, 0); line < limit; line += PRINTFILE_BAND_LINES)
    if (const int result = band(static_cast<int>(line)); result < 0) return result;
  return 0;
}

}  // namespace pym::api
