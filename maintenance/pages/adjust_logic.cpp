/*
 * Holds the rules of the adjustment pages as plain functions without widgets or stored state.
 * Heads are bits: offered says which rows a machine has to align, done which are finished.
 */
#include "maintenance/pages/adjust_logic.h"

namespace pym::maintenance::adjust {

HeadRows colorRows(bool special) { return {3, 1u | (special ? 4u : 0u)}; }
HeadRows fireRows(bool special) { return {6, 0x0Fu | (special ? 0x30u : 0u)}; }
HeadRows sameRows(bool special) { return {3, 3u | (special ? 4u : 0u)}; }

// With rows 0 and 2 offered and row 0 done, this gives 2. When nothing is left it gives 0.
int preselect(const HeadRows& rows, std::int32_t done) {
  const auto marks = static_cast<std::uint32_t>(done);
  for (int row = 0; row < rows.count; ++row)
    if ((rows.offered >> row & 1u) != 0 && (marks >> row & 1u) == 0) return row;
  return 0;
}

// A row not offered also counts as done.
bool showsDone(const HeadRows& rows, std::int32_t done, int row) {
  const std::uint32_t bit = 1u << row;
  return (static_cast<std::uint32_t>(done) & bit) != 0 || (rows.offered & bit) == 0;
}

bool allDone(const HeadRows& rows, std::int32_t done) { return static_cast<std::uint32_t>(done) == rows.offered; }

// The first matching rule wins, so the order matters.
int buttonMask(const PageRoles& roles, int page, bool prepared, int resultColumn) {
  if (page == roles.prepare && !prepared) return 3;
  if (page == roles.check) return 5;
  if (page == roles.result && resultColumn != 0) return 3;
  return 7;
}

std::vector<std::string> stepItems(int count, int (*step)(int)) {
  std::vector<std::string> items;
  for (int index = 0; index < count; ++index) {
    const int value = step(index);
    items.push_back(value > 0 ? "+" + std::to_string(value) : std::to_string(value));
  }
  return items;
}

std::vector<std::string> scaleItems(int count) {
  std::vector<std::string> items;
  for (int n = 1; n <= count; ++n) items.push_back(std::to_string(n));
  return items;
}

bool positionFits(std::int8_t stored, int step) {
  // The sum is an int and cannot wrap: 60 + 5 is 65 and is refused.
  const int moved = stored + step;
  return moved >= -64 && moved <= 63;
}

}  // namespace pym::maintenance::adjust
