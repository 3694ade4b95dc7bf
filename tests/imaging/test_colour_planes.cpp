// Flat colour pages of a white-and-colour 1212-dpi job through the whole pipeline on the
// generated driver folder: each ink lands in its own plane, the knock-out colour loses
// its ink, and the job's rendered preview shows the page's colour, not black.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <fstream>
#include <map>
#include <vector>

#include "imaging/img_process.h"
#include "platform/byte_order.h"
#include "jobfile/vq_format.h"
#include "jobfile/reader/vqp_file.h"
#include "support/colour_fixtures.h"
#include "support/job_records.h"
#include "support/memory_sink.h"
#include "support/option_builder.h"
#include "support/temp_dir.h"
#include "imaging/band_header.h"

namespace {

namespace vq = pym::vq;
using Bytes = std::vector<std::uint8_t>;

constexpr int kWidth = 64;
constexpr int kHeight = 16;
// Dots of a plane fully inked over the page: two across and two down per pixel.
constexpr std::uint32_t kFullDots = 2 * kWidth * 2 * kHeight;

struct Rgb {
  int r, g, b;
};

Bytes print_flat_page(const PYM6SP_OPTION& option, Rgb colour) {
  const PRINT_INFO print = PYM6SP_OptionToPrintInfo(option);
  const OUTPUT_INFO output = PYM6SP_OptionToOutputInfo(1, option);
  pymtest::MemorySink sink;
  int error = 0;
  void* h = OpenVQImgProcessParam(kWidth, &sink, &pymtest::MemorySink::send, &error, print, output);
  EXPECT_EQ(error, 0);
  if (error != 0) return {};
  Bytes page(3 * kWidth * kHeight);
  for (std::size_t i = 0; i < page.size(); i += 3) {
    page[i] = static_cast<std::uint8_t>(colour.r);
    page[i + 1] = static_cast<std::uint8_t>(colour.g);
    page[i + 2] = static_cast<std::uint8_t>(colour.b);
  }
  const VQIMG_BAND_HEADER header = pym::band_header(kWidth, kHeight);
  EXPECT_EQ(VQImgProcess(h, page.data(), &header, 0, 0, 0), 0);
  EXPECT_EQ(VQEndPage(h, 0), 0);
  EXPECT_EQ(CloseVQImgProcessParam(h), 0);
  return sink.main();
}

// Dots of every ink of the job's dot-count record, by channel byte.
std::map<int, std::uint32_t> dots_by_channel(const Bytes& job) {
  std::map<int, std::uint32_t> dots;
  for (const pymtest::JobRecord& r : pymtest::split_job(job)) {
    if (r.kind != pymtest::JobRecord::Command || r.code != vq::code::kDotCounts) continue;
    for (int e = 0; e < vq::dot_counts::kEntries; ++e) {
      const std::uint8_t* entry = r.payload.data() + e * vq::dot_entry::kSize;
      dots[entry[vq::dot_entry::kChannel]] += pym::load_be32(entry + vq::dot_entry::kLarge) +
                                               pym::load_be32(entry + vq::dot_entry::kMedium) +
                                               pym::load_be32(entry + vq::dot_entry::kSmall);
    }
  }
  return dots;
}

constexpr std::uint32_t kGarment = 0x00402020;  // a dark shirt, 0x00BBGGRR

class ColourPlanes : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    setenv("PYM6SP_DRIVER_DIR", (pymtest::colour::generated_driver_dir().string() + "/").c_str(), 1);
  }

  // Mean colour of the preview pixels that differ from the garment, as shown (RGB).
  Rgb rendered_colour(const Bytes& job) {
    const std::string path = (dir.path() / "job.ovk6").string();
    std::ofstream(path, std::ios::binary)
        .write(reinterpret_cast<const char*>(job.data()), static_cast<std::streamsize>(job.size()));
    CVqpFile file(path.c_str());
    char message[CVqpFile::kMessageSize] = {};
    unsigned background = kGarment;
    EXPECT_EQ(file.LoadData(message, 0, &background, false, false), 0) << message;
    EXPECT_TRUE(file.ReShow(file.GetLayerCount(), false, false, kGarment));
    const unsigned char* bmp = file.GetPreviewBitmap();
    const std::size_t pixels = static_cast<std::size_t>(file.GetPreviewWidth()) * file.GetDisplayHeight();
    long sum[3] = {};
    long n = 0;
    for (std::size_t i = 0; i < pixels; ++i) {
      const unsigned char* px = bmp + 3 * i;  // blue, green, red
      if (px[2] == (kGarment & 0xFF) && px[1] == ((kGarment >> 8) & 0xFF) && px[0] == (kGarment >> 16)) continue;
      sum[0] += px[2], sum[1] += px[1], sum[2] += px[0], ++n;
    }
    if (n == 0) return {-1, -1, -1};
    return {static_cast<int>(sum[0] / n), static_cast<int>(sum[1] / n), static_cast<int>(sum[2] / n)};
  }

  pymtest::TempDir dir;
};

struct FlatCase {
  const char* name;
  Rgb colour;
  bool k, y, c, m;  // process inks expected on the page
};

TEST_F(ColourPlanes, EachPrimaryInksOnlyItsOwnPlanesOverWhite) {
  const FlatCase cases[] = {
      {"yellow", {255, 255, 0}, false, true, false, false},
      {"magenta", {255, 0, 255}, false, false, false, true},
      {"cyan", {0, 255, 255}, false, false, true, false},
      {"red", {255, 0, 0}, false, true, false, true},
      {"green", {0, 255, 0}, false, true, true, false},
      {"blue", {0, 0, 255}, false, false, true, true},
  };
  for (const FlatCase& c : cases) {
    SCOPED_TRACE(c.name);
    auto dots = dots_by_channel(print_flat_page(pymtest::default_option(), c.colour));
    EXPECT_EQ(dots[vq::channel::kK] != 0, c.k);
    EXPECT_EQ(dots[vq::channel::kY], c.y ? kFullDots : 0u);
    EXPECT_EQ(dots[vq::channel::kC], c.c ? kFullDots : 0u);
    EXPECT_EQ(dots[vq::channel::kM], c.m ? kFullDots : 0u);
  }
}

struct RenderCase {
  const char* name;
  Rgb colour;
  int strongest;   // the component that must lead in the shown colour (0 red, 1 green, 2 blue; -1 none)
  int brightness;  // what the leading component must at least reach
};

// Colour over too little white shows at full density in the preview: the shirt design's
// sky, mountain and hills came out black, its red banner maroon and its yellow sun orange.
TEST_F(ColourPlanes, PreviewShowsThePageColourNotBlack) {
  const RenderCase cases[] = {
      {"yellow", {255, 255, 0}, 0, 200},     {"sun", {255, 215, 40}, 0, 200},
      {"banner red", {200, 30, 50}, 0, 110}, {"hill green", {40, 150, 70}, 1, 60},
      {"sky blue", {53, 95, 191}, 2, 60},    {"mid grey", {128, 128, 128}, -1, 40},
  };
  for (const RenderCase& c : cases) {
    SCOPED_TRACE(c.name);
    const Rgb shown = rendered_colour(print_flat_page(pymtest::default_option(), c.colour));
    const int v[3] = {shown.r, shown.g, shown.b};
    const int lead = c.strongest >= 0 ? c.strongest : std::max_element(v, v + 3) - v;
    for (int k = 0; k < 3; ++k) EXPECT_GE(v[lead], v[k]) << shown.r << "," << shown.g << "," << shown.b;
    EXPECT_GE(v[lead], c.brightness) << shown.r << "," << shown.g << "," << shown.b;
  }
}

TEST_F(ColourPlanes, KnockOutColourLosesAllItsInk) {
  struct Case {
    const char* name;
    Rgb colour;
  };
  for (const Case& c : {Case{"white", {255, 255, 255}}, Case{"banner red", {200, 30, 50}}}) {
    SCOPED_TRACE(c.name);
    PYM6SP_OPTION option = pymtest::default_option();
    option.transparent = 1;
    option.transparentColor = c.colour.r | c.colour.g << 8 | c.colour.b << 16;
    for (auto [channel, dots] : dots_by_channel(print_flat_page(option, c.colour)))
      EXPECT_EQ(dots, 0u) << "channel " << channel;
  }
  // Without the knock-out the banner red has ink.
  const auto dots = dots_by_channel(print_flat_page(pymtest::default_option(), {200, 30, 50}));
  EXPECT_GT(dots.at(vq::channel::kM), 0u);
}

}  // namespace
