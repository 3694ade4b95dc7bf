#pragma once
// Positions of the ink-set and resolution keywords, as the panels count them.
#include <optional>
#include <string>

namespace pde {

enum InkSet { kColorOnly = 0, kWhiteOnly = 1, kWhiteColor = 2, kBlackOnly = 3 };
enum Resolution { k0606 = 0, k1212 = 1, k1209 = 2, k1206 = 3, k12HQ = 4 };

// Nothing for a keyword outside the list.
std::optional<int> inkIndex(const std::string& value);
std::optional<int> resolutionIndex(const std::string& value);

inline bool printsColor(std::optional<int> ink) { return ink != kWhiteOnly; }
inline bool printsWhite(std::optional<int> ink) { return ink == kWhiteOnly || ink == kWhiteColor; }

}  // namespace pde
