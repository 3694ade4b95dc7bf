#pragma once
// A job file with its job time and host environment blanked, so that two runs compare.
#include <cstdint>
#include <vector>

namespace pymtest {

std::vector<std::uint8_t> without_job_time(std::vector<std::uint8_t> bytes);

}  // namespace pymtest
