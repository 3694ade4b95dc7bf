// Writes the check patterns of the adjustment procedures (job files printed through the
// library's print handle) and the pictures beside them (plain diagrams) into one folder.
// Everything is drawn from the tables below, so the output is the same on every build.
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "api/print_handle.h"
#include "platform/program_options.h"
#include "tests/support/option_builder.h"
#include "tools/check_patterns/check_pattern_table.h"
#include "tools/check_patterns/check_pictures.h"

namespace {

using pym::patterns::Ink;
using pym::patterns::Pattern;

// "7x8": the smallest page, enough for one row of blocks per line of the table.
constexpr int kPageSize = 4;
constexpr int kWidth = 4200;
constexpr int kBand = 600;

struct Band {
  std::vector<unsigned char> rgba = std::vector<unsigned char>(static_cast<std::size_t>(kWidth) * kBand * 4, 0);
  std::vector<unsigned char> special = std::vector<unsigned char>(rgba.size(), 0);

  void fill(int x0, int y0, int w, int h, Ink ink) {
    for (int y = std::max(y0, 0); y < std::min(y0 + h, kBand); ++y)
      for (int x = std::max(x0, 0); x < std::min(x0 + w, kWidth); ++x) {
        const std::size_t at = (static_cast<std::size_t>(y) * kWidth + x) * 4;
        unsigned char* p = ink == Ink::Special ? &special[at] : &rgba[at];
        const unsigned char rgb[3][3] = {{0, 0, 0}, {255, 255, 255}, {255, 255, 0}};
        const auto& c = rgb[static_cast<int>(ink)];
        p[0] = c[0], p[1] = c[1], p[2] = c[2], p[3] = 255;
      }
  }
};

// One row of blocks: a reference comb above, the comb of the heads checked below it
// shifted by the block's step, and a scale with the middle block marked.
void DrawRow(Band& band, int top, const Pattern& p) {
  const int blockWidth = kWidth / p.steps;
  const int middle = p.steps / 2;
  for (int i = 0; i < p.steps; ++i) {
    const int left = i * blockWidth + 16;
    const int shift = (i - middle) * 2;
    for (int x = 0; x + 4 <= blockWidth - 32; x += 24) {
      band.fill(left + x, top, 4, 100, p.reference);
      band.fill(left + x + shift, top + 100, 4, 100, p.checked);
    }
    band.fill(i * blockWidth, top + 210, 4, i == middle ? 40 : 20, p.reference);
  }
  band.fill(0, top + 210, kWidth, 4, p.reference);
}

constexpr int kRowsPerBand = 2;
constexpr int kRowPitch = 280;

PYM6SP_OPTION OptionFor(const Pattern& p, const std::string& path) {
  const bool white = p.reference == Ink::White || p.checked == Ink::White;
  const bool other = p.reference != Ink::White || p.checked != Ink::White;
  PYM6SP_OPTION o = pymtest::make_option(
      {{"pageSize", kPageSize},
       {"ink", !white ? PYM6SP_INK_COLOR_ONLY : other ? PYM6SP_INK_WHITE_COLOR : PYM6SP_INK_WHITE_ONLY},
       {"special", (p.reference == Ink::Special || p.checked == Ink::Special) ? PRINT_SUBMODE_SPECIAL
                                                                               : PRINT_SUBMODE_NORMAL}});
  pymtest::set_text(o.title, p.name);
  pymtest::set_text(o.outputPath, path);
  return o;
}

int PrintPattern(const Pattern& p, const std::string& folder) {
  const std::string path = folder + "/" + p.name + ".ovk6";
  if (path.size() >= sizeof(PYM6SP_OPTION::outputPath)) return PRINT_OPEN_FAILED;
  PRINTER_PARAM* handle = nullptr;
  if (const int r = ZROpenPrinter(&handle, "CheckPattern", OptionFor(p, path)); r != 0) return r;
  const bool special = p.reference == Ink::Special || p.checked == Ink::Special;
  int r = 0;
  for (int first = 0; r == 0 && first < p.rows; first += kRowsPerBand) {
    Band band;
    for (int row = first; row < std::min(p.rows, first + kRowsPerBand); ++row)
      DrawRow(band, 20 + (row - first) * kRowPitch, p);
    const int y = first / kRowsPerBand * kBand;
    r = special ? ZRProcessImage_RGBA_SP(handle, {kWidth, kBand}, band.rgba.data(), band.special.data(), y, true)
                : ZRProcessImage_RGBA(handle, {kWidth, kBand}, band.rgba.data(), y, true);
  }
  const int closed = ZRClosePrinter(handle);
  return r != 0 ? r : closed;
}

}  // namespace

int main(int argc, char** argv) {
  const pym::ProgramUsage usage{"make_check_patterns", "FOLDER",
                                "Writes the check patterns of the adjustment procedures and their pictures into FOLDER."};
  if (const auto status = pym::answer_standard_options(argc, argv, usage)) return *status;
  if (argc != 2) return pym::refuse_command_line(usage);
  const std::string folder = argv[1];
  for (const Pattern& p : pym::patterns::kPatterns)
    if (const int r = PrintPattern(p, folder); r != 0) {
      std::fprintf(stderr, "%s: print handle code %d\n", p.name, r);
      return 1;
    }
  for (const auto& picture : pym::patterns::kPictures)
    if (!pym::patterns::WritePicture(picture, folder + "/" + picture.name)) {
      std::fprintf(stderr, "%s: cannot be written\n", picture.name);
      return 1;
    }
  return 0;
}
