/*
 * Runs one line of RGB through the job's colour table, or through a simple on/off separation, and
 * hands the planes to colour matching. Opening loads the table and bakes contrast, saturation and
 * brightness into it, so the per-line call does no adjustment work. Each line is checked for room,
 * cleared, converted, given its special inks and then passed on, in that order. The conversion
 * object owns the table through a plain pointer, so both the close function and the failure path
 * of opening must close it explicitly.
 */
#include "imaging/vq_rgb_to_cmyk.h"

#include <algorithm>
#include <cstring>
#include <memory>
#include <string>

#include "imaging/stage_handle.h"
#include "imaging/vq_color_match.h"
#include "imaging/vq_improve.h"
#include "jobfile/options/option_text.h"

namespace {

constexpr int kInkSetBlackOnly = 3;
constexpr std::uint16_t kDirectInk = 4080;
// Compared with >=, so 128 prints full ink and 127 none.
constexpr int kDirectThreshold = 128;
constexpr int kSpecial1Plane = 4;
constexpr int kSpecial2Plane = 5;

// unique_ptr skips its deleter for null only, so a failure marker that is not null has to be
// filtered out here.
struct ImproveCloser {
  void operator()(VQImproveColorParam* p) const {
    if (pym::is_usable_handle(p)) CloseVQImproveColorParam(p);
  }
};

int bake_improvement(VQLutParam* table, const OUTPUT_INFO& out) {
  int code = 0;
  const std::string path{pym::field_text(out.improvePath)};
  std::unique_ptr<VQImproveColorParam, ImproveCloser> improve{
      OpenVQImproveColorParam(path.c_str(), out.contrast, &code)};
  if (code < 0) return code;
  const std::uint16_t* curve = VQGetImproveColorTable(improve.get(), &code);
  // A missing curve without an error code must still count as failure, or the caller would take
  // the unimproved table for an improved one.
  if (code < 0 || !curve) return code < 0 ? code : kImproveGetBad;
  // The improvement object is closed only after this call returns, so the curve is still valid
  // while it is copied.
  return VQAdjustLUT_KYCM(table, curve);
}

// Each step works on the lattice the previous one left, so the order affects the result. A setting
// of 0 skips its step, a negative code stops the rest, and positive codes are folded into 0.
int bake_adjustments(VQLutParam* table, const OUTPUT_INFO& out) {
  int code = 0;
  if (out.contrast != 0) code = bake_improvement(table, out);
  if (code >= 0 && out.saturation != 0) code = AdjustChroma(table, out.saturation);
  if (code >= 0 && out.brightness != 0) code = AdjustBrightness(table, out.brightness);
  return code < 0 ? code : 0;
}

// At least four planes are demanded even for a smaller table, because the direct and black-only
// conversions write planes 0 to 3 regardless. With dataSize 1000 and start 900, a count of 100
// fits and 101 does not.
bool line_fits(const LINE_ORDERING_DATA* line, int planes, int count, int start) {
  return line && line->wordPlanes && line->inkNum >= std::max(planes, 4) && start >= 0 && count >= 0 &&
         static_cast<long>(start) + count <= line->dataSize;
}

// Clears every plane over its whole length, not just the columns about to be written, so margins
// and planes the conversion skips hold no ink from an earlier line.
void clear_planes(LINE_ORDERING_DATA& line) {
  for (int p = 0; p < line.inkNum; ++p)
    std::memset(line.wordPlanes[p], 0, sizeof(std::uint16_t) * static_cast<std::size_t>(line.dataSize));
}

std::uint16_t direct_ink(int v) { return v >= kDirectThreshold ? kDirectInk : 0; }

// No colour table: complementary colours with grey removal, each ink on or off.
void convert_direct(const std::uint8_t* rgb, int count, LINE_ORDERING_DATA& line, int start,
                    bool white) {
  std::uint16_t** planes = line.wordPlanes;
  std::uint16_t* whitePlane = planes[line.inkNum - 1];
  for (int i = 0; i < count; ++i, rgb += 3) {
    const int c = 255 - rgb[0], m = 255 - rgb[1], y = 255 - rgb[2];
    // The common part of the three inks moves to black. RGB (20, 60, 120) gives c 235, m 195, y
    // 135 and k 135; black prints, while the remainders 100, 60 and 0 stay below the threshold.
    const int k = std::min({c, m, y});
    const int column = start + i;
    planes[0][column] = direct_ink(k);
    planes[1][column] = direct_ink(y - k);
    planes[2][column] = direct_ink(c - k);
    planes[3][column] = direct_ink(m - k);
    // White is the opposite of black: it is on in exactly those columns where black is off.
    if (white) whitePlane[column] = k < kDirectThreshold ? kDirectInk : 0;
  }
}

void take_special_line(const std::uint8_t* special, int count, LINE_ORDERING_DATA& line, int start) {
  std::uint16_t* s1 = line.wordPlanes[kSpecial1Plane] + start;
  std::uint16_t* s2 = line.wordPlanes[kSpecial2Plane] + start;
  for (int i = 0; i < count; ++i) {
    // Scales a byte to the 12-bit range of the other planes: 255 * 16 = 4080. The two inks
    // alternate in the source, two bytes a pixel.
    s1[i] = static_cast<std::uint16_t>(special[2 * i] * 16);
    s2[i] = static_cast<std::uint16_t>(special[2 * i + 1] * 16);
  }
}

}  // namespace

VQ_RGB8toCMYK16Param* OpenVQ_RGB8toCMYK16Param(OUTPUT_INFO output, PRINT_INFO print,
                                               int planeCount, int* err) {
  int ignored = 0;
  int& code = err ? *err : ignored;
  code = 0;
  auto conversion = std::make_unique<VQ_RGB8toCMYK16Param>();
  conversion->white = output.white.white != 0;
  conversion->blackOnly = print.ink == kInkSetBlackOnly;
  const bool whiteOff = output.whiteOff != 0 || output.white.whiteKind == WHITE_IN_OTHER;
  const std::string lutPath{pym::field_text(output.lutPath)};
  VQLutParam* table =
      OpenVQLutParam_OutCMYKW(lutPath.c_str(), IsSpFlPrintMode(static_cast<PRINT_SUBMODE>(print.submode)),
                              conversion->white, whiteOff, planeCount, &code);
  // Either sign of failure ends the opening; an unusable handle that came without a code is given
  // kLutOpenFailed so the caller never sees 0.
  if (code < 0 || !pym::is_usable_handle(table)) {
    if (code == 0) code = kLutOpenFailed;
    return pym::failed_handle<VQ_RGB8toCMYK16Param>();
  }
  conversion->table = table;
  code = bake_adjustments(table, output);
  if (code < 0) {
    // Freeing the conversion object alone would leak the table, since the struct has no destructor
    // for it.
    CloseVQLutParam(table);
    return pym::failed_handle<VQ_RGB8toCMYK16Param>();
  }
  return conversion.release();
}

int CloseVQ_RGB8toCMYK16Param(VQ_RGB8toCMYK16Param* handle) {
  if (!pym::is_usable_handle(handle)) return kRgbToCmykCloseBad;
  std::unique_ptr<VQ_RGB8toCMYK16Param> owned{handle};
  CloseVQLutParam(owned->table);
  return 0;
}

int VQ_RGB8toCMYK16(VQ_RGB8toCMYK16Param* handle, const std::uint8_t* rgb,
                    const std::uint8_t* maskLine, const std::uint8_t* specialLine, int count,
                    LINE_ORDERING_DATA* line, int start, int y, bool colourFlag,
                    void* colourMatch, int slot) {
  if (!pym::is_usable_handle(handle) || !rgb || !line_fits(line, pym::lut_channels(handle->table), count, start))
    return kRgbToCmykConvertBad;
  clear_planes(*line);
  std::uint16_t** planes = line->wordPlanes;
  int code = 0;
  // Direct mode wins over everything, and white wins over black-only, so a black-only job with
  // white still goes through the lattice.
  if (colourFlag) {
    convert_direct(rgb, count, *line, start, handle->white);
  } else if (handle->white) {
    code = VQLutRGB8toCMYKW16(handle->table, rgb, planes, count, start);
  } else if (handle->blackOnly) {
    code = VQLutRGB8toK16(handle->table, rgb, planes, count, start);
  } else {
    code = VQLutRGB8toCMYK16(handle->table, rgb, planes, count, start);
  }
  if (code < 0) return code;
  // The special planes exist on special-ink lines only (six colour planes).
  if (specialLine && line->colorNum > kSpecial2Plane) take_special_line(specialLine, count, *line, start);
  // The special inks are in place by now, having overwritten whatever the table put into planes 4
  // and 5. The pointer is cast unchecked, so callers must pass a VQColorMatchParam. Only the white
  // path forwards the RGB line and slot.
  auto* match = static_cast<VQColorMatchParam*>(colourMatch);
  if (handle->white)
    return VQColorMatch_OnlyTR_Cal_InKLimit(match, rgb, maskLine, count, line, start, y,
                                            colourFlag, slot);
  return VQColorMatch_Only_Cal_InKLimit(match, nullptr, maskLine, count, line, start, y,
                                        colourFlag);
}
