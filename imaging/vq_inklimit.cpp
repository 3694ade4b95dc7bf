#include "imaging/vq_inklimit.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "imaging/cpu_clones.h"
#include "imaging/stage_handle.h"

struct VQINKLimitParam {
  std::uint32_t limit = 0;  // on the plane scale
  float blackFactor = 1;
  int planes = 0;
};

namespace {

constexpr std::uint32_t kFullInk16 = 65280;
constexpr std::uint32_t kMaxLimit16 = 4 * kFullInk16;

// Scales planes first..last of a column; a negative factor (black above the limit
// but within its factor) takes the ink away instead of wrapping it into full ink.
void scale_planes(std::uint16_t** planes, int first, int last, int column, float factor) {
  factor = std::max(factor, 0.0f);
  for (int p = first; p < last; ++p)
    planes[p][column] = static_cast<std::uint16_t>(std::trunc(static_cast<float>(planes[p][column]) * factor));
}

void clear_colour(std::uint16_t** planes, int planeCount, int column) {
  for (int p = 1; p < planeCount; ++p) planes[p][column] = 0;
}

void limit_column(const VQINKLimitParam& ink, std::uint16_t** planes, int column) {
  const std::uint32_t k = planes[0][column];
  const float headroom = static_cast<float>(static_cast<std::int64_t>(ink.limit) - k);
  if (ink.blackFactor == 1.0f) {
    if (k > ink.limit) {
      planes[0][column] = static_cast<std::uint16_t>(ink.limit);
      clear_colour(planes, ink.planes, column);
      return;
    }
    std::uint32_t sum = 0;
    for (int p = 1; p < ink.planes; ++p) sum += planes[p][column];
    if (sum > ink.limit) scale_planes(planes, 1, ink.planes, column, headroom / static_cast<float>(sum));
    return;
  }
  if (static_cast<float>(k) / ink.blackFactor > static_cast<float>(ink.limit)) {
    planes[0][column] = static_cast<std::uint16_t>(std::min<std::uint32_t>(ink.limit, 65535));
    clear_colour(planes, ink.planes, column);
    return;
  }
  std::uint32_t sum = 0;
  for (int p = 0; p < ink.planes; ++p) sum += planes[p][column];
  if (sum > ink.limit) scale_planes(planes, 0, ink.planes, column, headroom / static_cast<float>(sum));
}

// Whether no column of the kBlock from `from` reaches over the limit (the common case),
// in fixed-length loops the compiler vectorises; only a block with such a column goes
// column by column.
constexpr int kBlock = 64;

PYM_CPU_CLONES
bool block_within(const VQINKLimitParam& ink, std::uint16_t* const* planes, int from) {
  // Black above the limit is over it whatever its factor; the planes summed are those
  // limit_column sums.
  const int first = ink.blackFactor == 1.0f ? 1 : 0;
  std::uint32_t sum[kBlock] = {};
  for (int p = first; p < ink.planes; ++p) {
    const std::uint16_t* plane = planes[p] + from;
    for (int i = 0; i < kBlock; ++i) sum[i] += plane[i];
  }
  const std::uint16_t* black = planes[0] + from;
  std::uint32_t over = 0;
  for (int i = 0; i < kBlock; ++i)
    over |= static_cast<std::uint32_t>(sum[i] > ink.limit) | static_cast<std::uint32_t>(black[i] > ink.limit);
  return over == 0;
}

}  // namespace

VQINKLimitParam* OpenVQINKLimitParam(int planes, int limitPercent, int* err, bool sixteenBit,
                                     float blackFactor) {
  int ignored = 0;
  int& code = err ? *err : ignored;
  code = 0;
  if (limitPercent < 0 || limitPercent > 400 || !(blackFactor >= 1 && blackFactor <= 1000)) {
    code = kInkLimitArgumentBad;
    return pym::failed_handle<VQINKLimitParam>();
  }
  auto ink = std::make_unique<VQINKLimitParam>();
  const auto percent = static_cast<std::uint32_t>(limitPercent);
  ink->limit = sixteenBit ? percent * kFullInk16 / 100 : percent * 255 / 100;
  ink->blackFactor = sixteenBit ? blackFactor : 1.0f;
  ink->planes = planes;
  return ink.release();
}

int CloseVQINKLimitParam(VQINKLimitParam* handle) {
  if (!pym::is_usable_handle(handle)) return kInkLimitCloseBad;
  std::unique_ptr<VQINKLimitParam> owned{handle};
  return 0;
}

int VQINKLimit16(VQINKLimitParam* handle, std::uint16_t** planes, int count) {
  if (!pym::is_usable_handle(handle)) return kInkLimitApplyBad;
  if (handle->limit > kMaxLimit16 || count <= 0 || handle->planes < 1) return 0;
  int column = 0;
  for (; column + kBlock <= count; column += kBlock) {
    if (block_within(*handle, planes, column)) continue;
    for (int c = column; c < column + kBlock; ++c) limit_column(*handle, planes, c);
  }
  for (; column < count; ++column) limit_column(*handle, planes, column);
  return 0;
}
