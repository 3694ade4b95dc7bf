// The main job's steps: the sample picture as one raster page, printed through the filter
// with the white background knocked out, and the job's rendered preview.
#include <gtest/gtest.h>
#include <png.h>

#include <cstdlib>
#include <vector>

#include "filter_fixture.h"

namespace pymtest::filter {
namespace {

constexpr const char* kPlaten = "10x12";
constexpr unsigned kPlatenWidth = 6000;
constexpr unsigned kPlatenHeight = 7200;

struct Png {
  unsigned width = 0, height = 0;
  std::vector<unsigned char> rgb;
  const unsigned char* at(unsigned x, unsigned y) const { return &rgb[(y * width + x) * 3]; }
};

bool read_png(const fs::path& path, Png& png) {
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  if (!png_image_begin_read_from_file(&image, path.c_str())) return false;
  image.format = PNG_FORMAT_RGB;
  png.width = image.width;
  png.height = image.height;
  png.rgb.resize(PNG_IMAGE_SIZE(image));
  return png_image_finish_read(&image, nullptr, png.rgb.data(), 0, nullptr) != 0;
}

int run(const std::string& command) { return std::system(command.c_str()); }

TEST(MainJob, PrintsTheSamplePictureWithoutInkOnItsWhiteBackground) {
  TempDir dir;
  const fs::path raster = dir / "shirt.ras";
  ASSERT_EQ(run(std::string(PYM_PNG_TO_RASTER_PATH) + " '" + PYM_SAMPLE_PICTURE_PATH + "' '" +
                raster.string() + "' " + kPlaten),
            0);
  const int fd = ::open(raster.c_str(), O_RDONLY);
  cups_raster_t* reader = cupsRasterOpen(fd, CUPS_RASTER_READ);
  cups_page_header2_t header;
  ASSERT_TRUE(cupsRasterReadHeader2(reader, &header));
  EXPECT_EQ(header.cupsWidth, kPlatenWidth);
  EXPECT_EQ(header.cupsHeight, kPlatenHeight);
  EXPECT_EQ(header.cupsBitsPerColor, 8u);
  cupsRasterClose(reader);
  ::close(fd);

  FilterEnvironment environment;
  environment.cacheRoot = dir / "caches";
  const FilterRun filter = run_filter(
      dir, environment,
      {"PYM6SP", "1", "root", "shirt", "1",
       std::string(kPlatenKey) + " PageSize=" + kPlaten +
           " VqInk=WhiteColor VqResolution=1212dpi VqTransparent=16777215",
       raster});
  ASSERT_EQ(filter.status, 0) << filter.err;
  const fs::path job = dir.write("shirt.ovk6", filter.out);

  const fs::path preview = dir / "preview.png";
  const fs::path report = dir / "report.txt";
  ASSERT_EQ(run(std::string(PYM_JOB_PREVIEW_PATH) + " '" + job.string() + "' '" +
                preview.string() + "' > '" + report.string() + "'"),
            0);
  const std::string text = read_file(report);
  EXPECT_NE(text.find("layers: "), std::string::npos) << text;
  EXPECT_NE(text.find("colour and white"), std::string::npos) << text;

  Png png;
  ASSERT_TRUE(read_png(preview, png));
  ASSERT_GT(png.width, 100u);
  ASSERT_GT(png.height, 100u);
  // The picture's white surroundings get no ink (the knock-out colour is white): the
  // shirt's own colour shows there, the design does not.
  const unsigned char* corner = png.at(5, 5);
  const unsigned char* centre = png.at(png.width / 2, png.height / 2);
  EXPECT_EQ(corner[0], 0x20);
  EXPECT_EQ(corner[1], 0x20);
  EXPECT_EQ(corner[2], 0x40);
  EXPECT_FALSE(centre[0] == 0x20 && centre[1] == 0x20 && centre[2] == 0x40);
}

}  // namespace
}  // namespace pymtest::filter
