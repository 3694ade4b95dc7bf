// Pixel preparation of the RGBA band calls, the job-name reduction and the print
// settings of a spooler-mode job.
#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <map>
#include <string>
#include <vector>

#include "api/band_pixels.h"
#include "api/print_handle.h"
#include "api/spool_settings.h"
#include "support/option_builder.h"

namespace {

using Pixel = std::array<std::uint8_t, 4>;

struct RgbaCase {
  const char* what;
  bool inkNotColourOnly;
  bool keepWhite;
  Pixel in;
  Pixel out;
};

TEST(RgbaPreparation, RulesByInkAndKeepWhite) {
  const RgbaCase cases[] = {
      {"colour only: laid over white", false, false, {0, 0, 0, 128}, {127, 127, 127, 255}},
      {"colour only: transparent is white", false, false, {10, 20, 30, 0}, {255, 255, 255, 255}},
      {"colour only: opaque unchanged", false, false, {10, 20, 30, 255}, {10, 20, 30, 255}},
      {"colour only ignores keepWhite", false, true, {255, 255, 255, 0}, {255, 255, 255, 255}},
      {"white ink, keepWhite: pure white kept", true, true, {255, 255, 255, 0}, {254, 254, 254, 0}},
      {"white ink, keepWhite: near white untouched", true, true, {255, 255, 254, 9}, {255, 255, 254, 9}},
      {"white ink, no keepWhite: unchanged", true, false, {255, 255, 255, 7}, {255, 255, 255, 7}},
  };
  for (const RgbaCase& c : cases) {
    Pixel p = c.in;
    pym::print::prepare_rgba(p, c.inkNotColourOnly, c.keepWhite);
    EXPECT_EQ(p, c.out) << c.what;
  }
}

TEST(RgbaPreparation, OverWhiteForEveryColourAndAlpha) {
  std::vector<std::uint8_t> band;
  for (int a = 0; a < 256; ++a)
    for (int c = 0; c < 256; ++c) band.insert(band.end(), {std::uint8_t(c), std::uint8_t(c), 0, std::uint8_t(a)});
  pym::print::prepare_rgba(band, false, false);
  for (int a = 0, i = 0; a < 256; ++a)
    for (int c = 0; c < 256; ++c, i += 4) {
      ASSERT_EQ(band[i], 255 - (255 - c) * a / 255) << c << " " << a;
      ASSERT_EQ(band[i + 2], 255 - 255 * a / 255) << a;
      ASSERT_EQ(band[i + 3], 255);
    }
}

struct SpecialCase {
  const char* what;
  bool inkNotColourOnly;
  Pixel special;
  std::array<std::uint8_t, 2> plane;
  Pixel colour;  // from a colour pixel (1, 2, 3, 4)
};

TEST(SpecialInkPlane, MarksAmountsAndColour) {
  const SpecialCase cases[] = {
      {"unmarked: R below 254", true, {253, 255, 0, 255}, {0, 0}, {1, 2, 3, 4}},
      {"ink 1 from 255 - B", true, {255, 254, 100, 200}, {155, 0}, {254, 254, 254, 200}},
      {"ink 2 from 255 - G", true, {254, 40, 255, 200}, {0, 215}, {254, 254, 254, 200}},
      {"both marks", true, {255, 255, 255, 90}, {0, 0}, {254, 254, 254, 90}},
      {"no white ink: scaled by alpha", false, {255, 255, 0, 128}, {128, 0}, {255, 255, 255, 255}},
      {"no white ink: ink 2 scaled", false, {255, 55, 255, 51}, {0, 40}, {255, 255, 255, 255}},
  };
  for (const SpecialCase& c : cases) {
    Pixel colour = {1, 2, 3, 4};
    const auto plane = pym::print::make_special_plane(colour, c.special, 1, c.inkNotColourOnly);
    ASSERT_EQ(plane.size(), 2u) << c.what;
    EXPECT_EQ(plane[0], c.plane[0]) << c.what;
    EXPECT_EQ(plane[1], c.plane[1]) << c.what;
    EXPECT_EQ(colour, c.colour) << c.what;
  }
}

TEST(SpecialInkPlane, NoSpecialBufferGivesZeroPlane) {
  Pixel colour = {1, 2, 3, 4};
  const auto plane = pym::print::make_special_plane(colour, {}, 1, true);
  EXPECT_EQ(plane, std::vector<std::uint8_t>(2, 0));
  EXPECT_EQ(colour, (Pixel{1, 2, 3, 4}));
}

std::string fixed(const char* title) {
  PYM6SP_OPTION o{};
  pymtest::set_text(o.title, title);
  FixJobName(&o);
  return std::string(o.title, strnlen(o.title, sizeof o.title));
}

TEST(FixJobName, LastPathComponent) {
  EXPECT_EQ(fixed("/Users/a/shirt.png"), "shirt.png");
  EXPECT_EQ(fixed("shirt.png"), "shirt.png");
  EXPECT_EQ(fixed("folder/"), "folder");
  EXPECT_EQ(fixed("/"), "/");
  EXPECT_EQ(fixed("/T\xC3\xA9l\xC3\xA9/caf\xC3\xA9.png"), "caf\xC3\xA9.png");
  // Not UTF-8: left alone.
  EXPECT_EQ(fixed("/a/\xFF\xFE.png"), "/a/\xFF\xFE.png");
  EXPECT_EQ(fixed("/a/\xC3"), "/a/\xC3");
}

TEST(FixJobName, FullFieldWithoutTerminatorIsRead) {
  PYM6SP_OPTION o{};
  std::memset(o.title, 'x', sizeof o.title);
  o.title[3] = '/';
  FixJobName(&o);
  EXPECT_EQ(std::string(o.title, strnlen(o.title, sizeof o.title)), std::string(124, 'x'));
  EXPECT_EQ(o.title[124], 0);
}

std::map<std::string, std::string> settings_of(const PYM6SP_OPTION& o, int stamp = 1234) {
  std::map<std::string, std::string> m;
  for (const auto& [k, v] : pym::spool::print_settings(o, stamp)) m[k] = v;
  return m;
}

TEST(SpoolSettings, ValuesAsTheFilterReadsThem) {
  struct Case {
    std::initializer_list<pymtest::OptionField> fields;
    const char* key;
    const char* value;
  };
  const Case cases[] = {
      {{{"transparent", 1}, {"transparentColor", 0}}, "VqTransparent", "0"},
      {{{"transparent", 0}, {"transparentColor", 77}}, "VqTransparent", "False"},
      {{{"transparent", 1}, {"transparentColor", 0x123456}}, "VqTransparent", "1193046"},
      {{{"brightness", 0xFB}}, "VqBrightness", "251"},
      {{{"platenHeightSet", 0}, {"platenHeight", 3}}, "VqPlatenHeight", "None"},
      {{{"platenHeightSet", 1}, {"platenHeight", 3}}, "VqPlatenHeight", "D"},
      {{{"special", 2}}, "VqSpecial", "False"},
      {{{"special", 1}}, "VqSpecial", "True"},
      {{{"resolution", 4}}, "VqResolution", "12HQapi"},
      {{{"resolution", 0}}, "VqResolution", "0606api"},
      {{{"pageSize", 6}}, "PageSize", "18x22"},
      {{{"ink", 3}}, "VqInk", "BlackOnly"},
      {{{"colorMode", 1}}, "VqColorMode", "Natural"},
      {{{"multiplePass", 2}}, "VqBakMultiplePass", "True"},
      {{{"cyanBalance", -7}}, "VqCyanBalance", "-7"},
      {{{"reserved2", -1}}, "VqReserved2", "-1"},
  };
  for (const Case& c : cases) {
    const auto m = settings_of(pymtest::make_option(c.fields));
    EXPECT_EQ(m.at(c.key), c.value) << c.key;
  }
}

TEST(SpoolSettings, OrderJobIdAndSidesKey) {
  const auto s = pym::spool::print_settings(pymtest::default_option(), 1767175200);
  ASSERT_EQ(s.size(), 39u);
  EXPECT_EQ(s.front().first, "PageSize");
  EXPECT_EQ(s[1].first, "VqPlatenHeight");
  EXPECT_EQ(s.back().first, "VqReserved2");
  const auto m = settings_of(pymtest::default_option(), 1767175200);
  EXPECT_EQ(m.at("VqJobID"), "1767175200");
  EXPECT_EQ(m.at("com.apple.print.PrintSettings.PMTotalSidesImaged..n."), "0");
  EXPECT_EQ(m.count("VqPrintTime"), 1u);
  EXPECT_EQ(m.count("VqWhiteness"), 1u);
}

}  // namespace
