#include "imaging/binarization.h"

#include <new>

#include "imaging/stage_handle.h"

namespace {

bool open_method(VQBinarizationParam& b, int layerCount, const LAYER_INFO* layers) {
  switch (b.type) {
    case BINARIZATION_DITHER:
      b.dither.reset(OpenVQDitherParam(b.isDouble));
      return pym::is_usable_handle(b.dither.get());
    case BINARIZATION_DIFFUSION:
      b.corvane.reset(OpenErrdiff_Corvane(b.width, b.isDouble, b.planes, layerCount, layers));
      return b.corvane != nullptr;
    case BINARIZATION_CASE:
      b.caseQL13v4.reset(OpenCase_QL13v4(b.width, b.isDouble, b.planes));
      return b.caseQL13v4 != nullptr;
    case BINARIZATION_DIFFUSION_VARIABLE:
      b.variable.reset(OpenErrdiff_Variable(b.width, b.isDouble, b.planes, layerCount, layers));
      return b.variable != nullptr;
  }
  return false;
}

// Output bytes a line of `width` pixels needs with this method.
int output_bytes(const VQBinarizationParam& b, int width) {
  if (b.type == BINARIZATION_CASE) return b.isDouble ? width / 2 : width / 4;
  return ((b.isDouble ? 2 * width : width) + 7) / 8;
}

// The methods index plane arrays and cell rows directly, so a line that does not fit
// what was opened is refused here rather than written past.
bool lines_fit(const VQBinarizationParam& b, const LINE_ORDERING_DATA& in,
               const LINE_ORDERING_DATA& out, int firstPlane, int lastPlane) {
  if (!in.wordPlanes || !out.bytePlanes || out.is16bit) return false;
  if (lastPlane < firstPlane) return true;  // nothing to halftone
  if (firstPlane < 0) return false;
  if (lastPlane >= b.planes || lastPlane >= in.inkNum || lastPlane >= out.inkNum) return false;
  return in.dataSize <= b.width && out.dataSize >= output_bytes(b, in.dataSize);
}

int write_method(VQBinarizationParam& b, std::uint16_t** in, std::uint8_t** out, int width,
                 int outWidth, int firstPlane, int lastPlane) {
  switch (b.type) {
    case BINARIZATION_DITHER:
      return VQDither(b.dither.get(), in, out, width, outWidth, firstPlane, lastPlane);
    case BINARIZATION_DIFFUSION:
      return WriteErrdiff_From2_Corvane_InFF00(b.corvane.get(), in, out, width, outWidth, firstPlane,
                                               lastPlane);
    case BINARIZATION_CASE:
      return WriteCase_QL13v4(b.caseQL13v4.get(), in, out, width, outWidth, firstPlane, lastPlane);
    case BINARIZATION_DIFFUSION_VARIABLE:
      return WriteErrdiff_From2_Variable_InFF00(b.variable.get(), in, out, width, outWidth,
                                                firstPlane, lastPlane);
  }
  return 0;
}

}  // namespace

VQBinarizationParam* OpenVQBinarizationParam(BINARIZATION_TYPE type, RESOLUTION resolution,
                                             bool doubledWidth, int width, int planes,
                                             int colourPlanes, bool, const char*, int layerCount,
                                             const LAYER_INFO* layers, int* err) {
  const auto fail = [err] {
    if (err) *err = kBinarizationOpenFailed;
    return pym::failed_handle<VQBinarizationParam>();
  };
  if (type != BINARIZATION_DITHER && type != BINARIZATION_DIFFUSION && type != BINARIZATION_CASE &&
      type != BINARIZATION_DIFFUSION_VARIABLE)
    return fail();
  if (width < 0 || planes < 1 || planes > pym::kMaxHalftonePlanes) return fail();
  std::unique_ptr<VQBinarizationParam> b;
  try {
    b = std::make_unique<VQBinarizationParam>();
  } catch (const std::bad_alloc&) {
    return fail();
  }
  b->type = type;
  b->planes = planes;
  b->colourPlanes = colourPlanes;
  b->width = width;
  b->isDouble = resolution.horizontal == RESOLUTION_KIND_1200 && !doubledWidth;
  for (int i = 0; layers && i < layerCount; ++i) {
    b->anyLayerFlag = b->anyLayerFlag || layers[i].withColour != 0;
    b->anySecondPlane = b->anySecondPlane || layers[i].white2 >= 0;
  }
  if (!open_method(*b, layerCount, layers)) return fail();
  return b.release();
}

int CloseVQBinarizationParam(VQBinarizationParam* handle) {
  if (!pym::is_usable_handle(handle)) return kBinarizationCloseInvalid;
  std::unique_ptr<VQBinarizationParam> owned(handle);
  if (owned->dither) return CloseVQDitherParam(owned->dither.release());
  return 0;
}

int VQResetBinarizationParam(VQBinarizationParam* handle) {
  if (!pym::is_usable_handle(handle)) return kBinarizationResetInvalid;
  if (handle->resetDone) return 0;
  switch (handle->type) {
    case BINARIZATION_DITHER: ResetVQDither(handle->dither.get()); break;
    case BINARIZATION_DIFFUSION: ResetErrdiff_Corvane(handle->corvane.get()); break;
    case BINARIZATION_CASE: ResetCase_QL13v4(handle->caseQL13v4.get()); break;
    case BINARIZATION_DIFFUSION_VARIABLE: ResetErrdiff_Variable(handle->variable.get()); break;
  }
  handle->resetDone = true;
  return 0;
}

int VQBinarization(VQBinarizationParam* handle, LINE_ORDERING_DATA* in, LINE_ORDERING_DATA* out,
                   int firstPlane, int lastPlane) {
  if (!in || !out) return kBinarizationBadLine;
  out->isInvalid = in->isInvalid;
  out->isNull = in->isNull;
  if (in->isNull || !pym::is_usable_handle(handle)) return 0;
  if (!in->is16bit || !lines_fit(*handle, *in, *out, firstPlane, lastPlane)) return kBinarizationBadLine;
  const int result = write_method(*handle, in->wordPlanes, out->bytePlanes, in->dataSize, out->dataSize,
                                  firstPlane, lastPlane);
  handle->resetDone = false;
  return result < 0 ? result : 0;
}

int VQBinarization_Rest(VQBinarizationParam* handle, LINE_ORDERING_DATA* in, LINE_ORDERING_DATA* out,
                        int firstPlane, int lastPlane) {
  if (!pym::is_usable_handle(handle)) return 0;
  const int c = handle->colourPlanes;
  if (firstPlane < c && c <= lastPlane) {
    const int colour = VQBinarization(handle, in, out, firstPlane, c - 1);
    if (colour < 0) return colour;
    return VQBinarization(handle, in, out, c, lastPlane);
  }
  return VQBinarization(handle, in, out, firstPlane, lastPlane);
}
