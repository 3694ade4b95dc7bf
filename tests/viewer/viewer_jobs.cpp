/*
 * Makes job files for the viewer tests in two ways. write_job takes a real print handle through
 * open, image and close, after pointing the library at the driver folder. white_job_bytes needs no
 * handle: it passes a described job to the test builder and returns the bytes.
 */
#include "viewer_jobs.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <vector>

#include "api/print_handle.h"
#include "support/colour_fixtures.h"

namespace viewertest {

void use_driver_folder() {
  static const bool done = [] {
    setenv("PYM6SP_DRIVER_DIR", (pymtest::colour::generated_driver_dir().string() + "/").c_str(), 1);
    return true;
  }();
  (void)done;
}

void write_job(const std::filesystem::path& path, std::initializer_list<pymtest::OptionField> fields,
               int grey) {
  use_driver_folder();
  PYM6SP_OPTION option = pymtest::make_option({{"pageSize", 4}});
  // Applied after the default, so a caller's own pageSize replaces the 4.
  for (const auto& field : fields) pymtest::set_field(option, field.name, field.value);
  pymtest::set_text(option.outputPath, path.string());
  pymtest::set_text(option.title, "shirt");
  constexpr int kWidth = 4200, kLines = 600;
  std::vector<unsigned char> rgb(static_cast<std::size_t>(kWidth) * 3 * kLines, 255);
  for (int y = kLines / 3; y < 2 * kLines / 3; ++y)
    std::memset(rgb.data() + static_cast<std::size_t>(y) * kWidth * 3 + kWidth, grey, kWidth);
  PRINTER_PARAM* handle = nullptr;
  // A failed ASSERT leaves only this helper; the calling test runs on unless it checks for fatal
  // failures.
  ASSERT_EQ(ZROpenPrinter(&handle, "Office", option), 0);
  // One band around the middle of the 4800-line page.
  ASSERT_EQ(ZRProcessImage(handle, {kWidth, kLines}, rgb.data(), 2100), 0);
  ASSERT_EQ(ZRClosePrinter(handle), 0);
}

}  // namespace viewertest


namespace viewertest {

pymtest::JobSpec white_job_spec(int layers, bool inked) {
  pymtest::JobSpec s;
  s.mode = 0x04;
  s.platenWidth600 = 600;
  s.platenHeight600 = 600;
  for (int i = 0; i < layers; ++i) {
    pymtest::GraphicSpec g;
    g.start.withColour = 0;
    g.start.whiteKind = 1;
    g.start.dotBits = 0;
    g.compression = 1;
    for (std::uint16_t line : {0, 4, 8}) g.lines.push_back({line, {{0x0063, {0xF0, 0xF0, 0x0F}}}});
    s.graphics.push_back(g);
  }
  if (inked) {
    s.dots = {{0, 300, 0, 0}};
    s.whiteFigure = 77;
  }
  return s;
}

std::string white_job_bytes(int layers, bool inked) { return pymtest::build_job(white_job_spec(layers, inked)); }

}  // namespace viewertest
