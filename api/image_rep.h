#pragma once
// Image files for printing, as records of the PNG helpers (imaging/png_image.h): 8-bit
// samples, 4 channels (blue, green, red, alpha, straight alpha), bottom row first.
#include "imaging/png_image.h"
#include "platform/pym_export.h"

// A ".png" path (any case), or any file that starts with the PNG signature, is read as
// PNG; other formats are not read (NULL). Release the record with ReleaseImageRep.
PYM_API IMAGE_DATA* imageRepWithContentsOfFile(const char* path);
// PNG with palette, grey, 16-bit samples and transparency made 8-bit with alpha; NULL
// when the file is no PNG or cannot be read.
PYM_API IMAGE_DATA* imageRepWithPNGContentsOfFile(const char* path);
PYM_API void ReleaseImageRep(IMAGE_DATA* image);

#ifdef __cplusplus
namespace pym::api {
// Images are placed on the platen's 600-dpi page grid; no side may exceed the largest
// platen on that grid.
inline constexpr int kImagePixelsPerInch = 600;
int largest_image_side();
// Grey becomes colour and a missing alpha becomes opaque, in place of the decoded block
// (width x height x channels bytes); false when memory is short.
bool widen_to_bgra(IMAGE_DATA& image);
}  // namespace pym::api
#endif
