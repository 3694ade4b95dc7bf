#include "api/image_rep.h"

#include <strings.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <new>

#include "api/print_file.h"
#include "platform/byte_order.h"

namespace {

constexpr std::array<unsigned char, 8> kPngSignature{0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
constexpr int kChannels = 4;
constexpr unsigned char kOpaque = 255;

bool starts_with_png_signature(const char* path) {
  std::FILE* file = std::fopen(path, "rb");
  if (!file) return false;
  std::array<unsigned char, kPngSignature.size()> head{};
  const bool ok = std::fread(head.data(), 1, head.size(), file) == head.size() && head == kPngSignature;
  std::fclose(file);
  return ok;
}

// The pixel size the file's header chunk (always the first) declares; false when there
// is none.
bool declared_size(const char* path, std::uint32_t& width, std::uint32_t& height) {
  std::FILE* file = std::fopen(path, "rb");
  if (!file) return false;
  std::array<unsigned char, 24> head{};
  const bool read = std::fread(head.data(), 1, head.size(), file) == head.size();
  std::fclose(file);
  if (!read || std::memcmp(head.data() + 12, "IHDR", 4) != 0) return false;
  width = pym::load_be32(head.data() + 16);
  height = pym::load_be32(head.data() + 20);
  return true;
}

bool has_png_extension(const char* path) {
  const char* dot = std::strrchr(path, '.');
  return dot && strcasecmp(dot, ".png") == 0;
}

}  // namespace

namespace pym::api {

int largest_image_side() {
  int inches = 0;
  PlatenInches platen{};
  for (int index = 0; platen_inches(index, &platen); ++index) inches = std::max({inches, platen.width, platen.height});
  return inches * kImagePixelsPerInch;
}

bool widen_to_bgra(IMAGE_DATA& image) {
  if (image.channels == kChannels) return true;
  const std::size_t pixels = static_cast<std::size_t>(image.width) * image.height;
  auto* wide = static_cast<unsigned char*>(std::malloc(pixels * kChannels + 1));
  if (!wide) return false;
  const unsigned char* from = image.pixels;
  for (std::size_t i = 0; i < pixels; ++i, from += image.channels) {
    unsigned char* to = wide + i * kChannels;
    switch (image.channels) {
      case 1: to[0] = to[1] = to[2] = from[0]; to[3] = kOpaque; break;
      case 2: to[0] = to[1] = to[2] = from[0]; to[3] = from[1]; break;
      default: to[0] = from[0]; to[1] = from[1]; to[2] = from[2]; to[3] = kOpaque; break;
    }
  }
  std::free(image.pixels);
  image.pixels = wide;
  image.channels = kChannels;
  return true;
}

}  // namespace pym::api

extern "C" IMAGE_DATA* imageRepWithPNGContentsOfFile(const char* path) {
  if (!path || !starts_with_png_signature(path)) return nullptr;
  // A few bytes can declare gigabytes of pixels: sizes no platen can take are refused
  // before anything is decoded.
  std::uint32_t width = 0, height = 0;
  const auto side = static_cast<std::uint32_t>(pym::api::largest_image_side());
  if (!declared_size(path, width, height) || width > side || height > side) return nullptr;
  auto image = std::unique_ptr<IMAGE_DATA, decltype(&ReleaseImageRep)>(
      new (std::nothrow) IMAGE_DATA{}, &ReleaseImageRep);
  if (!image || LoadPNG(path, image.get()) != 1 || image->width <= 0 || image->height <= 0 ||
      !pym::api::widen_to_bgra(*image))
    return nullptr;
  return image.release();
}

extern "C" IMAGE_DATA* imageRepWithContentsOfFile(const char* path) {
  if (!path) return nullptr;
  if (has_png_extension(path) || starts_with_png_signature(path))
    return imageRepWithPNGContentsOfFile(path);
  return nullptr;
}

extern "C" void ReleaseImageRep(IMAGE_DATA* image) {
  if (!image) return;
  std::free(image->pixels);
  std::unique_ptr<IMAGE_DATA> owner(image);
}
