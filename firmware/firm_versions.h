#pragma once
// The printer's thirteen component versions folded into the file's six slots, and the two
// lists the updater shows: what will be updated and what stays.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "firmware/firm_file.h"

namespace pym::firmware {

// In the order of the printer's version keys (main, three actuators, message, test print,
// six heads, LCD).
inline constexpr std::size_t kPrinterVersionCount = 13;
using PrinterVersions = std::array<std::uint32_t, kPrinterVersionCount>;

// Parts that disagree (the three actuators, the six heads) fold to 0, so any file
// version counts as newer and the component goes to all of them again.
Versions fold(const PrinterVersions& printer);

// True when at least one file version is above the printer's in its slot.
bool any_newer(const Versions& file, const Versions& printer);

struct ListEntry {
  const char* nameKey;
  std::string versions;  // "printer -> file"
};
// Slots whose printer version is below the file's.
std::vector<ListEntry> update_list(const Versions& file, const Versions& printer);
// Slots whose file version is not above the printer's; a printer slot of 0xFFFFFFFF is in
// neither list.
std::vector<ListEntry> reserve_list(const Versions& file, const Versions& printer);

}  // namespace pym::firmware
