/*
 * Makes one 256-entry tone curve for a contrast level and passes 8-bit RGB through it. Opening
 * checks the improvement file, blends its curves with MakeVividTable and keeps the result in the
 * handle, so applying it is one look-up per byte. The handle belongs to the caller, and the table
 * pointer given out is valid until it is closed.
 */
#include "imaging/vq_improve.h"

#include <algorithm>
#include <array>
#include <memory>

#include "imaging/colour_file_format.h"
#include "imaging/colour_file_reader.h"
#include "imaging/stage_handle.h"

namespace cf = pym::colour_file;

struct VQImproveColorParam {
  std::array<std::uint16_t, 256> curve{};
};

namespace {

// Curve entries become RGB coordinates (entry >> 2), so they must stay on the 10-bit scale.
constexpr std::uint16_t kCurveLimit = 1023;

int read_improve_file(const char* path, int level, VQImproveColorParam& out) {
  const auto bytes = cf::read_head(path ? path : "", cf::kHeaderSize + cf::kImproveCurves * cf::kCurveBytes);
  if (!bytes) return kImproveOpenFailed;
  if (!cf::header_matches(*bytes, cf::kImproveMagic, cf::kImproveKind) ||
      cf::load_le_int(bytes->data() + cf::kSecondOffset) != cf::kImproveSecondWord)
    return kImproveHeaderBad;
  std::array<std::array<std::uint16_t, 256>, cf::kImproveCurves> curves{};
  // The five curves must all be good although a level uses just one or two of them, so a bad curve
  // fails the open at any level.
  for (int i = 0; i < cf::kImproveCurves; ++i) {
    if (!cf::load_curve(*bytes, i, curves[i].data())) return kImproveCurveBad;
    if (*std::max_element(curves[i].begin(), curves[i].end()) > kCurveLimit) return kImproveCurveBad;
  }
  MakeVividTable(curves[0].data(), curves[1].data(), curves[2].data(), curves[3].data(),
                 curves[4].data(), level, out.curve.data());
  return 0;
}

}  // namespace

VQImproveColorParam* OpenVQImproveColorParam(const char* path, int level, int* err) {
  int ignored = 0;
  int& code = err ? *err : ignored;
  auto improve = std::make_unique<VQImproveColorParam>();
  code = read_improve_file(path, level, *improve);
  if (code != 0) return pym::failed_handle<VQImproveColorParam>();
  return improve.release();
}

int CloseVQImproveColorParam(VQImproveColorParam* handle) {
  if (!pym::is_usable_handle(handle)) return kImproveCloseBad;
  std::unique_ptr<VQImproveColorParam> owned{handle};
  return 0;
}

const std::uint16_t* VQGetImproveColorTable(VQImproveColorParam* handle, int* err) {
  const bool usable = pym::is_usable_handle(handle);
  if (err) *err = usable ? 0 : kImproveGetBad;
  return usable ? handle->curve.data() : nullptr;
}

void MakeVividTable(const std::uint16_t* c0, const std::uint16_t* c10, const std::uint16_t* c20,
                    const std::uint16_t* c30, const std::uint16_t* c40, int level,
                    std::uint16_t* out) {
  const std::uint16_t* curves[5] = {c0, c10, c20, c30, c40};
  // Level 30 copies c30 as it is, with no arithmetic.
  if (level >= 0 && level <= 40 && level % 10 == 0) {
    std::copy(curves[level / 10], curves[level / 10] + 256, out);
    return;
  }
  // Levels above 40 extrapolate along the last pair, levels below 0 along the first.
  const int band = std::clamp(level / 10, 0, 3);
  const int low = band * 10;
  // Level 25 has band 2 and weights 5 and 5. Level 50 stays in band 3 with weights -10 and 20, so
  // entries 600 and 700 give 800.
  for (int i = 0; i < 256; ++i) {
    const int v = ((low + 10 - level) * curves[band][i] + (level - low) * curves[band + 1][i]) / 10;
    // Extrapolation can go below zero, which a bare cast would wrap to a large value.
    out[i] = static_cast<std::uint16_t>(std::clamp(v, 0, 65535));
  }
}

int VQImproveColor(VQImproveColorParam* handle, const std::uint8_t* rgb, std::uint16_t* out,
                   int count) {
  if (!pym::is_usable_handle(handle)) return kImproveApplyBad;
  // A byte cannot index past the 256 entries, so no bound check is needed; out must have room for
  // 3 x count values.
  for (int i = 0; i < 3 * count; ++i) out[i] = handle->curve[rgb[i]];
  return 0;
}
