// Image files for printing: loading, placement in bands, straight-alpha scaling.
#include <gtest/gtest.h>
#include <png.h>

#include <cstdint>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "api/band_compose.h"
#include "api/image_rep.h"
#include "api/print_file.h"
#include "support/temp_dir.h"

namespace {

using pym::api::PageRect;

std::vector<int> band_starts(int top, int bottom, int platenHeight) {
  std::vector<int> starts;
  pym::api::for_each_band_start(top, bottom, platenHeight, [&](int line) {
    starts.push_back(line);
    return 0;
  });
  return starts;
}

std::vector<int> every_600(int first, int last) {
  std::vector<int> lines;
  for (int line = first; line <= last; line += 600) lines.push_back(line);
  return lines;
}

TEST(BandStarts, CoverTheImageWithinThePlaten) {
  struct Case {
    int top, bottom, platen;
    std::vector<int> starts;
  };
  const Case cases[] = {
      {600, 6600, 12600, every_600(600, 6000)},  // 10 bands of a 6000-line image
      {-300, 1000, 12600, {0, 600}},             // above the platen: starts at 0
      {0, 20000, 13200, every_600(0, 12600)},    // "18x22" clamps at 22 inches
      {0, 20000, 12600, every_600(0, 12000)},    // "16x21" at 21 inches
      {12600, 13000, 12600, {}},                 // at the limit: no band
      {5000, 4000, 12600, {}},
  };
  for (const Case& c : cases)
    EXPECT_EQ(band_starts(c.top, c.bottom, c.platen), c.starts) << c.top << ".." << c.bottom;
}

TEST(BandStarts, FirstFailureStops) {
  int calls = 0;
  EXPECT_EQ(pym::api::for_each_band_start(0, 3000, 12600, [&](int) { return ++calls == 2 ? -1603 : 0; }),
            -1603);
  EXPECT_EQ(calls, 2);
}

// A record of the PNG helpers: BGRA, bottom row first. `rows` are given top first as RGBA.
struct TestImage {
  IMAGE_DATA record{};
  std::vector<unsigned char> pixels;
  TestImage(int width, const std::vector<std::vector<unsigned char>>& rows) {
    const int height = static_cast<int>(rows.size());
    for (int r = height - 1; r >= 0; --r)
      for (int x = 0; x < width; ++x) {
        const unsigned char* p = &rows[r][x * 4];
        pixels.insert(pixels.end(), {p[2], p[1], p[0], p[3]});
      }
    record.width = width;
    record.height = height;
    record.channels = 4;
    record.bitDepth = 8;
    record.pixels = pixels.data();
  }
};

std::vector<unsigned char> pixel_at(const std::vector<unsigned char>& band, int width, int x, int y) {
  const auto at = band.begin() + (static_cast<std::ptrdiff_t>(y) * width + x) * 4;
  return {at, at + 4};
}

TEST(ComposeBand, OneToOneKeepsPixelsAndStraightAlpha) {
  // Top row red and half-transparent orange; bottom row blue and fully transparent.
  TestImage image(2, {{255, 0, 0, 255, 200, 100, 50, 128}, {0, 0, 255, 255, 9, 9, 9, 0}});
  std::vector<unsigned char> band(8 * 4 * 4, 0xEE);
  pym::api::compose_band(image.record, PageRect{3, 1, 5, 3}, 0, 8, 4, band);
  EXPECT_EQ(pixel_at(band, 8, 3, 1), (std::vector<unsigned char>{255, 0, 0, 255}));
  // Straight alpha: the colour is not multiplied by its alpha.
  EXPECT_EQ(pixel_at(band, 8, 4, 1), (std::vector<unsigned char>{200, 100, 50, 128}));
  EXPECT_EQ(pixel_at(band, 8, 3, 2), (std::vector<unsigned char>{0, 0, 255, 255}));
  EXPECT_EQ(pixel_at(band, 8, 4, 2)[3], 0);
  for (auto [x, y] : {std::pair{0, 0}, {2, 1}, {5, 1}, {3, 0}, {3, 3}, {7, 3}})
    EXPECT_EQ(pixel_at(band, 8, x, y), (std::vector<unsigned char>(4, 0))) << x << "," << y;
}

TEST(ComposeBand, ScalingBlendsWithoutDarkeningTransparentEdges) {
  // Opaque white beside a transparent black pixel: the blend stays white, only alpha falls.
  TestImage image(2, {{255, 255, 255, 255, 0, 0, 0, 0}});
  std::vector<unsigned char> band(8 * 1 * 4);
  pym::api::compose_band(image.record, PageRect{0, 0, 8, 1}, 0, 8, 1, band);
  for (int x = 0; x < 8; ++x) {
    const auto p = pixel_at(band, 8, x, 0);
    if (p[3] != 0) {
      EXPECT_EQ((std::vector<unsigned char>{p[0], p[1], p[2]}),
                (std::vector<unsigned char>{255, 255, 255})) << x;
    }
  }
  EXPECT_EQ(pixel_at(band, 8, 0, 0)[3], 255);
  EXPECT_EQ(pixel_at(band, 8, 7, 0)[3], 0);
  EXPECT_GT(pixel_at(band, 8, 4, 0)[3], 0);
  EXPECT_LT(pixel_at(band, 8, 4, 0)[3], 255);
}

TEST(ComposeBand, BandsOfOneImageJoinUp) {
  // A 1 x 4 column scaled to 1 x 8 page lines, drawn as two bands of 4 lines.
  TestImage image(1, {{10, 0, 0, 255}, {20, 0, 0, 255}, {30, 0, 0, 255}, {40, 0, 0, 255}});
  std::vector<unsigned char> whole(8 * 4), upper(4 * 4), lower(4 * 4);
  pym::api::compose_band(image.record, PageRect{0, 2, 1, 10}, 2, 1, 8, whole);
  pym::api::compose_band(image.record, PageRect{0, 2, 1, 10}, 2, 1, 4, upper);
  pym::api::compose_band(image.record, PageRect{0, 2, 1, 10}, 6, 1, 4, lower);
  EXPECT_TRUE(std::equal(upper.begin(), upper.end(), whole.begin()));
  EXPECT_TRUE(std::equal(lower.begin(), lower.end(), whole.begin() + 16));
  EXPECT_EQ(whole[0], 10);
  EXPECT_EQ(whole[7 * 4], 40);
}

TEST(ComposeBand, ExtremeCornersDrawWithoutOverflow) {
  TestImage image(1, {{10, 20, 30, 255}});
  std::vector<unsigned char> band(4 * 2 * 4);
  pym::api::compose_band(image.record, PageRect{INT32_MIN, INT32_MIN, INT32_MAX, INT32_MAX}, 0, 4, 2, band);
  EXPECT_EQ(pixel_at(band, 4, 3, 1), (std::vector<unsigned char>{10, 20, 30, 255}));
  pym::api::compose_band(image.record, PageRect{5, 0, 2, 2}, 0, 4, 2, band);
  EXPECT_EQ(band, std::vector<unsigned char>(band.size(), 0)) << "an empty rectangle draws nothing";
}

TEST(KeepWhite, PureWhiteBecomes254) {
  TestImage image(2, {{255, 255, 255, 7, 255, 254, 255, 255}});
  pym::api::keep_white(image.record);
  EXPECT_EQ(std::vector<unsigned char>(image.pixels.begin(), image.pixels.begin() + 4),
            (std::vector<unsigned char>{254, 254, 254, 7}));
  EXPECT_EQ(image.pixels[5], 254);
  EXPECT_EQ(image.pixels[4], 255);
}

// A grey PNG of `bitDepth` bits a sample; `fill` sets the bytes of each row.
void write_grey_png(const std::string& path, int width, int height, int bitDepth,
                    const std::function<void(int y, std::vector<unsigned char>& row)>& fill) {
  std::FILE* file = std::fopen(path.c_str(), "wb");
  ASSERT_NE(file, nullptr);
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png_create_info_struct(png);
  png_init_io(png, file);
  png_set_IHDR(png, info, width, height, bitDepth, PNG_COLOR_TYPE_GRAY, PNG_INTERLACE_NONE,
               PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  png_write_info(png, info);
  std::vector<unsigned char> row((static_cast<std::size_t>(width) * bitDepth + 7) / 8);
  for (int y = 0; y < height; ++y) {
    fill(y, row);
    png_write_row(png, row.data());
  }
  png_write_end(png, nullptr);
  png_destroy_write_struct(&png, &info);
  std::fclose(file);
}

void write_grey16_png(const std::string& path, int width, int height) {
  write_grey_png(path, width, height, 16, [width](int y, std::vector<unsigned char>& row) {
    for (int x = 0; x < width; ++x) {
      row[x * 2] = static_cast<unsigned char>(y * 40 + x);  // high byte
      row[x * 2 + 1] = 0x99;
    }
  });
}

TEST(ImageRep, Grey16PngBecomesEightBitRgbaWithOpaqueAlpha) {
  pymtest::TempDir dir;
  const std::string path = (dir / "grey.PNG").string();
  write_grey16_png(path, 3, 2);
  IMAGE_DATA* image = imageRepWithContentsOfFile(path.c_str());
  ASSERT_NE(image, nullptr);
  EXPECT_EQ(image->width, 3);
  EXPECT_EQ(image->height, 2);
  EXPECT_EQ(image->channels, 4);
  EXPECT_EQ(image->bitDepth, 8);
  // Bottom row first: the file's second row (grey 40 + x) comes first.
  const unsigned char expected[] = {40, 40, 40, 255, 41, 41, 41, 255, 42, 42, 42, 255,
                                    0, 0, 0, 255, 1, 1, 1, 255, 2, 2, 2, 255};
  EXPECT_TRUE(std::equal(std::begin(expected), std::end(expected), image->pixels));
  ReleaseImageRep(image);
}

TEST(ImageRep, OnlyPngIsRead) {
  pymtest::TempDir dir;
  write_grey16_png((dir / "named.bin").string(), 1, 1);
  const auto notPng = dir.write("fake.png", "GIF89a not a png at all");
  const auto other = dir.write("photo.jpg", "\xFF\xD8\xFF\xE0 jpeg");
  IMAGE_DATA* sniffed = imageRepWithContentsOfFile((dir / "named.bin").c_str());
  EXPECT_NE(sniffed, nullptr) << "PNG content under another extension";
  ReleaseImageRep(sniffed);
  EXPECT_EQ(imageRepWithContentsOfFile(notPng.c_str()), nullptr);
  EXPECT_EQ(imageRepWithPNGContentsOfFile(notPng.c_str()), nullptr);
  EXPECT_EQ(imageRepWithContentsOfFile(other.c_str()), nullptr);
  EXPECT_EQ(imageRepWithContentsOfFile((dir / "missing.png").c_str()), nullptr);
  EXPECT_EQ(imageRepWithContentsOfFile(nullptr), nullptr);
}

// A small file may declare more pixels than any platen takes (20000 x 20000 one-bit
// pixels are 48 KB and 1.6 GB decoded): refused before decoding.
TEST(ImageRep, ImagesLargerThanTheLargestPlatenAreRefused) {
  pymtest::TempDir dir;
  const int side = pym::api::largest_image_side();
  EXPECT_EQ(side, 24 * 600);
  const struct {
    int width, height;
    bool loads;
  } rows[] = {{side, 1, true}, {1, side, true}, {side + 1, 1, false}, {1, side + 1, false}, {20000, 20000, false}};
  for (const auto& row : rows) {
    SCOPED_TRACE(testing::Message() << row.width << " x " << row.height);
    const std::string path = (dir / "big.png").string();
    write_grey_png(path, row.width, row.height, 1, [](int, std::vector<unsigned char>&) {});
    IMAGE_DATA* image = imageRepWithContentsOfFile(path.c_str());
    EXPECT_EQ(image != nullptr, row.loads);
    if (image) { EXPECT_EQ(image->width, row.width); }
    ReleaseImageRep(image);
  }
}

TEST(PlatenInches, TableByPageSizeIndex) {
  const pym::api::PlatenInches expected[] = {{16, 21}, {16, 18}, {14, 16}, {10, 12},
                                             {7, 8},   {24, 24}, {18, 22}};
  for (int i = 0; i < 7; ++i) {
    pym::api::PlatenInches size{};
    ASSERT_TRUE(pym::api::platen_inches(i, &size));
    EXPECT_EQ(size.width, expected[i].width);
    EXPECT_EQ(size.height, expected[i].height);
  }
  pym::api::PlatenInches size{};
  EXPECT_FALSE(pym::api::platen_inches(7, &size));
  EXPECT_FALSE(pym::api::platen_inches(-1, &size));
}

}  // namespace
