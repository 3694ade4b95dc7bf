// Job files come from anyone: load arbitrary bytes and render every layer.
#include <cstddef>
#include <cstdint>

#include "fuzz_file.h"
#include "jobfile/vqp_file.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static FuzzFile file("vqp");
  CVqpFile reader(file.write(data, size));
  reader.SetAllocationLimit(4u << 20);  // libFuzzer runs with -rss_limit_mb well above
  char message[CVqpFile::kMessageSize];
  unsigned background = 0x808080;
  const bool headerOnly = size > 0 && (data[0] & 1);
  reader.LoadData(message, 0, &background, headerOnly, true);
  // Passes of one graphic share its picture: show each run of equal entries once, a few
  // of them (rendering is per pixel and would dominate the run), then the total layer.
  const int total = reader.GetLayerCount();
  int previous = -1, shown = 0;
  for (int e = 0; e < total && shown < 2; ++e) {
    const int info = reader.GetLayerInfo(e);
    if (info == previous) continue;
    previous = info;
    reader.ReShow(e, (shown & 1) != 0, (shown & 2) != 0, background);
    ++shown;
  }
  reader.ReShow(total, false, false, background);
  return 0;
}
