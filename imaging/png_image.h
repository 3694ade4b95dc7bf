#pragma once
// A small image toolbox of the library: PNG test, load and save, bilinear resize.
#include <stdint.h>

#include "platform/pym_export.h"

// Rows are stored bottom row first; channels in blue, green, red (, alpha) order.
typedef struct IMAGE_DATA {
  int xDpi;
  int yDpi;
  int hasDpi;  // 1 when xDpi and yDpi are known
  int width;
  int height;
  int channels;  // bytes a pixel: 1 grey, 2 grey + alpha, 3 colour, 4 colour + alpha
  int bitDepth;  // bits a channel (8 after loading)
  unsigned char* pixels;  // width * height * channels bytes
} IMAGE_DATA;

// 1 when the name ends in ".png" (any case) and the file starts with the PNG signature.
PYM_API int CheckPNG(const char* path);
// 1 on success: the image as 8-bit BGR(A) samples. The pixel block belongs to the
// caller, who releases it with free().
PYM_API int LoadPNG(const char* path, IMAGE_DATA* image);
// 1 when the file was written (8-bit samples only, 1 to 4 channels).
PYM_API int SavePNG(const char* path, const IMAGE_DATA* image);
// Corner-aligned bilinear scaling into the target's own pixel block (width, height,
// channels and pixels set by the caller). Target channels the source lacks become 255.
PYM_API int ResizeImage(const IMAGE_DATA* source, IMAGE_DATA* target);
