// Raster pages that are not the whole platen: where they land, what is refused, what the
// handle makes of the placed bands, and the count of the pages after the first.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>
#include <vector>

#include "api/print_handle.h"
#include "filter/filter_status.h"
#include "filter/later_pages.h"
#include "filter/page_input.h"
#include "filter/raster_page.h"
#include "filter/raster_placement.h"
#include "filter_fixture.h"
#include "jobfile/reader/vqp_file.h"
#include "support/job_time.h"
#include "support/option_builder.h"
#include "support/vqp_test_access.h"

namespace pymtest::filter {
namespace {

using Bytes = std::vector<std::uint8_t>;

// Checks raster pages that do not fill the platen, from the placement arithmetic up to the
// finished printer job. Two table tests call the placement function directly and compare the
// position and kept lines, or the words of a refusal. The page count test writes a real raster
// file, reads its first page and hands the unread byte count on to the counter, so the two calls
// must come in that order on one stream. The last tests send pages into a printer handle and
// compare job bytes between two routes, or load the job and look for ink outside the picture.
constexpr RasterPlaten k14x16{8400, 9600};

// Page sizes and boxes are in points, widths and heights in pixels at 600 dpi, so a point is 600 /
// 72 = 8.33 pixels. The default page of 1008 x 1152 points is thus exactly the 8400 x 9600 pixels
// of k14x16. A box left at zeros means that the page names none.
cups_page_header2_t header_of(unsigned width, unsigned height, std::array<float, 4> box = {},
                              std::array<unsigned, 2> pageSize = {1008, 1152}) {
  cups_page_header2_t h{};
  h.HWResolution[0] = h.HWResolution[1] = 600;
  h.PageSize[0] = pageSize[0];
  h.PageSize[1] = pageSize[1];
  h.cupsWidth = width;
  h.cupsHeight = height;
  for (int i = 0; i < 4; ++i) h.cupsImagingBBox[i] = box[i];
  return h;
}

// What a header must be placed as. In each case lines and cutLines add up to the header's
// cupsHeight, so no line goes missing unreported.
struct Placed {
  const char* name;
  cups_page_header2_t header;
  int x, y;
  unsigned lines, cutLines;
  bool fullWidth;
};

TEST(RasterPlacement, PagesLandWhereTheirBoxSays) {
  // Only the integer box is filled here and the floating one stays zero, so the position has to
  // come from the fallback: 120 points * 600 / 72 = 1000 pixels.
  cups_page_header2_t wholePoints = header_of(6400, 9600);
  const unsigned integerBox[4] = {120, 0, 888, 1152};
  std::memcpy(wholePoints.ImagingBoundingBox, integerBox, sizeof integerBox);
  // Boxes are left, bottom, right, top, measured from the bottom of the page, while y counts down
  // from the top: a box top of 912 gives (1152 - 912) * 600 / 72 = 2000. Without a box the page is
  // centred, (8400 - 6400) / 2 = 1000. In the rounding case 240 points is pixel 2000, and 2000 +
  // 6405 passes 8400 by 5, so x moves back to 1995.
  const Placed cases[] = {
      // As the print system's image filter sends a 600 x 400 picture, and one turned.
      {"NarrowerFullHeight", header_of(6400, 9600, {120, 0, 888, 1152}), 1000, 0, 9600, 0, false},
      {"FullWidthShorter", header_of(8400, 5600, {0, 240, 1008, 912}), 0, 2000, 5600, 0, true},
      {"OnlyTheWholePointBox", wholePoints, 1000, 0, 9600, 0, false},
      {"NoBoxIsCentredAtTheTop", header_of(6400, 3000), 1000, 0, 3000, 0, false},
      {"WholePlaten", header_of(8400, 9600), 0, 0, 9600, 0, true},
      {"WholePageBox", header_of(8400, 9600, {0, 0, 1008, 1152}), 0, 0, 9600, 0, true},
      {"TallerIsCut", header_of(8400, 10000), 0, 0, 9600, 400, true},
      // A box rounded to whole points may reach a few pixels past the picture's edge.
      {"RoundingKeptOnThePlaten", header_of(6405, 9605, {240, 0, 1008, 1152}), 1995, 0, 9600, 5, false},
  };
  for (const Placed& c : cases) {
    std::string refusal;
    const std::optional<RasterPlacement> place = PlaceRasterPage(c.header, k14x16, refusal);
    // Has to stop the test on a refusal, because the lines below dereference the result.
    ASSERT_TRUE(place) << c.name << ": " << refusal;
    EXPECT_EQ(place->x, c.x) << c.name;
    EXPECT_EQ(place->y, c.y) << c.name;
    EXPECT_EQ(place->lines, c.lines) << c.name;
    EXPECT_EQ(place->cutLines, c.cutLines) << c.name;
    EXPECT_EQ(place->fullWidth, c.fullWidth) << c.name;
  }
}

TEST(RasterPlacement, RefusalsNameBothSizes) {
  // 4200 x 4800 pixels at 300 dpi is still the whole 1008 x 1152 points, so the resolution is the
  // one thing left to refuse.
  cups_page_header2_t lowResolution = header_of(4200, 4800);
  lowResolution.HWResolution[0] = lowResolution.HWResolution[1] = 300;
  // The words are a fragment of the refusal, not all of it. The box from 900 to 1100 points is 200
  // points or 1667 pixels wide, which agrees with its raster, so it fails just for reaching past
  // 1008. The last two rasters differ from their box by hundreds of pixels, far more than the 5
  // that pass as rounding in the test above.
  const std::pair<const char*, cups_page_header2_t> cases[] = {
      {"300 x 300 dpi, the platen takes 600 x 600 dpi", lowResolution},
      {"page of 504 x 576 points, the platen is 1008 x 1152 points", header_of(4200, 4800, {}, {504, 576})},
      {"8401 pixels wide, the platen 8400", header_of(8401, 9600)},
      {"box 900 0 1100 1152 (points) does not lie on the platen of 1008 x 1152", header_of(1667, 9600, {900, 0, 1100, 1152})},
      {"box 0 0 -10 1152", header_of(100, 9600, {0, 0, -10, 1152})},
      {"box 120 0 888 1e+30 (points)", header_of(6400, 9600, {120, 0, 888, 1e30f})},
      {"box is 6400 x 9600 pixels, its raster 6300 x 9600", header_of(6300, 9600, {120, 0, 888, 1152})},
      {"box is 6400 x 9600 pixels, its raster 6400 x 9000", header_of(6400, 9000, {120, 0, 888, 1152})},
  };
  for (const auto& [words, header] : cases) {
    std::string refusal;
    EXPECT_FALSE(PlaceRasterPage(header, k14x16, refusal)) << words;
    EXPECT_NE(refusal.find(words), std::string::npos) << refusal;
  }
}

// A raster file of pages written by libcups's writer, read back as the filter reads it.
class RasterFile {
 public:
  // The arguments follow the CUPS filter order: printer, job, user, title, copies, options, file.
  // All strings are in args_ before the first pointer is taken, since a vector that grows moves
  // its strings and would leave argv_ dangling.
  explicit RasterFile(const std::vector<RasterPage>& pages) {
    write_raster(path_, pages);
    args_ = {"PYM6SP", "1", "root", "t", "1", "", path_.string()};
    for (std::string& a : args_) argv_.push_back(a.data());
    stream_ = RasterStream::open(7, argv_.data());
  }
  RasterStream& stream() { return *stream_; }

 private:
  // The order of the members matters: path_ is built from dir_, and destruction runs backwards, so
  // the stream goes before the strings its arguments point into and before the folder.
  TempDir dir_;
  fs::path path_ = dir_ / "pages.ras";
  std::vector<std::string> args_;
  std::vector<char*> argv_;
  std::unique_ptr<RasterStream> stream_;
};

// Both sinks drop their band and return 0, which the reader takes as success, so it runs to the
// end of the page without a printer handle.
const RasterBandSinks kNoBands{[](PYM_BAND_SIZE, const unsigned char*, int) { return 0; },
                               [](PYM_BAND_SIZE, unsigned char*, int) { return 0; }};

TEST(LaterPages, AreCountedUpToTheLimits) {
  RasterPage small;
  small.height = 10;
  RasterPage tall;  // 100 lines below the 7 x 8 platen
  tall.height = kSmallPlatenHeight + 100;
  struct Case {
    const char* name;
    std::vector<RasterPage> pages;
    LaterPageLimits limits;
    const char* warning;
  };
  // The data of one small page: ten lines of three bytes per pixel. As a byte limit it stops the
  // count before the third later page, hence "at least 2".
  const std::uint64_t pageBytes = std::uint64_t{kSmallPlatenWidth} * 3 * 10;
  // The limits are pages first, then bytes. In the two limit cases the other value is set far too
  // high to matter, so each limit is seen to work alone. Empty braces take the defaults.
  const Case cases[] = {
      {"OnePage", {small}, {}, ""},
      {"FourPages", {small, small, small, small}, {}, "WARNING: Only the first page is printed: 3 later pages were left out."},
      {"AfterACutPage", {tall, small}, {}, "WARNING: Only the first page is printed: 1 later pages were left out."},
      {"PageLimit", {small, small, small, small}, {2, std::uint64_t{1} << 30}, "printed: at least 2 later pages"},
      {"ByteLimit", {small, small, small, small}, {100, pageBytes}, "printed: at least 2 later pages"},
  };
  for (const Case& c : cases) {
    RasterFile file(c.pages);
    // Receives what the reader left of the first page in the stream. After the tall page the
    // counter needs it to get past the 100 lines below the platen to the next page header.
    std::uint64_t unread = 0;
    ASSERT_EQ(ReadRasterPage(file.stream().raster(), {int(kSmallPlatenWidth), int(kSmallPlatenHeight)}, kNoBands,
                             &unread),
              FILTER_PAGE_DONE)
        << c.name;
    const std::string warning = LaterPagesWarning(CountLaterPages(file.stream().raster(), unread, c.limits));
    // An empty expectation needs its own comparison, because find("") succeeds in any string and
    // would let an unwanted warning through.
    if (*c.warning == '\0') {
      EXPECT_EQ(warning, "") << c.name;
    } else {
      EXPECT_NE(warning.find(c.warning), std::string::npos) << c.name << ": " << warning;
    }
  }
}

// The job bytes of one page fed to a handle on a file of its own, without the job time.
template <typename Feed>
Bytes job_of(const PYM6SP_OPTION& option, Feed feed) {
  // The temporary file vanishes when it is closed. It stays in this function's hands: the handle
  // writes to it, but it is still read here after the handle is gone.
  std::FILE* out = std::tmpfile();
  PRINTER_PARAM* handle = nullptr;
  EXPECT_EQ(ZROpenPrinterFile(&handle, out, option), 0);
  feed(handle);
  EXPECT_EQ(ZRClosePrinter(handle), 0);
  // The length is the file position after the handle is closed, so it takes in whatever closing
  // still writes.
  Bytes bytes(static_cast<std::size_t>(std::ftell(out)));
  std::rewind(out);
  EXPECT_EQ(std::fread(bytes.data(), 1, bytes.size(), out), bytes.size());
  std::fclose(out);
  // Two jobs made at different moments would differ in their time alone, and the tests compare
  // whole byte vectors.
  return without_job_time(std::move(bytes));
}

// A picture of white, black, a mid tone and a colour ramp: every ink in play.
void picture_line(unsigned y, unsigned width, unsigned char* rgb) {
  for (unsigned x = 0; x < width; ++x, rgb += 3) {
    // Blocks of 64 x 64 pixels step through four kinds along both axes: 0 is white, 1 black, 2 and
    // 3 the ramp. Pixel (130, 70) is of kind 2 + 1 = 3, and its ramp values wrap at 256: 910
    // becomes 142 and 350 becomes 94, giving 142, 94, 128. Only x and y decide the colour, so any
    // line can be made again on its own.
    const unsigned kind = (x / 64 + y / 64) % 4;
    rgb[0] = kind == 0 ? 255 : kind == 1 ? 0 : static_cast<unsigned char>(x * 7);
    rgb[1] = kind == 0 ? 255 : kind == 1 ? 0 : static_cast<unsigned char>(y * 5);
    rgb[2] = kind == 0 ? 255 : kind == 1 ? 0 : 128;
  }
}

struct InkSet {
  const char* name;
  std::uint8_t ink;
};
// The names label failures and also serve as file names for the loaded jobs.
constexpr InkSet kInkSets[] = {{"WhiteColor", PYM6SP_INK_WHITE_COLOR},
                               {"ColorOnly", PYM6SP_INK_COLOR_ONLY},
                               {"BlackOnly", PYM6SP_INK_BLACK_ONLY}};

class PlacedPage : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    // Runs before the first test of the suite and so before its first handle is opened. The final
    // 1 replaces a value already in the environment.
    setenv("PYM6SP_DRIVER_DIR", (pymtest::colour::generated_driver_dir().string() + "/").c_str(), 1);
  }
  static PYM6SP_OPTION option_of(std::uint8_t ink) { return make_option({{"pageSize", 4}, {"ink", ink}}); }

  // The 7 x 8 platen in points; the picture 1800 x 1300 pixels at 1200, 1000.
  static constexpr int kX = 1200, kY = 1000, kWidth = 1800, kHeight = 1300;
  static RasterPage placed_page() {
    RasterPage page;
    page.width = kWidth;
    page.height = kHeight;
    // Turns pixels into points, 0.12 each: the left edge 1200 becomes 144 and the right edge 3000
    // becomes 360. The box counts from the bottom, so its lower edge is the platen height less kY
    // and kHeight.
    const float points = 72.0f / 600;
    page.imagingBox[0] = kX * points;
    page.imagingBox[1] = (kSmallPlatenHeight - kY - kHeight) * points;
    page.imagingBox[2] = (kX + kWidth) * points;
    page.imagingBox[3] = (kSmallPlatenHeight - kY) * points;
    page.fill = [](unsigned y, unsigned char* line) { picture_line(y, kWidth, line); };
    return page;
  }
  static Bytes filtered(const PYM6SP_OPTION& option, const RasterPage& page) {
    RasterFile file({page});
    return job_of(option, [&](PRINTER_PARAM* h) { EXPECT_EQ(ProcessFilter(h, file.stream()), FILTER_PAGE_DONE); });
  }
};

TEST_F(PlacedPage, OpaqueFullWidthBandsMakeTheSameJobAsRgbBands) {
  // One full band of 600 lines and a rest of 100, so a second band with its own start line is
  // covered too.
  constexpr int kLines = 700;
  std::vector<unsigned char> rgb(std::size_t{kSmallPlatenWidth} * kLines * 3);
  for (int y = 0; y < kLines; ++y) picture_line(y, kSmallPlatenWidth, &rgb[std::size_t{kSmallPlatenWidth} * 3 * y]);
  for (const InkSet& set : kInkSets) {
    const Bytes fromRgb = job_of(option_of(set.ink), [&](PRINTER_PARAM* h) {
      for (int y = 0; y < kLines; y += 600) {
        const int lines = std::min(600, kLines - y);
        EXPECT_EQ(ZRProcessImage(h, {int(kSmallPlatenWidth), lines}, &rgb[std::size_t{kSmallPlatenWidth} * 3 * y], y), 0);
      }
    });
    const Bytes fromRgba = job_of(option_of(set.ink), [&](PRINTER_PARAM* h) {
      for (int y = 0; y < kLines; y += 600) {
        const int lines = std::min(600, kLines - y);
        std::vector<unsigned char> rgba(std::size_t{kSmallPlatenWidth} * lines * 4);
        for (std::size_t p = 0; p < rgba.size() / 4; ++p) {
          // Pixel p counts within the band, while the source holds the whole picture, so the
          // band's first line y is added to the source offset.
          std::memcpy(&rgba[p * 4], &rgb[std::size_t{kSmallPlatenWidth} * 3 * y + p * 3], 3);
          rgba[p * 4 + 3] = 255;
        }
        EXPECT_EQ(ZRProcessImage_RGBA(h, {int(kSmallPlatenWidth), lines}, rgba.data(), y, false), 0);
      }
    });
    EXPECT_EQ(fromRgb, fromRgba) << set.name;
  }
}

TEST_F(PlacedPage, MakesTheJobOfThePictureOnATransparentPlaten) {
  const RasterPage page = placed_page();
  for (const InkSet& set : kInkSets) {
    // The same picture composited here: opaque on a full-width page, transparent white around.
    const Bytes composited = job_of(option_of(set.ink), [&](PRINTER_PARAM* h) {
      std::vector<unsigned char> line(kWidth * 3);
      for (int top = 0; top < kHeight; top += 600) {
        const int lines = std::min(600, kHeight - top);
        std::vector<unsigned char> rgba(std::size_t{kSmallPlatenWidth} * lines * 4);
        for (int y = 0; y < lines; ++y) {
          picture_line(top + y, kWidth, line.data());
          for (unsigned x = 0; x < kSmallPlatenWidth; ++x) {
            unsigned char* out = &rgba[(std::size_t{kSmallPlatenWidth} * y + x) * 4];
            // Half open, columns 1200 to 2999: exactly the 1800 pixels that line holds, so the
            // index x - kX stays within it.
            const bool inside = x >= unsigned(kX) && x < unsigned(kX + kWidth);
            if (inside) std::memcpy(out, &line[(x - kX) * 3], 3);
            else std::memset(out, 255, 3);
            out[3] = inside ? 255 : 0;
          }
        }
        EXPECT_EQ(ZRProcessImage_RGBA(h, {int(kSmallPlatenWidth), lines}, rgba.data(), kY + top, false), 0);
      }
    });
    EXPECT_EQ(filtered(option_of(set.ink), page), composited) << set.name;
  }
}

TEST_F(PlacedPage, LeavesNoInkOutsideItsBox) {
  const RasterPage page = placed_page();
  TempDir dir;
  for (const InkSet& set : kInkSets) {
    const Bytes job = filtered(option_of(set.ink), page);
    const fs::path path = dir.write(std::string(set.name) + ".ovk6", std::string(job.begin(), job.end()));
    CVqpFile file(path.c_str());
    char message[CVqpFile::kMessageSize] = {};
    ASSERT_EQ(file.LoadData(message, 0, nullptr, false, false), 0) << message;
    long outside = 0, inside = 0;
    for (int entry = 0; entry < file.GetLayerCount(); ++entry) {
      const auto view = CVqpFileTestAccess::entry(file, entry);
      if (!view.present) continue;
      // Layers may be coarser than the platen, so cells are measured in platen pixels: a layer of
      // half the platen's width has cells 2 pixels wide.
      const double cellWidth = double(kSmallPlatenWidth) / view.width;
      const double cellHeight = double(kSmallPlatenHeight) / view.height;
      for (int row = 0; row < view.height; ++row) {
        // Row 0 is the lowest on the platen, so the rows are turned over to compare with kY, which
        // counts from the top.
        const double top = (view.height - 1 - row) * cellHeight;
        for (int col = 0; col < view.width; ++col) {
          unsigned ink = view.has_white() ? view.w(row, col) : 0;
          for (int ch = 0; ch < view.channels; ++ch) ink += view.c(row, col, ch);
          const double left = col * cellWidth;
          // A cell counts as outside only from two cells beyond the box, so that ink in cells on
          // or beside the edge is not held against it. With 2 pixel cells, one on the left must
          // end at 1196 or before. Cells within that margin are counted as inside.
          const bool clear = left + cellWidth <= kX - 2 * cellWidth || left >= kX + kWidth + 2 * cellWidth ||
                             top + cellHeight <= kY - 2 * cellHeight || top >= kY + kHeight + 2 * cellHeight;
          (clear ? outside : inside) += ink > 0;
        }
      }
    }
    EXPECT_EQ(outside, 0) << set.name;
    // Without this an empty job would pass the check above.
    EXPECT_GT(inside, 0) << set.name;
  }
}

}  // namespace
}  // namespace pymtest::filter
