/*
 * Reduces each plane to one code byte for a group of pixels, taking the group's last pixel and
 * ignoring the others. The stored state is only read while writing, so nothing carries over
 * between lines or planes.
 */
#include "imaging/case_ql13v4.h"

#include <memory>
#include <new>

#include "imaging/cpu_clones.h"

namespace {

template <bool kDouble>
void write_plane(const std::uint16_t* in, std::uint8_t* out, int width) {
  constexpr int kStep = kDouble ? 2 : 1;
  int counter = 0;
  for (int x = 0; x < width; ++x) {
    counter += kStep;
    // In single mode pixels 3, 7, 11 and so on are taken. A trailing partial group writes nothing:
    // 10 pixels give 2 bytes, which matches width / 4.
    if (counter != 4) continue;
    counter = 0;
    unsigned code = in[x] >> 12;
    if constexpr (kDouble) code |= code << 2;
    *out++ = static_cast<std::uint8_t>(code);
  }
}

}  // namespace

CaseQL13v4* OpenCase_QL13v4(int width, bool isDouble, int planes) {
  try {
    auto state = std::make_unique<CaseQL13v4>();
    state->width = width;
    state->isDouble = isDouble;
    state->planes = planes;
    return state.release();
  } catch (const std::bad_alloc&) {
    return nullptr;
  }
}

void CloseCase_QL13v4(CaseQL13v4* state) { std::unique_ptr<CaseQL13v4> owned(state); }

// No row memory exists to restart; the function fills the table's reset slot.
void ResetCase_QL13v4(CaseQL13v4*) {}

PYM_CPU_CLONES
int WriteCase_QL13v4(CaseQL13v4* state, std::uint16_t** in, std::uint8_t** out, int width, int,
                     int firstPlane, int lastPlane) {
  for (int p = firstPlane; p <= lastPlane; ++p) {
    if (state->isDouble) {
      write_plane<true>(in[p], out[p], width);
    } else {
      write_plane<false>(in[p], out[p], width);
    }
  }
  return 0;
}
