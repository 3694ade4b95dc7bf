#include <memory>
#include <vector>

#include "api/band_compose.h"
#include "api/image_rep.h"
#include "api/print_file.h"
#include "api/print_handle.h"

namespace {

constexpr int kPixelsPerInch = 600;
constexpr int kBytesPerPixel = 4;

using ImagePtr = std::unique_ptr<IMAGE_DATA, decltype(&ReleaseImageRep)>;

}  // namespace

extern "C" int ZRPrintFile(const char* printerName, ZRPOINT topLeft, ZRPOINT bottomRight,
                           const char* imagePath, bool keepWhite, PYM6SP_OPTION option) {
  ImagePtr image(imageRepWithContentsOfFile(imagePath), &ReleaseImageRep);
  if (!image) return PRINTFILE_NO_IMAGE;
  if (keepWhite) pym::api::keep_white(*image);

  PRINTER_PARAM* handle = nullptr;
  if (const int opened = ZROpenPrinter(&handle, printerName, option); opened < 0) return opened;
  pym::api::PlatenInches platen{};
  if (!pym::api::platen_inches(option.pageSize, &platen)) {
    ZRClosePrinter(handle);
    return PRINT_BAND_BAD_SIZE;
  }
  const int width = platen.width * kPixelsPerInch;
  const pym::api::PageRect placement{topLeft.x, topLeft.y, bottomRight.x, bottomRight.y};
  std::vector<std::uint8_t> band(static_cast<std::size_t>(width) * PRINTFILE_BAND_LINES * kBytesPerPixel);
  const int drawn = pym::api::for_each_band_start(
      topLeft.y, bottomRight.y, platen.height * kPixelsPerInch, [&](int line) {
        pym::api::compose_band(*image, placement, line, width, PRINTFILE_BAND_LINES, band);
        return ZRProcessImage_RGBA(handle, PYM_BAND_SIZE{width, PRINTFILE_BAND_LINES}, band.data(),
                                   line, false);
      });
  band = {};
  const int closed = ZRClosePrinter(handle);
  return drawn < 0 ? drawn : closed;
}

extern "C" int PYM6SPPrintFile(const char* printerName, ZRPOINT topLeft, ZRPOINT bottomRight,
                               const char* imagePath, bool keepWhite, PYM6SP_OPTION option) {
  return ZRPrintFile(printerName, topLeft, bottomRight, imagePath, keepWhite, option);
}
