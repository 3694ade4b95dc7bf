/*
 * Takes the first page of a CUPS raster and hands it on in bands. ProcessFilter binds the band
 * sinks to the print handle; ReadRasterPage checks the header, has the page placed on the platen
 * and lets feed_page loop over the lines. The header checks come before the band buffers, whose
 * sizes and row steps rely on them. The stream stays open afterwards, with the count of unread
 * bytes beside it, so that a caller can go on reading behind the page.
 */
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
constexpr unsigned kRgbaBytes = 4;

// Written when a page is refused and not cleared by a later good page, so it is meaningful just
// after FILTER_PAGE_REFUSED.
std::string lastRefusal;

// perror appends the text for errno, so this must run before another call can overwrite the value
// left by the failed open.
void open_raster_file() {
  std::perror("ERROR: Unable to open raster file - ");
  sleep(1);
}

// The header's enumerations hold whatever the stream said: read them as plain numbers,
// since a value outside the enumeration is no valid enum object.
template <typename Enum>
unsigned raw_value(const Enum& field) {
  // The copy fills exactly one unsigned; an enumeration of another size has to stop the build.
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
  // The line length is compared in 64 bits because the product could wrap in 32: a width of
  // 1431655766 times 3 would become 2 and match a false line length of 2 bytes.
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

// A narrower page's lines on bands of the platen's width: transparent white around the
// picture, which no ink set prints, and the picture opaque.
class PlacedBand {
 public:
  // The buffer holds a full band of RGBA and is reused for each band, so fill must not be given
  // more than 600 lines.
  PlacedBand(unsigned platenWidth, unsigned x, unsigned width)
      : platenWidth_(platenWidth), x_(x), width_(width),
        pixels_(static_cast<std::size_t>(platenWidth) * kBandLines * kRgbaBytes) {}

  // Returns the object's own buffer, valid until the next call. Each pixel of the lines asked for
  // is written anew, so changes a sink made to the previous band do not show through.
  unsigned char* fill(const unsigned char* rgb, unsigned lines) {
    for (unsigned line = 0; line < lines; ++line) {
      unsigned char* out = pixels_.data() + static_cast<std::size_t>(line) * platenWidth_ * kRgbaBytes;
      // Input rows are taken to be exactly width times 3 bytes apart, which is_chunky_rgb8 has
      // established.
      const unsigned char* in = rgb + static_cast<std::size_t>(line) * width_ * kBytesPerPixel;
      for (unsigned column = 0; column < platenWidth_; ++column, out += kRgbaBytes) {
        // The first test guards the unsigned subtraction, which would wrap for columns left of the
        // picture. With x 100 and width 300, columns 100 to 399 are inside.
        const bool inside = column >= x_ && column - x_ < width_;
        if (inside) {
          std::memcpy(out, in, kBytesPerPixel);
          in += kBytesPerPixel;
        } else {
          std::memset(out, 255, kBytesPerPixel);
        }
        out[3] = inside ? 255 : 0;
      }
    }
    return pixels_.data();
  }

 private:
  unsigned platenWidth_, x_, width_;
  std::vector<unsigned char> pixels_;
};

int feed_page(cups_raster_t* raster, const cups_page_header2_t& header, RasterPlaten platen,
              const RasterPlacement& place, const RasterBandSinks& sinks) {
  std::vector<unsigned char> band;
  std::unique_ptr<PlacedBand> placed;
  // Both buffers are made once, before pixels are read, so a lack of memory ends as an error line
  // and a status instead of an uncaught exception.
  try {
    band.assign(static_cast<size_t>(header.cupsBytesPerLine) * kBandLines, 0);
    if (!place.fullWidth)
      placed = std::make_unique<PlacedBand>(platen.width, place.x, header.cupsWidth);
  } catch (const std::bad_alloc&) {
    return failed("No memory for a band of the raster page");
  }
  for (unsigned line = 0; line < place.lines; line += kBandLines) {
    if (JobCancelled()) return FILTER_PAGE_CANCELLED;
    // The last band may be shorter: 7017 lines give eleven bands of 600 and one of 417.
    const unsigned lines = std::min(kBandLines, place.lines - line);
    const unsigned bytes = lines * header.cupsBytesPerLine;
    // A short read fails the page, although earlier bands have already gone to the sink.
    if (cupsRasterReadPixels(raster, band.data(), bytes) != bytes)
      return failed("The raster page ends before its last line");
    const int y = place.y + static_cast<int>(line);
    const int result = placed ? sinks.rgba({platen.width, static_cast<int32_t>(lines)}, placed->fill(band.data(), lines), y)
                              : sinks.rgb({static_cast<int32_t>(header.cupsWidth), static_cast<int32_t>(lines)},
                                          band.data(), y);
    if (result < 0) return result;
  }
  // Asked once more so that a cancel during the last band is not reported as a finished page.
  return JobCancelled() ? FILTER_PAGE_CANCELLED : FILTER_PAGE_DONE;
}

struct RasterCloser {
  void operator()(cups_raster_t* raster) const { cupsRasterClose(raster); }
};

}  // namespace

// Members are destroyed in reverse order, so the raster is closed before the descriptor it reads
// from is let go. Keep raster declared last.
struct RasterStream::Reader {
  explicit Reader(int fd, bool owned) : input(fd, owned) {}
  FileDescriptor input;
  std::unique_ptr<cups_raster_t, RasterCloser> raster;
};

RasterStream::RasterStream(std::unique_ptr<Reader> reader) : reader_(std::move(reader)) {}
// Defined here because destroying the unique_ptr needs the complete Reader, which the header only
// declares.
RasterStream::~RasterStream() = default;
cups_raster_t* RasterStream::raster() const { return reader_->raster.get(); }

std::unique_ptr<RasterStream> RasterStream::open(int argc, char** argv) {
  const bool fromFile = argc == 7;
  // Standard input is passed as not owned; a file opened here is owned.
  auto reader = std::make_unique<Reader>(fromFile ? ::open(argv[6], O_RDONLY | O_CLOEXEC) : 0, fromFile);
  if (reader->input.get() < 0) {
    open_raster_file();
    return nullptr;
  }
  reader->raster.reset(cupsRasterOpen(reader->input.get(), CUPS_RASTER_READ));
  if (!reader->raster) {
    failed("Unable to read the raster stream");
    return nullptr;
  }
  // The constructor is private, so make_unique cannot reach it.
  return std::unique_ptr<RasterStream>(new RasterStream(std::move(reader)));
}

int ProcessFilter(PRINTER_PARAM* handle, RasterStream& stream) {
  // A null handle gives a platen of 0 x 0. Since the header check demands a width above 0, such a
  // page is refused as too wide at the latest, and no sink runs.
  const RasterPlaten platen{handle ? handle->width : 0, handle ? handle->height : 0};
  const RasterBandSinks sinks{[handle](PYM_BAND_SIZE size, const unsigned char* rgb, int y) {
                                return ZRProcessImage(handle, size, rgb, y);
                              },
                              [handle](PYM_BAND_SIZE size, unsigned char* rgba, int y) {
                                // Transparent pixels carry no ink of any ink set.
                                return ZRProcessImage_RGBA(handle, size, rgba, y, false);
                              }};
  return ReadRasterPage(stream.raster(), platen, sinks, &stream.unreadBytes);
}

int ReadRasterPage(cups_raster_t* raster, RasterPlaten platen, const RasterBandSinks& sinks,
                   std::uint64_t* unreadBytes) {
  // Cleared first, so a page that fails, is refused or is cancelled leaves 0 and not a stale
  // count.
  if (unreadBytes) *unreadBytes = 0;
  cups_page_header2_t header;
  if (!cupsRasterReadHeader2(raster, &header)) return failed("The job holds no raster page");
  if (!is_chunky_rgb8(header))
    return failed("The raster page is not 8-bit chunky RGB without line padding");
  if (header.cupsHeight == 0) return failed("The raster page has no lines");
  // The bands are sized by the header: a page that does not fit is refused before.
  const std::optional<RasterPlacement> place = PlaceRasterPage(header, platen, lastRefusal);
  if (!place) return FILTER_PAGE_REFUSED;
  std::fprintf(stderr, "DEBUG: Raster page %ux%u, imaging box %g %g %g %g, placed at %d,%d on the %dx%d platen\n",
               header.cupsWidth, header.cupsHeight, place->box[0], place->box[1], place->box[2], place->box[3],
               place->x, place->y, platen.width, platen.height);
  if (place->cutLines > 0)
    std::fprintf(stderr, "WARNING: The raster page is %u lines tall, the platen %d: its last %u lines were left out\n",
                 header.cupsHeight, platen.height, place->cutLines);
  const int result = feed_page(raster, header, platen, *place, sinks);
  // Without an imaging box, 7100 lines of 14874 bytes on a platen of 7017 lines leave 83 lines,
  // 1234542 bytes, in the stream.
  if (unreadBytes && result == FILTER_PAGE_DONE)
    *unreadBytes = std::uint64_t{place->cutLines} * header.cupsBytesPerLine;
  // Later pages of the raster are not printed: a job file holds one page.
  return result;
}

const std::string& LastPageRefusal() { return lastRefusal; }
