#pragma once
// The pages of a raster after the first, which a job file cannot hold: counted, never
// printed, so that the job's log says what was left out.
#include <cups/raster.h>

#include <cstdint>
#include <string>

struct LaterPageLimits {
  std::uint64_t pages = 10000;
  std::uint64_t bytes = std::uint64_t{2} << 30;
};

struct LaterPages {
  std::uint64_t pages = 0;
  bool atLeast = false;  // counting stopped at a limit or at SIGTERM before the stream's end
};

// Reads past the `unreadBytes` still left of the first page, then counts the later page
// headers, reading their lines through one fixed buffer.
LaterPages CountLaterPages(cups_raster_t* raster, std::uint64_t unreadBytes, const LaterPageLimits& limits = {});

// The "WARNING: " line for the job's log, or empty when no page was left out.
std::string LaterPagesWarning(const LaterPages& later);
