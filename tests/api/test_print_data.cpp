// Image files and job files printed through the library's convenience functions, the
// option estimate, this driver's printer list and the fixed answers.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <cstdlib>

#include <filesystem>
#include <string>
#include <vector>

#include "api/image_rep.h"
#include "api/online_test_seam.h"
#include "api/print_file.h"
#include "api/print_handle.h"
#include "api/send_data.h"
#include "api/spool_submission.h"
#include "api/spool_token.h"
#include "jobfile/options/custom_mode.h"
#include "jobfile/options/print_estimate.h"
#include "jobfile/reader/vqp_file.h"
#include "platform/print_queues.h"
#include "support/colour_fixtures.h"
#include "support/file_size_limit.h"
#include "support/named_process.h"
#include "support/option_builder.h"
#include "support/temp_dir.h"

namespace {

namespace fs = std::filesystem;
// The model text by which a queue is recognised as this driver's. The printer list test also has a
// queue with a shorter model name, which must not be listed.
constexpr const char* kOrgr = "Tessary PYM-6 Extra Colors ORGR";

// An opaque red square with a half-transparent blue border, as BGRA bottom-up.
fs::path write_png(const pymtest::TempDir& dir, const std::string& name, int width, int height) {
  // The border is ten pixels wide on each side, so an image of up to 20 x 20 consists of border
  // alone. That holds for the small images of the later tests.
  std::vector<unsigned char> pixels;
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) {
      const bool border = x < 10 || y < 10 || x >= width - 10 || y >= height - 10;
      pixels.insert(pixels.end(), border ? std::initializer_list<unsigned char>{255, 0, 0, 128}
                                         : std::initializer_list<unsigned char>{0, 0, 255, 255});
    }
  IMAGE_DATA image{};
  image.width = width;
  image.height = height;
  image.channels = 4;
  image.bitDepth = 8;
  // The image only borrows the vector's memory, so the vector has to live until SavePNG returns,
  // and nothing is freed here.
  image.pixels = pixels.data();
  const fs::path path = dir / name;
  EXPECT_EQ(SavePNG(path.c_str(), &image), 1);
  return path;
}

class PrintFile : public testing::Test {
 protected:
  static void SetUpTestSuite() {
    // The folder name needs its trailing slash, as it does wherever this variable is set. It is
    // set once, before the first test of the suite prints.
    setenv("PYM6SP_DRIVER_DIR", (pymtest::colour::generated_driver_dir().string() + "/").c_str(), 1);
  }
  PYM6SP_OPTION option_to(const std::string& name) {
    // With an output path in the option, the job goes to that file, so the queue name given to
    // ZRPrintFile need not exist.
    PYM6SP_OPTION o = pymtest::make_option({{"pageSize", 4}, {"ink", PYM6SP_INK_WHITE_COLOR}});
    pymtest::set_text(o.outputPath, (dir / name).string());
    return o;
  }
  pymtest::TempDir dir;
};

TEST_F(PrintFile, PngPlacedOnThePlatenBecomesALoadableJob) {
  const fs::path png = write_png(dir, "shirt.png", 300, 1400);
  const fs::path job = dir / "shirt.ovk6";
  // 1400 image lines scaled to 1500 page lines from line 100: three bands.
  ASSERT_EQ(ZRPrintFile("Office", {600, 100}, {1200, 1600}, png.c_str(), true, option_to("shirt.ovk6")), 0);
  CVqpFile file(job.c_str());
  char message[1024] = {};
  ASSERT_EQ(file.LoadData(message, 0, nullptr, false, false), 0) << message;
  // The page is 4200 x 4800 dots, which at 600 dots per inch makes 7 x 8 inches.
  EXPECT_EQ(file.GetPlatenInchesX(), 7.0f);
  EXPECT_EQ(file.GetPlatenInchesY(), 8.0f);
  EXPECT_EQ(file.GetLayerCount(), 1) << "white and colour in one graphic";
  // The PYM6SP name makes the same job.
  ASSERT_EQ(PYM6SPPrintFile("Office", {600, 100}, {1200, 1600}, png.c_str(), true,
                            option_to("twin.ovk6")),
            0);
  // Only the sizes are compared, not the bytes.
  EXPECT_EQ(fs::file_size(dir / "twin.ovk6"), fs::file_size(job));
}

// Through an ordinary queue the prepared bands land raw in the temporary image file, so
// what the handle received can be read back.
TEST_F(PrintFile, SemiTransparentPixelsAreLaidOverWhiteAsStraightAlpha) {
  // One pixel (200, 100, 50) at alpha 128 and one fully transparent, as BGRA bottom-up.
  std::vector<unsigned char> pixels{50, 100, 200, 128, 0, 0, 0, 0};
  IMAGE_DATA image{};
  image.width = 2;
  image.height = 1;
  image.channels = 4;
  image.bitDepth = 8;
  image.pixels = pixels.data();
  const fs::path png = dir / "soft.png";
  ASSERT_EQ(SavePNG(png.c_str(), &image), 1);
  setenv("PYM6SP_CACHE_ROOT", dir.path().c_str(), 1);
  int stamp = 0;
  // Takes the place of the real submission, so nothing reaches a queue. It keeps the stamp, which
  // is the only way to find the spool file, since the file is named after it.
  pym::spool::ScopedSubmitter submitter([&](const pym::spool::SpoolJob& job) { stamp = job.stamp; });
  PYM6SP_OPTION colourOnly = pymtest::make_option({{"pageSize", 4}, {"ink", PYM6SP_INK_COLOR_ONLY}});
  const int result = ZRPrintFile("Office", {10, 0}, {12, 1}, png.c_str(), false, colourOnly);
  unsetenv("PYM6SP_CACHE_ROOT");
  // Checked only after the variable is removed, so a failure here cannot leave the cache root set
  // for later tests.
  ASSERT_EQ(result, 0);
  const std::string spool =
      pymtest::read_file(dir / "com.tessary.pym6sp" / (std::to_string(stamp) + ".tmp"));
  // The pixels follow the binding record and their record's header.
  constexpr std::size_t kHeader = pym::spool::kBindingRecordSize + sizeof(SPOOL_BAND_HEADER);
  // A one-line image still produces a whole band of 4200 x 600 pixels with four bytes each, which
  // is 10,080,000 bytes between the headers and the end record.
  ASSERT_EQ(spool.size(), kHeader + 4200u * 600 * 4 + SPOOL_END_RECORD_SIZE);
  // Reads a pixel of the band's first line. The image was placed at x = 10, so its two pixels are
  // found at 10 and 11. For the red value 200 at alpha 128 the formula gives 255 - 55 * 128 / 255
  // = 255 - 27 = 228, with the division rounded down.
  auto pixel = [&](int x) {
    const auto at = kHeader + static_cast<std::size_t>(x) * 4;
    return std::vector<unsigned char>(spool.begin() + at, spool.begin() + at + 4);
  };
  // 255 - (255 - c) * a / 255 of the straight colour; premultiplied it would be far darker.
  EXPECT_EQ(pixel(10), (std::vector<unsigned char>{228, 178, 153, 255}));
  EXPECT_EQ(pixel(11), (std::vector<unsigned char>{255, 255, 255, 255}));
  // Left of the image the page itself must be opaque white.
  EXPECT_EQ(pixel(0), (std::vector<unsigned char>{255, 255, 255, 255}));
}

TEST_F(PrintFile, ImageBelowThePlatenGivesAnEmptyPage) {
  const fs::path png = write_png(dir, "low.png", 20, 20);
  ASSERT_EQ(ZRPrintFile("Office", {0, 4800}, {100, 5000}, png.c_str(), false, option_to("low.ovk6")), 0);
  CVqpFile file((dir / "low.ovk6").c_str());
  char message[1024] = {};
  EXPECT_GE(file.LoadData(message, 0, nullptr, false, false), 0) << message;
}

TEST_F(PrintFile, FailuresOfImageAndOption) {
  const fs::path png = write_png(dir, "a.png", 4, 4);
  EXPECT_EQ(ZRPrintFile("Office", {0, 0}, {4, 4}, (dir / "none.png").c_str(), false, option_to("x.ovk6")),
            PRINTFILE_NO_IMAGE);
  PYM6SP_OPTION bad = option_to("y.ovk6");
  bad.pageSize = 99;
  // The expected code comes from the option check itself, so the test does not depend on its
  // number. ZRPrintFile has to pass it on unchanged.
  const int check = PYM6SP_CheckOption(16, 0, bad);
  ASSERT_LT(check, 0);
  EXPECT_EQ(ZRPrintFile("Office", {0, 0}, {4, 4}, png.c_str(), false, bad), check);
  // The option is refused before the output file is created.
  EXPECT_FALSE(fs::exists(dir / "y.ovk6"));
}

// A job that fails once its file is open (a driver folder without its tables, a full
// disk) leaves nothing at the output path.
TEST_F(PrintFile, AFailedJobLeavesNoFile) {
  const fs::path png = write_png(dir, "a.png", 200, 200);
  // Copied into a string because the pointer from getenv may become invalid once setenv changes
  // the variable.
  const std::string driver = std::getenv("PYM6SP_DRIVER_DIR");
  const fs::path emptyDriver = dir / "no-tables";
  fs::create_directory(emptyDriver);
  setenv("PYM6SP_DRIVER_DIR", (emptyDriver.string() + "/").c_str(), 1);
  EXPECT_LT(ZRPrintFile("Office", {0, 0}, {200, 200}, png.c_str(), false, option_to("tables.ovk6")), 0);
  setenv("PYM6SP_DRIVER_DIR", driver.c_str(), 1);
  EXPECT_FALSE(fs::exists(dir / "tables.ovk6"));

  // 3000 bytes are too few for the job, so writing fails after the file has been opened. The
  // limited run is a forked child, so the file is looked for afterwards in the parent.
  EXPECT_TRUE(pymtest::passes_with_file_size_limit(3000, [&] {
    setenv("PYM6SP_WORKERS", "1", 1);  // the forked child images on its one thread
    return ZRPrintFile("Office", {0, 0}, {200, 200}, png.c_str(), false, option_to("full.ovk6")) < 0;
  }));
  EXPECT_FALSE(fs::exists(dir / "full.ovk6"));
}

TEST(PrintData, SendingFailuresAreMovedIntoTheirBlock) {
  pymtest::TempDir dir;
  const auto job = dir.write("job.ovk6", std::string(2048, '\0'));
  // Replaces the system's queue list for this test, so the result does not depend on the printers
  // of the machine.
  pym::platform::ScopedPrintQueues list({pym::platform::PrintQueue{
      "Office_FileOutput", {{"printer-make-and-model", kOrgr}, {"device-uri", "usb://x"}}}});
  EXPECT_EQ(ZRPrintData("Missing", job.c_str(), "t"), -1801);
  EXPECT_EQ(ZRPrintData_AJD("Missing", job.c_str(), 1), -1801);
  // Makes the viewer appear not to be running. A queue whose name ends in _FileOutput needs it, so
  // both calls must stop with that code.
  pymtest::NoProcessRuns noViewer;
  setenv("PYM6SP_CACHE_ROOT", dir.path().c_str(), 1);
  const int plain = ZRPrintData("Office_FileOutput", job.c_str(), "t");
  const int modified = PYM6SPPrintData_AJD("Office_FileOutput", job.c_str(), 0);
  unsetenv("PYM6SP_CACHE_ROOT");
  EXPECT_EQ(plain, PRINT_NO_VIEWER);
  EXPECT_EQ(modified, PRINT_NO_VIEWER);
}

TEST(PrintData, FileNotCreatedGivesMinus1802) {
  pymtest::TempDir dir;
  const auto job = dir.write("job.ovk6", std::string(2048, '\0'));
  pym::platform::ScopedPrintQueues list({pym::platform::PrintQueue{
      "Office_FileOutput", {{"printer-make-and-model", kOrgr}, {"device-uri", "usb://x"}}}});
  // The viewer has to be found running, otherwise the call would stop at PRINT_NO_VIEWER and never
  // try to create the file.
  pymtest::NamedProcess viewer("PYM6SPFileViewer");
  ASSERT_TRUE(viewer.running());
  // The cache root lies below folders that do not exist, so the job file cannot be created there.
  setenv("PYM6SP_CACHE_ROOT", (dir / "no/such/folder").c_str(), 1);
  EXPECT_EQ(ZRPrintData("Office_FileOutput", job.c_str(), "t"), -1802);
  unsetenv("PYM6SP_CACHE_ROOT");
}

TEST(CalcOption, EstimatesOfTheNormalisedOption) {
  setenv("PYM6SP_DRIVER_DIR", (pymtest::colour::generated_driver_dir().string() + "/").c_str(), 1);
  PYM6SP_OPTION option = pymtest::default_option();
  // -5 marks the values as unwritten. The same value is used below to show that a refused option
  // leaves both outputs alone.
  int time = -5, whiteness = -5;
  ASSERT_EQ(ZRCalcOption(&time, &whiteness, option), 0);
  // The option is normalised only after the call, yet the estimates must match the normalised one:
  // ZRCalcOption has to do this step by itself.
  PYM6SP_ModifyOption(&option);
  EXPECT_EQ(time, PYM6SP_GetPrintTimeDisp(16, option));
  EXPECT_EQ(whiteness, PYM6SP_GetWhiteness(option));
  PYM6SP_OPTION bad = pymtest::default_option();
  bad.pageSize = 99;
  time = whiteness = -5;
  EXPECT_EQ(PYM6SPCalcOption(&time, &whiteness, bad), PYM6SP_CheckOption(16, 0, bad));
  EXPECT_EQ(time, -5);
  EXPECT_EQ(whiteness, -5);
}

// The enumeration callback gets a name and no context pointer, so it reaches its list through this
// variable. It must point to a live vector before the enumeration starts.
std::vector<std::string>* listed = nullptr;
// Returning true asks for the next printer; false ends the enumeration.
bool list_name(const char* name) {
  listed->emplace_back(name);
  return true;
}

TEST(EnumPrinters, ThisModelsNetworkUsbAndFileOutputQueues) {
  pym::platform::ScopedPrintQueues list({
      pym::platform::PrintQueue{"Usb", {{"printer-make-and-model", kOrgr}, {"device-uri", "usb://a"}}},
      pym::platform::PrintQueue{"Pym6", {{"printer-make-and-model", "Tessary PYM-6"}, {"device-uri", "usb://b"}}},
      pym::platform::PrintQueue{"Down", {{"printer-make-and-model", kOrgr}, {"device-uri", "socket://10.1.1.1"}}},
      pym::platform::PrintQueue{"Office_FileOutput", {{"printer-make-and-model", kOrgr}}},
  });
  // Decides by name who is online, so no network is touched. "Down" is dropped for that reason and
  // "Pym6" for its model. The file output queue is listed although it has no device address.
  pym::api::ScopedOnlineTest online([](std::string_view name, std::string_view) { return name != "Down"; });
  std::vector<std::string> names;
  listed = &names;
  EXPECT_EQ(ZREnumPrinters(list_name), 0);
  EXPECT_EQ(names, (std::vector<std::string>{"Usb", "Office_FileOutput"}));
  names.clear();
  // The comma expression stores the name and then returns false. The enumeration must stop after
  // that one name and report the stop as -4.
  EXPECT_EQ(PYM6SPEnumPrinters([](const char* name) { return listed->emplace_back(name), false; }), -4);
  EXPECT_EQ(names.size(), 1u);
}

TEST(FixedAnswers, StatusAndCustomMode) {
  EXPECT_EQ(ZRCheckStatus(), 0);
  EXPECT_EQ(PYM6SPCheckStatus(), 0);
  EXPECT_EQ(ZRGetCustom(), PYM_GetCustomMode(16));
  EXPECT_EQ(PYM6SPGetCustom(), ZRGetCustom());
}

}  // namespace
