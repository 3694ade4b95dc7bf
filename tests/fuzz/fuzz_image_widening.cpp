// Decoded images of any channel count become the image printer's BGRA records.
#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "api/image_rep.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  // Three bytes: width, height, channels 1 to 4; the rest are pixels, repeated to fill.
  if (size < 4) return 0;
  IMAGE_DATA image{};
  image.width = 1 + data[0];
  image.height = 1 + data[1];
  image.channels = 1 + data[2] % 4;
  image.bitDepth = 8;
  data += 3;
  size -= 3;
  const std::size_t bytes = static_cast<std::size_t>(image.width) * image.height * image.channels;
  image.pixels = static_cast<unsigned char*>(std::malloc(bytes));
  if (!image.pixels) return 0;
  for (std::size_t i = 0; i < bytes; ++i) image.pixels[i] = data[i % size];
  const int channels = image.channels;
  const unsigned char firstGrey = image.pixels[0];
  if (!pym::api::widen_to_bgra(image)) {
    std::free(image.pixels);
    return 0;
  }
  if (image.channels != 4) std::abort();
  // Colour channels of grey are the grey; an image without alpha becomes opaque.
  if (channels <= 2 && (image.pixels[0] != firstGrey || image.pixels[2] != firstGrey)) std::abort();
  if ((channels == 1 || channels == 3) && image.pixels[3] != 255) std::abort();
  volatile unsigned char last = image.pixels[static_cast<std::size_t>(image.width) * image.height * 4 - 1];
  (void)last;
  std::free(image.pixels);
  return 0;
}
