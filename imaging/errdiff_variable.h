#pragma once
// Error diffusion of binarisation type 6: the frame of type 1 with a neighbour share
// that grows for light tones, a threshold that rises with the ink value, and empty
// pixels that let the error relax.
#include <cstdint>

#include "imaging/errdiff_frame.h"
#include "jobfile/options/print_info.h"

struct ErrdiffVariable : pym::ErrdiffFrame {
  using ErrdiffFrame::ErrdiffFrame;
};

// NULL when memory runs out or the plane count is not 1 to 7; the layers are not used.
ErrdiffVariable* OpenErrdiff_Variable(int width, bool isDouble, int planes, int layerCount,
                                      const LAYER_INFO* layers);
void ResetErrdiff_Variable(ErrdiffVariable* state);
void CloseErrdiff_Variable(ErrdiffVariable* state);
int WriteErrdiff_From2_Variable_InFF00(ErrdiffVariable* state, std::uint16_t** in, std::uint8_t** out,
                                       int width, int outWidth, int firstPlane, int lastPlane);
