#pragma once
// A drawn check pattern as a job file for the printer: one graphic of one-bit planes at
// 1200 dpi on the 7 x 8 platen, PackBits lines, dot counts and no preview.
#include <string>

#include "tools/check_patterns/check_pattern_table.h"
#include "tools/check_patterns/pattern_drawing.h"

namespace pym::patterns {

// 0, or the writer's or the file's negative code.
int WritePatternJob(const Pattern& pattern, const PlaneImage& image, const std::string& path);

}  // namespace pym::patterns
