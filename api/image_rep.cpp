#include "api/image_rep.h"

#include <strings.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <new>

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

bool has_png_extension(const char* path) {
  const char* dot = std::strrchr(path, '.');
  return dot && strcasecmp(dot, ".png") == 0;
}

// Grey becomes colour and a missing alpha becomes opaque, in place of the decoded block.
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

}  // namespace

extern "C" IMAGE_DATA* imageRepWithPNGContentsOfFile(const char* path) {
  if (!path || !starts_with_png_signature(path)) return nullptr;
  auto image = std::unique_ptr<IMAGE_DATA, decltype(&ReleaseImageRep)>(
      new (std::nothrow) IMAGE_DATA{}, &ReleaseImageRep);
  if (!image || LoadPNG(path, image.get()) != 1 || image->width <= 0 || image->height <= 0 ||
      !widen_to_bgra(*image))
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
