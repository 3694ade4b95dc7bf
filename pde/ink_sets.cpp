/*
 * Finds an ink-set or resolution keyword's position in its option's choice list, whose order the
 * InkSet and Resolution numbers must match.
 */
#include "pde/ink_sets.h"

#include "jobfile/options/option_keys.h"

namespace pde {

std::optional<int> inkIndex(const std::string& value) {
  return pym::options::choice_index(pym::options::option_key("VqInk"), value);
}

std::optional<int> resolutionIndex(const std::string& value) {
  return pym::options::choice_index(pym::options::option_key(pym::options::kResolutionKey), value);
}

}  // namespace pde
