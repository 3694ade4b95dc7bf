#pragma once
// The QL13v4 case of binarisation type 4: one 2-bit-per-dot code byte for every
// fourth pixel (every second one in double mode), from the top bits of the value.
#include <cstdint>

struct CaseQL13v4 {
  int width = 0;
  bool isDouble = false;
  int planes = 0;
};

// NULL when memory runs out.
CaseQL13v4* OpenCase_QL13v4(int width, bool isDouble, int planes);
void CloseCase_QL13v4(CaseQL13v4* state);
void ResetCase_QL13v4(CaseQL13v4* state);
// outWidth is not used.
int WriteCase_QL13v4(CaseQL13v4* state, std::uint16_t** in, std::uint8_t** out, int width, int outWidth,
                     int firstPlane, int lastPlane);
