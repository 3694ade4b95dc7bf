#pragma once
// Calibration: each plane's 12-bit value (0..4080) to 16-bit ink (0..65280) through a
// 4081-entry curve, bent by the colour balance; white jobs add two white curves.
#include <cstdint>
#include <span>
#include <string>
#include "imaging/imaging_codes.h"

struct VQCalibration12Param;  // opaque; owned by the colour-match object

inline constexpr int kCurve4081 = 4081;

// Slots 0..5 colour curves in plane order K, Y, C, M, S1, S2; 6 the white curve without
// transparent colour, 7 the one with it. `whiteSwitch` is not used.
VQCalibration12Param* OpenVQCalibration12Param(const char* path, int colourPlanes, int balanceC,
                                               int balanceM, int balanceY, int balanceK,
                                               int balanceS1, int balanceS2, bool white,
                                               int whiteLevel, std::uint16_t whiteMinimum,
                                               int whiteSwitch, bool materialBlack, bool forTrans,
                                               int* err, bool normalise);
int CloseVQCalibration12Param(VQCalibration12Param* handle);
// Colour planes of columns start .. start + count - 1.
int VQCalibration12_16(VQCalibration12Param* handle, std::uint16_t** planes, int count, int start);
// Colour planes and the white plane (index = colour-plane count) through slot 6.
int VQCalibration12_16_W(VQCalibration12Param* handle, std::uint16_t** planes, int count,
                         int start);
const std::uint16_t* VQGetForTransTable(VQCalibration12Param* handle);    // slot 7
const std::uint16_t* VQGetForNoTransTable(VQCalibration12Param* handle);  // slot 6

// 256 entries to 4081 by linear steps of sixteenths; entry 4080 is the last input.
void Make4081Data(const std::uint16_t curve[256], std::uint16_t out[kCurve4081]);

namespace pym {

// Balance exponents x of the balance file's 11 lines (balance -5 .. +5).
struct BalanceExponents {
  double x[11];
};
// Reads the balance file of `folder`; 0, -102 (missing) or -104 (bad or missing line).
int read_balance_file(const std::string& folder, BalanceExponents& out);
// Parses the text of a balance file; 0 or -104.
int parse_balance_text(std::string_view text, BalanceExponents& out);
// Bends a 256-entry curve by exponent x (x = 1 leaves it unchanged).
void apply_balance(std::uint16_t curve[256], double x);

VQCalibration12Param* open_calibration(const std::string& folder, const char* path,
                                       int colourPlanes, const int balances[6], bool white,
                                       int whiteLevel, std::uint16_t whiteMinimum,
                                       bool materialBlack, bool forTrans, bool normalise,
                                       int* err);
// Slot 0..7 of an open calibration, for tests.
std::span<const std::uint16_t, kCurve4081> calibration_slot(const VQCalibration12Param* handle,
                                                            int slot);

}  // namespace pym
