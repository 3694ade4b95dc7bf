// Band calls of a print handle: check, clip to the platen, prepare the pixels, then
// append the band to the temporary image file or image it.
#include <algorithm>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "api/band_pixels.h"
#include "api/print_handle.h"
#include "api/printer_param.h"
#include "api/spool_file.h"
#include "imaging/img_process.h"
#include "imaging/trans_file.h"
#include "imaging/band_header.h"

namespace {

enum class Kind { Rgb, Rgba, RgbaSpecial };

struct Clip {
  int y;
  int lines;
  int skipped;  // band lines above the page
};

int bytes_per_pixel(Kind kind) { return kind == Kind::Rgb ? 3 : 4; }

int check(const PRINTER_PARAM* h, PYM_BAND_SIZE size) {
  if (!pym::print::is_handle(h)) return PRINT_BAND_INVALID;
  if (!h->spooler() && !h->pipeline) return PRINT_BAND_NO_PIPELINE;
  if (size.width != h->width || size.lines <= 0 || size.lines > h->height)
    return PRINT_BAND_BAD_SIZE;
  return 0;
}

std::optional<Clip> clip(const PRINTER_PARAM& h, int lines, int y) {
  if (static_cast<long>(y) + lines <= 0 || y >= h.height) return std::nullopt;
  Clip c{y, lines, 0};
  if (c.y < 0) {
    c.skipped = -c.y;
    c.lines -= c.skipped;
    c.y = 0;
  }
  c.lines = std::min(c.lines, h.height - c.y);
  return c;
}

template <typename T>
T* advance(T* pixels, const PRINTER_PARAM& h, int lines, int bpp) {
  return pixels ? pixels + static_cast<std::size_t>(lines) * static_cast<std::size_t>(h.width) *
                               static_cast<std::size_t>(bpp)
                : nullptr;
}

std::size_t byte_count(const PRINTER_PARAM& h, int lines, int bpp) {
  return static_cast<std::size_t>(lines) * static_cast<std::size_t>(h.width) *
         static_cast<std::size_t>(bpp);
}

// One call of the pipeline's band function of this kind.
int feed(const PRINTER_PARAM& h, Kind kind, const std::uint8_t* pixels,
         const std::uint8_t* plane, int y, int lines) {
  const VQIMG_BAND_HEADER band = pym::band_header(h.width, lines);
  switch (kind) {
    case Kind::Rgb: return VQImgProcess(h.pipeline, pixels, &band, y, 0, 0);
    case Kind::Rgba: return VQImgProcess_RGBA(h.pipeline, pixels, &band, y, 0, 0);
    case Kind::RgbaSpecial: return VQImgProcess_RGBA_SP(h.pipeline, pixels, plane, &band, y, 0, 0);
  }
  return 0;
}

// Blank lines for the page lines the caller skipped, in pieces no taller than the band
// so the pipeline never needs buffers for a whole page at once.
int fill_gap(PRINTER_PARAM& h, Kind kind, const Clip& c) {
  for (int line = h.nextLine; line < c.y;) {
    const int lines = std::min(c.lines, c.y - line);
    if (int r = feed(h, kind, nullptr, nullptr, line, lines); r < 0) return r;
    line += lines;
  }
  return 0;
}

int make_side_file(PRINTER_PARAM& h, Kind kind, const std::uint8_t* pixels, const Clip& c) {
  const VQIMG_BAND_HEADER band = pym::band_header(h.width, c.lines);
  if (kind == Kind::Rgb || !pixels) return VQMakeTransFile(h.transMaker, pixels, &band, c.y);
  // The side file is made from the colour alone.
  const std::vector<std::uint8_t> rgb = pym::print::rgb_of({pixels, byte_count(h, c.lines, 4)});
  return VQMakeTransFile(h.transMaker, rgb.data(), &band, c.y);
}

int image(PRINTER_PARAM& h, Kind kind, const std::uint8_t* pixels, const std::uint8_t* plane,
          const Clip& c) {
  try {
    int r = 0;
    if (h.transMaker) {
      r = make_side_file(h, kind, pixels, c);
    } else {
      r = h.nextLine < c.y ? fill_gap(h, kind, c) : 0;
      if (r >= 0) {
        h.nextLine = c.y + c.lines;
        r = feed(h, kind, pixels, plane, c.y, c.lines);
      }
    }
    if (r < 0) h.jobFailed = true;
    // A band the pipeline could not image keeps the handle's code for it.
    if (r == VQIMG_BAND_FAILED) return PRINT_BAND_WRITE_FAILED;
    return r < 0 ? r : 0;
  } catch (...) {
    h.jobFailed = true;
    return PRINT_BAND_WRITE_FAILED;
  }
}

int spool(PRINTER_PARAM& h, Kind kind, const std::uint8_t* pixels, const Clip& c) {
  const SPOOL_BAND_HEADER header{h.width, c.lines, bytes_per_pixel(kind), c.y};
  return pym::spool::append_band(h.file, header, pixels) ? 0 : PRINT_BAND_WRITE_FAILED;
}

int deliver(PRINTER_PARAM& h, Kind kind, const std::uint8_t* pixels, const std::uint8_t* plane,
            const Clip& c) {
  if (h.bandFailure) return h.bandFailure;
  const int r = h.spooler() ? spool(h, kind, pixels, c) : image(h, kind, pixels, plane, c);
  if (r < 0) h.bandFailure = r;
  return r;
}

}  // namespace

int ZRProcessImage(PRINTER_PARAM* h, PYM_BAND_SIZE size, const unsigned char* rgb, int y) {
  if (int r = check(h, size)) return r;
  const std::optional<Clip> c = clip(*h, size.lines, y);
  if (!c) return 0;
  return deliver(*h, Kind::Rgb, advance(rgb, *h, c->skipped, 3), nullptr, *c);
}

int ZRProcessImage_RGBA(PRINTER_PARAM* h, PYM_BAND_SIZE size, unsigned char* rgba, int y,
                        bool keepWhite) {
  if (int r = check(h, size)) return r;
  const std::optional<Clip> c = clip(*h, size.lines, y);
  if (!c) return 0;
  std::uint8_t* band = advance(rgba, *h, c->skipped, 4);
  if (band) pym::print::prepare_rgba({band, byte_count(*h, c->lines, 4)}, h->inkNotColourOnly, keepWhite);
  return deliver(*h, Kind::Rgba, band, nullptr, *c);
}

int ZRProcessImage_RGBA_SP(PRINTER_PARAM* h, PYM_BAND_SIZE size, unsigned char* rgba,
                           const unsigned char* special, int y, bool keepWhite) {
  if (int r = check(h, size)) return r;
  const std::optional<Clip> c = clip(*h, size.lines, y);
  if (!c) return 0;
  std::uint8_t* band = advance(rgba, *h, c->skipped, 4);
  const std::uint8_t* marks = advance(special, *h, c->skipped, 4);
  const std::size_t pixels = static_cast<std::size_t>(c->lines) * static_cast<std::size_t>(h->width);
  const std::span<std::uint8_t> colour =
      band ? std::span<std::uint8_t>(band, 4 * pixels) : std::span<std::uint8_t>();
  const std::span<const std::uint8_t> specialBand =
      marks ? std::span<const std::uint8_t>(marks, 4 * pixels) : std::span<const std::uint8_t>();
  const std::vector<std::uint8_t> plane =
      pym::print::make_special_plane(colour, specialBand, pixels, h->inkNotColourOnly);
  if (band) pym::print::prepare_rgba(colour, h->inkNotColourOnly, keepWhite);
  // Both buffers missing: blank lines, no plane.
  const std::uint8_t* planeData = band || marks ? plane.data() : nullptr;
  return deliver(*h, Kind::RgbaSpecial, band, planeData, *c);
}
