#include "imaging/errdiff_variable.h"

#include <memory>
#include <new>

namespace {

struct VariableRule {
  static pym::PixelResult step(int v, std::int32_t neighbour, std::int32_t above, int& t, int&) {
    const std::int32_t carried = v > 512  ? (neighbour + above) >> 1
                                 : v >= 33 ? (3 * neighbour + above) >> 2
                                           : (7 * neighbour + above) >> 3;
    const std::int32_t d = v * 256 + carried;
    if (v == pym::kFullInk) return {d - pym::kFullInkError, 1};
    if (v == 0) return {d < -0x30000 ? d + 0x40000 : d - 0x950000, 0};
    const std::int32_t threshold = (pym::THREOK[t] + v / 320) * 65536;
    t = (t + 1) & (pym::kThresholdCount - 1);
    const unsigned dot = d >= threshold ? 1u : 0u;
    return {dot ? d - pym::kFullInkError : d, dot};
  }
};

}  // namespace

ErrdiffVariable* OpenErrdiff_Variable(int width, bool isDouble, int planes, int, const LAYER_INFO*) {
  if (width < 0 || planes < 1 || planes > pym::kMaxHalftonePlanes) return nullptr;
  try {
    return std::make_unique<ErrdiffVariable>(width, isDouble, planes).release();
  } catch (const std::bad_alloc&) {
    return nullptr;
  }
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
