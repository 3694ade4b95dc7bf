#pragma once
// Whiteness and print-time estimates of an option record.
#include "jobfile/options/pym6sp_option.h"
#include "platform/pym_export.h"

// White amount in percent-like units; 0 for ink sets without white.
PYM_API int PYM6SP_GetWhiteness(PYM6SP_OPTION option);
// Print-time estimate in table units.
PYM_API int PYM6SP_GetPrintTime(PYM6SP_OPTION option);
// Relative print time in hundredths as the print dialog shows it; `model` selects
// the setup flags that decide the high-quality factor.
PYM_API int PYM6SP_GetPrintTimeDisp(int model, PYM6SP_OPTION option);
