#pragma once
// Model setup flags ("SetupMode" of the model's setup file in the driver folder).
#include <string_view>

#include "platform/pym_export.h"

// The setup flags of a model bit; 0 for an unknown bit, an unreadable file or no key.
PYM_API int PYM_GetCustomMode(int model);
// The setup flags of this package's model.
PYM_API int GetCustomMode(void);

namespace pym {

// File name of the model's setup file; empty for an unknown model bit.
std::string_view setup_file_name(int model);

}  // namespace pym
