#include <cups/raster.h>
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <memory>
#include <vector>

#include "api/printer_param.h"
#include "filter/cancel_job.h"
#include "filter/file_descriptor.h"
#include "filter/filter_status.h"
#include "filter/page_input.h"
#include "filter/raster_page.h"

namespace {

constexpr unsigned kBandLines = 600;
constexpr unsigned kBytesPerPixel = 3;

void open_raster_file() {
  std::perror("ERROR: Unable to open raster file - ");
  sleep(1);
}

struct RasterCloser {
  void operator()(cups_raster_t* raster) const { cupsRasterClose(raster); }
};

// The header's enumerations hold whatever the stream said: read them as plain numbers,
// since a value outside the enumeration is no valid enum object.
template <typename Enum>
unsigned raw_value(const Enum& field) {
  static_assert(sizeof(Enum) == sizeof(unsigned));
  unsigned value;
  std::memcpy(&value, &field, sizeof value);
  return value;
}

bool is_rgb_space(unsigned space) {
  return space == CUPS_CSPACE_RGB || space == CUPS_CSPACE_SRGB || space == CUPS_CSPACE_ADOBERGB;
}

// Bands are read as packed 8-bit RGB; any other layout would be read past the lines.
bool is_chunky_rgb8(const cups_page_header2_t& header) {
  return header.cupsBitsPerColor == 8 && header.cupsBitsPerPixel == 24 &&
         raw_value(header.cupsColorOrder) == CUPS_ORDER_CHUNKED && is_rgb_space(raw_value(header.cupsColorSpace)) &&
         header.cupsWidth > 0 &&
         static_cast<unsigned long long>(header.cupsBytesPerLine) ==
             static_cast<unsigned long long>(header.cupsWidth) * kBytesPerPixel;
}

int failed(const char* why) {
  std::fprintf(stderr, "ERROR: %s\n", why);
  return FILTER_INPUT_FAILED;
}

int feed_page(cups_raster_t* raster, const cups_page_header2_t& header, const RasterBandSink& sink) {
  const unsigned height = header.cupsHeight;
  std::vector<unsigned char> band;
  try {
    band.assign(static_cast<size_t>(header.cupsBytesPerLine) * kBandLines, 0);
  } catch (const std::bad_alloc&) {
    return failed("No memory for a band of the raster page");
  }
  for (unsigned y = 0; y < height; y += kBandLines) {
    if (JobCancelled()) return FILTER_PAGE_CANCELLED;
    const unsigned lines = std::min(kBandLines, height - y);
    const unsigned bytes = lines * header.cupsBytesPerLine;
    if (cupsRasterReadPixels(raster, band.data(), bytes) != bytes)
      return failed("The raster page ends before its last line");
    const PYM_BAND_SIZE size{static_cast<int32_t>(header.cupsWidth), static_cast<int32_t>(lines)};
    const int result = sink(size, band.data(), static_cast<int>(y));
    if (result < 0) return result;
  }
  return JobCancelled() ? FILTER_PAGE_CANCELLED : FILTER_PAGE_DONE;
}

}  // namespace

int ProcessFilter(PRINTER_PARAM* handle, int argc, char** argv) {
  const bool fromFile = argc == 7;
  FileDescriptor input(fromFile ? ::open(argv[6], O_RDONLY | O_CLOEXEC) : 0, fromFile);
  if (input.get() < 0) {
    open_raster_file();
    return FILTER_INPUT_FAILED;
  }
  std::unique_ptr<cups_raster_t, RasterCloser> raster(cupsRasterOpen(input.get(), CUPS_RASTER_READ));
  if (!raster) return failed("Unable to read the raster stream");
  return ReadRasterPage(raster.get(), handle ? handle->width : 0,
                        [handle](PYM_BAND_SIZE size, const unsigned char* rgb, int y) {
                          return ZRProcessImage(handle, size, rgb, y);
                        });
}

int ReadRasterPage(cups_raster_t* raster, int platenWidth, const RasterBandSink& sink) {
  cups_page_header2_t header;
  if (!cupsRasterReadHeader2(raster, &header)) return failed("The job holds no raster page");
  if (!is_chunky_rgb8(header))
    return failed("The raster page is not 8-bit chunky RGB without line padding");
  // The band would be sized by the header's width: a page that the handle refuses
  // anyway must not allocate it.
  if (platenWidth <= 0 || header.cupsWidth != static_cast<unsigned>(platenWidth)) {
    std::fprintf(stderr, "ERROR: The raster page is %u pixels wide, the platen %d\n", header.cupsWidth,
                 platenWidth);
    return PRINT_BAND_BAD_SIZE;
  }
  if (header.cupsHeight == 0) return failed("The raster page has no lines");
  // Later pages of the raster are not printed: a job file holds one page.
  return feed_page(raster, header, sink);
}
