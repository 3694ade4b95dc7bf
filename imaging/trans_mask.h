#pragma once
// The transparency mask of a band line applied to its ink planes: one byte a pixel,
// 255 keeps the inks, 0 removes them, values between scale them. Colour planes scale
// linearly; white planes follow wConvTable.
#include <cstdint>

#include "imaging/trans_conv_table.h"

// Columns offset .. offset + len - 1 of colour planes 0 .. colourPlanes - 1 and white
// planes colourPlanes .. planeCount - 1, by mask[0 .. len - 1]. Always 0.
int VQApplyTransFileCMYKW(std::uint16_t** planes, int colourPlanes, int planeCount,
                          const std::uint8_t* mask, int len, int offset);
// As above, colour planes only.
int VQApplyTransFileCMYK(std::uint16_t** planes, int colourPlanes, const std::uint8_t* mask,
                         int len, int offset);
