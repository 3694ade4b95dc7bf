// Job files come from anyone: load arbitrary bytes and render every layer.
#include <cstddef>
#include <cstdint>

#include "fuzz_file.h"
#include "jobfile/vqp_file.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static FuzzFile file("vqp");
  CVqpFile reader(file.write(data, size));
  reader.SetAllocationLimit(16u << 20);  // libFuzzer runs with -rss_limit_mb well above
  char message[CVqpFile::kMessageSize];
  unsigned background = 0x808080;
  const bool headerOnly = size > 0 && (data[0] & 1);
  reader.LoadData(message, 0, &background, headerOnly, true);
  // Passes of one graphic share its picture: show each run of equal entries once.
  int previous = -1, shown = 0;
  for (int e = 0; e <= reader.GetLayerCount() && shown < 32; ++e) {
    const int info = reader.GetLayerInfo(e);
    if (info == previous && e != reader.GetLayerCount()) continue;
    previous = info;
    ++shown;
    reader.ReShow(e, false, false, background);
    reader.ReShow(e, true, true, background);
  }
  return 0;
}
