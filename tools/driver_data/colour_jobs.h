#pragma once
// Every kind of job that the choice of colour files tells apart: resolutions, white
// kinds, special and fluorescent inks, colour mode and non-bleed. Shared by the
// driver-folder generator and the tests that open what it wrote.
#include "jobfile/options/print_info.h"

namespace pym::driver_data {

// Calls visit(OUTPUT_INFO, PRINT_INFO) with the auto-setting flag set.
template <class Visit>
void for_each_colour_job(Visit visit) {
  for (int resX : {RESOLUTION_KIND_600, RESOLUTION_KIND_1200})
    for (int resY : {RESOLUTION_KIND_600, RESOLUTION_KIND_1200, RESOLUTION_KIND_900})
      for (int whiteKind : {0, 1, 2, 3})  // 0: no white
        for (int submode : {0, 1, 2})
          for (int colorMode : {0, 1})
            for (int nonBleed : {0, 1}) {
              if (resX == RESOLUTION_KIND_600 && resY != RESOLUTION_KIND_600) continue;
              if (whiteKind == 3 && submode != 0) continue;  // white only has no special inks
              OUTPUT_INFO info{};
              PRINT_INFO print{};
              info.autoSetting = 1;
              info.resolutionX = resX;
              info.resolutionY = resY;
              info.white.white = whiteKind != 0;
              info.white.whiteKind = whiteKind == 0 ? WHITE_IN_OTHER : whiteKind;
              info.white.nonBleed = static_cast<std::int8_t>(nonBleed);
              info.colorMode = colorMode;
              print.submode = submode;
              visit(info, print);
            }
}

}  // namespace pym::driver_data
