#include "imaging/errdiff_corvane.h"

#include <memory>

namespace {

struct CorvaneRule {
  int t;
  int seed;
  const std::uint8_t* thresholds = pym::THREOK.data();

  // 0 < v < full ink. v * 256 joins inside the shift (exact, it is even there),
  // which keeps the neighbour's error on a short dependency chain.
  pym::PixelResult tone(int v, std::int32_t neighbour, std::int32_t above) {
    const std::int32_t threshold = thresholds[t] * 65536;
    t = (t + 1) & (pym::kThresholdCount - 1);
    return pym::threshold_dot(neighbour + (above + v * 512), 1, threshold * 2);
  }

  // Full ink always prints and keeps the threshold; empty pixels re-seed the error.
  pym::PixelResult extreme(int v, std::int32_t neighbour, std::int32_t above) {
    if (v != 0) return {v * 256 + ((neighbour + above) >> 1) - pym::kFullInkError, 1};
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

int WriteErrdiff_From2_Corvane_InFF00(ErrdiffCorvane* state, std::uint16_t** in, std::uint8_t** out,
                                      int width, int, int firstPlane, int lastPlane) {
  state->write_line<CorvaneRule>(in, out, width, firstPlane, lastPlane);
  return 0;
}
