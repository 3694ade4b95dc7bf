#pragma once
// Error diffusion of binarisation type 1: half the neighbour's and half the upper
// error, a threshold table walked from a random start per line, serpentine lines.
#include <cstdint>

#include "imaging/errdiff_frame.h"
#include "jobfile/options/print_info.h"

struct ErrdiffCorvane : pym::ErrdiffFrame {
  using ErrdiffFrame::ErrdiffFrame;
};

// NULL when memory runs out or the plane count is not 1 to 7; the layers are not used.
ErrdiffCorvane* OpenErrdiff_Corvane(int width, bool isDouble, int planes, int layerCount,
                                    const LAYER_INFO* layers);
void ResetErrdiff_Corvane(ErrdiffCorvane* state);
void CloseErrdiff_Corvane(ErrdiffCorvane* state);
// One line of planes firstPlane..lastPlane (width pixels at most the opened width);
// outWidth is not used.
int WriteErrdiff_From2_Corvane_InFF00(ErrdiffCorvane* state, std::uint16_t** in, std::uint8_t** out,
                                      int width, int outWidth, int firstPlane, int lastPlane);
