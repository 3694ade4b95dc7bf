#include "imaging/errdiff_variable.h"

#include <memory>

namespace {

struct VariableRule {
  int t;
  int seed;  // kept by the frame, never used here
  const std::uint8_t* thresholds = pym::THREOK.data();

  // The neighbour's share grows for light tones: a half above 512, three quarters
  // from 33, seven eighths below, as (2^s - 1) / 2^s. Tone classes come in areas, so
  // the class branch predicts well. v * 256 joins inside the shift (exact, it is a
  // multiple of 2^s there), which keeps the neighbour's error on a short chain.
  static int share_shift(int v) { return v > 512 ? 1 : v >= 33 ? 2 : 3; }
  static std::int32_t carried_sum(int v, int s, std::int32_t neighbour, std::int32_t above) {
    if (s == 1) return neighbour + (above + v * 512);
    if (s == 2) return 3 * neighbour + (above + v * 1024);
    return 7 * neighbour + (above + v * 2048);
  }

  // 0 < v < full ink: the threshold rises with the value.
  pym::PixelResult tone(int v, std::int32_t neighbour, std::int32_t above) {
    const int s = share_shift(v);
    const std::int32_t threshold = (thresholds[t] + v / 320) * 65536;
    t = (t + 1) & (pym::kThresholdCount - 1);
    return pym::threshold_dot(carried_sum(v, s, neighbour, above), s, threshold << s);
  }

  // Full ink always prints; empty pixels let the error relax. Neither moves the threshold.
  pym::PixelResult extreme(int v, std::int32_t neighbour, std::int32_t above) {
    const int s = share_shift(v);
    const std::int32_t d = carried_sum(v, s, neighbour, above) >> s;
    if (v != 0) return {d - pym::kFullInkError, 1};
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

int WriteErrdiff_From2_Variable_InFF00(ErrdiffVariable* state, std::uint16_t** in, std::uint8_t** out,
                                       int width, int, int firstPlane, int lastPlane) {
  state->write_line<VariableRule>(in, out, width, firstPlane, lastPlane);
  return 0;
}
