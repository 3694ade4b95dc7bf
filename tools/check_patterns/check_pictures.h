#pragma once
#include <string>

#include "tools/check_patterns/check_pattern_table.h"

namespace pym::patterns {

// The picture as a PNG file; false when it cannot be written.
bool WritePicture(const Picture& picture, const std::string& path);

}  // namespace pym::patterns
