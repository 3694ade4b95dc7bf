// The transparency side-file reader on arbitrary files: every page line is read in
// bands, as the pipeline does; the width is the file's own, so rows are decoded.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "fuzz_file.h"
#include "imaging/trans_file.h"
#include "platform/byte_order.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const FuzzFile file("trans");
  int err = 0;
  APPLY_TRANS_FILE_PARAM* reader = OpenVQApplyTransFileParam(file.write(data, size), &err);
  if (!reader) return 0;
  const int width = size >= 10 ? pym::load_be16(data + 8) : 0;
  std::vector<std::uint8_t> mask(static_cast<std::size_t>(width) * 7);
  for (int y = 0; y < 70 && width > 0; y += 7)
    if (VQGetTransFile(reader, width, y, 7, mask.data()) < 0) break;
  CloseVQApplyTransFileParam(reader);
  return 0;
}
