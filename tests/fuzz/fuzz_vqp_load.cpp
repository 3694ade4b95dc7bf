// The job-file reader without the rendering, which costs a whole platen per input: many
// more inputs a second reach deep into the records, the layers and their decoding.
#include <cstddef>
#include <cstdint>

#include "fuzz_file.h"
#include "fuzz_vqp_reader.h"

// Layers are zeroed buffers of the platen's size: a small budget keeps each input cheap,
// and the fuzzer reaches the decoding through jobs of small platens.
constexpr std::uint64_t kLoadBudget = 8ull << 20;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static FuzzFile file("vqp-load");
  CVqpFile reader(file.write(data, size));
  load_job(reader, data, size, kLoadBudget);
  return 0;
}
