// Job files come from anyone: load arbitrary bytes and render one of their layers.
#include <cstddef>
#include <cstdint>

#include "fuzz_file.h"
#include "fuzz_vqp_reader.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static FuzzFile file("vqp");
  CVqpFile reader(file.write(data, size));
  const unsigned background = load_job(reader, data, size);
  // One rendering an input (each is per pixel of the platen and dominates the run): the
  // entry and the white-only and special-only flags chosen by the input's size.
  const int total = reader.GetLayerCount();
  const int entry = static_cast<int>(size % (static_cast<std::size_t>(total > 0 ? total : 0) + 1));
  reader.ReShow(entry, (size >> 4) & 1, (size >> 5) & 1, background);
  return 0;
}
