// Feeds arbitrary bytes to the reader of the white-amount tables (.vqwN), then looks up
// colours of every hue sector, the greys and the corners in what it read.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "imaging/vq_white_amount.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  std::FILE* file = fmemopen(const_cast<std::uint8_t*>(data), size, "r");
  if (!file) return 0;
  const pym::WhiteAmountTable table = pym::read_white_amount_rows(file);
  std::fclose(file);
  if (table.rows < 0 || table.rows > pym::kWhiteAmountRows) std::abort();
  if (table.column[14] != table.column[2]) std::abort();
  (void)pym::white_amount_keys_rise(table);
  // The lookup is total: any table, any colour (unchecked keys included).
  static constexpr int kLevels[] = {0, 1, 10, 11, 127, 128, 200, 253, 254, 255};
  unsigned sum = 0;
  for (int r : kLevels)
    for (int g : kLevels)
      for (int b : kLevels) sum += pym::white_amount_percentage(table, r, g, b);
  return sum == 0xFFFFFFFFu;
}
