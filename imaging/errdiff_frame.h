#pragma once
// The frame both error-diffusion families share: per-plane error rows, serpentine
// phase, seed index and line generator, the line driver and the kernel skeleton.
// A family supplies only the step for one pixel (its `Rule`).
#include <algorithm>
#include <array>
#include <cstdint>
#include <memory>
#include <new>
#include <utility>
#include <vector>

#include "imaging/errdiff_tables.h"
#include "imaging/halftone_limits.h"

// One plane's halftoning state. The cells hold two lines interleaved: position s of
// the current line is cells[cur + 2s], of the previous line cells[prev + 2s].
struct errdiff_f_st_tag {
  std::vector<std::int32_t> cells;
  int cur = 4;
  int prev = 5;
  int forward = 1;    // serpentine phase
  int seedIndex = 0;  // next INITERR entry
  std::uint32_t h = 1;  // line generator; runs on across resets
};

namespace pym {

inline constexpr std::int32_t kFullInkError = 0xFF0000;  // full ink on the error scale

struct PixelResult {
  std::int32_t error;
  unsigned dot;
};

// The dot decision of a tone pixel, for d = sum >> shift and threshold << shift =
// scaledThreshold: d >= threshold exactly when sum >= scaledThreshold, so the sign
// of the difference decides without waiting for the shift. Dots fall at random, so
// this must not become a branch. All terms stay well inside +-2^31.
inline PixelResult threshold_dot(std::int32_t sum, int shift, std::int32_t scaledThreshold) {
  const std::int32_t d = sum >> shift;
  const std::int32_t empty = (sum - scaledThreshold) >> 31;  // -1: no dot, 0: dot
  return {d - (kFullInkError & ~empty), static_cast<unsigned>(empty + 1)};
}

class ErrdiffFrame {
 public:
  ErrdiffFrame(int width, bool isDouble, int planes)
      : width_(width), double_(isDouble), planeCount_(planes) {
    const std::size_t dots = static_cast<std::size_t>(width) * (isDouble ? 2 : 1);
    for (auto& plane : planes_) plane.cells.resize(dots * 2 + 16);
    reset();
  }

  // Rows, phases and seed indices restart; the generators run on.
  void reset() {
    for (auto& plane : planes_) {
      for (std::size_t j = 0; j < plane.cells.size(); ++j)
        plane.cells[j] = INITERR[j % kSeedCount] * 65536;
      plane.cur = 4;
      plane.prev = 5;
      plane.forward = 1;
      plane.seedIndex = 0;
    }
  }

  int width() const { return width_; }
  bool is_double() const { return double_; }
  int plane_count() const { return planeCount_; }
  const errdiff_f_st_tag& plane(int p) const { return planes_[p]; }

  // One line of planes first..last. The white plane of 5- and 7-plane jobs runs in
  // the opposite phase to the colour planes.
  template <class Rule>
  void write_line(const std::uint16_t* const* in, std::uint8_t* const* out, int width, int first,
                  int last) {
    const bool white = (planeCount_ == 5 && first == 4) || (planeCount_ == 7 && first == 6);
    for (int p = first; p <= last; ++p) {
      errdiff_f_st_tag& plane = planes_[p];
      const int t = draw(plane) >> 3;
      const bool leftToRight = white ? !plane.forward : plane.forward != 0;
      plane.forward = plane.forward ? 0 : 1;
      if (double_) {
        leftToRight ? run<Rule, true, true>(plane, in[p], out[p], width, t)
                    : run<Rule, false, true>(plane, in[p], out[p], width, t);
      } else {
        leftToRight ? run<Rule, true, false>(plane, in[p], out[p], width, t)
                    : run<Rule, false, false>(plane, in[p], out[p], width, t);
      }
    }
  }

 private:
  static int draw(errdiff_f_st_tag& plane) {
    plane.h = plane.h * 214013u + 2531011u;
    return static_cast<int>((plane.h >> 16) & 0x7FFF);
  }

  // Dot k of the line is bit 7 - k % 8 of byte k / 8, whichever way the line runs;
  // a partial last group fills the top bits of its byte. The rule prepares what a
  // pixel's value decides once, for both dots of a pixel in double mode.
  template <class Rule, bool kForward, bool kDouble>
  static void run(errdiff_f_st_tag& plane, const std::uint16_t* in, std::uint8_t* out, int width,
                  int t) {
    const int n = kDouble ? 2 * width : width;
    if (n <= 0) return;
    std::int32_t* current = plane.cells.data() + plane.cur;
    const std::int32_t* previous = plane.cells.data() + plane.prev;
    Rule rule{t, plane.seedIndex};
    // The cells just outside the line are never written and keep their seeds.
    std::int32_t neighbour = kForward ? current[-2] : current[2 * n];
    const auto dot = [&](const typename Rule::Tone& tone, int s) -> unsigned {
      const PixelResult r = rule.step(tone, neighbour, previous[2 * s]);
      current[2 * s] = r.error;
      neighbour = r.error;
      return r.dot;
    };
    // The dots of input pixel x, leftmost in the higher bit, taken in the line's direction.
    const auto pixel = [&](int x) -> unsigned {
      const typename Rule::Tone tone = Rule::prepare(in[x]);
      if constexpr (!kDouble) {
        return dot(tone, x);
      } else if constexpr (kForward) {
        const unsigned left = dot(tone, 2 * x);
        return left << 1 | dot(tone, 2 * x + 1);
      } else {
        const unsigned right = dot(tone, 2 * x + 1);
        return dot(tone, 2 * x) << 1 | right;
      }
    };
    constexpr int kBits = kDouble ? 2 : 1, kPerByte = 8 / kBits;
    // Whole bytes run unrolled; the partial byte, if any, is at the right end.
    const int whole = width / kPerByte, tail = width % kPerByte;
    const auto byte_of = [&](int g, int count) {
      unsigned byte = 0;
      if constexpr (kForward) {
        for (int k = 0; k < count; ++k) byte |= pixel(g * kPerByte + k) << (8 - kBits * (k + 1));
      } else {
        for (int k = count - 1; k >= 0; --k) byte |= pixel(g * kPerByte + k) << (8 - kBits * (k + 1));
      }
      out[g] = static_cast<std::uint8_t>(byte);
    };
    if constexpr (kForward) {
      for (int g = 0; g < whole; ++g) byte_of(g, kPerByte);
      if (tail) byte_of(whole, tail);
    } else {
      if (tail) byte_of(whole, tail);
      for (int g = whole - 1; g >= 0; --g) byte_of(g, kPerByte);
    }
    plane.seedIndex = rule.seed;
    std::swap(plane.cur, plane.prev);
  }

  int width_;
  bool double_;
  int planeCount_;
  std::array<errdiff_f_st_tag, kMaxHalftonePlanes> planes_;
};

// Opens a family's state: NULL when memory runs out or the plane count is not 1 to 7.
template <class State>
State* open_errdiff(int width, bool isDouble, int planes) {
  if (width < 0 || planes < 1 || planes > kMaxHalftonePlanes) return nullptr;
  try {
    return std::make_unique<State>(width, isDouble, planes).release();
  } catch (const std::bad_alloc&) {
    return nullptr;
  }
}

}  // namespace pym
