// Spooler mode of the print handle with the submission injected: the temporary image
// file's records and modes, band clipping and checks, the end record, the stamp that
// names the file and travels as the job id, and the serial submissions.
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "api/print_handle.h"
#include "api/spool_settings.h"
#include "api/spool_submission.h"
#include "api/spool_token.h"
#include "support/option_builder.h"
#include "support/temp_dir.h"

namespace {

namespace fs = std::filesystem;
using Bytes = std::vector<std::uint8_t>;
using pym::spool::SpoolJob;

// "14x16" of the default option.
constexpr int kWidth = 8400;
// The record that binds the file to its job comes first.
constexpr std::size_t kBound = pym::spool::kBindingRecordSize;
// The same scale as the width: 14 * 600 = 8400 and 16 * 600 = 9600. Lines run from 0 to 9599, so a
// band starting at 9600 is wholly off the platen.
constexpr int kHeight = 9600;

// Jobs seen by the injected submitter. The lock lets it append from whichever thread runs it while
// the test reads; taken() hands out a copy, so the caller can walk the jobs without holding the
// lock.
struct Submissions {
  std::mutex mutex;
  std::vector<SpoolJob> jobs;
  std::vector<SpoolJob> taken() {
    std::lock_guard lock(mutex);
    return jobs;
  }
};

// Replaces the submission with a recorder and sends the temporary files to a directory of the
// test's own. The environment variable is set before a test opens a handle, and it is removed
// while that directory still exists, because the destructor body runs before the members go.
class SpoolMode : public ::testing::Test {
 protected:
  SpoolMode()
      : submitter_([this](const SpoolJob& job) {
          std::lock_guard lock(submissions.mutex);
          submissions.jobs.push_back(job);
        }) {
    setenv("PYM6SP_CACHE_ROOT", root.path().c_str(), 1);
  }
  ~SpoolMode() override { unsetenv("PYM6SP_CACHE_ROOT"); }

  fs::path folder() const { return root.path() / "com.tessary.pym6sp"; }

  // A failure is only noted and null is returned, so tests that go on to use the handle assert it
  // first.
  PRINTER_PARAM* open(const PYM6SP_OPTION& option = pymtest::default_option()) {
    PRINTER_PARAM* h = nullptr;
    EXPECT_EQ(ZROpenPrinter(&h, "Office_Printer", option), 0);
    return h;
  }

  // Expects exactly one file in the folder. A test that opens several handles in turn must remove
  // each file before the next round.
  fs::path only_temporary_file() const {
    std::vector<fs::path> files;
    for (const auto& e : fs::directory_iterator(folder())) files.push_back(e.path());
    EXPECT_EQ(files.size(), 1u);
    return files.empty() ? fs::path() : files.front();
  }

  static unsigned mode_of(const fs::path& p) {
    struct stat st {};
    ::stat(p.c_str(), &st);
    // Keeps the permission bits and drops the file type that st_mode also holds, so the result
    // compares directly with 0444.
    return st.st_mode & 07777;
  }

  static Bytes read(const fs::path& p) {
    const std::string s = pymtest::read_file(p);
    return Bytes(s.begin(), s.end());
  }

  static SPOOL_BAND_HEADER header_at(const Bytes& b, std::size_t offset) {
    SPOOL_BAND_HEADER h{};
    // Copied out, because a record may start at any byte offset of the file and the vector's bytes
    // need not be aligned for the structure.
    std::memcpy(&h, b.data() + offset, sizeof h);
    return h;
  }

  // A band whose line i is filled with the byte i (mod 256).
  static Bytes band(int lines, int bpp) {
    // The first factor is widened before multiplying, so the whole product is computed as
    // std::size_t. 600 lines of 3 bytes give 8400 * 600 * 3 = 15,120,000.
    Bytes b(static_cast<std::size_t>(kWidth) * lines * bpp);
    for (int i = 0; i < lines; ++i)
      std::memset(b.data() + static_cast<std::size_t>(i) * kWidth * bpp, i & 0xFF,
                  static_cast<std::size_t>(kWidth) * bpp);
    return b;
  }

  pymtest::TempDir root;
  Submissions submissions;

 private:
  // Declared after the submissions it writes to, so it is taken down first and cannot append to a
  // destroyed list.
  pym::spool::ScopedSubmitter submitter_;
};

TEST_F(SpoolMode, RgbBandRecordThenEndRecord) {
  PRINTER_PARAM* h = open();
  ASSERT_NE(h, nullptr);
  const fs::path tmp = only_temporary_file();
  EXPECT_EQ(tmp.extension(), ".tmp");
  EXPECT_EQ(fs::file_size(tmp), kBound);
  // The file is read-only by mode even while it is being written: the descriptor that is already
  // open keeps its write access when the mode forbids new writers.
  EXPECT_EQ(mode_of(tmp), 0444u);

  const Bytes rgb = band(600, 3);
  ASSERT_EQ(ZRProcessImage(h, {kWidth, 600}, rgb.data(), 1200), 0);
  // A 16-byte header, then the pixels unpadded: 8400 * 600 * 3 = 15,120,000 bytes. The 32 bytes of
  // the end record appear only when the handle is closed.
  EXPECT_EQ(fs::file_size(tmp), kBound + 16u + 15'120'000u);
  EXPECT_EQ(mode_of(tmp), 0444u);
  ASSERT_EQ(ZRClosePrinter(h), 0);

  const Bytes b = read(tmp);
  ASSERT_EQ(b.size(), kBound + 16u + rgb.size() + 32u);
  const SPOOL_BAND_HEADER first = header_at(b, kBound);
  EXPECT_EQ(first.width, kWidth);
  EXPECT_EQ(first.lines, 600);
  EXPECT_EQ(first.bytesPerPixel, 3);
  EXPECT_EQ(first.y, 1200);
  EXPECT_TRUE(std::equal(rgb.begin(), rgb.end(), b.begin() + kBound + 16));
  EXPECT_TRUE(std::all_of(b.end() - 32, b.end(), [](std::uint8_t v) { return v == 0; }));
  EXPECT_EQ(mode_of(tmp), 0444u);
}

TEST_F(SpoolMode, ClippingAtThePlatenEdges) {
  // The last three fields count only when a record is expected. firstLineValue is the index of the
  // first band line that survives, since band() fills each line with its own number.
  struct Case {
    const char* what;
    int y, lines;
    bool written;
    int outY, outLines, firstLineValue;
  };
  const Case cases[] = {
      {"above the page: starts at the band's 101st line", -100, 600, true, 0, 500, 100},
      {"below the height: cut", kHeight - 300, 600, true, kHeight - 300, 300, 0},
      {"starts at the height", kHeight, 600, false, 0, 0, 0},
      {"ends at line 0", -600, 600, false, 0, 0, 0},
  };
  for (const Case& c : cases) {
    PRINTER_PARAM* h = open();
    const fs::path tmp = only_temporary_file();
    Bytes rgba = band(c.lines, 4);
    // A band that lies off the page is no error and returns 0. At y -100 the first 100 of 600
    // lines fall away, leaving 500 at y 0 whose first byte is 100; at y 9300 only 300 lines remain
    // before 9600.
    EXPECT_EQ(ZRProcessImage_RGBA(h, {kWidth, c.lines}, rgba.data(), c.y, false), 0) << c.what;
    // Taken before closing, so a skipped band shows as the binding record alone, without the end
    // record.
    const auto size = fs::file_size(tmp);
    ASSERT_EQ(ZRClosePrinter(h), 0);
    if (!c.written) {
      EXPECT_EQ(size, kBound) << c.what;
    } else {
      const Bytes b = read(tmp);
      const SPOOL_BAND_HEADER r = header_at(b, kBound);
      EXPECT_EQ(r.y, c.outY) << c.what;
      EXPECT_EQ(r.lines, c.outLines) << c.what;
      EXPECT_EQ(r.bytesPerPixel, 4) << c.what;
      EXPECT_EQ(b.size(), kBound + 16u + 4u * kWidth * c.outLines + 32u) << c.what;
      EXPECT_EQ(b[kBound + 16], c.firstLineValue) << c.what;
    }
    // The closed file stays behind; without the removal the next round would find two files.
    fs::remove(tmp);
  }
}

TEST_F(SpoolMode, RefusedBandsWriteNothing) {
  PRINTER_PARAM* h = open();
  const fs::path tmp = only_temporary_file();
  // Large enough for the biggest size tried below, so even code that read before checking would
  // stay inside the buffer.
  const Bytes rgb(static_cast<std::size_t>(kWidth + 1) * 3 * (kHeight + 1));
  EXPECT_EQ(ZRProcessImage(h, {kWidth - 1, 600}, rgb.data(), 0), PRINT_BAND_BAD_SIZE);
  EXPECT_EQ(ZRProcessImage(h, {kWidth + 1, 600}, rgb.data(), 0), PRINT_BAND_BAD_SIZE);
  EXPECT_EQ(ZRProcessImage(h, {kWidth, 0}, rgb.data(), 0), PRINT_BAND_BAD_SIZE);
  EXPECT_EQ(ZRProcessImage(h, {kWidth, -1}, rgb.data(), 0), PRINT_BAND_BAD_SIZE);
  // One line more than the platen is refused outright, although a band that merely reaches past
  // the edge is clipped.
  EXPECT_EQ(ZRProcessImage(h, {kWidth, kHeight + 1}, rgb.data(), 0), PRINT_BAND_BAD_SIZE);
  EXPECT_EQ(fs::file_size(tmp), kBound);
  // The handle stays usable.
  EXPECT_EQ(ZRProcessImage(h, {kWidth, 1}, rgb.data(), 0), 0);
  EXPECT_EQ(ZRClosePrinter(h), 0);
  EXPECT_EQ(fs::file_size(tmp), kBound + 16u + 3u * kWidth + 32u);
}

TEST_F(SpoolMode, InvalidHandles) {
  // A pointer with every bit set is the second invalid value besides null; both must be turned
  // away before the handle is read.
  PRINTER_PARAM* const allBits = reinterpret_cast<PRINTER_PARAM*>(~std::uintptr_t{0});
  Bytes px(16);
  for (PRINTER_PARAM* h : {static_cast<PRINTER_PARAM*>(nullptr), allBits}) {
    EXPECT_EQ(ZRProcessImage(h, {kWidth, 1}, px.data(), 0), PRINT_BAND_INVALID);
    EXPECT_EQ(ZRProcessImage_RGBA(h, {kWidth, 1}, px.data(), 0, false), PRINT_BAND_INVALID);
    EXPECT_EQ(ZRProcessImage_RGBA_SP(h, {kWidth, 1}, px.data(), px.data(), 0, false),
              PRINT_BAND_INVALID);
    EXPECT_EQ(ZRClosePrinter(h), PRINT_CLOSE_INVALID);
  }
}

TEST_F(SpoolMode, SpecialInkBandTravelsAsColourOnly) {
  PRINTER_PARAM* h = open(pymtest::make_option({{"ink", PYM6SP_INK_COLOR_ONLY}}));
  const fs::path tmp = only_temporary_file();
  Bytes rgba(static_cast<std::size_t>(kWidth) * 4, 0);      // transparent black
  Bytes special(static_cast<std::size_t>(kWidth) * 4, 0);
  // Marks pixel 0 for the special ink. The settings ask for colour only, so the mark must affect
  // the colour pixels without adding a record: the expected size below has room for one band.
  special[0] = 255, special[1] = 255, special[2] = 0, special[3] = 255;  // ink 1 at pixel 0
  ASSERT_EQ(ZRProcessImage_RGBA_SP(h, {kWidth, 1}, rgba.data(), special.data(), 5, false), 0);
  ASSERT_EQ(ZRClosePrinter(h), 0);
  const Bytes b = read(tmp);
  ASSERT_EQ(b.size(), kBound + 16u + rgba.size() + 32u);
  EXPECT_EQ(header_at(b, kBound).bytesPerPixel, 4);
  // Colour only: the marked pixel is cleared to opaque white, the rest laid over white.
  EXPECT_TRUE(std::all_of(b.begin() + kBound + 16, b.end() - 32, [](std::uint8_t v) { return v == 255; }));
}

TEST_F(SpoolMode, StampNamesTheFileAndTravelsAsJobId) {
  PYM6SP_OPTION option = pymtest::default_option();
  pymtest::set_text(option.title, "/Users/a/shirt.png");
  PRINTER_PARAM* first = open(option);
  // Opened while the first is still open and most likely within the same second, so a stamp taken
  // from the clock alone would be the same for both.
  PRINTER_PARAM* second = open(option);
  ASSERT_NE(first, nullptr);
  ASSERT_NE(second, nullptr);
  ASSERT_EQ(ZRClosePrinter(first), 0);
  ASSERT_EQ(ZRClosePrinter(second), 0);
  const auto jobs = submissions.taken();
  ASSERT_EQ(jobs.size(), 2u);
  EXPECT_NE(jobs[0].stamp, jobs[1].stamp);
  for (const SpoolJob& job : jobs) {
    EXPECT_EQ(job.printer, "Office_Printer");
    EXPECT_TRUE(fs::exists(folder() / (std::to_string(job.stamp) + ".tmp")));
    // Only the last part of the title's path travels with the job.
    EXPECT_STREQ(job.option.title, "shirt.png");
    bool found = false;
    for (const auto& [key, value] : pym::spool::print_settings(job.option, job.stamp))
      if (key == "VqJobID") found = value == std::to_string(job.stamp);
    EXPECT_TRUE(found);
  }
}

// The file's first record binds it to its job: the job's token, also one of its settings.
TEST_F(SpoolMode, TheFirstRecordCarriesTheTokenTheJobTravelsWith) {
  PRINTER_PARAM* first = open();
  PRINTER_PARAM* second = open();
  ASSERT_EQ(ZRClosePrinter(first), 0);
  ASSERT_EQ(ZRClosePrinter(second), 0);
  const auto jobs = submissions.taken();
  ASSERT_EQ(jobs.size(), 2u);
  EXPECT_NE(jobs[0].token, jobs[1].token);
  for (const SpoolJob& job : jobs) {
    const std::optional<pym::spool::JobToken> token = pym::spool::parse_token(job.token);
    ASSERT_TRUE(token) << job.token;
    // Two characters for each of the 16 bytes stored after the header.
    EXPECT_EQ(job.token.size(), 32u);
    const Bytes b = read(folder() / (std::to_string(job.stamp) + ".tmp"));
    ASSERT_GE(b.size(), kBound);
    const SPOOL_BAND_HEADER h = header_at(b, 0);
    // No band can have this width, so a reader can tell the binding record from a band and also
    // from the end record, which is all zeros. The lines field holds the token's length, 16.
    EXPECT_EQ(h.width, -1);
    EXPECT_EQ(h.lines, 16);
    EXPECT_EQ(h.bytesPerPixel, 0);
    EXPECT_EQ(h.y, 0);
    EXPECT_TRUE(std::equal(token->begin(), token->end(), b.begin() + 16));
    std::string setting;
    for (const auto& [key, value] : pym::spool::print_settings(job.option, job.stamp, job.token))
      if (key == "VqJobToken") setting = value;
    EXPECT_EQ(setting, job.token);
  }
}

TEST_F(SpoolMode, OldTemporaryAndUnfinishedJobFilesGoOnOpen) {
  fs::create_directories(folder());
  struct Case {
    const char* name;
    bool old;
    fs::perms mode;
    bool kept;
  };
  // A job file without mode 0777 is one that failed or was cut off: nobody opens it.
  const Case cases[] = {{"1000.tmp", true, fs::perms::owner_read, false},
                        {"2000.tmp", false, fs::perms::owner_read, true},
                        {"1000.ovk6", true, fs::perms::owner_read | fs::perms::owner_write, false},
                        {"2000.ovk6", false, fs::perms::owner_read | fs::perms::owner_write, true},
                        {"3000.ovk6", true, fs::perms::all, true},
                        {"1000.ovk6e", true, fs::perms::owner_read, true}};
  // Well past the age at which files are cleared; the entries without this date are fresh and must
  // stay, whatever their mode.
  const auto twoDaysAgo = fs::file_time_type::clock::now() - std::chrono::hours(48);
  for (const Case& c : cases) {
    const fs::path p = folder() / c.name;
    std::fclose(std::fopen(p.c_str(), "w"));
    fs::permissions(p, c.mode);
    // The date can be set on a read-only file, because setting it takes ownership and not write
    // permission. It comes last, so nothing written afterwards renews it.
    if (c.old) fs::last_write_time(p, twoDaysAgo);
  }
  PRINTER_PARAM* h = open();
  // Checked while the handle is still open, which shows that opening does the clearing.
  // "1000.ovk6e" stays although it is old: the extension has to match as a whole.
  for (const Case& c : cases) EXPECT_EQ(fs::exists(folder() / c.name), c.kept) << c.name;
  ZRClosePrinter(h);
}

// A full disk as this process sees it: writes beyond `bytes` fail with EFBIG while it lives.
class FileSizeLimit {
 public:
  // Crossing the limit raises SIGXFSZ, which ends the process by default. Ignoring it makes the
  // write fail with an error instead.
  explicit FileSizeLimit(rlim_t bytes) : previousSignal_(std::signal(SIGXFSZ, SIG_IGN)) {
    ::getrlimit(RLIMIT_FSIZE, &previous_);
    // Only the soft limit is lowered. The hard limit stays as it was, so the destructor can raise
    // the soft one again without privileges.
    const rlimit limit{bytes, previous_.rlim_max};
    ::setrlimit(RLIMIT_FSIZE, &limit);
  }
  ~FileSizeLimit() {
    ::setrlimit(RLIMIT_FSIZE, &previous_);
    std::signal(SIGXFSZ, previousSignal_);
  }
  FileSizeLimit(const FileSizeLimit&) = delete;
  FileSizeLimit& operator=(const FileSizeLimit&) = delete;

 private:
  rlimit previous_{};
  void (*previousSignal_)(int);
};

TEST_F(SpoolMode, ARecordLostOnAFullDiskLeavesNoTemporaryFile) {
  PRINTER_PARAM* h = open();
  ASSERT_NE(h, nullptr);
  const Bytes rgb = band(600, 3);
  int band = 0, closed = 0;
  {
    // Set after the handle is open, so the binding record is already on disk and the loss hits the
    // band. The scope ends before the checks, which then run without the limit.
    FileSizeLimit full(4096);
    band = ZRProcessImage(h, {kWidth, 600}, rgb.data(), 0);
    closed = ZRClosePrinter(h);
  }
  EXPECT_EQ(band, PRINT_BAND_WRITE_FAILED);
  // Closing repeats the band's failure instead of reporting success, so a caller that ignored the
  // first result still learns of it.
  EXPECT_EQ(closed, PRINT_BAND_WRITE_FAILED);
  EXPECT_TRUE(fs::is_empty(folder()));
}

TEST_F(SpoolMode, NoQueueNamedIsRefused) {
  PRINTER_PARAM* h = nullptr;
  EXPECT_EQ(ZROpenPrinter(&h, "", pymtest::default_option()), PRINT_OPEN_FAILED);
  EXPECT_EQ(ZROpenPrinter(&h, nullptr, pymtest::default_option()), PRINT_OPEN_FAILED);
  EXPECT_EQ(h, nullptr);
}

TEST_F(SpoolMode, RefusedOptionLeavesHandleAndFolderAlone) {
  PRINTER_PARAM* h = nullptr;
  const int r = ZROpenPrinter(&h, "Office_Printer", pymtest::make_option({{"pageSize", 9}}));
  // A refused option gives a code from -1143 to -1101. The folder check below shows that options
  // are examined before anything is created on disk.
  EXPECT_LE(r, -1101);
  EXPECT_GE(r, -1143);
  EXPECT_EQ(h, nullptr);
  EXPECT_FALSE(fs::exists(folder()));
}

// A symbolic link planted under the next name is neither followed nor replaced.
TEST_F(SpoolMode, PlantedLinkIsNotFollowed) {
  fs::create_directories(folder());
  const fs::path victim = root.path() / "victim";
  std::fclose(std::fopen(victim.c_str(), "w"));
  const long now = static_cast<long>(std::time(nullptr));
  // Covers the names of this second and the next four. Opening has to pass over them all, so the
  // stamp that is finally used is at least now + 5.
  for (long s = now; s < now + 5; ++s)
    fs::create_symlink(victim, folder() / (std::to_string(s) + ".tmp"));
  PRINTER_PARAM* h = open();
  ASSERT_NE(h, nullptr);
  const Bytes rgb = band(1, 3);
  ASSERT_EQ(ZRProcessImage(h, {kWidth, 1}, rgb.data(), 0), 0);
  ASSERT_EQ(ZRClosePrinter(h), 0);
  EXPECT_EQ(fs::file_size(victim), 0u);
  const auto jobs = submissions.taken();
  ASSERT_EQ(jobs.size(), 1u);
  EXPECT_GE(jobs[0].stamp, now + 5);
}

TEST(SpoolSubmissions, KeepTheirOrderAndCloseWaits) {
  pymtest::TempDir root;
  setenv("PYM6SP_CACHE_ROOT", root.path().c_str(), 1);
  std::mutex mutex;
  std::vector<int> order;
  // Set up without the fixture, since the test needs a slow submitter of its own. Six jobs at 50
  // ms each take about 300 ms, so a close that did not wait would be seen with fewer entries.
  pym::spool::ScopedSubmitter slow([&](const SpoolJob& job) {
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    std::lock_guard lock(mutex);
    order.push_back(job.stamp);
  });
  for (int i = 1; i <= 5; ++i) PrintDummy("Q", i, pymtest::default_option());
  PRINTER_PARAM* h = nullptr;
  ASSERT_EQ(ZROpenPrinter(&h, "Q", pymtest::default_option()), 0);
  ASSERT_EQ(ZRClosePrinter(h), 0);
  // Closing returned only after every submission queued before it.
  std::lock_guard lock(mutex);
  // Five dummies and the job of the handle itself. That job's stamp is not known in advance, so
  // only the first five are compared.
  ASSERT_EQ(order.size(), 6u);
  EXPECT_EQ(std::vector<int>(order.begin(), order.begin() + 5), (std::vector<int>{1, 2, 3, 4, 5}));
  unsetenv("PYM6SP_CACHE_ROOT");
}

}  // namespace
