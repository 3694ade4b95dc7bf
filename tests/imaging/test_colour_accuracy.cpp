// The preview shows the printed picture: charts printed through the pipeline on the
// generated driver folder and rendered as the job-file viewer renders them come close to
// their sRGB colours where the inks reach them, greys stay neutral, and ramps towards
// white, black and the primaries keep their lightness order (no reversal, no banding).
#include <gtest/gtest.h>

#include <cctype>
#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "support/colour_fixtures.h"
#include "support/option_builder.h"
#include "support/temp_dir.h"
#include "tools/driver_data/colour_chart.h"
#include "tools/driver_data/colour_measure.h"
#include "tools/driver_data/driver_model.h"

namespace {

namespace dd = pym::driver_data;
namespace chart = pym::colour_chart;

struct Job {
  const char* name;
  int ink;
  int resolution;
  int special;
};

const Job kJobs[] = {
    {"WhiteColor 1212dpi", PYM6SP_INK_WHITE_COLOR, PYM6SP_RES_1212, 0},
    {"WhiteColor 1212dpi special", PYM6SP_INK_WHITE_COLOR, PYM6SP_RES_1212, 1},
    {"ColorOnly 1212dpi", PYM6SP_INK_COLOR_ONLY, PYM6SP_RES_1212, 0},
    {"WhiteColor 0606dpi", PYM6SP_INK_WHITE_COLOR, PYM6SP_RES_0606, 0},
    {"ColorOnly 0606dpi", PYM6SP_INK_COLOR_ONLY, PYM6SP_RES_0606, 0},
};

// The print dialog's settings: no colour adjustments, the middle ink volume, Natural.
PYM6SP_OPTION option_for(const Job& job) {
  return pymtest::make_option({{"ink", job.ink}, {"resolution", job.resolution}, {"special", job.special},
                               {"colorMode", 1}, {"volumeInk", 5}, {"saturation", 0}, {"brightness", 0},
                               {"contrast", 0}});
}

constexpr int kRamp = 17;

// Ramps that fall in lightness step by step: white to black first (the greys), white to
// each secondary and primary, and each primary to black (the cube's edges).
std::vector<std::vector<chart::Rgb>> ramps() {
  const chart::Rgb white{255, 255, 255}, black{0, 0, 0};
  const chart::Rgb ends[][2] = {{white, black},         {white, {0, 255, 255}}, {white, {255, 0, 255}},
                                {white, {255, 255, 0}}, {white, {0, 0, 255}},   {white, {0, 255, 0}},
                                {white, {255, 0, 0}},   {{255, 0, 0}, black},   {{0, 255, 0}, black},
                                {{0, 0, 255}, black}};
  std::vector<std::vector<chart::Rgb>> out;
  for (const auto& [from, to] : ends) {
    std::vector<chart::Rgb> ramp;
    for (int i = 0; i < kRamp; ++i) {
      auto at = [i](int a, int b) { return static_cast<std::uint8_t>(std::lround(a + (b - a) * double(i) / (kRamp - 1))); };
      ramp.push_back({at(from.r, to.r), at(from.g, to.g), at(from.b, to.b)});
    }
    out.push_back(ramp);
  }
  return out;
}

class ColourAccuracy : public ::testing::TestWithParam<Job> {
 protected:
  static void SetUpTestSuite() {
    setenv("PYM6SP_DRIVER_DIR", (pymtest::colour::generated_driver_dir().string() + "/").c_str(), 1);
  }
  pymtest::TempDir dir;
};

TEST_P(ColourAccuracy, PreviewComesCloseToThePicture) {
  const Job& job = GetParam();
  const PYM6SP_OPTION option = option_for(job);
  const dd::TableSpec described = dd::table_for_job(PYM6SP_OptionToOutputInfo(1, option), PYM6SP_OptionToPrintInfo(option));

  std::vector<chart::Rgb> patches;
  for (int r = 0; r < 5; ++r)
    for (int g = 0; g < 5; ++g)
      for (int b = 0; b < 5; ++b) {
        auto level = [](int k) { return static_cast<std::uint8_t>(std::min(255, 64 * k)); };
        patches.push_back({level(r), level(g), level(b)});
      }
  const std::size_t grid = patches.size();
  const auto rampSet = ramps();
  for (const auto& ramp : rampSet) patches.insert(patches.end(), ramp.begin(), ramp.end());

  // Shown on a white garment, as printed on one.
  const chart::Shown shown = chart::print_and_show(option, patches, 0xFFFFFF, (dir.path() / "chart.ovk6").string());
  ASSERT_EQ(shown.patches.size(), patches.size());
  const dd::SrgbToLab toLab;
  std::vector<dd::Lab> seen;
  for (const auto& s : shown.patches) seen.push_back(toLab(s[0], s[1], s[2]));

  const dd::DisplayGamut gamut(dd::display_setup(described), toLab);
  double sum = 0;
  int inside = 0;
  for (std::size_t i = 0; i < grid; ++i) {
    const dd::Lab target = toLab(patches[i].r, patches[i].g, patches[i].b);
    if (gamut.nearest(target, dd::table_inks(described).inkLimit).error > 1.0) continue;
    sum += dd::delta_e2000(target, seen[i]);
    ++inside;
  }
  ASSERT_GT(inside, 20) << "too few colours within the inks' reach";
  EXPECT_LE(sum / inside, 4.0) << inside << " colours in gamut";

  for (std::size_t r = 0; r < rampSet.size(); ++r) {
    SCOPED_TRACE("ramp " + std::to_string(r));
    const std::size_t first = grid + r * kRamp;
    for (int i = 1; i < kRamp; ++i)
      EXPECT_LT(seen[first + i].L, seen[first + i - 1].L + 1.0)
          << "step " << i << ": " << seen[first + i - 1].L << " then " << seen[first + i].L;
    if (r != 0) continue;
    for (int i = 0; i < kRamp; ++i) {
      EXPECT_LE(std::fabs(seen[first + i].a), 3.0) << "grey " << int(patches[first + i].r);
      EXPECT_LE(std::fabs(seen[first + i].b), 3.0) << "grey " << int(patches[first + i].r);
    }
  }
}

// With the special inks, Vibrant shows the picture's colours with more chroma than
// Natural does, at the same hue; greys stay grey in both.
TEST(ColourModes, VibrantShowsMoreChromaAtTheSameHue) {
  setenv("PYM6SP_DRIVER_DIR", (pymtest::colour::generated_driver_dir().string() + "/").c_str(), 1);
  pymtest::TempDir dir;
  const std::vector<chart::Rgb> colours = {{90, 160, 220}, {60, 120, 50}, {198, 134, 96},
                                           {200, 120, 60}, {150, 90, 160}, {128, 128, 128}};
  auto show = [&](int colorMode) {
    PYM6SP_OPTION option = option_for({"", PYM6SP_INK_WHITE_COLOR, PYM6SP_RES_1212, 1});
    option.colorMode = static_cast<std::uint8_t>(colorMode);
    return chart::print_and_show(option, colours, 0xFFFFFF, (dir.path() / "modes.ovk6").string()).patches;
  };
  const auto natural = show(1), vibrant = show(0);
  const dd::SrgbToLab toLab;
  for (std::size_t i = 0; i < colours.size(); ++i) {
    SCOPED_TRACE(i);
    const dd::Lab n = toLab(natural[i][0], natural[i][1], natural[i][2]);
    const dd::Lab v = toLab(vibrant[i][0], vibrant[i][1], vibrant[i][2]);
    if (i + 1 == colours.size()) {
      EXPECT_LE(std::fabs(v.a) + std::fabs(v.b), 4.0) << "grey";
      continue;
    }
    EXPECT_GT(dd::chroma(v), dd::chroma(n) + 2) << dd::chroma(n) << " then " << dd::chroma(v);
    EXPECT_LE(dd::hue_difference(dd::hue_degrees(v), dd::hue_degrees(n)), 6.0);
  }
}

INSTANTIATE_TEST_SUITE_P(Jobs, ColourAccuracy, ::testing::ValuesIn(kJobs),
                         [](const ::testing::TestParamInfo<Job>& info) {
                           std::string name = info.param.name;
                           for (char& c : name)
                             if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
                           return name;
                         });

}  // namespace
