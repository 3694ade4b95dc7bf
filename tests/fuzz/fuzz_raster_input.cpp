// The print system's raster of a job comes from any application: the filter's header
// check and band loop on arbitrary bytes, read from memory.
#include <cstdint>
#include <cstdlib>
#include <cstring>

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

constexpr int kPlatenWidth = 4200;  // the 7x8 platen

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  Memory in{data, size};
  cups_raster_t* raster = cupsRasterOpenIO(read_memory, &in, CUPS_RASTER_READ);
  if (!raster) return 0;
  int expectedY = 0;
  ReadRasterPage(raster, kPlatenWidth, [&](PYM_BAND_SIZE band, const unsigned char* rgb, int y) {
    // Every band is one of the platen's width, in order, of at most 600 lines.
    if (band.width != kPlatenWidth || band.lines <= 0 || band.lines > 600 || y != expectedY || !rgb) std::abort();
    volatile unsigned char last = rgb[static_cast<std::size_t>(band.lines) * kPlatenWidth * 3 - 1];
    (void)last;
    expectedY += 600;
    return 0;
  });
  cupsRasterClose(raster);
  return 0;
}
