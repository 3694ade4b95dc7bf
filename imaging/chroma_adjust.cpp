// Chroma (saturation): each node's colour moves towards or away from the most
// saturated colour of its lightness and hue by the level's chroma curve.
#include <algorithm>
#include <array>
#include <cmath>

#include "imaging/colour_file_format.h"
#include "imaging/colour_file_reader.h"
#include "imaging/colour_models.h"
#include "imaging/lut_object.h"
#include "imaging/stage_handle.h"
#include "imaging/vq_lut.h"
#include "jobfile/driver_path.h"

namespace cf = pym::colour_file;

namespace {

using Curve = std::array<std::uint16_t, 256>;

// Level l between the stored levels lower (its curve, or the identity 4i at level 0) and
// lower + 10.
Curve blend_chroma(const Curve* curves, int level) {
  Curve out{};
  // The cap at 3 keeps level 40 on the last curve, with lower = 10 and so full weight on it. Level
  // 25 gives band 2 and lower 5, an even mix of the level 20 and level 30 curves.
  const int band = std::min(level / 10, 3);
  const int lower = level - band * 10;  // 0..10 above the band's lower level
  for (int i = 0; i < 256; ++i) {
    const int low = band == 0 ? 4 * i : curves[band - 1][i];
    const int high = curves[band][i];
    out[i] = static_cast<std::uint16_t>(((10 - lower) * low + lower * high) / 10);
  }
  return out;
}

struct Rgb10 {
  int r, g, b;
};

Rgb10 chroma_one(int r, int g, int b, const Curve& curve) {
  Rgb10 out{};
  AdjustChroma_ONE(r, g, b, &out.r, &out.g, &out.b, curve.data());
  return out;
}

// Node coordinate k on an axis whose moved 10-bit value is v: node 16 stays at the end.
int pin_end(int k, int v) { return k == 16 ? 1020 : v; }

}  // namespace

// The outputs start as the input on the 10-bit scale (255 becomes 1020), so each early return
// leaves the colour unmoved.
void AdjustChroma_ONE(int r, int g, int b, int* r10, int* g10, int* b10,
                      const std::uint16_t curve[256]) {
  *r10 = 4 * r;
  *g10 = 4 * g;
  *b10 = 4 * b;
  if (r == g && g == b) return;
  double L, C, h;
  sRGB2LCH(static_cast<std::uint8_t>(r), static_cast<std::uint8_t>(g), static_cast<std::uint8_t>(b), &L, &C, &h);
  double sL, sC, sH;
  RGBtoLCH(static_cast<std::uint8_t>(r), static_cast<std::uint8_t>(g), static_cast<std::uint8_t>(b), &sL, &sC, &sH);
  std::uint8_t fr, fg, fb;
  LCHtoRGB(sL, 255, sH, &fr, &fg, &fb);
  double maxL, maxC, maxH;
  // The saturated colour is found through the other LCH pair but measured with the same conversion
  // as C, so that C / maxC compares like with like.
  sRGB2LCH(fr, fg, fb, &maxL, &maxC, &maxH);
  if (!(maxC > 0)) return;
  const int index = static_cast<int>(std::trunc(C / maxC * 255 + 0.5));
  // Index 255 would divide by zero below, and such a colour is already at the limit.
  if (index > 254) return;
  // The curve entry over 4 is the wanted index. At index 100, an entry of 520 means 130, so the
  // colour covers 30 / 155 of the way to maxC; 400 leaves it in place, and less lowers the chroma.
  const double moved = C + (maxC - C) * (curve[std::max(index, 0)] / 4.0 - index) / (255 - index);
  LCH2sRGB10(L, moved, h, r10, g10, b10);
}

int OpenVqcpFile(std::uint16_t curve[256], int level) {
  return pym::read_chroma_curve(pym::driver_dir(), level, curve);
}

int AdjustChroma(VQLutParam* handle, int level) {
  return pym::adjust_chroma(handle, level, pym::driver_dir());
}

namespace pym {

int read_chroma_curve(const std::string& folder, int level, std::uint16_t curve[256]) {
  const std::size_t size = cf::kHeaderSize + cf::kChromaCurves * cf::kCurveBytes;
  const auto bytes = cf::read_head(folder + cf::kChromaFileName, size);
  if (!bytes) return kChromaOpenFailed;
  if (!cf::header_matches(*bytes, cf::kChromaMagic, cf::kChromaKind)) return kChromaHeaderBad;
  Curve curves[cf::kChromaCurves];
  for (int i = 0; i < cf::kChromaCurves; ++i)
    if (!cf::load_curve(*bytes, i, curves[i].data())) return kChromaCurveShort;
  // `curve` is written only once the whole file has proved readable, so a failure leaves the
  // caller's array alone. The clamp matters to OpenVqcpFile, which passes its level on unchecked.
  const Curve blended = blend_chroma(curves, std::clamp(level, 0, 40));
  std::copy(blended.begin(), blended.end(), curve);
  return 0;
}

int adjust_chroma(VQLutParam* handle, int level, const std::string& folder) {
  if (!is_usable_handle(handle) || level < 0 || level > 40) return kLutChromaBad;
  Curve curve{};
  // Read before the lattice is touched, so a bad file leaves the table unchanged.
  if (const int code = read_chroma_curve(folder, level, curve.data()); code != 0) return code;
  if (!handle->whiteOff) {
    resample_lattice(*handle, [&](int a, int b, int c) {
      const Rgb10 m = chroma_one(node_coordinate(a), node_coordinate(b), node_coordinate(c), curve);
      // An axis at node 16 gives 1020 / 4 = 255 whatever the chroma move did to it, while the
      // other two axes still take their moved values.
      return Rgb8{static_cast<std::uint8_t>(pin_end(a, m.r) / 4), static_cast<std::uint8_t>(pin_end(b, m.g) / 4),
                  static_cast<std::uint8_t>(pin_end(c, m.b) / 4)};
    });
    return 0;
  }
  // White-off tables first take the level-15 chroma, then the job's.
  Curve first{};
  if (const int code = read_chroma_curve(folder, 15, first.data()); code != 0) return code;
  resample_lattice(*handle, [&](int a, int b, int c) {
    const Rgb10 m = chroma_one(node_coordinate(a), node_coordinate(b), node_coordinate(c), first);
    // The second move starts from the first one's result, pinned and cut back to 8 bits. Both
    // happen within one resampling, so the lattice is interpolated only once.
    const Rgb10 n = chroma_one(pin_end(a, m.r) / 4, pin_end(b, m.g) / 4, pin_end(c, m.b) / 4, curve);
    return Rgb8{static_cast<std::uint8_t>(pin_end(a, n.r) / 4), static_cast<std::uint8_t>(pin_end(b, n.g) / 4),
                static_cast<std::uint8_t>(pin_end(c, n.b) / 4)};
  });
  return 0;
}

}  // namespace pym
