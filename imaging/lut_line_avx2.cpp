// AVX2 line kernel: one pixel's channels in the eight 32-bit lanes of a vector. Integer
// arithmetic throughout, so its results equal the portable kernel's. Everything compiled
// for AVX2 here has internal linkage or is only called once the processor has AVX2.
// Every header is read before the target switch, so that no inline function of theirs
// is compiled for AVX2; only the loop template below is, for this file's pixel type.
#include <cstdint>

#include "imaging/colour_file_format.h"
#include "imaging/lut_interpolation.h"

#if defined(__x86_64__)
#include <immintrin.h>

#if defined(__clang__)
#pragma clang attribute push(__attribute__((target("avx2"))), apply_to = function)
#else
#pragma GCC push_options
#pragma GCC target("avx2")
#endif

#include "imaging/lut_line_loop.h"

namespace pym {

namespace {

__m256i weighted_corner(const std::uint16_t* node, std::uint16_t weight) {
  const __m256i values = _mm256_cvtepu16_epi32(_mm_loadu_si128(reinterpret_cast<const __m128i*>(node)));
  return _mm256_mullo_epi32(values, _mm256_set1_epi32(weight));
}

struct Avx2Pixel {
  const InterpolationTables& tables;
  const std::uint16_t* lattice;
  int channels;
  void operator()(const std::uint8_t* p, std::uint16_t* value) const {
    const TetraCorners& c = tables.corners[tables.r.entry[p[0]] + tables.g.entry[p[1]] + tables.b.entry[p[2]]];
    const std::uint16_t* n0 = lattice + (tables.r.node[p[0]] + tables.g.node[p[1]] + tables.b.node[p[2]]) * channels;
    __m256i sum = weighted_corner(n0, c.weight[0]);
    sum = _mm256_add_epi32(sum, weighted_corner(n0 + c.offset[0] * channels, c.weight[1]));
    sum = _mm256_add_epi32(sum, weighted_corner(n0 + c.offset[1] * channels, c.weight[2]));
    sum = _mm256_add_epi32(sum, weighted_corner(n0 + kFarCornerOffset * channels, c.weight[3]));
    // floor(sum / divisor) as (sum * reciprocal) >> 47, even and odd lanes apart.
    const __m256i reciprocal = _mm256_set1_epi32(static_cast<int>(c.reciprocal));
    const __m256i even = _mm256_srli_epi64(_mm256_mul_epu32(sum, reciprocal), kReciprocalShift);
    const __m256i odd =
        _mm256_srli_epi64(_mm256_mul_epu32(_mm256_srli_epi64(sum, 32), reciprocal), kReciprocalShift);
    const __m256i quotient = _mm256_or_si256(even, _mm256_slli_epi64(odd, 32));
    const __m128i packed =
        _mm_packus_epi32(_mm256_castsi256_si128(quotient), _mm256_extracti128_si256(quotient, 1));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(value), packed);
  }
};

template <int Channels>
void avx2_line(const LineJob& job) {
  const Avx2Pixel pixel{interpolation_tables(), job.lattice, Channels};
  if (job.whiteRule)
    convert_pixels<Channels, true>(job, pixel);
  else
    convert_pixels<Channels, false>(job, pixel);
}

}  // namespace

void convert_line_avx2(const LineJob& job) {
  switch (job.channels) {
    case 1: return avx2_line<1>(job);
    case 2: return avx2_line<2>(job);
    case 3: return avx2_line<3>(job);
    case 4: return avx2_line<4>(job);
    case 5: return avx2_line<5>(job);
    case 6: return avx2_line<6>(job);
    default: return avx2_line<7>(job);
  }
}

}  // namespace pym

#if defined(__clang__)
#pragma clang attribute pop
#else
#pragma GCC pop_options
#endif

#else
namespace pym {
void convert_line_avx2(const LineJob& job) { convert_line_scalar(job); }
}  // namespace pym
#endif
