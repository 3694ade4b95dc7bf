/*
 * Halftones ink lines by handing them to the method that OpenVQBinarizationParam picks from a
 * table and stores, with the method's state, in one object. VQBinarization checks a line against
 * that object's width and planes before it calls the row's write; VQBinarization_Rest sits in
 * front of it for ranges that may mix colour and white planes. The resetDone flag links the calls:
 * a write clears it, and VQResetBinarizationParam does its work only while it is clear.
 */
#include "imaging/binarization.h"

#include <memory>
#include <new>
#include <utility>

#include "imaging/stage_handle.h"

namespace {

// The rows adapt each method's own calls to the table's form.
template <class State>
State* as(void* state) {
  return static_cast<State*>(state);
}

// One bit a dot, two with double dots.
int bit_line_bytes(int width, bool isDouble) { return ((isDouble ? 2 * width : width) + 7) / 8; }
// Two bits a dot, four with double dots.
int level_line_bytes(int width, bool isDouble) { return isDouble ? width / 2 : width / 4; }

// Fields follow the order of HalftoneMethod: type, lineBytes, open, write, reset, close. The
// lambdas must capture nothing, or they no longer convert to its plain function pointers.
constexpr pym::HalftoneMethod kMethods[] = {
    {BINARIZATION_DITHER, bit_line_bytes,
     [](int, bool isDouble, int, int, const LAYER_INFO*) -> void* {
       VQDitherParam* d = OpenVQDitherParam(isDouble);
       // An unusable handle becomes nullptr because OpenVQBinarizationParam tests the state only
       // for null and would otherwise keep it.
       return pym::is_usable_handle(d) ? d : nullptr;
     },
     [](void* s, std::uint16_t** in, std::uint8_t** out, int width, int outWidth, int first, int last) {
       return VQDither(as<VQDitherParam>(s), in, out, width, outWidth, first, last);
     },
     [](void* s) { ResetVQDither(as<VQDitherParam>(s)); },
     [](void* s) { return CloseVQDitherParam(as<VQDitherParam>(s)); }},
    {BINARIZATION_DIFFUSION, bit_line_bytes,
     [](int width, bool isDouble, int planes, int layerCount, const LAYER_INFO* layers) -> void* {
       return OpenErrdiff_Corvane(width, isDouble, planes, layerCount, layers);
     },
     [](void* s, std::uint16_t** in, std::uint8_t** out, int width, int outWidth, int first, int last) {
       return WriteErrdiff_From2_Corvane_InFF00(as<ErrdiffCorvane>(s), in, out, width, outWidth, first, last);
     },
     [](void* s) { ResetErrdiff_Corvane(as<ErrdiffCorvane>(s)); },
     [](void* s) {
       CloseErrdiff_Corvane(as<ErrdiffCorvane>(s));
       return 0;
     }},
    {BINARIZATION_CASE, level_line_bytes,
     [](int width, bool isDouble, int planes, int, const LAYER_INFO*) -> void* {
       return OpenCase_QL13v4(width, isDouble, planes);
     },
     [](void* s, std::uint16_t** in, std::uint8_t** out, int width, int outWidth, int first, int last) {
       return WriteCase_QL13v4(as<CaseQL13v4>(s), in, out, width, outWidth, first, last);
     },
     [](void* s) { ResetCase_QL13v4(as<CaseQL13v4>(s)); },
     [](void* s) {
       CloseCase_QL13v4(as<CaseQL13v4>(s));
       return 0;
     }},
    {BINARIZATION_DIFFUSION_VARIABLE, bit_line_bytes,
     [](int width, bool isDouble, int planes, int layerCount, const LAYER_INFO* layers) -> void* {
       return OpenErrdiff_Variable(width, isDouble, planes, layerCount, layers);
     },
     [](void* s, std::uint16_t** in, std::uint8_t** out, int width, int outWidth, int first, int last) {
       return WriteErrdiff_From2_Variable_InFF00(as<ErrdiffVariable>(s), in, out, width, outWidth, first, last);
     },
     [](void* s) { ResetErrdiff_Variable(as<ErrdiffVariable>(s)); },
     [](void* s) {
       CloseErrdiff_Variable(as<ErrdiffVariable>(s));
       return 0;
     }},
};

// Output bytes a line of `width` pixels needs with this method.
int output_bytes(const VQBinarizationParam& b, int width) { return b.method->lineBytes(width, b.isDouble); }

// The methods index plane arrays and cell rows directly, so a line that does not fit
// what was opened is refused here rather than written past.
bool lines_fit(const VQBinarizationParam& b, const LINE_ORDERING_DATA& in,
               const LINE_ORDERING_DATA& out, int firstPlane, int lastPlane) {
  if (!in.wordPlanes || !out.bytePlanes || out.is16bit) return false;
  // An empty range passes before any plane bound or line size is checked, and the row's write is
  // still called with it.
  if (lastPlane < firstPlane) return true;  // nothing to halftone
  if (firstPlane < 0) return false;
  if (lastPlane >= b.planes || lastPlane >= in.inkNum || lastPlane >= out.inkNum) return false;
  // A line narrower than the opened width is accepted. With 1001 pixels in double mode, a bit
  // method needs (2002 + 7) / 8 = 251 output bytes and the level method 1001 / 2 = 500.
  return in.dataSize <= b.width && out.dataSize >= output_bytes(b, in.dataSize);
}

}  // namespace

namespace pym {

const HalftoneMethod* halftone_method(BINARIZATION_TYPE type) {
  for (const HalftoneMethod& method : kMethods)
    if (method.type == type) return &method;
  return nullptr;
}

}  // namespace pym

VQBinarizationParam* OpenVQBinarizationParam(BINARIZATION_TYPE type, RESOLUTION resolution,
                                             bool doubledWidth, int width, int planes,
                                             int colourPlanes, bool, const char*, int layerCount,
                                             const LAYER_INFO* layers, int* err) {
  const auto fail = [err] {
    if (err) *err = kBinarizationOpenFailed;
    return pym::failed_handle<VQBinarizationParam>();
  };
  const pym::HalftoneMethod* method = pym::halftone_method(type);
  if (!method) return fail();
  if (width < 0 || planes < 1 || planes > pym::kMaxHalftonePlanes) return fail();
  std::unique_ptr<VQBinarizationParam> b;
  try {
    b = std::make_unique<VQBinarizationParam>();
  } catch (const std::bad_alloc&) {
    return fail();
  }
  b->method = method;
  b->planes = planes;
  b->colourPlanes = colourPlanes;
  b->width = width;
  // Two dots a pixel only while the caller has not widened the line itself: 1000 pixels with
  // double dots and 2000 already doubled pixels with single dots both come to 250 bytes in a bit
  // method.
  b->isDouble = resolution.horizontal == RESOLUTION_KIND_1200 && !doubledWidth;
  for (int i = 0; layers && i < layerCount; ++i) {
    b->anyLayerFlag = b->anyLayerFlag || layers[i].withColour != 0;
    b->anySecondPlane = b->anySecondPlane || layers[i].white2 >= 0;
  }
  b->state = method->open(width, b->isDouble, planes, layerCount, layers);
  // The object is freed on this return; its destructor skips close because the state is null.
  if (!b->state) return fail();
  return b.release();
}

int CloseVQBinarizationParam(VQBinarizationParam* handle) {
  if (!pym::is_usable_handle(handle)) return kBinarizationCloseInvalid;
  std::unique_ptr<VQBinarizationParam> owned(handle);
  // The state is taken out of the object before the close, so the destructor finds null and does
  // not close it a second time.
  return owned->method->close(std::exchange(owned->state, nullptr));
}

int VQResetBinarizationParam(VQBinarizationParam* handle) {
  if (!pym::is_usable_handle(handle)) return kBinarizationResetInvalid;
  // The flag starts out true, so a reset before the first halftoned line does nothing: the state
  // is still as open left it.
  if (handle->resetDone) return 0;
  handle->method->reset(handle->state);
  handle->resetDone = true;
  return 0;
}

int VQBinarization(VQBinarizationParam* handle, LINE_ORDERING_DATA* in, LINE_ORDERING_DATA* out,
                   int firstPlane, int lastPlane) {
  if (!in || !out) return kBinarizationBadLine;
  out->isInvalid = in->isInvalid;
  out->isNull = in->isNull;
  // Comes before the format check, so a null line succeeds whatever its planes hold and leaves the
  // dot planes untouched. A line that is only marked invalid is still halftoned.
  if (in->isNull || !pym::is_usable_handle(handle)) return 0;
  if (!in->is16bit || !lines_fit(*handle, *in, *out, firstPlane, lastPlane)) return kBinarizationBadLine;
  const int result = handle->method->write(handle->state, in->wordPlanes, out->bytePlanes, in->dataSize,
                                           out->dataSize, firstPlane, lastPlane);
  // Cleared even when the write failed, since the method may have changed its state before it gave
  // up.
  handle->resetDone = false;
  return result < 0 ? result : 0;
}

int VQBinarization_Rest(VQBinarizationParam* handle, LINE_ORDERING_DATA* in, LINE_ORDERING_DATA* out,
                        int firstPlane, int lastPlane) {
  // Returns before VQBinarization is reached, so here an unusable handle also leaves the flags of
  // `out` as they were.
  if (!pym::is_usable_handle(handle)) return 0;
  const int c = handle->colourPlanes;
  // With 4 colour planes, the range 2..5 runs as 2..3 and then 4..5, while 0..3 or 4..5 goes
  // through in one call. An error in the colour part leaves the white planes undone.
  if (firstPlane < c && c <= lastPlane) {
    const int colour = VQBinarization(handle, in, out, firstPlane, c - 1);
    if (colour < 0) return colour;
    return VQBinarization(handle, in, out, c, lastPlane);
  }
  return VQBinarization(handle, in, out, firstPlane, lastPlane);
}
