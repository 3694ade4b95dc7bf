/*
 * Adds up image pixels into a coarse grid of cells laid over the platen. Opening a handle sizes
 * the grid and zeroes it, lines are then fed in singly or in blocks, and closing frees the handle.
 * The cells hold running sums of red, green, blue and coverage, not averages, and just a regular
 * sample of lines and pixels goes into them.
 */
#include <memory>
#include <new>

#include "jobfile/writer/preview_param.h"
#include "jobfile/options/pym6sp_option.h"

namespace {

constexpr int kDefaultCell = 75;  // platen pixels per cell side of unknown platens
constexpr int kDefaultPreviewWidth = 138;
constexpr int kDefaultPreviewHeight = 163;
constexpr int kLineChannels = 3;
constexpr int kSpecialChannels = 2;

struct Rgb {
  int r, g, b;
};
constexpr Rgb kSpecial1{233, 163, 38}, kSpecial2{71, 126, 29};
constexpr Rgb kFluorescent1{255, 20, 147}, kFluorescent2{204, 255, 0};

Rgb scaled(Rgb c, int v) { return {c.r * v / 255, c.g * v / 255, c.b * v / 255}; }

// Null and -1 both count as no handle, so the entry points return 0 for them without touching
// memory.
_PREVIEW_PARAM* preview_of(void* handle) {
  if (!handle || handle == reinterpret_cast<void*>(intptr_t{-1})) return nullptr;
  return static_cast<_PREVIEW_PARAM*>(handle);
}

void size_grid(_PREVIEW_PARAM& p) {
  p.gridWidth = p.platenWidth / kDefaultCell;
  p.gridHeight = p.platenHeight / kDefaultCell;
  p.previewWidth = kDefaultPreviewWidth;
  p.previewHeight = kDefaultPreviewHeight;
  // Both dimensions must match for a row to replace the defaults. An unknown platen of 8400 x 9600
  // keeps 112 x 128 cells.
  for (const auto& row : pym::preview::kPreviewTbl) {
    if (row.platenWidth != p.platenWidth || row.platenHeight != p.platenHeight) continue;
    p.gridWidth = p.platenWidth * row.percent / 600;
    p.gridHeight = p.platenHeight * row.percent / 600;
    p.previewWidth = row.previewWidth;
    p.previewHeight = row.previewHeight;
  }
  // A platen smaller than one cell still gets one, so that nothing divides by zero.
  if (p.gridWidth < 1) p.gridWidth = 1;
  if (p.gridHeight < 1) p.gridHeight = 1;
}

}  // namespace

int _PREVIEW_PARAM::cellArea() const {
  // The products are formed in 64 bits because width times height can exceed an int. size_grid
  // keeps both divisors at 1 or more.
  const long long a = static_cast<long long>(platenWidth) * platenHeight /
                      (static_cast<long long>(gridWidth) * gridHeight);
  return a < 1 ? 1 : static_cast<int>(a);
}

// Picks the widest spacing whose square divides the cell area. Cells of 75 x 75 have area 5625,
// which 16 does not divide but 9 does, so the step is 3.
int _PREVIEW_PARAM::step() const {
  const int a = cellArea();
  if (a % 16 == 0) return 4;
  if (a % 9 == 0) return 3;
  if (a % 4 == 0) return 2;
  return 1;
}

extern "C" {

void* OpenVQMakePreViewParam(PRINT_INFO print, OUTPUT_INFO output, int lineWidth) {
  auto p = std::unique_ptr<_PREVIEW_PARAM>(new (std::nothrow) _PREVIEW_PARAM);
  if (!p) return nullptr;
  p->lineWidth = lineWidth;
  p->platenWidth = print.platen.width;
  p->platenHeight = print.platen.height;
  size_grid(*p);
  p->ink = print.ink;
  p->submode = print.submode;
  p->transparent = output.transparent != 0;
  // Red is the lowest byte: 0x00FF8010 gives red 16, green 128, blue 255.
  const auto colour = static_cast<std::uint32_t>(output.transparentColor);
  p->transparentRed = static_cast<int>(colour & 0xFF);
  p->transparentGreen = static_cast<int>((colour >> 8) & 0xFF);
  p->transparentBlue = static_cast<int>((colour >> 16) & 0xFF);
  p->toleranceThreshold = output.tolerance * output.tolerance;
  p->grid.assign(static_cast<std::size_t>(p->gridWidth) * p->gridHeight * 4, 0);
  // The caller now owns the object and must give it back through CloseVQMakePreViewParam.
  return p.release();
}

int CloseVQMakePreViewParam(void* handle) {
  std::unique_ptr<_PREVIEW_PARAM> p(preview_of(handle));
  return 0;
}

int VQMakePreviewX(void* handle, const uint8_t* rgb, const uint8_t* alpha, const uint8_t* special,
                   int8_t*, int y) {
  _PREVIEW_PARAM* p = preview_of(handle);
  if (!p || !rgb) return 0;
  if (y >= p->nextLine) p->nextLine = y + 1;
  const int s = p->step();
  if (p->nextLine % s != 0) return 0;
  // Lines outside the platen have no cell.
  if (y < 0 || y >= p->platenHeight) return 0;
  const int row = static_cast<int>(static_cast<long long>(y) * p->gridHeight / p->platenHeight);
  const auto submode = static_cast<PRINT_SUBMODE>(p->submode);
  const bool inks = special && IsSpFlPrintMode(submode);
  const bool fluorescent = IsFluorPrintMode(submode);
  int* cells = p->grid.data() + static_cast<std::size_t>(row) * p->gridWidth * 4;
  // Stopping at the narrower width keeps reads inside the line and the column below gridWidth.
  const int end = p->platenWidth < p->lineWidth ? p->platenWidth : p->lineWidth;
  for (int x = 0; x < end; x += s) {
    Rgb c;
    const int s1 = inks ? special[kSpecialChannels * x] : 0;
    const int s2 = inks ? special[kSpecialChannels * x + 1] : 0;
    // The first special ink hides the second, and either hides the RGB pixel.
    if (s1) {
      c = scaled(fluorescent ? kFluorescent1 : kSpecial1, s1);
    } else if (s2) {
      c = scaled(fluorescent ? kFluorescent2 : kSpecial2, s2);
    } else {
      const uint8_t* px = rgb + kLineChannels * x;
      // Pure white adds neither colour nor coverage.
      if (px[0] == 255 && px[1] == 255 && px[2] == 255) continue;
      c = {px[0], px[1], px[2]};
    }
    const int column =
        static_cast<int>(static_cast<long long>(p->gridWidth) * x / p->platenWidth);
    int* cell = cells + column * 4;
    cell[0] += c.r;
    cell[1] += c.g;
    cell[2] += c.b;
    cell[3] += alpha ? alpha[x] : 255;
  }
  return 0;
}

int VQMakePreview(void* handle, const uint8_t* rgb, const uint8_t* alpha, const uint8_t* special,
                  int firstLine, int lines) {
  _PREVIEW_PARAM* p = preview_of(handle);
  if (!p || !rgb) return 0;
  const std::size_t width = static_cast<std::size_t>(p->lineWidth);
  for (int i = 0; i < lines; ++i) {
    const std::size_t line = static_cast<std::size_t>(i);
    // An absent plane must stay null here, since an offset would make it look present.
    VQMakePreviewX(p, rgb + kLineChannels * width * line, alpha ? alpha + width * line : nullptr,
                   special ? special + kSpecialChannels * width * line : nullptr, nullptr,
                   firstLine + i);
  }
  return 0;
}

}  // extern "C"
