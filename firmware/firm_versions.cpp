#include "firmware/firm_versions.h"

#include <algorithm>

namespace pym::firmware {

static std::uint32_t agreed(const PrinterVersions& p, std::size_t first, std::size_t count) {
  const auto begin = p.begin() + static_cast<std::ptrdiff_t>(first);
  const auto end = begin + static_cast<std::ptrdiff_t>(count);
  return std::all_of(begin, end, [&](std::uint32_t v) { return v == *begin; }) ? *begin : 0;
}

Versions fold(const PrinterVersions& p) {
  return {p[0], agreed(p, 1, 3), p[4], p[5], agreed(p, 6, 6), p[12]};
}

bool any_newer(const Versions& file, const Versions& printer) {
  for (std::size_t slot = 0; slot < kSlotCount; ++slot)
    if (file[slot] > printer[slot]) return true;
  return false;
}

static ListEntry entry(std::size_t slot, const Versions& file, const Versions& printer) {
  return {kSlots[slot].nameKey, version_text(printer[slot]) + " -> " + version_text(file[slot])};
}

std::vector<ListEntry> update_list(const Versions& file, const Versions& printer) {
  std::vector<ListEntry> list;
  for (std::size_t slot = 0; slot < kSlotCount; ++slot)
    if (printer[slot] < file[slot]) list.push_back(entry(slot, file, printer));
  return list;
}

std::vector<ListEntry> reserve_list(const Versions& file, const Versions& printer) {
  std::vector<ListEntry> list;
  for (std::size_t slot = 0; slot < kSlotCount; ++slot)
    if (file[slot] <= printer[slot] && printer[slot] < 0xFFFFFFFFu)
      list.push_back(entry(slot, file, printer));
  return list;
}

}  // namespace pym::firmware
