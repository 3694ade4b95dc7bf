/*
 * Scales ink values in place, column by column, by a mask byte. Both entry points share one loop;
 * the one without white passes its colour plane count as the total, which leaves the white loop
 * empty. Applying a mask twice scales twice.
 */
#include "imaging/trans_mask.h"

namespace {

constexpr std::uint8_t kKeep = 255;

std::uint16_t scale_colour(std::uint16_t value, std::uint32_t a) {
  // Truncates: mask 128 turns 1000 into 128000 / 255 = 501.
  return static_cast<std::uint16_t>(a * value / 255u);
}

std::uint16_t scale_white(std::uint16_t value, std::uint32_t a) {
  // 65535 x 65535 still fits 32 bits.
  return static_cast<std::uint16_t>(std::uint32_t{wConvTable[a]} * value / 65535u);
}

void apply(std::uint16_t** planes, int colourPlanes, int planeCount, const std::uint8_t* mask,
           int len, int offset) {
  if (!planes || !mask) return;
  for (int j = 0; j < len; ++j) {
    const std::uint32_t a = mask[j];
    // Skipping 255 leaves these columns untouched in all planes, whatever the table holds for it.
    if (a == kKeep) continue;
    const int column = offset + j;
    for (int p = 0; p < colourPlanes; ++p) planes[p][column] = scale_colour(planes[p][column], a);
    for (int p = colourPlanes; p < planeCount; ++p)
      planes[p][column] = scale_white(planes[p][column], a);
  }
}

}  // namespace

int VQApplyTransFileCMYKW(std::uint16_t** planes, int colourPlanes, int planeCount,
                          const std::uint8_t* mask, int len, int offset) {
  apply(planes, colourPlanes, planeCount, mask, len, offset);
  return 0;
}

int VQApplyTransFileCMYK(std::uint16_t** planes, int colourPlanes, const std::uint8_t* mask,
                         int len, int offset) {
  apply(planes, colourPlanes, colourPlanes, mask, len, offset);
  return 0;
}
