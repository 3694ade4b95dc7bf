// How close the job-file viewer's preview comes to the picture: a chart of 729 sRGB
// colours (a 9 x 9 x 9 grid) and a set of named colours printed through the imaging
// pipeline on the generated driver folder, each job rendered as the viewer renders it.
// Prints CIEDE2000 mean, 95th percentile and maximum between each colour and its
// rendering, in gamut and out of gamut apart (out of gamut also the hue angle moved), for
// WhiteColor and ColorOnly at "1212dpi" and "0606dpi", with and without special inks;
// writes a PNG of chart and rendering side by side for each. Prints, asserts nothing.
//   bench_colour_accuracy [output folder]
#include <png.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "support/option_builder.h"
#include "tools/driver_data/colour_chart.h"
#include "tools/driver_data/colour_measure.h"
#include "tools/driver_data/driver_model.h"

namespace {

namespace dd = pym::driver_data;
namespace chart = pym::colour_chart;

struct Named {
  const char* name;
  chart::Rgb rgb;
};

const Named kNamed[] = {
    {"white", {255, 255, 255}},       {"light grey", {200, 200, 200}}, {"mid grey", {128, 128, 128}},
    {"dark grey", {64, 64, 64}},      {"black", {0, 0, 0}},            {"pale skin", {255, 224, 196}},
    {"light skin", {234, 192, 158}},  {"tan skin", {198, 134, 96}},    {"dark skin", {120, 74, 50}},
    {"sky blue", {90, 160, 220}},     {"pale sky", {170, 205, 240}},   {"deep sky", {53, 95, 191}},
    {"foliage", {60, 120, 50}},       {"light foliage", {130, 170, 80}}, {"dark foliage", {30, 70, 35}},
    {"red", {255, 0, 0}},             {"green", {0, 255, 0}},          {"blue", {0, 0, 255}},
    {"cyan", {0, 255, 255}},          {"magenta", {255, 0, 255}},      {"yellow", {255, 255, 0}},
    {"orange", {255, 140, 0}},        {"sun yellow", {255, 215, 40}},  {"banner red", {200, 30, 50}},
};

struct Config {
  const char* label;
  int ink;
  int resolution;
  int special;
  int colorMode;  // 0 Vibrant, 1 Natural
};

const Config kConfigs[] = {
    {"WhiteColor 1212dpi", PYM6SP_INK_WHITE_COLOR, PYM6SP_RES_1212, 0, 1},
    {"WhiteColor 1212dpi special Natural", PYM6SP_INK_WHITE_COLOR, PYM6SP_RES_1212, 1, 1},
    {"WhiteColor 1212dpi special Vibrant", PYM6SP_INK_WHITE_COLOR, PYM6SP_RES_1212, 1, 0},
    {"WhiteColor 0606dpi", PYM6SP_INK_WHITE_COLOR, PYM6SP_RES_0606, 0, 1},
    {"ColorOnly 1212dpi", PYM6SP_INK_COLOR_ONLY, PYM6SP_RES_1212, 0, 1},
    {"ColorOnly 1212dpi special Natural", PYM6SP_INK_COLOR_ONLY, PYM6SP_RES_1212, 1, 1},
    {"ColorOnly 1212dpi special Vibrant", PYM6SP_INK_COLOR_ONLY, PYM6SP_RES_1212, 1, 0},
    {"ColorOnly 0606dpi", PYM6SP_INK_COLOR_ONLY, PYM6SP_RES_0606, 0, 1},
};

// The print dialog's defaults with the configuration's ink, resolution and special inks:
// the checked record with less ink, a firmer choke and no colour adjustment.
PYM6SP_OPTION option_for(const Config& c) {
  return pymtest::make_option({{"ink", c.ink},
                               {"resolution", c.resolution},
                               {"special", c.special},
                               {"colorMode", c.colorMode},
                               {"volumeInk", 5},
                               {"choke", 4},
                               {"saturation", 0},
                               {"brightness", 0},
                               {"contrast", 0}});
}

struct Stats {
  double mean = 0, p95 = 0, max = 0;
  std::size_t count = 0;
};

Stats stats(std::vector<double> v) {
  Stats s;
  s.count = v.size();
  if (v.empty()) return s;
  std::sort(v.begin(), v.end());
  for (double x : v) s.mean += x;
  s.mean /= v.size();
  s.p95 = v[std::min(v.size() - 1, static_cast<std::size_t>(std::ceil(0.95 * v.size())) - 1)];
  s.max = v.back();
  return s;
}

void print_stats(const char* what, const Stats& s) {
  std::printf("  %-22s %4zu colours  mean %5.2f  95th %5.2f  max %5.2f\n", what, s.count, s.mean, s.p95, s.max);
}

bool write_png(const std::string& path, const std::vector<std::uint8_t>& rgb, int width, int height) {
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  image.width = static_cast<png_uint_32>(width);
  image.height = static_cast<png_uint_32>(height);
  image.format = PNG_FORMAT_RGB;
  return png_image_write_to_file(&image, path.c_str(), 0, rgb.data(), 0, nullptr) != 0;
}

// The chart as designed on the left, its rendering on the right, at the rendering's size.
std::vector<std::uint8_t> side_by_side(const std::vector<chart::Rgb>& patches, const chart::Shown& shown) {
  const int w = shown.width, h = shown.height, gap = 8;
  const int rows = static_cast<int>((patches.size() + chart::kColumns - 1) / chart::kColumns);
  std::vector<std::uint8_t> out(static_cast<std::size_t>(2 * w + gap) * h * 3, 255);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      const std::size_t i = static_cast<std::size_t>(y * rows / h) * chart::kColumns + x * chart::kColumns / w;
      std::uint8_t* left = &out[(static_cast<std::size_t>(y) * (2 * w + gap) + x) * 3];
      if (i < patches.size()) left[0] = patches[i].r, left[1] = patches[i].g, left[2] = patches[i].b;
      std::uint8_t* right = left + (w + gap) * 3;
      const std::uint8_t* from = &shown.picture[(static_cast<std::size_t>(y) * w + x) * 3];
      std::copy(from, from + 3, right);
    }
  return out;
}

}  // namespace

int main(int argc, char** argv) {
  const std::filesystem::path folder = argc > 1 ? argv[1] : "colour-accuracy";
  std::filesystem::create_directories(folder);
  setenv("PYM6SP_DRIVER_DIR", (std::string(PYM_GENERATED_DRIVER_DIR) + "/").c_str(), 1);

  std::vector<chart::Rgb> patches;
  for (int r = 0; r < 9; ++r)
    for (int g = 0; g < 9; ++g)
      for (int b = 0; b < 9; ++b) {
        auto level = [](int k) { return static_cast<std::uint8_t>(std::lround(255.0 * k / 8)); };
        patches.push_back({level(r), level(g), level(b)});
      }
  const std::size_t gridCount = patches.size();
  for (const Named& n : kNamed) patches.push_back(n.rgb);

  const dd::SrgbToLab toLab;
  std::vector<dd::Lab> targets;
  for (const auto& p : patches) targets.push_back(toLab(p.r, p.g, p.b));
  std::printf("CIEDE2000 between each colour and the preview of its print (%zu grid colours, %zu named)\n",
              gridCount, std::size(kNamed));
  for (const Config& config : kConfigs) {
    const PYM6SP_OPTION option = option_for(config);
    const dd::TableSpec table = dd::table_for_job(PYM6SP_OptionToOutputInfo(1, option), PYM6SP_OptionToPrintInfo(option));
    const dd::TableSpec* described = &table;
    // Garment: white, as the chart is printed on it.
    const chart::Shown shown = chart::print_and_show(option, patches, 0xFFFFFF, (folder / "chart.ovk6").string());
    const dd::DisplayGamut gamut(dd::display_setup(*described), toLab);
    const double limit = dd::table_inks(*described).inkLimit;
    std::vector<double> inside, outside, hueMoved;
    for (std::size_t i = 0; i < gridCount; ++i) {
      const auto& s = shown.patches[i];
      const dd::Lab got = toLab(s[0], s[1], s[2]);
      const double e = dd::delta_e2000(targets[i], got);
      if (gamut.nearest(targets[i], limit).error <= 1.0) {
        inside.push_back(e);
      } else {
        outside.push_back(e);
        if (dd::chroma(targets[i]) > 5 && dd::chroma(got) > 5)
          hueMoved.push_back(dd::hue_difference(dd::hue_degrees(targets[i]), dd::hue_degrees(got)));
      }
    }
    std::printf("%s (%s, shown %d x %d)\n", config.label, described->name.c_str(), shown.width, shown.height);
    print_stats("in gamut", stats(inside));
    print_stats("out of gamut", stats(outside));
    const Stats hue = stats(hueMoved);
    std::printf("  %-22s %4zu colours  mean %5.1f  95th %5.1f  max %5.1f degrees\n", "out of gamut hue moved",
                hue.count, hue.mean, hue.p95, hue.max);
    std::printf("  named:");
    for (std::size_t k = 0; k < std::size(kNamed); ++k) {
      const auto& s = shown.patches[gridCount + k];
      std::printf("%s %s %.1f", k % 6 == 0 ? "\n   " : ",", kNamed[k].name,
                  dd::delta_e2000(targets[gridCount + k], toLab(s[0], s[1], s[2])));
    }
    std::string file = config.label;
    std::replace(file.begin(), file.end(), ' ', '-');
    const std::filesystem::path png = folder / (file + ".png");
    const bool written = write_png(png.string(), side_by_side(patches, shown), 2 * shown.width + 8, shown.height);
    std::printf("\n  side by side: %s%s\n", png.c_str(), written ? "" : " (not written)");
  }
  std::filesystem::remove(folder / "chart.ovk6");
  return 0;
}
