#pragma once
// The option check under this printer model's own settings file; no first name.
#include "jobfile/options/pym6sp_option.h"
#include "platform/pym_export.h"

PYM_API int PYM6SPCheckOption(int flag, PYM6SP_OPTION option);
