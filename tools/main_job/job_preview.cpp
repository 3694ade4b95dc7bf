// Loads a job file as the job-file viewer does and saves its rendered preview as PNG;
// prints the job's layers and size. Given a picture and a second output, also saves the
// picture beside the preview, both scaled to one height.
#include <png.h>
#include <sys/stat.h>

#include <algorithm>
#include <cstdio>
#include <vector>

#include "jobfile/reader/vqp_file.h"

namespace {

const char* family_name(int info) {
  // The ink family sits above the low four bits of the layer word: 0x23 gives 2, special inks.
  switch (info >> 4) {
    case 0: return "process inks";
    case 2: return "special inks";
    case 3: return "fluorescent inks";
    default: return "other inks";
  }
}

// The viewer's bitmap is bottom-up BGR; a half-width one holds two display pixels for
// each pixel shown.
std::vector<unsigned char> shown_pixels(CVqpFile& job, int& width, int height) {
  const unsigned char* bitmap = job.GetPreviewBitmap();
  // The stored width is also the row stride in pixels, so it is used for addressing even when the
  // shown width is half of it.
  const int stored = job.GetPreviewWidth();
  const bool half = job.IsPreviewHalfWidth();
  width = half ? stored / 2 : stored;
  std::vector<unsigned char> rgb(static_cast<size_t>(width) * height * 3);
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x)
      for (int c = 0; c < 3; ++c) {
        // Output row 0 reads the last stored row, which turns the bottom-up bitmap the right way
        // up.
        const size_t row = static_cast<size_t>(height - 1 - y) * stored;
        const int a = bitmap[(row + (half ? 2 * x : x)) * 3 + c];
        // A full-width bitmap takes the same byte twice, and (a + a + 1) / 2 is a again. A
        // half-width one averages the neighbours 2x and 2x + 1, rounding up: 10 and 13 give 12.
        const int b = half ? bitmap[(row + 2 * x + 1) * 3 + c] : a;
        // Index 2 - c swaps blue and red, which turns BGR into RGB.
        rgb[(static_cast<size_t>(y) * width + x) * 3 + (2 - c)] = static_cast<unsigned char>((a + b + 1) / 2);
      }
  return rgb;
}

// Expects tightly packed RGB rows from the top down: a row stride of 0 tells libpng to work it out
// from the width.
bool write_png(const char* path, const std::vector<unsigned char>& rgb, int width, int height) {
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  image.width = static_cast<png_uint_32>(width);
  image.height = static_cast<png_uint_32>(height);
  image.format = PNG_FORMAT_RGB;
  return png_image_write_to_file(&image, path, 0, rgb.data(), 0, nullptr) != 0;
}

// Works in two steps: the first opens the file and fills in its size, the second decodes into the
// buffer. When the second fails the outputs have already changed, so they count only if the result
// is true.
bool read_png(const char* path, std::vector<unsigned char>& rgb, int& width, int& height) {
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  if (png_image_begin_read_from_file(&image, path) == 0) return false;
  // Must be set before PNG_IMAGE_SIZE is used, which depends on it; it also makes libpng convert
  // grey or palette pictures to RGB.
  image.format = PNG_FORMAT_RGB;
  rgb.resize(PNG_IMAGE_SIZE(image));
  width = static_cast<int>(image.width);
  height = static_cast<int>(image.height);
  // White behind a transparent picture, as on paper.
  const png_color white{255, 255, 255};
  return png_image_finish_read(&image, &white, rgb.data(), 0, nullptr) != 0;
}

// Packed RGB from the top row down, width * height * 3 bytes.
struct Picture {
  std::vector<unsigned char> rgb;
  int width = 0, height = 0;
};

// Scaled to `rows` rows, each pixel the mean of the source pixels it covers.
Picture scaled(const Picture& in, int rows) {
  Picture out;
  out.height = rows;
  // Keeps the proportions, rounded down, with at least one column for a very narrow picture: 1200
  // x 1440 at 600 rows becomes 500 wide. The division needs a height above zero, which main checks
  // for both pictures.
  out.width = std::max(1, static_cast<int>(static_cast<long long>(in.width) * rows / in.height));
  out.rgb.resize(static_cast<size_t>(out.width) * rows * 3);
  for (int y = 0; y < rows; ++y) {
    const int y0 = static_cast<int>(static_cast<long long>(y) * in.height / rows);
    // Reducing 1440 rows to 600, row 0 covers source rows 0 and 1, row 1 covers 2 and 3, row 2
    // covers 4 to 6, so the ranges meet without gaps. When enlarging, both ends can fall on the
    // same row; forcing one row keeps the count below from being zero.
    const int y1 = std::max(y0 + 1, static_cast<int>(static_cast<long long>(y + 1) * in.height / rows));
    for (int x = 0; x < out.width; ++x) {
      const int x0 = static_cast<int>(static_cast<long long>(x) * in.width / out.width);
      const int x1 = std::max(x0 + 1, static_cast<int>(static_cast<long long>(x + 1) * in.width / out.width));
      for (int c = 0; c < 3; ++c) {
        long long sum = 0;
        for (int sy = y0; sy < y1; ++sy)
          for (int sx = x0; sx < x1; ++sx) sum += in.rgb[(static_cast<size_t>(sy) * in.width + sx) * 3 + c];
        const long long count = static_cast<long long>(y1 - y0) * (x1 - x0);
        // Adding half the count rounds to the nearest value: a sum of 510 over 4 pixels gives 128,
        // not 127.
        out.rgb[(static_cast<size_t>(y) * out.width + x) * 3 + c] = static_cast<unsigned char>((sum + count / 2) / count);
      }
    }
  }
  return out;
}

// The picture and the preview side by side, both `rows` high.
Picture side_by_side(const Picture& picture, const Picture& preview, int rows) {
  const Picture left = scaled(picture, rows), right = scaled(preview, rows);
  Picture out;
  out.width = left.width + right.width;
  out.height = rows;
  out.rgb.resize(static_cast<size_t>(out.width) * rows * 3);
  for (int y = 0; y < rows; ++y) {
    // Both halves have the same number of rows, so each output row is a left row followed by a
    // right one that starts left.width pixels in.
    std::copy_n(left.rgb.begin() + static_cast<std::ptrdiff_t>(y) * left.width * 3, left.width * 3,
                out.rgb.begin() + static_cast<std::ptrdiff_t>(y) * out.width * 3);
    std::copy_n(right.rgb.begin() + static_cast<std::ptrdiff_t>(y) * right.width * 3, right.width * 3,
                out.rgb.begin() + (static_cast<std::ptrdiff_t>(y) * out.width + left.width) * 3);
  }
  return out;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3 && argc != 5) {
    std::fprintf(stderr, "usage: %s job.ovk6 preview.png [picture.png beside.png]\n", argv[0]);
    return 2;
  }
  CVqpFile job(argv[1]);
  char message[1024] = {};
  // A dark shirt (0x00BBGGRR), so that the white underbase and the knocked-out
  // background show.
  unsigned background = 0x00402020;
  if (const int loaded = job.LoadData(message, 0, &background, false, false); loaded != 0) {
    std::fprintf(stderr, "cannot load %s: %d %s\n", argv[1], loaded, message);
    return 1;
  }
  struct stat info {};
  ::stat(argv[1], &info);
  std::printf("job file: %s (%lld bytes)\n", argv[1], static_cast<long long>(info.st_size));
  std::printf("platen: %s, %.0f x %.0f in, %d x %d dpi\n", job.GetPlatenName(),
              job.GetPlatenInchesX(), job.GetPlatenInchesY(), job.GetResolutionX(),
              job.GetResolutionY());
  std::printf("layers: %d\n", job.GetLayerCount());
  // The index equal to the layer count stands for the total, so the loop deliberately runs one
  // past the last layer. Entries whose word is 0 are left out.
  for (int entry = 0; entry <= job.GetLayerCount(); ++entry) {
    const int word = job.GetLayerInfo(entry);
    if (word == 0) continue;
    // Bit 0 stands for colour and bit 1 for white, so a word of 0x03 prints as "colour and white,
    // process inks".
    std::printf("  %s %d: %s%s%s, %s\n", entry == job.GetLayerCount() ? "total" : "layer", entry,
                (word & 1) ? "colour" : "",
                (word & 3) == 3 ? " and " : "", (word & 2) ? "white" : "", family_name(word));
  }
  // The total layer: every graphic of the job as printed.
  job.ReShow(job.GetLayerCount(), false, false, background);
  // Size and pixels are fetched only after ReShow, so that they belong to the total layer.
  const int height = job.GetPreviewHeight();
  int width = 0;
  if (!job.GetPreviewBitmap() || height <= 0) {
    std::fprintf(stderr, "the job has no preview to render\n");
    return 1;
  }
  const std::vector<unsigned char> rgb = shown_pixels(job, width, height);
  if (!write_png(argv[2], rgb, width, height)) {
    std::fprintf(stderr, "cannot write %s\n", argv[2]);
    return 1;
  }
  std::printf("preview: %s (%d x %d pixels)\n", argv[2], width, height);
  // The preview is already written at this point, so a failure with the picture leaves the first
  // output in place.
  if (argc == 5) {
    Picture picture;
    if (!read_png(argv[3], picture.rgb, picture.width, picture.height) || picture.height <= 0) {
      std::fprintf(stderr, "cannot read %s\n", argv[3]);
      return 1;
    }
    // Small enough for a page of documentation.
    const Picture both = side_by_side(picture, {rgb, width, height}, std::min(height, 600));
    if (!write_png(argv[4], both.rgb, both.width, both.height)) {
      std::fprintf(stderr, "cannot write %s\n", argv[4]);
      return 1;
    }
    std::printf("picture beside the preview: %s\n", argv[4]);
  }
  return 0;
}
