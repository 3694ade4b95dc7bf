#include "imaging/errdiff_corvane.h"

#include <memory>

#include "imaging/cpu_clones.h"

namespace {

struct CorvaneRule {
  enum Kind { kTone, kEmpty, kFull };
  // What a pixel's value decides. v * 256 joins inside the shift (exact, it is even
  // there), which keeps the neighbour's error on a short dependency chain.
  struct Tone {
    Kind kind;
    std::int32_t added;  // v * 512
  };

  int t;
  int seed;
  const std::uint8_t* thresholds = pym::THREOK.data();

  static Tone prepare(int v) {
    return {v == 0 ? kEmpty : v == pym::kFullInk ? kFull : kTone, v * 512};
  }

  // Empty and full pixels come in areas, so the kind branch predicts well; the tones
  // in between run branch-free.
  pym::PixelResult step(const Tone& tone, std::int32_t neighbour, std::int32_t above) {
    const std::int32_t sum = neighbour + (above + tone.added);
    if (tone.kind == kTone) {
      const std::int32_t threshold = thresholds[t] * 65536;
      t = (t + 1) & (pym::kThresholdCount - 1);
      return pym::threshold_dot(sum, 1, threshold * 2);
    }
    // Full ink always prints and keeps the threshold; empty pixels re-seed the error.
    if (tone.kind == kFull) return {(sum >> 1) - pym::kFullInkError, 1};
    const std::int32_t error = pym::INITERR[seed] * 65536;
    seed = (seed + 1) & (pym::kSeedCount - 1);
    t = (t + 1) & (pym::kThresholdCount - 1);
    return {error, 0};
  }
};

}  // namespace

ErrdiffCorvane* OpenErrdiff_Corvane(int width, bool isDouble, int planes, int, const LAYER_INFO*) {
  return pym::open_errdiff<ErrdiffCorvane>(width, isDouble, planes);
}

void ResetErrdiff_Corvane(ErrdiffCorvane* state) {
  if (state) state->reset();
}

void CloseErrdiff_Corvane(ErrdiffCorvane* state) { std::unique_ptr<ErrdiffCorvane> owned(state); }

PYM_CPU_CLONES
int WriteErrdiff_From2_Corvane_InFF00(ErrdiffCorvane* state, std::uint16_t** in, std::uint8_t** out,
                                      int width, int, int firstPlane, int lastPlane) {
  state->write_line<CorvaneRule>(in, out, width, firstPlane, lastPlane);
  return 0;
}
