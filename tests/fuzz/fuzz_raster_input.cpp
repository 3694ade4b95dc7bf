// The print system's raster of a job comes from any application: the filter's header
// check and band loop on arbitrary bytes, read from memory.
#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "filter/later_pages.h"
#include "filter/raster_page.h"

namespace {

struct Memory {
  const std::uint8_t* data;
  std::size_t size;
  std::size_t at = 0;
};

ssize_t read_memory(void* context, unsigned char* buffer, size_t length) {
  auto& in = *static_cast<Memory*>(context);
  const std::size_t n = std::min(length, in.size - in.at);
  std::memcpy(buffer, in.data + in.at, n);
  in.at += n;
  return static_cast<ssize_t>(n);
}

constexpr RasterPlaten kPlaten{4200, 4800};  // the 7x8 platen

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  Memory in{data, size};
  cups_raster_t* raster = cupsRasterOpenIO(read_memory, &in, CUPS_RASTER_READ);
  if (!raster) return 0;
  int nextY = 0;
  // Every band is one of the platen's width, in order, of at most 600 lines, on the platen.
  const auto check = [&](PYM_BAND_SIZE band, const unsigned char* pixels, int y, std::size_t bytesPerPixel) {
    if (band.width != kPlaten.width || band.lines <= 0 || band.lines > 600 || y < nextY ||
        y + band.lines > kPlaten.height || !pixels)
      std::abort();
    volatile unsigned char last = pixels[static_cast<std::size_t>(band.lines) * kPlaten.width * bytesPerPixel - 1];
    (void)last;
    nextY = y + band.lines;
    return 0;
  };
  const RasterBandSinks sinks{
      [&](PYM_BAND_SIZE band, const unsigned char* rgb, int y) { return check(band, rgb, y, 3); },
      [&](PYM_BAND_SIZE band, unsigned char* rgba, int y) { return check(band, rgba, y, 4); }};
  std::uint64_t unread = 0;
  if (ReadRasterPage(raster, kPlaten, sinks, &unread) == 0)
    CountLaterPages(raster, unread, LaterPageLimits{100, 64u << 20});
  cupsRasterClose(raster);
  return 0;
}
