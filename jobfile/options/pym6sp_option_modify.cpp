/*
 * Normalises an option record in place by resetting settings that do not apply to its inks,
 * submode or resolution; a null pointer is ignored.
 */
#include "jobfile/options/pym6sp_option.h"

void PYM6SP_ModifyOption(PYM6SP_OPTION* option) {
  if (!option) return;
  PYM6SP_OPTION& o = *option;
  const bool api = (o.reserved1 & PYM6SP_RESERVED1_API_WHITE) != 0;
  if (o.ink != PYM6SP_INK_WHITE_COLOR) {
    o.choke = 0;
    o.nonBleed = 0;
    o.ecoMode = 0;
  }
  if (o.special == 0) {
    o.colorMode = 0;
    o.nonBleed = 0;
  }
  // Eco mode wins when both are set.
  if (o.ecoMode) o.nonBleed = 0;
  if (o.ink == PYM6SP_INK_WHITE_ONLY || o.ink == PYM6SP_INK_BLACK_ONLY) {
    o.special = 0;
    if (o.ink == PYM6SP_INK_WHITE_ONLY) o.multiplePass = 0;
  }
  if (o.ink == PYM6SP_INK_WHITE_ONLY || o.ink == PYM6SP_INK_WHITE_COLOR) {
    if (!api) {
      o.volumeInk = 10;
      o.doublePrint = 0;
    }
  } else {
    o.transparent = 0;
    o.transparentColor = 0xFFFFFF;
  }
  // Only the two 1200 by 1200 resolutions keep pause, divide, multiple pass, one-way printing and
  // double print.
  if (o.resolution != PYM6SP_RES_1212 && o.resolution != PYM6SP_RES_12HQ) {
    o.pause = 0;
    o.multiplePass = 0;
    o.uniDirection = 0;
    o.doublePrint = 0;
    o.divide = 0;
  }
}
