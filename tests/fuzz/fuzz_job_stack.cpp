// Job tools meet job files anyone can write: stack two arbitrary inputs.
#include "fuzz_pair.h"
#include "jobfile/tools/stack_vqp.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static FuzzPair in("stack");
  in.write(data, size);
  // The pause is the first byte after the length prefix, so it is job data too. Inputs of 4 bytes
  // or fewer give 0, which CStackVqp receives as 0xFFFFFFFF and CStackVqp_MMB as 0.
  const unsigned pause = size > FuzzPair::kLengthBytes ? data[FuzzPair::kLengthBytes] : 0;
  {
    CStackVqp stack;
    if (stack.Open(in.first.path(), in.second.path(), kDiscard) == 0) stack.Process(pause ? pause : 0xFFFFFFFFu);
  }
  {
    CStackVqp_MMB stack;
    if (stack.Open(in.first.path(), in.second.path(), kDiscard) == 0)
      stack.Process(pause, static_cast<unsigned char>(size));
  }
  return 0;
}
