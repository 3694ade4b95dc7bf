#pragma once
// The halftoning stage: one method chosen by BINARIZATION_TYPE turns 16-bit ink
// planes (0..0xFF00) into packed dot planes; the methods are the rows of one table
// (binarization.cpp), so a new method is one row and the file of its own. Workers may halftone disjoint plane
// ranges of one object at once: every method keeps its state per plane.
#include <atomic>
#include <cstdint>

#include "imaging/case_ql13v4.h"
#include "imaging/dither.h"
#include "imaging/errdiff_corvane.h"
#include "imaging/errdiff_variable.h"
#include "imaging/imaging_codes.h"
#include "imaging/line_ordering_data.h"
#include "jobfile/options/print_info.h"

namespace pym {

// One halftoning method: its type, its output width and the four calls on its own state. open gives
// nullptr when it fails; close gives 0 or the method's code.
struct HalftoneMethod {
  BINARIZATION_TYPE type;
  // Output bytes a line of `width` pixels needs.
  int (*lineBytes)(int width, bool isDouble);
  void* (*open)(int width, bool isDouble, int planes, int layerCount, const LAYER_INFO* layers);
  int (*write)(void* state, std::uint16_t** in, std::uint8_t** out, int width, int outWidth,
               int firstPlane, int lastPlane);
  void (*reset)(void* state);
  int (*close)(void* state);
};

// The row of `type`, or nullptr for a type no method serves.
const HalftoneMethod* halftone_method(BINARIZATION_TYPE type);

}  // namespace pym

struct VQBinarizationParam {
  VQBinarizationParam() = default;
  VQBinarizationParam(const VQBinarizationParam&) = delete;
  VQBinarizationParam& operator=(const VQBinarizationParam&) = delete;
  ~VQBinarizationParam() {
    if (state) method->close(state);
  }

  const pym::HalftoneMethod* method = nullptr;
  void* state = nullptr;  // the method's own, closed with it
  std::atomic<bool> resetDone{true};  // cleared by every halftoning call, from any worker
  bool anyLayerFlag = false;          // some layer prints colour
  bool anySecondPlane = false;        // some layer has a second white channel
  int planes = 0;
  int colourPlanes = 0;
  int width = 0;         // pixels a line
  bool isDouble = false;  // two dots a pixel (1200 dpi across, width not doubled)
};

// The object, or the failed handle (-1) with *err = -141.
VQBinarizationParam* OpenVQBinarizationParam(BINARIZATION_TYPE type, RESOLUTION resolution,
                                             bool doubledWidth, int width, int planes,
                                             int colourPlanes, bool ignoredFlag,
                                             const char* ignoredName, int layerCount,
                                             const LAYER_INFO* layers, int* err);
int CloseVQBinarizationParam(VQBinarizationParam* handle);
// Restarts the error-diffusion rows once however often it is called between lines.
int VQResetBinarizationParam(VQBinarizationParam* handle);
// Halftones planes firstPlane..lastPlane of `in` into the byte planes of `out`; the
// null and invalid flags travel to `out` first.
int VQBinarization(VQBinarizationParam* handle, LINE_ORDERING_DATA* in, LINE_ORDERING_DATA* out,
                   int firstPlane, int lastPlane);
// As VQBinarization, but a range across the first white plane is split there: the
// diffusion methods take the white phase from the first plane of a call.
int VQBinarization_Rest(VQBinarizationParam* handle, LINE_ORDERING_DATA* in, LINE_ORDERING_DATA* out,
                        int firstPlane, int lastPlane);
