/*
 * Builds and applies the curves that turn 12-bit plane values into 16-bit ink. Opening reads
 * 256-entry curves from the calibration file, bends the colour ones by the balance file's
 * exponents, expands them to 4081 entries and, for white jobs, blends two more from the
 * white-level curves. The finished tables sit in the handle, and the apply calls use them to
 * rewrite plane values in place. An opened handle belongs to the caller until
 * CloseVQCalibration12Param deletes it; the table pointers handed out point into it and die with
 * it.
 */
#include "imaging/vq_calibration.h"

#include <algorithm>
#include <array>
#include <memory>

#include "imaging/colour_file_format.h"
#include "imaging/colour_file_reader.h"
#include "imaging/stage_handle.h"
#include "jobfile/driver_path.h"

namespace cf = pym::colour_file;

using Curve4081 = std::array<std::uint16_t, kCurve4081>;
using Curve256 = std::array<std::uint16_t, 256>;

// Slots that opening does not fill stay zero: a four-colour job without white leaves 4..7 zero.
struct VQCalibration12Param {
  std::array<Curve4081, 8> slot{};
  int colourPlanes = 0;
};

namespace {

constexpr int kMaxColourPlanes = 6;
constexpr int kWorkingSlots = 11;
// File curve j (C, M, Y, K, S1, S2, then the white levels) to its working slot.
constexpr std::array<int, kWorkingSlots> kFileCurveSlot{2, 3, 1, 0, 4, 5, 6, 7, 8, 9, 10};
constexpr int kNoTransSlot = 6;
constexpr int kForTransSlot = 7;
constexpr std::uint32_t kFullInk = 65280;
constexpr int kNormaliseIndex = 4064;  // 254 x 16: from here on full white

std::uint16_t at_most_16bit(long v) { return static_cast<std::uint16_t>(std::clamp(v, 0L, 65535L)); }

// White curve of the job's level, blended from the curves of levels 0, 10, 20, 30, 40.
Curve256 blend_white(const Curve256* levels, int whiteLevel) {
  // A level above 40 takes the level 0 curve as it is. The return also keeps band at 3 or less, so
  // that band + 1 is at most the last curve.
  if (whiteLevel > 40) return levels[0];
  // Exact tens fall at the top of their band: level 40 uses band 3 with weights 0 and 10. Level 25
  // gives band 2, low 20 and weights 5 and 5, so entries 1000 and 2000 blend to 1500.
  const int band = whiteLevel <= 10 ? 0 : (whiteLevel - 1) / 10;
  const int low = band * 10;
  Curve256 out{};
  for (int i = 0; i < 256; ++i)
    out[i] = at_most_16bit(((low + 10 - whiteLevel) * long{levels[band][i]} +
                            (whiteLevel - low) * long{levels[band + 1][i]}) / 10);
  return out;
}

// Scales a white curve so that input 4064 and above gives full white; entry 4080 is kept.
// A curve that falls before 4064 would scale past 16 bits there, so it is clamped.
void normalise(Curve4081& curve) {
  const std::uint32_t reference = curve[kNormaliseIndex];
  // A zero reference cannot be divided by, so such a curve is left as it is.
  if (reference == 0) return;
  // The widest product, 65535 x 65280 = 4278124800, still fits 32 unsigned bits. With a reference
  // of 32640 an entry of 10000 becomes 20000.
  for (int i = 0; i < kCurve4081 - 1; ++i)
    curve[i] = i > kNormaliseIndex - 1
                   ? kFullInk
                   : static_cast<std::uint16_t>(std::min<std::uint32_t>(curve[i] * kFullInk / reference, 65535));
}

Curve4081 expand(const Curve256& curve) {
  Curve4081 out{};
  Make4081Data(curve.data(), out.data());
  return out;
}

// The floor lifts zero entries too: with a floor of 500 even input 0 gives 500.
Curve4081 expand_with_floor(const Curve256& curve, std::uint16_t floor) {
  Curve4081 out = expand(curve);
  for (auto& v : out) v = std::max(v, floor);
  return out;
}

// Options of one open call. The balances are borrowed and must hold at least colourPlanes entries
// while it runs.
struct Request {
  int colourPlanes;
  const int* balances;  // plane order K, Y, C, M, S1, S2
  bool white;
  int whiteLevel;
  std::uint16_t whiteMinimum;
  bool materialBlack;
  bool forTrans;
  bool normalise;
};

// The white curves are expected straight after the job's own colour planes: with four planes they
// start at file curve 4 and at working slot 4, which is where make_white_slots looks for them.
int read_curves(const char* path, const Request& request, std::array<Curve256, kWorkingSlots>& working) {
  const int curves = request.colourPlanes + (request.white ? cf::kWhiteLevelCurves : 0);
  const auto bytes = cf::read_head(path ? path : "", cf::kHeaderSize + curves * cf::kCurveBytes);
  if (!bytes) return kCalibrationOpenFailed;
  const std::int32_t kind = request.white ? cf::kCalibrationKindWhite : cf::kCalibrationKindColour;
  if (!cf::header_matches(*bytes, cf::kCalibrationMagic, kind) ||
      cf::load_le_int(bytes->data() + cf::kSecondOffset) != cf::kCalibrationSecondWord)
    return kCalibrationHeaderBad;
  for (int j = 0; j < curves; ++j) {
    // Colour curves fill slots 0..planes-1 in plane order, the white curves follow them.
    const int slot = j < request.colourPlanes ? kFileCurveSlot[j] : j;
    if (!cf::load_curve(*bytes, j, working[slot].data())) return kCalibrationCurveBad;
  }
  return 0;
}

void make_white_slots(VQCalibration12Param& cal, const Request& request,
                      const std::array<Curve256, kWorkingSlots>& working) {
  const Curve256 blended = blend_white(&working[request.colourPlanes], request.whiteLevel);
  Curve4081& noTrans = cal.slot[kNoTransSlot];
  Curve4081& forTrans = cal.slot[kForTransSlot];
  forTrans = expand(blended);
  if (request.materialBlack) {
    // Copied before normalising, so in this case slot 7 keeps the unscaled curve while slot 6 is
    // scaled.
    noTrans = forTrans;
    if (request.normalise) normalise(noTrans);
    return;
  }
  // The minimum goes into slot 6 alone, and not when forTrans is set. It is applied before
  // normalising and so is scaled too: with a minimum of 500 and a reference of 32640 the lowest
  // entry ends at 1000.
  noTrans = request.forTrans ? forTrans : expand_with_floor(blended, request.whiteMinimum);
  if (request.normalise) {
    normalise(noTrans);
    normalise(forTrans);
  }
}

VQCalibration12Param* open_with(const std::string& folder, const char* path, const Request& request,
                                int* err) {
  int ignored = 0;
  int& code = err ? *err : ignored;
  code = 0;
  // Checked first because the count indexes kFileCurveSlot and the balances, and a seventh colour
  // plane would run into the white slots.
  if (request.colourPlanes < 1 || request.colourPlanes > kMaxColourPlanes) {
    code = kCalibrationHeaderBad;
    return pym::failed_handle<VQCalibration12Param>();
  }
  auto cal = std::make_unique<VQCalibration12Param>();
  cal->colourPlanes = request.colourPlanes;
  std::array<Curve256, kWorkingSlots> working{};
  code = read_curves(path, request, working);
  pym::BalanceExponents balance{};
  if (code == 0) code = pym::read_balance_file(folder, balance);
  if (code != 0) return pym::failed_handle<VQCalibration12Param>();
  // Stops at the colour planes, so the white curves behind them are not bent. Bending comes before
  // expansion, so that the 4081 entries interpolate the bent curve.
  for (int p = 0; p < request.colourPlanes; ++p) {
    // A plane the option check skips may carry any balance; the file has 11 lines.
    const int b = std::clamp(request.balances[p], -5, 5);
    // Balance -5 picks x[0], 0 picks x[5] and +5 picks x[10].
    pym::apply_balance(working[p].data(), balance.x[b + 5]);
    Make4081Data(working[p].data(), cal->slot[p].data());
  }
  if (request.white) make_white_slots(*cal, request, working);
  return cal.release();
}

}  // namespace

void Make4081Data(const std::uint16_t curve[256], std::uint16_t out[kCurve4081]) {
  for (int i = 0; i < kCurve4081 - 1; ++i) {
    // Input 24 gives j = 1 and k = 8, the mean of entries 1 and 2. The highest i, 4079, gives j =
    // 254, so j + 1 stays inside the curve; 4080 would need entry 256 and is set after the loop.
    const int j = i >> 4, k = i & 15;
    out[i] = static_cast<std::uint16_t>(((16 - k) * curve[j] + k * curve[j + 1]) / 16);
  }
  out[kCurve4081 - 1] = curve[255];
}

VQCalibration12Param* OpenVQCalibration12Param(const char* path, int colourPlanes, int balanceC,
                                               int balanceM, int balanceY, int balanceK,
                                               int balanceS1, int balanceS2, bool white,
                                               int whiteLevel, std::uint16_t whiteMinimum,
                                               int /*whiteSwitch*/, bool materialBlack,
                                               bool forTrans, int* err, bool normalise) {
  // The parameters arrive as C, M, Y, K, but open_with pairs balances with slots by index, so they
  // are put in slot order here.
  const int balances[6] = {balanceK, balanceY, balanceC, balanceM, balanceS1, balanceS2};
  return pym::open_calibration(pym::driver_dir(), path, colourPlanes, balances, white, whiteLevel,
                               whiteMinimum, materialBlack, forTrans, normalise, err);
}

int CloseVQCalibration12Param(VQCalibration12Param* handle) {
  if (!pym::is_usable_handle(handle)) return kCalibrationCloseBad;
  std::unique_ptr<VQCalibration12Param> owned{handle};
  return 0;
}

namespace {
// Inputs above 4080 take the last entry. The output is on the 16-bit scale, so a span must pass
// through here once: a second pass would flatten most ink values to that entry.
void calibrate_plane(const Curve4081& curve, std::uint16_t* plane, int count) {
  for (int i = 0; i < count; ++i) plane[i] = curve[std::min<int>(plane[i], kCurve4081 - 1)];
}
}  // namespace

int VQCalibration12_16(VQCalibration12Param* handle, std::uint16_t** planes, int count, int start) {
  if (!pym::is_usable_handle(handle)) return kCalibrationApplyBad;
  for (int p = 0; p < handle->colourPlanes; ++p) calibrate_plane(handle->slot[p], planes[p] + start, count);
  return 0;
}

int VQCalibration12_16_W(VQCalibration12Param* handle, std::uint16_t** planes, int count,
                         int start) {
  if (!pym::is_usable_handle(handle)) return kCalibrationApplyWhiteBad;
  for (int p = 0; p < handle->colourPlanes; ++p) calibrate_plane(handle->slot[p], planes[p] + start, count);
  // A handle opened without white has a zero slot 6, which would blank this plane.
  calibrate_plane(handle->slot[kNoTransSlot], planes[handle->colourPlanes] + start, count);
  return 0;
}

const std::uint16_t* VQGetForTransTable(VQCalibration12Param* handle) {
  return pym::is_usable_handle(handle) ? handle->slot[kForTransSlot].data() : nullptr;
}

const std::uint16_t* VQGetForNoTransTable(VQCalibration12Param* handle) {
  return pym::is_usable_handle(handle) ? handle->slot[kNoTransSlot].data() : nullptr;
}

namespace pym {

VQCalibration12Param* open_calibration(const std::string& folder, const char* path,
                                       int colourPlanes, const int balances[6], bool white,
                                       int whiteLevel, std::uint16_t whiteMinimum,
                                       bool materialBlack, bool forTrans, bool normalise,
                                       int* err) {
  const Request request{colourPlanes, balances,      white,    whiteLevel,
                        whiteMinimum, materialBlack, forTrans, normalise};
  return open_with(folder, path, request, err);
}

std::span<const std::uint16_t, kCurve4081> calibration_slot(const VQCalibration12Param* handle,
                                                            int slot) {
  return handle->slot[static_cast<std::size_t>(slot)];
}

}  // namespace pym
