// Brightness: the lattice is resampled at node coordinates bent by a blend of two rows
// of measured node positions (levels 0, 10, 20, 30, 40).
#include <array>
#include <cmath>

#include "imaging/lut_object.h"
#include "imaging/stage_handle.h"
#include "imaging/vq_lut.h"

namespace {

// Row 0 is the identity, 16 a node, except that the last node is 255 rather than 256 so that it
// fits in 8 bits.
constexpr double BRIGHTNESS_TABLE[5][17] = {
    {0, 16, 32, 48, 64, 80, 96, 112, 128, 144, 160, 176, 192, 208, 224, 240, 255},
    {0, 17.0042, 34.0062, 51.006, 68.0123, 85.0273, 101.9922, 118.8986, 135.9983, 153.4912,
     170.997, 188.0071, 204.0032, 218.828, 233.0079, 245.9993, 255},
    {0, 17.8696, 36.0091, 54.5036, 72.9983, 91.1108, 109.0072, 126.876, 144.989, 163.3756,
     180.9982, 197.1208, 211.9964, 225.7853, 238.0073, 248.0046, 255},
    {0, 19.6401, 39.0036, 57.9871, 77.01, 96.425, 116.0137, 135.2952, 153.9921, 171.9275,
     188.9949, 205.0208, 218.9901, 230.6217, 241.0061, 249.9961, 255},
    {0, 20.5316, 41.0033, 61.3864, 82.0066, 103.0908, 123.9924, 144.0399, 163.0126, 180.7877,
     196.9919, 211.3919, 224.0097, 234.8702, 243.9994, 250.9944, 255},
};

}  // namespace

int AdjustBrightness(VQLutParam* handle, int level) {
  if (!pym::is_usable_handle(handle) || level < 1 || level > 40) return kLutBrightnessBad;
  // Counting from level - 1 keeps row + 1 within the table at level 40. The weights r + 1 and 9 -
  // r add up to 10: level 25 gives row 2 and r = 4, so half of row 3 and half of row 2.
  const int row = (level - 1) / 10;
  const int r = (level - 1) % 10;
  std::array<double, 17> blend{};  // node positions times ten
  std::array<std::uint8_t, 17> node{};
  for (int k = 0; k < 17; ++k) {
    blend[k] = BRIGHTNESS_TABLE[row + 1][k] * (r + 1) + BRIGHTNESS_TABLE[row][k] * (9 - r);
    node[k] = static_cast<std::uint8_t>(std::trunc(blend[k] / 10 + 0.5));
  }
  for (int i = 0; i < 256; ++i) {
    const int k = i >> 4, f = i & 15;
    // Interpolates between two nodes still scaled by ten; the + 5 rounds the later division. At
    // level 10, i = 8 gives (8 * 170.042 + 8) / 16 + 5 = 90.5, so step is 90 and the entry 4 * 9 =
    // 36.
    const int step = static_cast<int>(std::trunc((f * blend[k + 1] + (16 - f) * blend[k] + 8) / 16 + 5));
    handle->brightnessCurve[i] = static_cast<std::uint16_t>(4 * (step / 10));
  }
  pym::resample_lattice(*handle, [&](int a, int b, int c) { return pym::Rgb8{node[a], node[b], node[c]}; });
  return 0;
}
