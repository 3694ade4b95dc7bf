#pragma once
// Auto-setting: chooses the colour table, calibration and improvement files of a job
// and reads its ink limit and black factor from the driver folder's .vqa file.
#include <string>

#include "imaging/imaging_codes.h"
#include "jobfile/options/print_info.h"

// Completes `info` in place when its auto-setting flag is set. A 600-dpi job is converted
// as a job without special inks: its sub-mode in `print` becomes normal.
int VQAutoSetting(OUTPUT_INFO* info, PRINT_INFO* print);

namespace pym {

struct ColourFileNames {
  const char* table;
  const char* calibration;
  const char* autoSetting;
};
// The names VQAutoSetting chooses, from the records as they are on entry.
ColourFileNames choose_colour_files(const OUTPUT_INFO& info, const PRINT_INFO& print);
int auto_setting(const std::string& folder, OUTPUT_INFO* info, PRINT_INFO* print);

}  // namespace pym
