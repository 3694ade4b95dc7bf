// Job tools meet job files anyone can write: divide, polyester, reversal and the plane
// conversions of an arbitrary input.
#include "fuzz_pair.h"
#include "jobfile/tools/rewrite_tools.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static FuzzFile in("rewrite");
  in.write(data, size);
  const std::uint8_t setting = size ? data[size - 1] : 0;
  {
    CModifyDivide2 tool;
    if (tool.Open(in.path(), kDiscard) == 0) tool.Process(setting, static_cast<unsigned char>(setting >> 1));
  }
  {
    CPolyEVqp tool;
    if (tool.Open(in.path(), kDiscard) == 0) tool.Process(setting % 5);
  }
  {
    CReversalVqp tool;
    if (tool.Open(in.path(), kDiscard) == 0) tool.Process(static_cast<unsigned char>(setting % 4));
  }
  {
    CConvOCUA tool;
    if (tool.Open(in.path(), kDiscard) == 0) tool.Process();
  }
  {
    CConvSpecial tool;
    if (tool.Open(in.path(), kDiscard) == 0) tool.Process(setting % 3);
  }
  return 0;
}
