#include "pde/ink_sets.h"

#include <array>

namespace pde {
namespace {

template <std::size_t N>
std::optional<int> position(const std::array<const char*, N>& list, const std::string& value) {
  for (std::size_t i = 0; i < N; ++i)
    if (value == list[i]) return static_cast<int>(i);
  return std::nullopt;
}

}  // namespace

std::optional<int> inkIndex(const std::string& value) {
  static constexpr std::array<const char*, 4> kInks{"ColorOnly", "WhiteOnly", "WhiteColor",
                                                    "BlackOnly"};
  return position(kInks, value);
}

std::optional<int> resolutionIndex(const std::string& value) {
  static constexpr std::array<const char*, 5> kResolutions{"0606dpi", "1212dpi", "1209dpi",
                                                           "1206dpi", "12HQdpi"};
  return position(kResolutions, value);
}

}  // namespace pde
