#pragma once
// Print and output records for jobs written straight to the command writer, shared by the
// tests and the benchmarks (no GoogleTest here). Start from these, then set what a case
// is about.
#include <string_view>

#include "jobfile/options/print_info.h"

namespace pymtest {

// A zeroed print record but for the ink set.
PRINT_INFO print_info(int ink);
// That record with the platen (its name and its size in 600-dpi pixels) and one copy.
PRINT_INFO print_info(int ink, std::string_view platen, int width, int height);

// A zeroed output record but for the resolution (RESOLUTION_KIND_ both ways), a white
// layer and the preview mode.
OUTPUT_INFO output_info(int resolutionKind, int previewMode);
// That record at 1200 x 1200 dpi.
OUTPUT_INFO output_info_1200(int previewMode);

}  // namespace pymtest
