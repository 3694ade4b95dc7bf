/*
 * Maps a model to its setup file in the driver folder and reads the integer SetupMode from it,
 * with 0 standing for every failure.
 */
#include "jobfile/options/custom_mode.h"

#include "jobfile/driver_path.h"
#include "jobfile/options/pym6sp_option.h"
#include "platform/property_list.h"

namespace pym {

std::string_view setup_file_name(int model) {
  switch (model) {
    case PYM_MODEL_ZR3: return "ZR3.plist";
    case PYM_MODEL_PYM4: return "PYM4.plist";
    case PYM_MODEL_PYMPRO: return "PYMpro.plist";
    case PYM_MODEL_PYM6: return "PYM6.plist";
    case PYM_MODEL_PYM6SP: return "PYM6SP.plist";
    case PYM_MODEL_PYM6IS: return "PYM6IS.plist";
    default: return {};
  }
}

}  // namespace pym

int PYM_GetCustomMode(int model) {
  std::string_view name = pym::setup_file_name(model);
  if (name.empty()) return 0;
  auto mode = pym::platform::read_plist_file_integer(pym::driver_file(name), "SetupMode");
  // A stored 0 and a missing value look the same to the caller.
  return mode ? static_cast<int>(*mode) : 0;
}

int GetCustomMode(void) { return PYM_GetCustomMode(PYM_MODEL_PYM6SP); }
