#include "imaging/errdiff_variable.h"

#include <memory>

#include "imaging/cpu_clones.h"

namespace {

struct VariableRule {
  enum Kind { kTone, kEmpty, kFull };
  // What a pixel's value decides. The neighbour's share grows for light tones: a half
  // above 512, three quarters from 33, seven eighths below, as (2^s - 1) / 2^s.
  // v * 256 joins inside the shift (exact, it is a multiple of 2^s there), which keeps
  // the neighbour's error on a short dependency chain.
  struct Tone {
    Kind kind;
    int shift;
    std::int32_t added;  // (v * 256) << shift
    int rise;            // v / 320: the threshold rises with the value
  };

  int t;
  int seed;  // kept by the frame, never used here
  const std::uint8_t* thresholds = pym::THREOK.data();

  static Tone prepare(int v) {
    const int shift = v > 512 ? 1 : v >= 33 ? 2 : 3;
    return {v == 0 ? kEmpty : v == pym::kFullInk ? kFull : kTone, shift, (v * 256) << shift, v / 320};
  }

  // Tone classes, empty and full pixels come in areas, so these branches predict well;
  // the dot decision itself is branch-free.
  pym::PixelResult step(const Tone& tone, std::int32_t neighbour, std::int32_t above) {
    const std::int32_t rest = above + tone.added;
    if (tone.kind == kTone) {
      const std::int32_t threshold = (thresholds[t] + tone.rise) * 65536;
      t = (t + 1) & (pym::kThresholdCount - 1);
      if (tone.shift == 1) return pym::threshold_dot(neighbour + rest, 1, threshold << 1);
      if (tone.shift == 2) return pym::threshold_dot(3 * neighbour + rest, 2, threshold << 2);
      return pym::threshold_dot(7 * neighbour + rest, 3, threshold << 3);
    }
    // Full ink always prints; empty pixels let the error relax. Neither moves the threshold.
    if (tone.kind == kFull) return {((neighbour + rest) >> 1) - pym::kFullInkError, 1};
    const std::int32_t d = (7 * neighbour + rest) >> 3;
    return {d < -0x30000 ? d + 0x40000 : d - 0x950000, 0};
  }
};

}  // namespace

ErrdiffVariable* OpenErrdiff_Variable(int width, bool isDouble, int planes, int, const LAYER_INFO*) {
  return pym::open_errdiff<ErrdiffVariable>(width, isDouble, planes);
}

void ResetErrdiff_Variable(ErrdiffVariable* state) {
  if (state) state->reset();
}

void CloseErrdiff_Variable(ErrdiffVariable* state) { std::unique_ptr<ErrdiffVariable> owned(state); }

PYM_CPU_CLONES
int WriteErrdiff_From2_Variable_InFF00(ErrdiffVariable* state, std::uint16_t** in, std::uint8_t** out,
                                       int width, int, int firstPlane, int lastPlane) {
  state->write_line<VariableRule>(in, out, width, firstPlane, lastPlane);
  return 0;
}
