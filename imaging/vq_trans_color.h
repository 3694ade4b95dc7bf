#pragma once
// Transparent colour and the first form of the white plane. For a chosen RGB colour and
// tolerance the colour planes of nearby pixels fade out ("knock-out"); the white plane
// is set or calibrated by the job's white kind, cleared under pure white pixels, and
// faded near the chosen colour within three times the tolerance.
// Every colour-conversion worker registers its unconverted RGB line in its own slot.
#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "imaging/imaging_codes.h"
#include "jobfile/options/print_info.h"

// Slots a handle opens with; VQSetTransColorSlots gives one to every worker.
inline constexpr int kTransColorSlots = 4;

struct TRANS_COLOR_PARAM {
  bool transOn = false;
  int r0 = 0, g0 = 0, b0 = 0;
  std::int64_t tol2 = 0;   // colour tolerance squared
  std::int64_t tolW2 = 0;  // white tolerance squared, tolW = (int)(3 tol + 0.5)
  std::vector<const std::uint8_t*> slot;  // registered RGB lines
  std::vector<std::unique_ptr<std::uint8_t[]>> copy;  // with copyRgb
  int start = 0;
  int count = 0;
  bool copyRgb = false;
  int whiteKind = WHITE_IN_MATERIAL_BLACK;
  int whitePlane = 0;  // index of the white plane = colour-plane count
  const std::uint16_t* forTrans = nullptr;
  const std::uint16_t* noTrans = nullptr;  // 4081 entries, 12-bit white to 16-bit
};

// colour: R in bits 0..7, G in 8..15, B in 16..23.
TRANS_COLOR_PARAM* OpenVQTransColorParam(bool transOn, std::uint32_t colour, int tolerance,
                                         int start, int count, bool copyRgb, WHITE_IN_TYPE kind,
                                         int whitePlane, int* err);
int CloseVQTransColorParam(TRANS_COLOR_PARAM* handle);
// Both curves stay the caller's (the calibration keeps them for the job).
int SetWhiteCalibrationTable(TRANS_COLOR_PARAM* handle, const std::uint16_t* forTrans,
                             const std::uint16_t* noTrans);
// Slots 0..slots-1 from now on; call it while no worker converts. 0 or the apply code.
int VQSetTransColorSlots(TRANS_COLOR_PARAM* handle, int slots);
// count x 3 bytes; slot 0..slots-1.
int VQSetRGBData_TransColor(TRANS_COLOR_PARAM* handle, const std::uint8_t* rgb, int slot);
// Before calibration: knock-out of the colour planes and the white plane by white kind.
int VQTransColor(TRANS_COLOR_PARAM* handle, std::uint16_t** planes, int slot);
// After the white amount: white faded near the transparent colour.
int VQTransColor_White(TRANS_COLOR_PARAM* handle, std::uint16_t** planes, int slot);
// After calibration: no white under pure white pixels.
int VQTransColor_Only255Whtie(TRANS_COLOR_PARAM* handle, std::uint16_t** planes, int slot);

namespace pym {

// The per-pixel forms: planes are indexed by `column`, p is the pixel's registered RGB.
void _color_trans(const TRANS_COLOR_PARAM& t, std::uint16_t** planes, int column,
                  const std::uint8_t* p);
void _white_trans(const TRANS_COLOR_PARAM& t, std::uint16_t** planes, int column,
                  const std::uint8_t* p);
void _white_255(const TRANS_COLOR_PARAM& t, std::uint16_t** planes, int column,
                const std::uint8_t* p);
void _white_pancake(const TRANS_COLOR_PARAM& t, std::uint16_t** planes, int column,
                    const std::uint8_t* p);
void _white_cal(const TRANS_COLOR_PARAM& t, std::uint16_t** planes, int column,
                const std::uint8_t* p);

}  // namespace pym
