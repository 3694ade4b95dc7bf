#pragma once
// Times of the CSV files: written in the computer's local time zone.
#include <cstdint>
#include <string>

namespace pym::api {

// Printer times count seconds from 2000-01-01T00:00:00 UTC.
inline constexpr std::int64_t kPrinterEpochOffset = 946684800;

// "%d/%m/%Y %H:%M:%S" of seconds since 1970 (64-bit: no end in 2038).
std::string local_time_text(std::int64_t unixSeconds);

}  // namespace pym::api
