/*
 * Loads, saves and rescales images held as packed 8-bit samples, bottom row first and in BGR order
 * for colour. LoadPNG and SavePNG own the files, buffers and libpng structures, and pass plain
 * pointers to read_png and write_png, where libpng errors land. Both directions flip the picture
 * through a table of row pointers instead of moving pixels. ResizeImage works purely in memory on
 * buffers the caller supplies.
 */
#include "imaging/png_image.h"

#include <png.h>
#include <strings.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <csetjmp>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <new>
#include <vector>

#include "imaging/xoshiro128.h"
#include "platform/beside_file.h"

namespace {

// The result of fclose is dropped; FilePtr holds only files opened for reading, so no buffered
// output can be lost.
struct FileCloser {
  void operator()(std::FILE* f) const { std::fclose(f); }
};
using FilePtr = std::unique_ptr<std::FILE, FileCloser>;

// The block is allocated with malloc and leaves LoadPNG as a raw pointer, so its later owner has
// to release it with free, not delete.
struct FreeDeleter {
  void operator()(unsigned char* p) const { std::free(p); }
};
using PixelBlock = std::unique_ptr<unsigned char, FreeDeleter>;

constexpr double kMetresPerInch = 0.0254;
constexpr std::size_t kLargestPixelBlock = INT_MAX;  // callers size blocks in int

// libpng reports failures through this handler; it unwinds with libpng's own longjmp
// only through libpng's C frames back to the guarded functions below, whose frames
// hold no C++ objects.
[[noreturn]] void on_png_error(png_structp png, png_const_charp) { png_longjmp(png, 1); }
// Replaces libpng's default handler, which would print warnings to stderr.
void on_png_warning(png_structp, png_const_charp) {}

// The libpng structure pair of one read or write, freed with it.
template <bool kWrite>
class PngStructs {
 public:
  PngStructs() {
    png_ = kWrite ? png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, on_png_error, on_png_warning)
                  : png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, on_png_error, on_png_warning);
    // Either creation can return null, so test the object before using png() or info().
    if (png_) info_ = png_create_info_struct(png_);
  }
  ~PngStructs() {
    // Runs after a half-finished construction too, in which case the missing info structure is
    // passed as null.
    if constexpr (kWrite) {
      png_destroy_write_struct(&png_, info_ ? &info_ : nullptr);
    } else {
      png_destroy_read_struct(&png_, info_ ? &info_ : nullptr, nullptr);
    }
  }
  // A copy would destroy the same libpng structures twice.
  PngStructs(const PngStructs&) = delete;
  PngStructs& operator=(const PngStructs&) = delete;
  explicit operator bool() const { return png_ && info_; }
  png_structp png() const { return png_; }
  png_infop info() const { return info_; }

 private:
  png_structp png_ = nullptr;
  png_infop info_ = nullptr;
};
using PngReader = PngStructs<false>;
using PngWriter = PngStructs<true>;

// What the guarded reader fills; it lives in the caller's frame.
struct Decoded {
  // Because these members belong to LoadPNG's frame, a longjmp back into read_png skips none of
  // their destructors, and a failed read still frees pixels and rows.
  IMAGE_DATA image{};
  PixelBlock pixels;
  std::vector<png_bytep> rows;
};

bool prepare_rows(Decoded* out, png_uint_32 width, png_uint_32 height, int channels,
                  std::size_t rowBytes) {
  // Insists on one byte per sample without row padding: 10 pixels of 3 channels must report
  // exactly 30 bytes.
  if (channels < 1 || channels > 4 || rowBytes != std::size_t{width} * channels) return false;
  // Dividing the limit avoids computing a product that could overflow, and the height test keeps
  // the divisor from being zero.
  if (height != 0 && rowBytes > kLargestPixelBlock / height) return false;
  // The extra byte keeps the request above zero, since malloc(0) may return null and would look
  // like a failure here.
  out->pixels.reset(static_cast<unsigned char*>(std::malloc(rowBytes * height + 1)));
  if (!out->pixels) return false;
  try {
    // Running out of memory becomes false, so LoadPNG reports it as 0 like any other failed read.
    out->rows.resize(height);
  } catch (const std::bad_alloc&) {
    return false;
  }
  // The file's top row is the record's last row.
  for (png_uint_32 y = 0; y < height; ++y)
    out->rows[y] = out->pixels.get() + rowBytes * (height - 1 - y);
  return true;
}

bool read_png(png_structp png, png_infop info, Decoded* out) {
  // setjmp returns 0 at first; a libpng error in any later call resumes here with 1 and ends the
  // read.
  if (setjmp(png_jmpbuf(png))) return false;
  png_read_info(png, info);
  // These requests bring every file to 8-bit samples: 16-bit ones lose their low byte, packed ones
  // get a byte each, palettes become colour and transparency data becomes an alpha channel.
  png_set_strip_16(png);
  png_set_packing(png);
  png_set_expand(png);
  png_set_bgr(png);
  png_set_interlace_handling(png);
  // Has to follow the requests above and precede the queries below, which then describe the
  // converted rows and not those in the file.
  png_read_update_info(png, info);
  const png_uint_32 width = png_get_image_width(png, info);
  const png_uint_32 height = png_get_image_height(png, info);
  const int channels = png_get_channels(png, info);
  if (!prepare_rows(out, width, height, channels, png_get_rowbytes(png, info))) return false;
  png_read_image(png, out->rows.data());
  png_read_end(png, info);

  IMAGE_DATA& image = out->image;
  png_uint_32 xPpm = 0, yPpm = 0;
  int unit = 0;
  // 11811 pixels per metre * 0.0254 = 299.9994, which rounds to 300 dpi. With any other unit the
  // numbers are only an aspect ratio, and hasDpi stays 0.
  if (png_get_pHYs(png, info, &xPpm, &yPpm, &unit) && unit == PNG_RESOLUTION_METER) {
    image.xDpi = static_cast<int>(xPpm * kMetresPerInch + 0.5);
    image.yDpi = static_cast<int>(yPpm * kMetresPerInch + 0.5);
    image.hasDpi = 1;
  }
  image.width = static_cast<int>(width);
  image.height = static_cast<int>(height);
  image.channels = channels;
  image.bitDepth = png_get_bit_depth(png, info);
  return true;
}

int colour_type_for(int channels) {
  switch (channels) {
    case 1: return PNG_COLOR_TYPE_GRAY;
    case 2: return PNG_COLOR_TYPE_GRAY_ALPHA;
    case 3: return PNG_COLOR_TYPE_RGB;
    default: return PNG_COLOR_TYPE_RGB_ALPHA;
  }
}

// Inverse of the conversion in read_png: 300 / 0.0254 = 11811.02 gives 11811, which loads as 300
// again.
png_uint_32 pixels_per_metre(int dpi) { return static_cast<png_uint_32>(dpi / kMetresPerInch + 0.5); }

bool write_png(png_structp png, png_infop info, const IMAGE_DATA* image, png_bytepp rows,
               std::FILE* file) {
  if (setjmp(png_jmpbuf(png))) return false;
  if (image->hasDpi == 1) {
    png_set_pHYs(png, info, pixels_per_metre(image->xDpi), pixels_per_metre(image->yDpi),
                 PNG_RESOLUTION_METER);
  } else {
    // The unknown unit makes read_png leave hasDpi at 0 when the file is loaded again.
    png_set_pHYs(png, info, 0, 0, PNG_RESOLUTION_UNKNOWN);
  }
  png_set_IHDR(png, info, static_cast<png_uint_32>(image->width), static_cast<png_uint_32>(image->height),
               image->bitDepth, colour_type_for(image->channels), PNG_INTERLACE_NONE,
               PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  // png_write_png takes the rows from the info structure, so they must be set first; the table
  // stays the caller's and must outlive that call.
  png_set_rows(png, info, rows);
  png_init_io(png, file);
  png_write_png(png, info, PNG_TRANSFORM_BGR, nullptr);
  return true;
}

// Rows are width * channels bytes of 8-bit samples, so only such records can be written.
bool writable(const IMAGE_DATA* image) {
  return image && image->pixels && image->width > 0 && image->height > 0 && image->channels >= 1 &&
         image->channels <= 4 && image->bitDepth == 8;
}

// Looser than writable: ResizeImage accepts more than four channels and does not look at bitDepth,
// yet it reads and writes one byte per sample.
bool well_formed(const IMAGE_DATA* image) {
  return image && image->pixels && image->width > 0 && image->height > 0 && image->channels > 0;
}

// Row-major sample access of one channel of a bottom-up image.
class Samples {
 public:
  explicit Samples(const IMAGE_DATA& image)
      : pixels_(image.pixels), channels_(image.channels),
        stride_(static_cast<std::size_t>(image.width) * image.channels) {}
  // Row 0 is the bottom of the picture. Indices are not checked, so callers clamp them first.
  double at(int row, int column, int channel) const {
    return pixels_[stride_ * row + static_cast<std::size_t>(column) * channels_ + channel];
  }

 private:
  const unsigned char* pixels_;
  int channels_;
  std::size_t stride_;
};

// Normalises by the weight sum and rounds halves up: 12.5 becomes 13. Samples are never negative,
// so truncating after adding 0.5 is enough.
unsigned char to_byte(double weighted, double weights) {
  return static_cast<unsigned char>(static_cast<int>(weighted / weights + 0.5));
}

}  // namespace

int CheckPNG(const char* path) {
  if (!path) return 0;
  const char* extension = std::strrchr(path, '.');
  if (!extension || strcasecmp(extension, ".png") != 0) return 0;
  FilePtr file(std::fopen(path, "rb"));
  if (!file) return 0;
  // Four bytes suffice for this quick test; LoadPNG compares all eight of the signature.
  static constexpr unsigned char kSignatureStart[4] = {0x89, 'P', 'N', 'G'};
  unsigned char head[4];
  return std::fread(head, 1, 4, file.get()) == 4 && std::memcmp(head, kSignatureStart, 4) == 0 ? 1 : 0;
}

int LoadPNG(const char* path, IMAGE_DATA* image) {
  if (!path || !image) return 0;
  FilePtr file(std::fopen(path, "rb"));
  if (!file) return 0;
  png_byte signature[8];
  if (std::fread(signature, 1, 8, file.get()) != 8 || png_sig_cmp(signature, 0, 8) != 0) return 0;
  // libpng has not been told that the signature was consumed, so it expects to read it again from
  // the start.
  std::rewind(file.get());
  PngReader reader;
  if (!reader) return 0;
  png_init_io(reader.png(), file.get());
  Decoded decoded;
  // On failure the caller's record is left as it was, and decoded releases whatever had been
  // allocated.
  if (!read_png(reader.png(), reader.info(), &decoded)) return 0;
  *image = decoded.image;
  // Ownership passes to the caller; without release() the block would be freed on return.
  image->pixels = decoded.pixels.release();
  return 1;
}

int SavePNG(const char* path, const IMAGE_DATA* image) {
  if (!path || !writable(image)) return 0;
  PngWriter writer;
  if (!writer) return 0;
  // Entry 0 points at the last stored row, because PNG writes the top of the picture first.
  std::vector<png_bytep> rows(static_cast<std::size_t>(image->height));
  const std::size_t rowBytes = static_cast<std::size_t>(image->width) * image->channels;
  for (int y = 0; y < image->height; ++y)
    rows[y] = image->pixels + rowBytes * static_cast<std::size_t>(image->height - 1 - y);
  // Beside and renamed: a full disk leaves the picture that was there.
  pym::platform::BesideFile file;
  // Every failure returns before finish, which is reached only once libpng has written the whole
  // image.
  if (file.open(path) != 0 || !file.stream()) return 0;
  if (!write_png(writer.png(), writer.info(), image, rows.data(), file.stream())) return 0;
  return file.finish() == 0 ? 1 : 0;
}

// Bilinear scaling that maps corner samples onto corner samples. The caller sets the target's
// size, channel count and pixel buffer beforehand. From 3 columns to 5, x = 1 lands at u = 2 * 1 /
// 4 = 0.5, midway between source columns 0 and 1.
int ResizeImage(const IMAGE_DATA* source, IMAGE_DATA* target) {
  if (!well_formed(source) || !well_formed(target)) return 0;
  const Samples src(*source);
  const int ws = source->width, hs = source->height;
  const int wt = target->width, ht = target->height;
  const int lastRow = hs - 1, lastColumn = ws - 1;
  unsigned char* out = target->pixels;
  for (int y = 0; y < ht; ++y) {
    // The last row is handled apart, which also avoids dividing by ht - 1 = 0 for a one-row
    // target; rightEdge does the same for one column.
    const bool bottomEdge = y == ht - 1;
    const double v = bottomEdge ? lastRow : static_cast<double>(lastRow) * y / (ht - 1);
    const int m = static_cast<int>(std::floor(v));
    const int m1 = std::min(m + 1, lastRow);  // a 1-row source has no row below
    const double fy = v - m;
    for (int x = 0; x < wt; ++x) {
      const bool rightEdge = x == wt - 1;
      const double u = rightEdge ? lastColumn : static_cast<double>(lastColumn) * x / (wt - 1);
      const int n = static_cast<int>(std::floor(u));
      const int n1 = std::min(n + 1, lastColumn);
      const double fx = u - n;
      for (int k = 0; k < target->channels; ++k, ++out) {
        if (k >= source->channels) {  // nothing to read: opaque / full
          *out = 255;
        } else if (bottomEdge && rightEdge) {
          *out = static_cast<unsigned char>(src.at(lastRow, lastColumn, k));
        } else if (rightEdge) {
          const double w0 = 1 - fy, w1 = fy;
          *out = to_byte(src.at(m, lastColumn, k) * w0 + src.at(m1, lastColumn, k) * w1, w0 + w1);
        } else if (bottomEdge) {
          const double w0 = 1 - fx, w1 = fx;
          *out = to_byte(src.at(lastRow, n, k) * w0 + src.at(lastRow, n1, k) * w1, w0 + w1);
        } else {
          // The first digit is the row and the second the column: fx = 0.25 and fy = 0.5 give
          // 0.375, 0.125, 0.375 and 0.125, which add up to 1.
          const double w00 = (1 - fx) * (1 - fy), w01 = fx * (1 - fy);
          const double w10 = (1 - fx) * fy, w11 = fx * fy;
          *out = to_byte(src.at(m, n, k) * w00 + src.at(m, n1, k) * w01 + src.at(m1, n, k) * w10 +
                             src.at(m1, n1, k) * w11,
                         w00 + w01 + w10 + w11);
        }
      }
    }
  }
  return 1;
}

namespace {
// Reached only through next(), so all callers in the process draw from one sequence and what each
// gets depends on the calls before it.
pym::Xoshiro128pp shared_generator;
}

std::uint32_t next() { return shared_generator(); }
