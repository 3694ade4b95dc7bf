#pragma once
// The print settings of a spooler-mode job: every value of the option record as text,
// in the order they are set (that of the option key table), for the queue's raster
// filter to rebuild the record from.
#include <string>
#include <utility>
#include <vector>

#include "jobfile/options/pym6sp_option.h"

namespace pym::spool {

using Setting = std::pair<std::string, std::string>;

// The table for an option record that has been checked and normalised (indexes in range;
// out-of-range indexes are held to the last name). `stamp` names the temporary file.
std::vector<Setting> print_settings(const PYM6SP_OPTION& option, int stamp);

}  // namespace pym::spool
