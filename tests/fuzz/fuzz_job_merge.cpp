// Job tools meet job files anyone can write: merge two arbitrary inputs, split the result
// and the first input.
#include "fuzz_pair.h"
#include "jobfile/tools/merge_vqp.h"
#include "jobfile/tools/split_vqp.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static FuzzPair in("merge");
  static FuzzFile merged("merge-out");
  in.write(data, size);
  {
    CMergeVqp merge;
    if (merge.Open(in.first.path(), in.second.path(), merged.path()) == 0) merge.Process();
  }
  {
    CSplitVqp split;
    if (split.Open(merged.path(), kDiscard, kDiscard) == 0) split.Process();
  }
  {
    CSplitVqp split;
    if (split.Open(in.first.path(), kDiscard, kDiscard) == 0) split.Process();
  }
  {
    CMergeSpecialVqp merge;
    if (merge.Open(in.first.path(), in.second.path(), merged.path()) == 0) merge.Process();
  }
  return 0;
}
