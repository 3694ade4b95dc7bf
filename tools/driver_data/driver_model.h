#pragma once
// The driver folder's colour data: tables fitted to how the job-file viewer shows ink
// (display_inverse.h), straight calibrations, ink limits the tables keep. Writes every
// file the imaging pipeline reads.
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "jobfile/options/print_info.h"
#include "tools/driver_data/display_inverse.h"

namespace pym::driver_data {

struct TableSpec {
  std::string name;
  bool hr;  // the 1200-dpi family
  bool white;
  bool special;      // planes S1, S2
  bool fluorescent;  // the special planes carry fluorescent hues
  bool materialBlack;  // the garment is the black: no K ink ("WCMY" tables)
  bool whiteOff;
  bool natural;
  bool nonBleed;
};
struct CalibrationSpec {
  std::string name;
  bool white;
  bool special;
};

// The names auto-setting can choose, with what each file must hold.
std::vector<TableSpec> table_specs();
std::vector<CalibrationSpec> calibration_specs();
std::vector<std::string> auto_setting_names();

// The table that a job of these settings prints with.
TableSpec table_for_job(const OUTPUT_INFO& info, const PRINT_INFO& print);

// How the viewer shows the table's jobs, and what the table may print.
DisplaySetup display_setup(const TableSpec& wanted);
TableInks table_inks(const TableSpec& wanted);

// Lattice of a table (4913 nodes x channels, K, Y, C, M, [S1, S2], [W]).
std::vector<std::uint16_t> model_lattice(const TableSpec& wanted);

// Writes every file into `folder` (created when missing); returns the number of files.
int write_driver_folder(const std::filesystem::path& folder);

}  // namespace pym::driver_data
