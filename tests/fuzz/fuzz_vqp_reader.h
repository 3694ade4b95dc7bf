#pragma once
// The job-file reader as both of its fuzz targets load an input.
#include <cstddef>
#include <cstdint>

#include "jobfile/reader/vqp_file.h"

// What a job of two graphics with six channels and white needs on the 7x8 platen, the
// smallest real one (as CVqpFile::kLargestJobBytes counts), so real jobs load whole.
inline constexpr std::uint64_t kSmallestRealJob = [] {
  const std::uint64_t w = 7 * 1200 / 4, h = 8 * 1200 / 8;
  return (2 + 2) * w * h * (6 + 1) * 2 + w * 6 * h + (16ull << 20);
}();

// Loads the input the reader was made on, the header alone when its first byte is odd,
// allocating no more than `limit`; the background the reader found.
inline unsigned load_job(CVqpFile& reader, const std::uint8_t* data, std::size_t size,
                         std::uint64_t limit = kSmallestRealJob) {
  reader.SetAllocationLimit(limit);  // the .options files: -rss_limit_mb above
  char message[CVqpFile::kMessageSize];
  unsigned background = 0x808080;
  const bool headerOnly = size > 0 && (data[0] & 1);
  reader.LoadData(message, 0, &background, headerOnly, true);
  return background;
}
