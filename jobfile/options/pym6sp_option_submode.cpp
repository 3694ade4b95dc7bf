/*
 * Classifies a submode as special, fluorescent or either; the normal submode fails every test.
 */
#include "jobfile/options/pym6sp_option.h"

bool IsSpFlPrintMode(PRINT_SUBMODE mode) {
  return mode == PRINT_SUBMODE_SPECIAL || mode == PRINT_SUBMODE_FLUOR;
}

bool IsSpecialPrintMode(PRINT_SUBMODE mode) { return mode == PRINT_SUBMODE_SPECIAL; }

bool IsFluorPrintMode(PRINT_SUBMODE mode) { return mode == PRINT_SUBMODE_FLUOR; }
