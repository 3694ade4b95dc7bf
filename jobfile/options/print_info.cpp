/*
 * Translates an option record into the two records used further on: one with job-wide settings,
 * the other with resolution, colour, white and environment data. Nothing is validated here; table
 * indexes are only kept in bounds, so a bad record still yields a result. Both results start
 * zeroed, and fields not assigned stay zero. White settings also carry the time and whiteness
 * estimates.
 */
#include "jobfile/options/print_info.h"

#include <array>

#include "jobfile/options/option_text.h"
#include "jobfile/options/print_estimate.h"

namespace {

struct ResolutionKinds {
  int x;
  int y;
};
// Indexed by PYM6SP_RES_* value. The last row repeats 1200 by 1200, so 12HQ differs from 1212 only
// through the highQuality flag.
constexpr std::array<ResolutionKinds, 5> kResolutionKinds{{
    {RESOLUTION_KIND_600, RESOLUTION_KIND_600},
    {RESOLUTION_KIND_1200, RESOLUTION_KIND_1200},
    {RESOLUTION_KIND_1200, RESOLUTION_KIND_900},
    {RESOLUTION_KIND_1200, RESOLUTION_KIND_600},
    {RESOLUTION_KIND_1200, RESOLUTION_KIND_1200},
}};

// White curve level by mask.
constexpr std::array<int, 6> kWhiteLevel{20, 0, 10, 20, 30, 40};

constexpr std::uint8_t kApiKind = 4;      // API jobs that name no kind of their own
constexpr std::uint8_t kFilterKind = 3;   // print dialog and raster filter

bool has_white(const PYM6SP_OPTION& o) {
  return o.ink == PYM6SP_INK_WHITE_ONLY || o.ink == PYM6SP_INK_WHITE_COLOR;
}

// Gives 2 or 4. Pause forces 4 for white jobs even with multiple pass; without pause, multiple
// pass gives 2 unless the job is also divided at 1212 or 12HQ.
int pass_mode(const PYM6SP_OPTION& o) {
  if (!has_white(o)) return 2;
  if (!o.multiplePass || o.pause) return 4;
  if (!o.divide) return 2;
  return o.resolution == PYM6SP_RES_1212 || o.resolution == PYM6SP_RES_12HQ ? 4 : 2;
}

WHITEDATA_TYPE white_settings(const PYM6SP_OPTION& o) {
  WHITEDATA_TYPE w{};
  w.white = has_white(o) ? 1 : 0;
  if (o.ink == PYM6SP_INK_WHITE_COLOR)
    w.whiteKind = o.materialBlack ? WHITE_IN_MATERIAL_BLACK : WHITE_IN_WHITE_COLOR;
  else
    w.whiteKind = WHITE_IN_OTHER;
  // The record has one choke value, so both axes get the same amount.
  w.chokeX = o.choke;
  w.chokeY = o.choke;
  w.asBase = 1;
  w.whiteLevel = kWhiteLevel[pym::clamp_index(o.mask, kWhiteLevel.size())];
  w.mask = o.mask;
  w.printTime = PYM6SP_GetPrintTime(o);
  w.highlight = o.highlight;
  w.whiteness = PYM6SP_GetWhiteness(o);
  w.minWhite = o.minWhite;
  w.passMode = pass_mode(o);
  w.scaled095 = 1;
  w.eco = static_cast<int8_t>(o.ecoMode);
  w.nonBleed = static_cast<int8_t>(o.nonBleed);
  return w;
}

ENVIRON_DATA environment(const PYM6SP_OPTION& o) {
  ENVIRON_DATA e{};
  const auto lowByte = static_cast<std::uint8_t>(o.reserved1 & 0xFF);
  // A zero low byte means the caller named no kind, so the API kind stands in.
  e.kind = lowByte ? lowByte : kApiKind;
  const auto given = static_cast<std::uint32_t>(o.reserved2);
  // The same reserved2 word is a driver version for the filter kind and an application version for
  // any other, so the kind must be settled first.
  if (e.kind == kFilterKind) {
    e.driverVersion = given;
    e.appVersion = PYM_VERSION_UNSET;
  } else {
    e.libVersion = PYM_VERSION_UNSET;
    e.appVersion = given;
  }
  // Called last because it receives the record with kind and versions already filled in.
  PYM_SUB_OptionToEnvironData(&e, PYM_MODEL_PYM6SP);
  return e;
}

}  // namespace

PRINT_INFO PYM6SP_OptionToPrintInfo(PYM6SP_OPTION option) {
  PRINT_INFO info{};
  info.ink = option.ink;
  info.submode = option.special;
  info.platen = PlatenTbl[pym::clamp_index(option.pageSize, PLATEN_TBL_ROWS)];
  info.platenHeightSet = option.platenHeightSet;
  info.platenHeight = option.platenHeight;
  info.compression = COMPRESSION_PACKBITS;
  info.compressionThreshold = 99;
  info.copies = option.copies;
  // The source title may fill all 128 bytes without a NUL; the 129-byte target still has room for
  // a terminator then.
  pym::copy_cut_text(info.title, pym::field_text(option.title));
  info.headFastMove = 1;
  info.uniDirection = static_cast<int8_t>(option.uniDirection);
  info.whiteLayer = 1;
  info.materialBlack = static_cast<int8_t>(option.materialBlack);
  info.multiplePass = static_cast<int8_t>(option.multiplePass);
  info.doublePrint = option.doublePrint;
  return info;
}

OUTPUT_INFO PYM6SP_OptionToOutputInfo(int8_t toFile, PYM6SP_OPTION option) {
  const PYM6SP_OPTION& o = option;
  OUTPUT_INFO info{};
  const ResolutionKinds kinds = kResolutionKinds[pym::clamp_index(o.resolution, kResolutionKinds.size())];
  info.resolutionX = kinds.x;
  info.resolutionY = kinds.y;
  info.highQuality = o.resolution == PYM6SP_RES_12HQ ? 1 : 0;
  if (o.transFileMode == PYM6SP_TRANS_MAKE)
    info.previewMode = 0;  // making a side file: no layers, no preview
  else
    info.previewMode = toFile ? 1 : 2;
  info.autoSetting = 1;
  info.white = white_settings(o);
  info.transparent = static_cast<int8_t>(o.transparent);
  info.transparentColor = o.transparentColor;
  // Shifts the option's 0 to 50 up to 1 to 51.
  info.tolerance = o.tolerance + 1;
  info.saturation = o.saturation;
  info.brightness = o.brightness;
  info.contrast = o.contrast;
  info.pause = static_cast<int8_t>(o.pause);
  info.pauseSpan = o.pauseSpan;
  info.divide = static_cast<int8_t>(o.divide);
  info.divideSpan = o.divideSpan;
  info.cyanBalance = o.cyanBalance;
  info.magentaBalance = o.magentaBalance;
  info.yellowBalance = o.yellowBalance;
  info.blackBalance = o.blackBalance;
  info.special1Balance = o.special1Balance;
  info.special2Balance = o.special2Balance;
  info.colorMode = o.colorMode;
  // Runs opposite to the option: volumeInk 10 gives step 0 and volumeInk 1 gives step 9.
  info.volumeStep = 10 - o.volumeInk;
  info.inkLimit = 180;
  info.reserved0 = 1;
  info.transFileMode = o.transFileMode;
  pym::copy_whole_text(info.transFilePath, pym::field_text(o.transFilePath));
  info.environment = environment(o);
  return info;
}
