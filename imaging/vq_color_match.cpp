/*
 * Takes a line's ink planes through calibration, white handling, the mask and the ink limit, by
 * one path for jobs with white and another for jobs without. Opening chains the stages so that
 * each starts only if the one before succeeded, and the object owns them until it is closed. A
 * third path fills a line straight from 8-bit CMYK input. The conversion paths only read the
 * object's own fields; the slot number tells the transparent-colour stage which worker is calling.
 */
#include "imaging/vq_color_match.h"

#include <algorithm>
#include <cstring>
#include <memory>

#include "imaging/stage_handle.h"
#include "imaging/trans_mask.h"
#include "jobfile/options/option_text.h"

namespace {

constexpr float kScale095 = 0.95f;

bool usable(const VQColorMatchParam* h) { return pym::is_usable_handle(h); }

// The span must lie inside the line: with dataSize 100 and start 10, a count of 90 passes and 91
// does not.
bool line_fits(const LINE_ORDERING_DATA* line, int count, int start) {
  return line && line->wordPlanes && start >= 0 && count >= 0 &&
         static_cast<long>(start) + count <= line->dataSize;
}

int scaled_level(int level, bool scaled095) {
  if (!scaled095) return level;
  // The fraction is cut off: 1001 becomes 950.
  return static_cast<std::uint16_t>(static_cast<float>(level) * kScale095);
}

// Whiteness 50 on a base of 100 gives 0.5, or about 0.475 when scaled095 is set. The division is
// in double, so a zero base gives infinity or NaN, which scaled_white handles.
double white_scale(const WHITEDATA_TYPE& w) {
  double scale = static_cast<double>(w.whiteness) / w.whitenessBase;
  if (w.scaled095) scale *= static_cast<double>(kScale095);
  return scale;
}

// The white times the job's scale, truncated; saturating, so that a mode without a
// whiteness base (an infinite scale) cannot overflow the conversion.
long scaled_white(std::uint16_t value, double scale) {
  const double v = value * scale;
  // True for NaN alone, which a zero white times an infinite scale produces. It must be caught
  // before the clamp, which would pass it on to the integer conversion.
  if (!(v == v)) return 0;
  return static_cast<long>(std::clamp(v, -2147483648.0, 2147483647.0));
}

// Scales first, then bounds. With scale 0.5, floor 1000 and ceiling 60000, a white of 1500 becomes
// 750 and is raised to 1000, while 0 stays 0, so pixels without white get none. Material-black
// jobs skip the floor but keep the ceiling.
std::uint16_t shaped_white(const VQColorMatchParam& m, std::uint16_t value) {
  const bool raiseToFloor = m.whiteKind != WHITE_IN_MATERIAL_BLACK;
  long v = scaled_white(value, m.whiteScale);
  if (v > m.whiteCeiling)
    v = m.whiteCeiling;
  else if (raiseToFloor && v != 0 && v < m.whiteFloor)
    v = m.whiteFloor;
  return static_cast<std::uint16_t>(v);
}

// Every white value's shape once, at open: a look-up per pixel instead of the double
// arithmetic, with the same results.
std::vector<std::uint16_t> white_shape_table(const VQColorMatchParam& m) {
  // One entry for each 16-bit value, so shape_white_plane can index it without a bound check. The
  // kind, scale and both bounds must be set in m by now; changing them later does not alter the
  // table.
  std::vector<std::uint16_t> table(65536);
  for (std::size_t v = 0; v < table.size(); ++v) table[v] = shaped_white(m, static_cast<std::uint16_t>(v));
  return table;
}

void shape_white_plane(const VQColorMatchParam& m, std::uint16_t* plane, int count) {
  const std::uint16_t* shape = m.whiteShape.data();
  for (int i = 0; i < count; ++i) plane[i] = shape[plane[i]];
}

// Closes whichever stages are open, so it also serves an object whose opening stopped half-way.
// The transparent-colour stage goes before the calibration because it may have been given pointers
// into the calibration's slots. Results are looked at only after the last close, so one failure
// does not leak the other stages.
int close_stages(VQColorMatchParam& m) {
  if (pym::is_usable_handle(m.trans)) CloseVQTransColorParam(m.trans);
  const int limitResult = pym::is_usable_handle(m.inkLimit) ? CloseVQINKLimitParam(m.inkLimit) : 0;
  const int calibrationResult =
      pym::is_usable_handle(m.calibration) ? CloseVQCalibration12Param(m.calibration) : 0;
  if (pym::is_usable_handle(m.whiteAmount)) CloseVQW400Param(m.whiteAmount);
  // Drops the closed handles, so nothing in m points at a freed stage.
  m = VQColorMatchParam{};
  if (limitResult < 0) return limitResult;
  return calibrationResult < 0 ? calibrationResult : 0;
}

// Deleter for an object still being opened: an early return closes its stages and ignores their
// close codes.
struct StagesCloser {
  void operator()(VQColorMatchParam* m) const {
    close_stages(*m);
    delete m;
  }
};
using Owned = std::unique_ptr<VQColorMatchParam, StagesCloser>;

int open_white_stages(VQColorMatchParam& m, const OUTPUT_INFO& out, int colourPlanes, int width,
                      bool copyRgb, int start) {
  const WHITEDATA_TYPE& w = out.white;
  int code = 0;
  m.trans = OpenVQTransColorParam(m.transOn, static_cast<std::uint32_t>(out.transparentColor),
                                  out.tolerance, start, width, copyRgb,
                                  static_cast<WHITE_IN_TYPE>(w.whiteKind), colourPlanes, &code);
  if (code < 0 || !pym::is_usable_handle(m.trans)) return code < 0 ? code : kTransColorApplyBad;
  // Needs the calibration to be open, since the tables are its slots 7 and 6. With transOn set the
  // line path leaves the white plane out of the calibration call, so this stage is given both
  // white curves.
  if (m.transOn)
    SetWhiteCalibrationTable(m.trans, VQGetForTransTable(m.calibration),
                             VQGetForNoTransTable(m.calibration));
  if (w.whiteSwitch > 0) {
    m.whiteAmount = OpenVQW400Param(width, start, w.highlight,
                                    RESOLUTION{out.resolutionX, out.resolutionY}, w.eco != 0, &code);
    if (code < 0) return code;
  }
  // Set before the table is built, because the entries are computed from it.
  m.whiteScale = white_scale(w);
  m.whiteShape = white_shape_table(m);
  return 0;
}

}  // namespace

VQColorMatchParam* OpenVQColorMatchParam(OUTPUT_INFO output, int colourPlanes, int width,
                                         bool copyRgb, int* err, int start) {
  int ignored = 0;
  int& code = err ? *err : ignored;
  code = 0;
  const WHITEDATA_TYPE& w = output.white;
  // From here a failed opening needs no clean-up of its own.
  Owned m{new VQColorMatchParam{}};
  m->cmykInputCalibrated = output.cmykInputCalibrated != 0;
  m->white = w.white != 0;
  m->whiteKind = w.whiteKind;
  m->scaled095 = w.scaled095 != 0;
  m->transOn = m->white && output.transparent != 0;
  if (m->white) {
    // The bounds shrink by the same 0.95 as the whites they are compared with. The calibration
    // below is given the unscaled whiteFloor.
    m->whiteFloor = scaled_level(w.whiteFloor, m->scaled095);
    m->whiteCeiling = scaled_level(w.whiteCeiling, m->scaled095);
  }
  const std::string calibrationPath{pym::field_text(output.calibrationPath)};
  m->calibration = OpenVQCalibration12Param(
      calibrationPath.c_str(), colourPlanes, output.cyanBalance, output.magentaBalance,
      output.yellowBalance, output.blackBalance, output.special1Balance, output.special2Balance,
      m->white, w.whiteLevel, static_cast<std::uint16_t>(w.whiteFloor), w.whiteSwitch,
      w.whiteKind == WHITE_IN_MATERIAL_BLACK, output.forTrans != 0, &code, true);
  if (code == 0 && pym::is_usable_handle(m->calibration))
    m->inkLimit = OpenVQINKLimitParam(colourPlanes, output.inkLimit, &code, true,
                                      output.inkLimitFactor);
  if (m->white && code == 0 && pym::is_usable_handle(m->inkLimit))
    code = open_white_stages(*m, output, colourPlanes, width, copyRgb, start);
  const bool opened = pym::is_usable_handle(m->calibration) && pym::is_usable_handle(m->inkLimit) &&
                      (!m->white || pym::is_usable_handle(m->trans));
  if (!opened || code < 0) {
    // A stage may be unusable although no code was set; the caller must still see an error.
    if (code == 0) code = kCalibrationOpenFailed;
    return pym::failed_handle<VQColorMatchParam>();
  }
  return m.release();
}

int CloseVQColorMatchParam(VQColorMatchParam* handle) {
  if (!usable(handle)) return kColorMatchCloseBad;
  // A plain unique_ptr and not Owned: close_stages is called here for its result, and Owned would
  // run it a second time.
  std::unique_ptr<VQColorMatchParam> owned{handle};
  return close_stages(*owned);
}

int VQSetColorMatchSlots(VQColorMatchParam* handle, int workers) {
  if (!usable(handle)) return kColorMatchSetRgbBad;
  // Jobs without white have no stage that uses slots, so this counts as success.
  if (!handle->trans) return 0;
  const int code = VQSetTransColorSlots(handle->trans, workers);
  return code < 0 ? code : 0;
}

int VQSetRGBData_ForTransColor(VQColorMatchParam* handle, const std::uint8_t* rgb, int slot) {
  if (!usable(handle)) return kColorMatchSetRgbBad;
  if (!handle->trans) return 0;
  const int code = VQSetRGBData_TransColor(handle->trans, rgb, slot);
  return code < 0 ? code : 0;
}

int VQColorMatch_OnlyTR_Cal_InKLimit(VQColorMatchParam* handle, const std::uint8_t* rgb,
                                     const std::uint8_t* maskLine, int count,
                                     LINE_ORDERING_DATA* line, int start, int /*y*/,
                                     bool skipInkLimit, int slot) {
  if (!usable(handle) || !line_fits(line, count, start)) return kColorMatchPathBad;
  VQColorMatchParam& m = *handle;
  std::uint16_t** planes = line->wordPlanes;
  int code = VQTransColor(m.trans, planes, slot);
  if (code < 0) return code;
  // With a transparent colour just the colour planes are calibrated here; otherwise the white
  // plane goes through slot 6 as well.
  if (m.transOn) {
    code = VQCalibration12_16(m.calibration, planes, count, start);
  } else {
    code = VQCalibration12_16_W(m.calibration, planes, count, start);
    if (code >= 0 && m.whiteKind == WHITE_IN_WHITE_COLOR)
      code = VQTransColor_Only255Whtie(m.trans, planes, slot);
  }
  if (code < 0) return code;
  // The planes from colorNum up are white. VQW400 takes the plane from column 0, as its stage was
  // told the start at opening, while shape_white_plane needs the offset added.
  for (int p = line->colorNum; p < line->inkNum; ++p) {
    code = VQW400(m.whiteAmount, rgb, planes[p]);
    if (code < 0) return code;
    shape_white_plane(m, planes[p] + start, count);
  }
  code = VQTransColor_White(m.trans, planes, slot);
  if (code < 0) return code;
  // The mask comes after shaping, so the white floor does not act on what it writes.
  if (maskLine) {
    code = VQApplyTransFileCMYKW(planes, line->colorNum, line->inkNum, maskLine, count, start);
    if (code < 0) return code;
  }
  // Runs last, on the values the mask leaves, and is given the whole dataSize and not just the
  // count columns.
  return skipInkLimit ? 0 : VQINKLimit16(m.inkLimit, planes, line->dataSize);
}

int VQColorMatch_Only_Cal_InKLimit(VQColorMatchParam* handle, const std::uint8_t* /*rgb*/,
                                   const std::uint8_t* maskLine, int count,
                                   LINE_ORDERING_DATA* line, int start, int /*y*/,
                                   bool skipInkLimit) {
  if (!usable(handle) || !line_fits(line, count, start)) return kColorMatchPathBad;
  std::uint16_t** planes = line->wordPlanes;
  // The order matches the white path: calibration needs the 12-bit values, and the limit needs the
  // calibrated and masked ones.
  int code = VQCalibration12_16(handle->calibration, planes, count, start);
  if (code >= 0 && maskLine) code = VQApplyTransFileCMYK(planes, line->colorNum, maskLine, count, start);
  if (code < 0 || skipInkLimit) return code;
  return VQINKLimit16(handle->inkLimit, planes, line->dataSize);
}

int VQColorMatch_CMYKInput(VQColorMatchParam* handle, const std::uint8_t* cmyk, int count,
                           LINE_ORDERING_DATA* line, int start) {
  if (!usable(handle)) return kColorMatchCmykBad;
  if (!line) return kColorMatchCmykBad;
  // Tested before line_fits, so marking a line null does not depend on its planes or size.
  if (!cmyk) {
    VQSetNull_LineOrderingData(line, 1);
    return 0;
  }
  if (!line_fits(line, count, start) || line->inkNum < 4) return kColorMatchCmykBad;
  VQSetNull_LineOrderingData(line, 0);
  std::uint16_t** planes = line->wordPlanes;
  // Clears each plane over its full length, because the loop below writes four planes and count
  // columns; the other inks and the margins would otherwise keep old values.
  for (int p = 0; p < line->inkNum; ++p)
    std::memset(planes[p], 0, sizeof(std::uint16_t) * static_cast<std::size_t>(line->dataSize));
  // Input bytes are inverted, 255 meaning no ink. Byte 0 gives 255 << 4 = 4080, the last input of
  // the calibration curves, or 255 << 8 = 65280, full ink, when calibration is skipped. Byte 155
  // gives 1600 or 25600.
  const int shift = handle->cmykInputCalibrated ? 4 : 8;
  constexpr int kPlaneOfByte[4] = {2, 3, 1, 0};  // C, M, Y, K
  for (int i = 0; i < count; ++i)
    for (int k = 0; k < 4; ++k)
      planes[kPlaneOfByte[k]][start + i] = static_cast<std::uint16_t>((255 - cmyk[4 * i + k]) << shift);
  if (!handle->cmykInputCalibrated) return 0;
  const int code = VQCalibration12_16(handle->calibration, planes, count, start);
  return code < 0 ? code : 0;
}
