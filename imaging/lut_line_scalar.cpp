// Portable line kernel and the choice of kernel.
#include <algorithm>

#include "imaging/colour_file_format.h"
#include "imaging/lut_interpolation.h"
#include "imaging/lut_line_loop.h"

namespace pym {

namespace {

// Per-pixel callable for convert_pixels, which skips it for repeated pixels and for white under
// the rule.
template <int Channels>
struct ScalarPixel {
  const InterpolationTables& tables;
  const std::uint16_t* lattice;
  void operator()(const std::uint8_t* p, std::uint16_t* value) const {
    interpolate_fixed<Channels>(tables, lattice, p[0], p[1], p[2], value);
  }
};

// Makes whiteRule a template argument, so the loop has no white test to run per pixel when the
// rule is off.
template <int Channels>
void scalar_line(const LineJob& job) {
  const ScalarPixel<Channels> pixel{interpolation_tables(), job.lattice};
  if (job.whiteRule)
    convert_pixels<Channels, true>(job, pixel);
  else
    convert_pixels<Channels, false>(job, pixel);
}

// A 32-bit x86 build can return true as well; convert_line_avx2 then forwards to the scalar
// kernel, as its vector code is built for x86_64 only.
bool detect_avx2() {
#if defined(__x86_64__) || defined(__i386__)
  return __builtin_cpu_supports("avx2");
#else
  return false;
#endif
}

}  // namespace

void convert_line_scalar(const LineJob& job) {
  switch (job.channels) {
    case 1: return scalar_line<1>(job);
    case 2: return scalar_line<2>(job);
    case 3: return scalar_line<3>(job);
    case 4: return scalar_line<4>(job);
    case 5: return scalar_line<5>(job);
    case 6: return scalar_line<6>(job);
    default: return scalar_line<7>(job);
  }
}

bool avx2_available() {
  // The processor is queried on the first call only, and later lines reuse the answer.
  static const bool available = detect_avx2();
  return available;
}

// Both kernels give equal results, so the choice affects speed alone.
void convert_line(const LineJob& job) {
  if (avx2_available())
    convert_line_avx2(job);
  else
    convert_line_scalar(job);
}

}  // namespace pym
