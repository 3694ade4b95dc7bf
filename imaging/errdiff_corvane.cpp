#include "imaging/errdiff_corvane.h"

#include <memory>
#include <new>

namespace {

struct CorvaneRule {
  static pym::PixelResult step(int v, std::int32_t neighbour, std::int32_t above, int& t, int& seed) {
    const std::int32_t d = v * 256 + ((neighbour + above) >> 1);
    if (v == pym::kFullInk) return {d - pym::kFullInkError, 1};  // full ink always prints
    const int here = t;
    t = (t + 1) & (pym::kThresholdCount - 1);
    if (v == 0) {  // empty pixels re-seed the error
      const std::int32_t error = pym::INITERR[seed] * 65536;
      seed = (seed + 1) & (pym::kSeedCount - 1);
      return {error, 0};
    }
    const std::int32_t threshold = pym::THREOK[here] * 65536;
    const unsigned dot = d >= threshold ? 1u : 0u;
    return {dot ? d - pym::kFullInkError : d, dot};
  }
};

}  // namespace

ErrdiffCorvane* OpenErrdiff_Corvane(int width, bool isDouble, int planes, int, const LAYER_INFO*) {
  if (width < 0 || planes < 1 || planes > pym::kMaxHalftonePlanes) return nullptr;
  try {
    return std::make_unique<ErrdiffCorvane>(width, isDouble, planes).release();
  } catch (const std::bad_alloc&) {
    return nullptr;
  }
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
