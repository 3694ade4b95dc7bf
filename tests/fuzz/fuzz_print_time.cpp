// The print-time estimate reads job files anyone can write.
#include "fuzz_file.h"
#include "jobfile/tools/print_time.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static FuzzFile in("time");
  in.write(data, size);
  CPrintTime time;
  if (time.Open(in.path()) == 0) {
    std::uint32_t estimate = 0;
    time.Process(&estimate);
  }
  return 0;
}
