// Direct mode of the print handle end to end: job files that the reader loads, the
// viewer's mode only on a complete job, file output into the cache folder, the caller's
// stream left open, and skipped page lines filled with blank lines.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "api/print_handle.h"
#include "api/send_data.h"
#include "jobfile/vq_format.h"
#include "jobfile/reader/vqp_file.h"
#include "support/colour_fixtures.h"
#include "support/file_size_limit.h"
#include "support/job_records.h"
#include "support/named_process.h"
#include "support/option_builder.h"
#include "support/temp_dir.h"

namespace {

namespace fs = std::filesystem;
using Bytes = std::vector<std::uint8_t>;

// "7x8", colour only: the smallest and quickest page.
constexpr int kWidth = 4200;
// Eight bands of 600 lines fill the page.
constexpr int kHeight = 4800;

// Page size 4 is the small page, and the ink can be changed for tests that need white.
PYM6SP_OPTION small_option(std::uint8_t ink = PYM6SP_INK_COLOR_ONLY) {
  return pymtest::make_option({{"pageSize", 4}, {"ink", ink}});
}

// White page with a grey bar in the middle of every band.
Bytes rgb_band(int lines) {
  Bytes b(static_cast<std::size_t>(kWidth) * 3 * lines, 255);
  for (int y = lines / 4; y < lines / 2; ++y)
    std::memset(b.data() + static_cast<std::size_t>(y) * kWidth * 3 + 3000, 60, 3000);
  return b;
}

// Returns the permission bits without the file type, or 0 when the path does not exist. A missing
// file therefore also passes a check that the mode is not 0777.
unsigned mode_of(const fs::path& p) {
  struct stat st {};
  if (::lstat(p.c_str(), &st) != 0) return 0;
  return st.st_mode & 07777;
}

Bytes read(const fs::path& p) {
  const std::string s = pymtest::read_file(p);
  return Bytes(s.begin(), s.end());
}

// Any result from 0 up counts as loaded. The path serves only the failure message; the file itself
// was chosen when the object was made.
int load(const fs::path& p, CVqpFile& file) {
  char message[1024] = {};
  const int r = file.LoadData(message, 0, nullptr, false, false);
  EXPECT_GE(r, 0) << p << ": " << message;
  return r;
}

// The raster lines and their line numbers, the part of a job that the bands decide.
std::vector<pymtest::JobRecord> raster_records(const Bytes& job) {
  // Other records are left out, so two jobs can be compared by what their bands produced even if
  // the rest of them differs.
  std::vector<pymtest::JobRecord> kept;
  for (const auto& r : pymtest::split_job(job))
    if (r.kind == pymtest::JobRecord::Command && r.code >= pym::vq::code::kLineNumber &&
        r.code <= pym::vq::code::kRasterW4)
      kept.push_back(r);
  return kept;
}

// Gives every test its own folder, which also serves as the cache root. The variable is removed in
// the destructor body, which runs before the folder is destroyed as a member.
class DirectMode : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    setenv("PYM6SP_DRIVER_DIR", (pymtest::colour::generated_driver_dir().string() + "/").c_str(), 1);
  }
  DirectMode() { setenv("PYM6SP_CACHE_ROOT", dir.path().c_str(), 1); }
  ~DirectMode() override { unsetenv("PYM6SP_CACHE_ROOT"); }

  // File output jobs are placed in this subfolder of the cache root.
  fs::path cache() const { return dir.path() / "com.tessary.pym6sp"; }

  // Adds an output path to the option, so the handle writes to that file in the test folder.
  PYM6SP_OPTION to_file(const std::string& name, PYM6SP_OPTION o = small_option()) {
    pymtest::set_text(o.outputPath, (dir.path() / name).string());
    return o;
  }

  // A job of the given bands (y, or -1 for a band of no pixels at the next place).
  Bytes job_of(const std::vector<int>& starts, const std::string& name) {
    PRINTER_PARAM* h = nullptr;
    EXPECT_EQ(ZROpenPrinter(&h, "Office", to_file(name)), 0);
    const Bytes rgb = rgb_band(600);
    for (int y : starts) {
      const bool blank = y < 0;
      EXPECT_EQ(ZRProcessImage(h, {kWidth, 600}, blank ? nullptr : rgb.data(), blank ? -y : y), 0);
    }
    // The job is complete only after the close, so it must not be read earlier.
    EXPECT_EQ(ZRClosePrinter(h), 0);
    return read(dir.path() / name);
  }

  pymtest::TempDir dir;
};

TEST_F(DirectMode, JobFileLoadsAndIsMarkedCompleteOnlyAtClose) {
  PRINTER_PARAM* h = nullptr;
  ASSERT_EQ(ZROpenPrinter(&h, "Office", to_file("job.ovk6")), 0);
  const fs::path job = dir.path() / "job.ovk6";
  const Bytes rgb = rgb_band(600);
  ASSERT_EQ(ZRProcessImage(h, {kWidth, 600}, rgb.data(), 0), 0);
  ASSERT_EQ(ZRProcessImage(h, {kWidth, 600}, rgb.data(), 600), 0);
  // Mode 0777 marks a finished job. After two successful bands the file must still be without it,
  // otherwise an incomplete job could be taken for a complete one.
  EXPECT_NE(mode_of(job), 0777u);
  ASSERT_EQ(ZRClosePrinter(h), 0);
  EXPECT_EQ(mode_of(job), 0777u);
  CVqpFile file(job.c_str());
  load(job, file);
  EXPECT_EQ(file.GetPlatenInchesX(), 7.0f);
  EXPECT_EQ(file.GetPlatenInchesY(), 8.0f);
  EXPECT_GE(file.GetLayerCount(), 1);
}

TEST_F(DirectMode, SkippedLinesAreFilledWithBlankLines) {
  const Bytes gap = job_of({0, 1200}, "gap.ovk6");
  const Bytes explicitBlank = job_of({0, -600, 1200}, "blank.ovk6");
  const auto a = raster_records(gap);
  const auto b = raster_records(explicitBlank);
  // Without this check two jobs with no raster records at all would count as equal.
  ASSERT_FALSE(a.empty());
  ASSERT_EQ(a.size(), b.size());
  for (std::size_t i = 0; i < a.size(); ++i) {
    EXPECT_EQ(a[i].code, b[i].code) << i;
    EXPECT_EQ(a[i].payload, b[i].payload) << i;
  }
}

TEST_F(DirectMode, RgbaAndSpecialInkBandsMakeLoadableJobs) {
  struct Case {
    const char* name;
    bool special;
  };
  for (const Case& c : {Case{"rgba.ovk6", false}, Case{"special.ovk6", true}}) {
    PYM6SP_OPTION o = to_file(c.name, small_option(PYM6SP_INK_WHITE_COLOR));
    if (c.special) o.special = 1;
    PRINTER_PARAM* h = nullptr;
    ASSERT_EQ(ZROpenPrinter(&h, "Office", o), 0) << c.name;
    // The first half of the band, 150 lines, is opaque; the rest stays fully transparent.
    Bytes rgba(static_cast<std::size_t>(kWidth) * 4 * 300, 0);
    for (std::size_t i = 0; i < rgba.size() / 2; i += 4) rgba[i] = 200, rgba[i + 3] = 255;
    Bytes special(rgba.size(), 0);
    // A step of 16 bytes marks every fourth pixel.
    for (std::size_t i = 0; i < special.size(); i += 16) special[i] = special[i + 1] = 255, special[i + 3] = 255;
    const int r = c.special ? ZRProcessImage_RGBA_SP(h, {kWidth, 300}, rgba.data(), special.data(), 100, true)
                            : ZRProcessImage_RGBA(h, {kWidth, 300}, rgba.data(), 100, true);
    EXPECT_EQ(r, 0) << c.name;
    ASSERT_EQ(ZRClosePrinter(h), 0) << c.name;
    CVqpFile file((dir.path() / c.name).c_str());
    load(dir.path() / c.name, file);
    // Orange and green in the layer that carries the special inks.
    int kinds = 0;
    // The upper bits of each layer's information are collected over all layers. They must come to
    // exactly 2 with special inks and to something else without.
    for (int e = 0; e < file.GetLayerCount(); ++e) kinds |= file.GetLayerInfo(e) >> 4;
    EXPECT_EQ(kinds == 2, c.special) << c.name;
  }
}

TEST_F(DirectMode, FileOutputNeedsTheViewer) {
  pymtest::NoProcessRuns noViewer;
  PRINTER_PARAM* h = nullptr;
  const int r = ZROpenPrinter(&h, "Office_FileOutput", small_option());
  EXPECT_EQ(r, PRINT_NO_VIEWER);
  EXPECT_EQ(h, nullptr);
  // The cache folder may be absent or present but empty; what must not be there is a job file.
  EXPECT_FALSE(fs::exists(cache()) && !fs::is_empty(cache()));
}

TEST_F(DirectMode, FileOutputJobAppearsCompleteInTheCacheFolder) {
  pymtest::NamedProcess viewer(PRINT_FILE_VIEWER_NAME);
  ASSERT_TRUE(viewer.running());
  // A process that has just started may not be visible under its name yet. The loop waits up to a
  // second, in 100 steps of 10 ms, before the handle looks for the viewer.
  for (int i = 0; i < 100 && GetProcessID(PRINT_FILE_VIEWER_NAME) < 0; ++i)
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  PRINTER_PARAM* h = nullptr;
  ASSERT_EQ(ZROpenPrinter(&h, "Office_FileOutput", small_option()), 0);
  std::vector<fs::path> files;
  // The caller does not choose the job's name, so the file is found by listing the folder, which
  // must hold exactly one.
  for (const auto& e : fs::directory_iterator(cache())) files.push_back(e.path());
  ASSERT_EQ(files.size(), 1u);
  const fs::path job = files.front();
  EXPECT_EQ(job.extension(), ".ovk6");
  // While the job is being written only the owner may read it. The mode changes at the close, not
  // with the first band.
  EXPECT_EQ(mode_of(job), 0600u);
  const Bytes rgb = rgb_band(600);
  ASSERT_EQ(ZRProcessImage(h, {kWidth, 600}, rgb.data(), 0), 0);
  EXPECT_EQ(mode_of(job), 0600u);
  ASSERT_EQ(ZRClosePrinter(h), 0);
  EXPECT_EQ(mode_of(job), unsigned(CACHE_JOB_MODE_COMPLETE));
  CVqpFile file(job.c_str());
  load(job, file);
}

TEST_F(DirectMode, CallersStandardOutputHoldsTheJobAndStaysOpen) {
  const fs::path out = dir.path() / "stdout.ovk6";
  const int target = ::open(out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
  ASSERT_GE(target, 0);
  // Text still buffered has to go to the real standard output first, or it would end up at the
  // start of the job.
  std::fflush(stdout);
  const int saved = ::dup(1);
  ::dup2(target, 1);
  ::close(target);
  PRINTER_PARAM* h = nullptr;
  const int opened = ZROpenPrinterFile(&h, stdout, small_option());
  const Bytes rgb = rgb_band(600);
  int bands = 0;
  for (int y = 0; opened == 0 && y < 1800; y += 600) bands += ZRProcessImage(h, {kWidth, 600}, rgb.data(), y) == 0;
  const int closed = opened == 0 ? ZRClosePrinter(h) : opened;
  // Has to be evaluated before descriptor 1 is restored. It shows that the close left the
  // descriptor open, and the flush brings the last bytes into the job file.
  const bool stillOpen = ::fcntl(1, F_GETFD) != -1 && std::fflush(stdout) == 0 && !std::ferror(stdout);
  ::dup2(saved, 1);
  ::close(saved);
  ASSERT_EQ(opened, 0);
  EXPECT_EQ(bands, 3);
  EXPECT_EQ(closed, 0);
  EXPECT_TRUE(stillOpen);
  // The mark for a finished job is not put on a file that the caller opened.
  EXPECT_NE(mode_of(out), 0777u);
  CVqpFile file(out.c_str());
  load(out, file);
}

TEST_F(DirectMode, NullStreamIsRefused) {
  PRINTER_PARAM* h = nullptr;
  EXPECT_EQ(ZROpenPrinterFile(&h, nullptr, small_option()), PRINT_OPEN_FAILED);
  EXPECT_EQ(h, nullptr);
}

TEST_F(DirectMode, UnwritableOutputPathIsRefused) {
  PRINTER_PARAM* h = nullptr;
  PYM6SP_OPTION o = small_option();
  // The folder "missing" is never created, so the output file cannot be opened and the handle must
  // stay null.
  pymtest::set_text(o.outputPath, (dir.path() / "missing" / "job.ovk6").string());
  EXPECT_EQ(ZROpenPrinter(&h, "Office", o), PRINT_OPEN_FAILED);
  EXPECT_EQ(h, nullptr);
}

// A job whose imaging cannot start leaves no job file, complete or not.
TEST_F(DirectMode, FailedJobLeavesNoJobFile) {
  pymtest::TempDir emptyDriver;
  // Kept as a string because setenv may invalidate the pointer from getenv. The old value is
  // restored before the checks, so later tests find their tables again.
  const std::string previous = std::getenv("PYM6SP_DRIVER_DIR");
  setenv("PYM6SP_DRIVER_DIR", (emptyDriver.path().string() + "/").c_str(), 1);
  PRINTER_PARAM* h = nullptr;
  const int r = ZROpenPrinter(&h, "Office", to_file("failed.ovk6"));
  setenv("PYM6SP_DRIVER_DIR", previous.c_str(), 1);
  EXPECT_LT(r, 0);
  EXPECT_EQ(h, nullptr);
  EXPECT_FALSE(fs::exists(dir.path() / "failed.ovk6"));
}

TEST_F(DirectMode, BothNamesWriteTheSameRasterLines) {
  // Both handles are open at the same time and get their bands in turn, so the test would also
  // notice state shared between two jobs.
  PRINTER_PARAM* a = nullptr;
  PRINTER_PARAM* b = nullptr;
  ASSERT_EQ(ZROpenPrinter(&a, "Office", to_file("zr.ovk6")), 0);
  ASSERT_EQ(PYM6SPOpenPrinter(&b, "Office", to_file("pym.ovk6")), 0);
  const Bytes rgb = rgb_band(600);
  ASSERT_EQ(ZRProcessImage(a, {kWidth, 600}, rgb.data(), 0), 0);
  ASSERT_EQ(PYM6SPProcessImage(b, {kWidth, 600}, rgb.data(), 0), 0);
  ASSERT_EQ(ZRClosePrinter(a), 0);
  ASSERT_EQ(PYM6SPClosePrinter(b), 0);
  const auto ra = raster_records(read(dir.path() / "zr.ovk6"));
  const auto rb = raster_records(read(dir.path() / "pym.ovk6"));
  ASSERT_EQ(ra.size(), rb.size());
  for (std::size_t i = 0; i < ra.size(); ++i) EXPECT_EQ(ra[i].payload, rb[i].payload);
}


// Make mode: the bands become side-file records instead of layers; an RGBA band makes
// the same records as the RGB band of its colour.
TEST_F(DirectMode, SideFileMadeFromRgbAndRgbaAlike) {
  const Bytes rgb = rgb_band(600);
  Bytes rgba(rgb.size() / 3 * 4);
  // Copies the three colour bytes and adds full alpha, so both bands describe the same picture.
  for (std::size_t i = 0; i < rgb.size() / 3; ++i) {
    std::memcpy(&rgba[4 * i], &rgb[3 * i], 3);
    rgba[4 * i + 3] = 255;
  }
  // The start of the side-file part, used to find it in the job. The page width is stored high
  // byte first: 4200 is 0x1068, giving 0x10 and 0x68.
  const std::uint8_t header[] = {'#', '#', 0, 0, 0, 0, 0, 8, kWidth >> 8, kWidth & 0xFF, 1, 4};
  std::vector<Bytes> tails;
  for (const char* name : {"side-rgb.ovk6", "side-rgba.ovk6"}) {
    PYM6SP_OPTION o = to_file(name);
    o.transFileMode = PYM6SP_TRANS_MAKE;
    PRINTER_PARAM* h = nullptr;
    ASSERT_EQ(ZROpenPrinter(&h, "Office", o), 0);
    const bool isRgb = std::string(name) == "side-rgb.ovk6";
    // The RGBA call gets a copy of its own, so the prepared pixels stay as they were built.
    Bytes band = rgba;
    EXPECT_EQ(isRgb ? ZRProcessImage(h, {kWidth, 600}, rgb.data(), 0)
                    : ZRProcessImage_RGBA(h, {kWidth, 600}, band.data(), 0, false),
              0);
    ASSERT_EQ(ZRClosePrinter(h), 0);
    const Bytes job = read(dir.path() / name);
    // Everything from the header to the end of the file is kept for the comparison. What comes
    // before it is not compared.
    const auto at = std::search(job.begin(), job.end(), std::begin(header), std::end(header));
    ASSERT_NE(at, job.end()) << name;
    tails.emplace_back(at, job.end());
  }
  EXPECT_GT(tails[0].size(), 16u + 600u);
  EXPECT_EQ(tails[0], tails[1]);
}


// The special-ink amounts of the band reach the job: none without marks.
TEST_F(DirectMode, SpecialInkAmountsReachTheJob) {
  std::vector<int> volumes;
  for (bool marked : {false, true}) {
    const std::string name = marked ? "marked.ovk6" : "unmarked.ovk6";
    PYM6SP_OPTION o = to_file(name, small_option(PYM6SP_INK_WHITE_COLOR));
    o.special = 1;
    PRINTER_PARAM* h = nullptr;
    ASSERT_EQ(ZROpenPrinter(&h, "Office", o), 0);
    // The colour band is fully transparent in both runs, so the marks are the only difference
    // between the two jobs.
    Bytes rgba(static_cast<std::size_t>(kWidth) * 4 * 600, 0);
    Bytes special(rgba.size(), 0);
    if (marked)
      for (std::size_t i = 0; i < special.size() / 2; i += 4) special[i] = special[i + 1] = special[i + 3] = 255;
    ASSERT_EQ(ZRProcessImage_RGBA_SP(h, {kWidth, 600}, rgba.data(), special.data(), 0, false), 0);
    ASSERT_EQ(ZRClosePrinter(h), 0);
    CVqpFile file((dir.path() / name).c_str());
    load(dir.path() / name, file);
    volumes.push_back(file.GetSpecialInkVolume());
  }
  EXPECT_EQ(volumes[0], 0);
  EXPECT_GT(volumes[1], 0);
}

// Bytes lost on a full device or file system: the first failed band fails every later
// call and the close, so the caller never takes a cut job for a printed one. True when
// the handle behaved so.
bool fails_from_the_first_lost_band(const std::string& output) {
  // The output must be one that can be opened but not fully written; a failed open counts as a
  // failed test.
  PYM6SP_OPTION o = small_option();
  pymtest::set_text(o.outputPath, output);
  PRINTER_PARAM* h = nullptr;
  if (ZROpenPrinter(&h, "Office", o) != 0) return false;
  const Bytes rgb = rgb_band(600);
  int firstFailure = 0;
  // Becomes false if a call after the first failure returns a different code, including success.
  // Returning the same code each time is part of the rule.
  bool latched = true;
  // Sends the whole page and does not stop at the first failure, because the later calls are what
  // is being tested.
  for (int y = 0; y < kHeight; y += 600) {
    const int r = ZRProcessImage(h, {kWidth, 600}, rgb.data(), y);
    if (firstFailure) latched = latched && r == firstFailure;
    else if (r < 0) firstFailure = r;
  }
  // The page is larger than any buffer on the way, so a band sees the loss.
  return ZRClosePrinter(h) < 0 && firstFailure < 0 && latched;
}

TEST_F(DirectMode, AFailedWriteFailsEveryLaterCallAndTheClose) {
  if (::access("/dev/full", W_OK) != 0) GTEST_SKIP() << "no /dev/full on this machine";
  // This device can be opened, but each write to it fails as on a full disk.
  EXPECT_TRUE(fails_from_the_first_lost_band("/dev/full"));
  // What the job failed to write at is a device: it stays where it is.
  struct stat device {};
  EXPECT_EQ(::stat("/dev/full", &device), 0);
  EXPECT_TRUE(S_ISCHR(device.st_mode));
}

TEST_F(DirectMode, AFullFileSystemFailsEveryLaterCallAndTheClose) {
  const std::string job = (dir.path() / "full.ovk6").string();
  // The limit of 65536 bytes is reached while bands are still being sent. The whole sequence of
  // open, bands and close runs inside the limited call.
  EXPECT_TRUE(pymtest::passes_with_file_size_limit(64 * 1024, [&] { return fails_from_the_first_lost_band(job); }));
  // Unlike the device above, an ordinary file that could not be completed must be removed.
  EXPECT_FALSE(fs::exists(job));
  EXPECT_NE(mode_of(job), 0777u);
}

}  // namespace
