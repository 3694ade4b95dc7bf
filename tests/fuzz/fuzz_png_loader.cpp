// PNG files from outside go through LoadPNG; a loaded image is saved and resized again.
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "fuzz_file.h"
#include "imaging/png_image.h"
#include "platform/byte_order.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  // Huge declared sizes only measure the allocator; the bound itself is tested.
  if (size >= 24 && std::uint64_t{pym::load_be32(data + 16)} * pym::load_be32(data + 20) > (std::uint64_t{1} << 22)) return 0;
  static const FuzzFile input("png-in"), output("png-out");
  IMAGE_DATA image{};
  if (!LoadPNG(input.write(data, size), &image)) return 0;
  if (!image.pixels || image.width <= 0 || image.height <= 0 || image.channels < 1 || image.channels > 4)
    std::abort();
  SavePNG(output.path(), &image);
  std::vector<unsigned char> small(3 * 2 * 4);
  IMAGE_DATA target{0, 0, 0, 3, 2, 4, 8, small.data()};
  if (!ResizeImage(&image, &target)) std::abort();
  std::free(image.pixels);
  return 0;
}
