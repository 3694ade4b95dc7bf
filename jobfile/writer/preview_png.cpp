/*
 * Turns the page preview into a PNG held in memory. VQGetPreviewPNG renders the picture, encode
 * feeds it to libpng row by row, and write_to_buffer collects the output in a C allocation that
 * grows as needed. The caller of encode keeps ownership of that block throughout, so it can still
 * be freed after libpng jumps out on an error.
 */
#include <png.h>

#include <algorithm>
#include <csetjmp>
#include <cstdlib>
#include <vector>

#include "jobfile/writer/preview_param.h"

namespace {

constexpr std::size_t kGrowStep = 64 * 1024;

// Encoded bytes, in a C allocation that is handed to the caller as it is.
struct PngBuffer {
  std::uint8_t* data;
  std::size_t size;
  std::size_t capacity;
};

void write_to_buffer(png_structp png, png_bytep bytes, png_size_t length) {
  auto* b = static_cast<PngBuffer*>(png_get_io_ptr(png));
  // Capacity grows in whole steps: with 65000 bytes held and 1000 more arriving, 66000 exceeds
  // 65536, so it becomes 131072.
  if (b->size + length > b->capacity) {
    std::size_t capacity = b->capacity;
    while (b->size + length > capacity) capacity += kGrowStep;
    auto* grown = static_cast<std::uint8_t*>(std::realloc(b->data, capacity));
    // png_error does not return. b->data still points to the old block here, which VQGetPreviewPNG
    // frees.
    if (!grown) png_error(png, "out of memory");
    b->data = grown;
    b->capacity = capacity;
  }
  std::copy(bytes, bytes + length, b->data + b->size);
  b->size += length;
}

void flush_nothing(png_structp) {}

// libpng reports failures by longjmp, so nothing with a destructor lives in here.
int encode(const std::uint8_t* rgb, int width, int height, PngBuffer* out) {
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  if (!png) return VQPREVIEW_PNG_WRITER_FAILED;
  png_infop info = png_create_info_struct(png);
  if (!info) {
    png_destroy_write_struct(&png, nullptr);
    return VQPREVIEW_PNG_INFO_FAILED;
  }
  // An error in a libpng call further down resumes here, so both structs must already exist before
  // this point.
  if (setjmp(png_jmpbuf(png))) {
    png_destroy_write_struct(&png, &info);
    return VQPREVIEW_PNG_WRITER_FAILED;
  }
  png_set_write_fn(png, out, write_to_buffer, flush_nothing);
  png_set_IHDR(png, info, static_cast<png_uint_32>(width), static_cast<png_uint_32>(height), 8,
               PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
               PNG_FILTER_TYPE_DEFAULT);
  png_write_info(png, info);
  for (int y = 0; y < height; ++y)
    png_write_row(png, rgb + static_cast<std::size_t>(y) * width * 3);
  png_write_end(png, info);
  png_destroy_write_struct(&png, &info);
  return 0;
}

}  // namespace

extern "C" int VQGetPreviewPNG(void* handle, int* size, uint8_t** png) {
  if (!handle || handle == reinterpret_cast<void*>(intptr_t{-1})) return 0;
  auto* p = static_cast<_PREVIEW_PARAM*>(handle);
  p->nextLine = p->platenHeight;
  const std::vector<std::uint8_t> picture = pym::preview::render(*p);
  PngBuffer buffer{static_cast<std::uint8_t*>(std::malloc(kGrowStep)), 0, kGrowStep};
  if (!buffer.data) return VQPREVIEW_PNG_WRITER_FAILED;
  const int r = encode(picture.data(), p->previewWidth, p->previewHeight, &buffer);
  if (r < 0) {
    std::free(buffer.data);
    return r;
  }
  // When shrinking fails, realloc leaves the old block valid, so the pointer is replaced only on
  // success.
  if (auto* shrunk = static_cast<std::uint8_t*>(std::realloc(buffer.data, buffer.size)))
    buffer.data = shrunk;
  if (size) *size = static_cast<int>(buffer.size);
  if (png)
    *png = buffer.data;
  else
    std::free(buffer.data);
  return 0;
}
