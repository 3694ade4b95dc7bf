// The job's attributes as the viewer shows them: detail rows by ink set, the texts of
// print time, date and colour mode, default backgrounds and the layer render.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QLocale>

#include <clocale>
#include <vector>

#include "platform/qt/texts.h"
#include "support/job_builder.h"
#include "support/temp_dir.h"
#include "support/time_zone.h"
#include "viewer/vqp_source.h"
#include "viewer/vqp_string.h"
#include "viewer_jobs.h"

namespace {

using pym::qt::text;
using pym::viewer::VqpSource;
using pym::viewer::VqpString;
using namespace viewertest;

// Turns jobs into the texts, rows and images the viewer shows, and compares them with expected
// values. A job comes either from the print handle, through written, or from a recipe whose bytes
// a test can set, through built. Both put it in a temporary folder under a name numbered by one
// shared counter, so jobs of one test never overwrite each other, and load it before handing it
// over. The conversion and format tests need no job and call static functions directly.
class VqpStringTest : public ::testing::Test {
 protected:
  // Loads a job the print handle writes with these option fields.
  std::unique_ptr<VqpString> written(std::initializer_list<pymtest::OptionField> fields) {
    const auto path = dir / ("job" + std::to_string(++count) + ".ovk6");
    write_job(path, fields);
    auto job = std::make_unique<VqpString>(path.string());
    EXPECT_GE(job->loadData(), 0);
    return job;
  }
  std::unique_ptr<VqpString> built(const pymtest::JobSpec& recipe) {
    const auto path = dir.write("built" + std::to_string(++count) + ".ovk6", pymtest::build_job(recipe));
    auto job = std::make_unique<VqpString>(path.string());
    EXPECT_GE(job->loadData(), 0);
    return job;
  }

  pymtest::TempDir dir;
  int count = 0;
};

TEST_F(VqpStringTest, DetailRowsFollowTheInkSet) {
  struct Case {
    const char* name;
    std::initializer_list<pymtest::OptionField> fields;
    int rows;
  };
  // Special inks add two rows to a set: 24 becomes 26 and 38 becomes 40.
  const Case cases[] = {
      {"colour", {{"ink", kColour}}, 24},
      {"colour with orange and green", {{"ink", kColour}, {"special", 1}}, 26},
      {"black only", {{"ink", kBlack}}, 19},
      {"white only", {{"ink", kWhite}}, 28},
      {"colour and white", {{"ink", kWhiteColour}}, 38},
      {"colour and white, fluorescent", {{"ink", kWhiteColour}, {"special", 2}}, 40},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto job = written(c.fields);
    VqpSource source;
    source.setTable(nullptr, job.get());
    EXPECT_EQ(source.rowCount(), c.rows);
    // The table's count and the free function must agree, or the view would cut rows off or show
    // empty ones.
    EXPECT_EQ(pym::viewer::detail_row_count(*job), c.rows);
    // Past the rows there is nothing, and a blank row is blank in both columns.
    EXPECT_FALSE(source.data(source.index(c.rows, 0), Qt::DisplayRole).isValid());
    EXPECT_EQ(source.data(source.index(0, 0), Qt::DisplayRole).toString(), text("IDS_STATIC_JOBNAME"));
    EXPECT_EQ(source.data(source.index(0, 1), Qt::DisplayRole).toString(), "shirt");
    EXPECT_EQ(source.data(source.index(c.rows - 1, 0), Qt::DisplayRole).toString(), text("IDS_STATIC_PRINT"));
  }
}

TEST_F(VqpStringTest, BlackOnlyJobsShowNoColourBalancesButBlack) {
  auto job = written({{"ink", kBlack}});
  EXPECT_TRUE(job->isBlackOnly());
  std::vector<std::string> keys;
  // A row may have a null key, and building a std::string from a null pointer is undefined, so it
  // is replaced first.
  for (const auto& row : pym::viewer::detail_rows(*job)) keys.push_back(row.key ? row.key : "");
  EXPECT_EQ(std::count(keys.begin(), keys.end(), "IDS_STATIC_CYAN"), 0);
  EXPECT_EQ(std::count(keys.begin(), keys.end(), "IDS_STATIC_BLACK"), 1);
  EXPECT_EQ(job->InkSet(), text("IDS_EDIT_MONO"));
  EXPECT_EQ(job->SpecialInkSet(), "-");
}

TEST_F(VqpStringTest, PrintTimeShowsOnlyTheDecimalsItHas) {
  struct Case {
    int base;
    const char* shown;
  };
  // The value shown is the byte divided by four: 10 gives 2.5, 11 gives 2.75, and 12 gives 3 with
  // no decimal point.
  for (const Case& c : {Case{10, "2.5"}, Case{12, "3"}, Case{11, "2.75"}}) {
    pymtest::JobSpec recipe = white_job_spec();
    recipe.ds[14] = static_cast<std::uint8_t>(c.base);
    auto job = built(recipe);
    EXPECT_EQ(job->PrintTime(), text("IDS_EDIT_TIME") + c.shown) << c.base;
  }
}

TEST_F(VqpStringTest, DateIsDayMonthYearWhateverTheLocale) {
  pymtest::ScopedTimeZone zone("UTC0");
  const QLocale previous;
  // Both Qt's and the C library's locale are set to one that puts the month first, so a date
  // formatted by either would come out as 07/16 and fail.
  QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
  std::setlocale(LC_ALL, "en_US.UTF-8");
  pymtest::JobSpec recipe = white_job_spec();
  const std::uint32_t stamp = 1594903936;  // 2020-07-16 12:52:16 UTC
  // Stored low byte first: 0x5F104D80 becomes 80 4D 10 5F in bytes 2 to 5.
  for (int i = 0; i < 4; ++i) recipe.ds[2 + i] = static_cast<std::uint8_t>(stamp >> (8 * i));
  auto job = built(recipe);
  EXPECT_EQ(job->Date(), "16/07/2020 12:52");
  std::setlocale(LC_ALL, "C");
  QLocale::setDefault(previous);
}

TEST_F(VqpStringTest, DefaultBackgroundFollowsWhiteInkAndTransparency) {
  EXPECT_EQ(written({{"ink", kColour}})->getColorUnder(), QColor(255, 255, 255));
  // White ink wouldn't show on a white background, so a job with it starts on black.
  EXPECT_EQ(written({{"ink", kWhiteColour}})->getColorUnder(), QColor(0, 0, 0));
  // 0x00BBGGRR
  auto transparent = written({{"ink", kWhiteColour}, {"transparent", 1}, {"transparentColor", 0x336699}});
  // Red is the low byte: 0x336699 gives R 0x99, G 0x66 and B 0x33, which are the 153, 102 and 51
  // of the text below.
  EXPECT_EQ(transparent->getColorUnder(), QColor(0x99, 0x66, 0x33));
  EXPECT_EQ(transparent->Transpaent(), "R=153, G=102, B=51");
}

TEST_F(VqpStringTest, ColourModeIsShownOnlyWithSpecialInks) {
  EXPECT_EQ(written({{"ink", kWhiteColour}, {"colorMode", 1}})->ColorMode(), "-");
  // A nonzero special field isn't enough by itself: with white ink and the value 2 the mode is
  // still a dash.
  EXPECT_EQ(written({{"ink", kWhiteColour}, {"special", 2}, {"colorMode", 1}})->ColorMode(), "-");
  auto natural = written({{"ink", kColour}, {"special", 1}, {"colorMode", 1}});
  auto vibrant = written({{"ink", kColour}, {"special", 1}, {"colorMode", 0}});
  // Without special inks both modes would read as a dash, and the two checks below would say
  // nothing about the mode.
  ASSERT_TRUE(natural->useSpecialInk());
  EXPECT_EQ(natural->ColorMode(), text("IDS_EDIT_NATURAL"));
  EXPECT_EQ(vibrant->ColorMode(), text("IDS_EDIT_VIBRANT"));
}

TEST(ConvertBitmap, ReversesRowsAndSwapsRedAndBlueOnce) {
  // Odd heights have a middle row with no partner to change places with. It must still have its
  // channels swapped, and only once.
  for (int height : {1, 2, 3, 4, 5}) {
    for (int width : {1, 2}) {
      std::vector<std::uint8_t> pixels(static_cast<std::size_t>(width) * height * 3);
      // At most 2 * 5 * 3 = 30 bytes, so the values are all different and a misplaced byte can't
      // pass unseen.
      for (std::size_t i = 0; i < pixels.size(); ++i) pixels[i] = static_cast<std::uint8_t>(i);
      std::vector<std::uint8_t> converted = pixels;
      VqpString::convertBitmap(converted.data(), width, height);
      for (int r = 0; r < height; ++r)
        for (int x = 0; x < width; ++x)
          for (int b = 0; b < 3; ++b) {
            // Rows are packed without padding and pixels keep their place within the row. One
            // pixel wide and two high, 0 1 2 3 4 5 becomes 5 4 3 2 1 0; two wide and one high, it
            // becomes 2 1 0 5 4 3.
            const std::size_t from = (static_cast<std::size_t>(height - 1 - r) * width + x) * 3 + (2 - b);
            const std::size_t to = (static_cast<std::size_t>(r) * width + x) * 3 + b;
            ASSERT_EQ(converted[to], pixels[from]) << width << "x" << height << " row " << r;
          }
    }
  }
}

TEST_F(VqpStringTest, TwoRendersKeepTheirOwnColours) {
  auto job = written({{"ink", kWhiteColour}});
  const int total = job->file().GetLayerCount();
  const QImage red = job->getImage(QColor(255, 0, 0), total, false, false);
  // Both images are made before either is examined, so a second render that wrote into the first
  // one's pixels or colours would be caught.
  const QImage blue = job->getImage(QColor(0, 0, 255), total, false, false);
  ASSERT_FALSE(red.isNull());
  ASSERT_EQ(red.size(), blue.size());
  // The top corner holds no ink: the background shows.
  EXPECT_EQ(red.pixelColor(0, 0), QColor(255, 0, 0));
  EXPECT_EQ(blue.pixelColor(0, 0), QColor(0, 0, 255));
  // The middle third is inked: not the background.
  EXPECT_NE(red.pixelColor(red.width() / 2, red.height() / 2), QColor(255, 0, 0));
}

TEST(TextFormats, TranslatedIntegerFormatsReadOnlyTheirNumber) {
  EXPECT_EQ(VqpString::formatInteger("%d%%", 80), "80%");
  EXPECT_EQ(VqpString::formatInteger("max %d", 600), "max 600");
  // A table with other conversions shows them as they stand rather than reading past the value.
  EXPECT_EQ(VqpString::formatInteger("%s %d %n %d", 5), "%s 5 %n %d");
  // The number is in hundredths: 1234 / 100 = 12.34.
  EXPECT_EQ(VqpString::volumeString(1234), "12.34 cc");
  // The low byte is red here too, so 0x00030201 reads 1, 2, 3.
  EXPECT_EQ(VqpString::colorString(0x00030201), "R=1, G=2, B=3");
}

TEST_F(VqpStringTest, AJobWithoutPlatenHeightShowsItUnspecified) {
  pymtest::JobSpec recipe = white_job_spec();
  auto plain = built(recipe);
  // The recipe is used unchanged, and a text stands where the height would be.
  EXPECT_EQ(plain->PlatenHeight(), text("IDS_EDIT_UNSPECIFY"));
}

}  // namespace
