// Job files come from anyone: load arbitrary bytes and render one of their layers.
#include <cstddef>
#include <cstdint>

#include "fuzz_file.h"
#include "jobfile/reader/vqp_file.h"

// What a job of two graphics with six channels and white needs on the 7x8 platen, the
// smallest real one (as CVqpFile::kLargestJobBytes counts), so real jobs load whole.
constexpr std::uint64_t kSmallestRealJob = [] {
  const std::uint64_t w = 7 * 1200 / 4, h = 8 * 1200 / 8;
  return (2 + 2) * w * h * (6 + 1) * 2 + w * 6 * h + (16ull << 20);
}();

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static FuzzFile file("vqp");
  CVqpFile reader(file.write(data, size));
  reader.SetAllocationLimit(kSmallestRealJob);  // fuzz_vqp_reader.options: -rss_limit_mb above
  char message[CVqpFile::kMessageSize];
  unsigned background = 0x808080;
  const bool headerOnly = size > 0 && (data[0] & 1);
  reader.LoadData(message, 0, &background, headerOnly, true);
  // One rendering an input (each is per pixel of the platen and dominates the run): the
  // entry and the white-only and special-only flags chosen by the input's size.
  const int total = reader.GetLayerCount();
  const int entry = static_cast<int>(size % (static_cast<std::size_t>(total > 0 ? total : 0) + 1));
  reader.ReShow(entry, (size >> 4) & 1, (size >> 5) & 1, background);
  return 0;
}
