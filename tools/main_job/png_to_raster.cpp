// Renders a PNG picture as the print system would for a queue of the driver: one page of
// 8-bit RGB raster at 600 dpi, the platen's size, the picture scaled to fit and centred
// on white.
#include <cups/raster.h>
#include <fcntl.h>
#include <png.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "jobfile/options/print_info.h"

namespace {

struct Picture {
  int width = 0;
  int height = 0;
  std::vector<unsigned char> rgb;
};

bool read_png(const char* path, Picture& picture) {
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  if (!png_image_begin_read_from_file(&image, path)) return false;
  // Set before PNG_IMAGE_SIZE is used, as the buffer size depends on the format.
  image.format = PNG_FORMAT_RGB;
  picture.width = static_cast<int>(image.width);
  picture.height = static_cast<int>(image.height);
  picture.rgb.resize(PNG_IMAGE_SIZE(image));
  // Transparent parts become white, like paper.
  const png_color white{255, 255, 255};
  return png_image_finish_read(&image, &white, picture.rgb.data(), 0, nullptr) != 0;
}

// Compares with the spaces taken out of the table's name, so an entry called "10 x 12" would be
// found as 10x12. The result points into PlatenTbl, or is null when nothing matches.
const PLATEN_INFO* platen_named(const std::string& name) {
  for (const PLATEN_INFO& platen : PlatenTbl) {
    std::string key = platen.name;
    std::erase(key, ' ');
    if (key == name) return &platen;
  }
  return nullptr;
}

cups_page_header2_t page_header(const PLATEN_INFO& platen) {
  cups_page_header2_t header;
  // Fields not set below must reach the raster as 0, and MediaClass gets its closing zero from
  // here, as strncpy copies at most one byte less than its size.
  std::memset(&header, 0, sizeof header);
  header.HWResolution[0] = header.HWResolution[1] = 600;
  // Converts dots at 600 dpi to points of 1/72 inch: 6000 dots make 720 points.
  header.PageSize[0] = static_cast<unsigned>(platen.width * 72 / 600);
  header.PageSize[1] = static_cast<unsigned>(platen.height * 72 / 600);
  header.cupsWidth = static_cast<unsigned>(platen.width);
  header.cupsHeight = static_cast<unsigned>(platen.height);
  header.cupsBitsPerColor = 8;
  header.cupsBitsPerPixel = 24;
  header.cupsBytesPerLine = header.cupsWidth * 3;
  header.cupsColorOrder = CUPS_ORDER_CHUNKED;
  header.cupsColorSpace = CUPS_CSPACE_RGB;
  header.cupsNumColors = 3;
  std::strncpy(header.MediaClass, "PwgRaster", sizeof header.MediaClass - 1);
  return header;
}

bool write_page(const Picture& picture, const PLATEN_INFO& platen, const char* path) {
  const int fd = ::open(path, O_WRONLY | O_CREAT | O_TRUNC, 0644);
  if (fd < 0) return false;
  cups_raster_t* raster = cupsRasterOpen(fd, CUPS_RASTER_WRITE);
  cups_page_header2_t header = page_header(platen);
  // If opening or the header fails, no line is written and control still reaches the closing
  // calls.
  bool ok = raster && cupsRasterWriteHeader2(raster, &header);
  // Whole-number scale keeps the picture's hard edges; the rest of the platen is white.
  const int scale = std::max(1, std::min(platen.width / picture.width, platen.height / picture.height));
  const int left = (platen.width - picture.width * scale) / 2;
  const int top = (platen.height - picture.height * scale) / 2;
  std::vector<unsigned char> line(header.cupsBytesPerLine);
  for (int y = 0; ok && y < platen.height; ++y) {
    std::fill(line.begin(), line.end(), 255);
    const int row = (y - top) / scale;
    // The test of y against top is needed as well, because division truncates toward zero: at
    // scale 5 the four lines just above the picture would also give row 0.
    if (y >= top && row < picture.height) {
      for (int x = 0; x < picture.width * scale; ++x) {
        // Dividing x by the scale repeats each source pixel across, as row does downwards.
        const unsigned char* from = &picture.rgb[(static_cast<size_t>(row) * picture.width + x / scale) * 3];
        std::copy(from, from + 3, &line[static_cast<size_t>(left + x) * 3]);
      }
    }
    ok = cupsRasterWritePixels(raster, line.data(), header.cupsBytesPerLine) == header.cupsBytesPerLine;
  }
  if (raster) cupsRasterClose(raster);
  // close stands first so that it runs even when ok is false; cupsRasterClose leaves the
  // descriptor open.
  return ::close(fd) == 0 && ok;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 4) {
    std::fprintf(stderr, "usage: %s picture.png page.ras platen (e.g. 10x12)\n", argv[0]);
    return 2;
  }
  const PLATEN_INFO* platen = platen_named(argv[3]);
  if (!platen) {
    std::fprintf(stderr, "no platen %s\n", argv[3]);
    return 2;
  }
  Picture picture;
  if (!read_png(argv[1], picture) || picture.width <= 0 || picture.height <= 0) {
    std::fprintf(stderr, "cannot read the picture %s\n", argv[1]);
    return 1;
  }
  // write_page relies on this: a larger picture would make left or top negative and put pixels
  // outside the line buffer.
  if (picture.width > platen->width || picture.height > platen->height) {
    std::fprintf(stderr, "the picture is larger than the %s platen\n", argv[3]);
    return 1;
  }
  if (!write_page(picture, *platen, argv[2])) {
    std::fprintf(stderr, "cannot write the raster %s\n", argv[2]);
    return 1;
  }
  return 0;
}
