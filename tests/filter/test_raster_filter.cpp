// RasterFilter run as the print system runs it, on raster pages and temporary image files.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>

#include <atomic>
#include <chrono>
#include <csignal>
#include <cstring>
#include <fstream>
#include <thread>

#include "api/print_handle.h"
#include "filter/filter_status.h"
#include "filter_fixture.h"
#include "jobfile/reader/vqp_file.h"

namespace pymtest::filter {
namespace {

class RasterFilterRun : public ::testing::Test {
 protected:
  RasterFilterRun() {
    environment.cacheRoot = dir / "caches";
    fs::create_directories(environment.cacheRoot);
  }

  fs::path cache_folder() const { return environment.cacheRoot / "com.tessary.pym6sp"; }

  FilterRun run(const std::string& queue, const std::string& options,
                const std::vector<RasterPage>& pages, const std::string& jobId = "7") {
    const fs::path raster = dir / "page.ras";
    write_raster(raster, pages);
    return run_filter(dir, environment, {queue, jobId, "root", "shirt", "1", options, raster});
  }

  // Loads a job file as the viewer does.
  static int load_job(const fs::path& path) {
    CVqpFile job(path.c_str());
    char message[CVqpFile::kMessageSize] = {};
    return job.LoadData(message, 0, nullptr, false, false);
  }

  fs::path save(const std::string& bytes, const std::string& name = "job.ovk6") {
    return dir.write(name, bytes);
  }

  TempDir dir;
  FilterEnvironment environment;
};

TEST_F(RasterFilterRun, PrintsARasterPageOnStandardOutput) {
  const FilterRun r = run("PYM6SP", job_options(), {RasterPage{}});
  ASSERT_EQ(r.status, 0) << r.err;
  ASSERT_GT(r.out.size(), 64u);
  EXPECT_NE(r.out.find("\x1b|10@"), std::string::npos);
  EXPECT_EQ(load_job(save(r.out)), 0);
}

TEST_F(RasterFilterRun, JobWithoutTheTotalSidesKeyIsPrintedAfterADebugLine) {
  const FilterRun r = run("PYM6SP", "PageSize=7x8 VqInk=ColorOnly", {RasterPage{}});
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_NE(r.err.find("DEBUG: The job has no com.apple.print.PrintSettings.PMTotalSidesImaged"),
            std::string::npos);
  EXPECT_EQ(load_job(save(r.out)), 0);
}

TEST_F(RasterFilterRun, WrongArgumentCountOrPpdGivesStatusOne) {
  EXPECT_EQ(run_filter(dir, environment, {"PYM6SP", "7", "root", "t", "1"}).status, 1);
  FilterEnvironment noPpd = environment;
  noPpd.ppd = dir / "missing.ppd";
  const FilterRun r = run_filter(dir, noPpd, {"PYM6SP", "7", "root", "t", "1", job_options()});
  EXPECT_EQ(r.status, 1);
  EXPECT_TRUE(r.out.empty());
}

TEST_F(RasterFilterRun, RefusedOptionsEndWithTheCheckCode) {
  // The 16 x 21 platen is not offered by this model's check.
  const FilterRun r = run("PYM6SP", job_options("PageSize=16x21"), {RasterPage{}});
  EXPECT_EQ(r.status, status_of(-1105)) << r.err;
  EXPECT_TRUE(r.out.empty());
}

TEST_F(RasterFilterRun, OnlyTheFirstPageIsPrintedAndTheOthersAreCounted) {
  RasterPage second;
  second.height = 2000;
  const FilterRun one = run("PYM6SP", job_options(), {RasterPage{}});
  const FilterRun three = run("PYM6SP", job_options(), {RasterPage{}, second, RasterPage{}});
  ASSERT_EQ(three.status, 0) << three.err;
  EXPECT_EQ(one.out.size(), three.out.size());  // job files differ only in their time
  EXPECT_EQ(one.err.find("WARNING: Only the first page"), std::string::npos) << one.err;
  EXPECT_NE(three.err.find("WARNING: Only the first page is printed: 2 later pages were left out.\n"),
            std::string::npos)
      << three.err;
  // The count comes after the page is accounted for, when the job file is complete.
  EXPECT_LT(three.err.find("PAGE: 1 1\n"), three.err.find("WARNING: Only"));
}

// Lines below the platen are left out, not lost silently, and the pages after still counted.
TEST_F(RasterFilterRun, PageTallerThanThePlatenIsCutWithAWarning) {
  RasterPage tall;
  tall.height = kSmallPlatenHeight + 700;
  const FilterRun r = run("PYM6SP", job_options(), {tall, RasterPage{}});
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_NE(r.err.find("WARNING: The raster page is 5500 lines tall, the platen 4800: its last 700 lines were left out"),
            std::string::npos)
      << r.err;
  EXPECT_NE(r.err.find("1 later pages were left out."), std::string::npos) << r.err;
  EXPECT_EQ(load_job(save(r.out)), 0);
}

// Counting the later pages stops at SIGTERM: the job file is already complete then.
TEST_F(RasterFilterRun, SigtermEndsTheCountOfLaterPages) {
  std::signal(SIGPIPE, SIG_IGN);
  const fs::path fifo = dir / "pages.fifo";
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  std::atomic<bool> stop{false};
  // One short page, then a long one that keeps coming for at most 20 seconds.
  std::thread writer([&] {
    const int fd = ::open(fifo.c_str(), O_WRONLY);
    cups_raster_t* raster = cupsRasterOpen(fd, CUPS_RASTER_WRITE);
    const auto header = [](unsigned height) {
      cups_page_header2_t h{};
      h.HWResolution[0] = h.HWResolution[1] = 600;
      h.PageSize[0] = 504;
      h.PageSize[1] = 576;
      h.cupsWidth = kSmallPlatenWidth;
      h.cupsHeight = height;
      h.cupsBitsPerColor = 8;
      h.cupsBitsPerPixel = 24;
      h.cupsColorSpace = CUPS_CSPACE_RGB;
      h.cupsNumColors = 3;
      h.cupsBytesPerLine = kSmallPlatenWidth * 3;
      return h;
    };
    std::vector<unsigned char> line(kSmallPlatenWidth * 3, 200);
    cups_page_header2_t first = header(10), second = header(4000000);
    bool ok = cupsRasterWriteHeader2(raster, &first);
    for (int y = 0; ok && y < 10; ++y) ok = cupsRasterWritePixels(raster, line.data(), line.size()) > 0;
    ok = ok && cupsRasterWriteHeader2(raster, &second);
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (ok && !stop && std::chrono::steady_clock::now() < end) {
      for (int y = 0; ok && y < 20; ++y) ok = cupsRasterWritePixels(raster, line.data(), line.size()) > 0;
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    cupsRasterClose(raster);
    ::close(fd);
  });
  const FilterRun r = run_filter(dir, environment, {"PYM6SP", "7", "root", "t", "1", job_options(), fifo},
                                 [&](pid_t pid) {
                                   const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
                                   while (read_file(dir / "filter.err").find("PAGE: 1 1") == std::string::npos &&
                                          std::chrono::steady_clock::now() < deadline)
                                     std::this_thread::sleep_for(std::chrono::milliseconds(20));
                                   ::kill(pid, SIGTERM);
                                 });
  stop = true;
  writer.join();
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_NE(r.err.find("Only the first page is printed: at least 1 later pages were left out."), std::string::npos)
      << r.err;
  EXPECT_EQ(load_job(save(r.out)), 0);
}

// The scheduler counts pages from "PAGE: " lines: one page, of the job's copies.
TEST_F(RasterFilterRun, ReportsItsOnePageWithTheCopies) {
  const fs::path raster = dir / "page.ras";
  write_raster(raster, {RasterPage{}});
  for (const auto& [copies, line] : {std::pair{"3", "PAGE: 1 3\n"}, std::pair{"1", "PAGE: 1 1\n"}}) {
    const FilterRun r = run_filter(dir, environment, {"PYM6SP", "7", "root", "t", copies, job_options(), raster});
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_NE(r.err.find(line), std::string::npos) << r.err;
  }
  RasterPage wide;
  wide.width = kSmallPlatenWidth + 8;
  EXPECT_EQ(run("PYM6SP", job_options(), {wide}).err.find("PAGE: "), std::string::npos);
}

// Rasters the filter must not read as RGB: each fails the job with an "ERROR: " line.
struct BadRaster {
  const char* name;
  RasterPage page;
};

class UnreadableRaster : public RasterFilterRun, public ::testing::WithParamInterface<BadRaster> {};

TEST_P(UnreadableRaster, FailsTheJob) {
  const FilterRun r = run("PYM6SP", job_options(), {GetParam().page});
  EXPECT_EQ(r.status, status_of(FILTER_INPUT_FAILED)) << r.err;
  EXPECT_NE(r.err.find("ERROR: "), std::string::npos) << r.err;
}

RasterPage grey_page() {
  RasterPage p;
  p.colorSpace = CUPS_CSPACE_K;
  p.width = kSmallPlatenWidth * 3;  // a grey line as long as an RGB line of the platen
  return p;
}
RasterPage one_bit_page() {
  RasterPage p;
  p.bitsPerColor = 1;
  return p;
}
RasterPage padded_page() {
  RasterPage p;
  p.bytesPerLine = kSmallPlatenWidth * 3 + 4;
  return p;
}
RasterPage cut_page() {
  RasterPage p;
  p.height = 1300;
  p.linesWritten = 700;
  return p;
}

INSTANTIATE_TEST_SUITE_P(Rasters, UnreadableRaster,
                         ::testing::Values(BadRaster{"Grey", grey_page()},
                                           BadRaster{"OneBit", one_bit_page()},
                                           BadRaster{"PaddedLines", padded_page()},
                                           BadRaster{"CutStream", cut_page()}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(RasterFilterRun, MissingRasterFileFailsTheJob) {
  const FilterRun r = run_filter(dir, environment,
                                 {"PYM6SP", "7", "root", "t", "1", job_options(), dir / "none.ras"});
  EXPECT_EQ(r.status, status_of(FILTER_INPUT_FAILED));
  EXPECT_NE(r.err.find("ERROR: Unable to open raster file - "), std::string::npos);
}


TEST_F(RasterFilterRun, FileOutputQueueWritesTheJobFileWithTheCompleteMode) {
  const FilterRun r = run("PYM6SP_FileOutput", job_options(), {RasterPage{}}, "42");
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_TRUE(r.out.empty());
  const fs::path job = cache_folder() / "42.ovk6";
  ASSERT_TRUE(fs::exists(job));
  EXPECT_EQ(mode_of(job), unsigned(CACHE_JOB_MODE_COMPLETE));
  EXPECT_EQ(mode_of(cache_folder()), 0777u);
  EXPECT_EQ(load_job(job), 0);
}

TEST_F(RasterFilterRun, FileOutputJobThatFailsLeavesNoFile) {
  RasterPage wide;
  wide.width = kSmallPlatenWidth + 8;
  for (const RasterPage& page : {cut_page(), wide}) {
    const FilterRun r = run("PYM6SP_FileOutput", job_options(), {page}, "43");
    EXPECT_LT(r.status, 256) << r.err;
    EXPECT_NE(r.status, 0) << r.err;
    EXPECT_FALSE(fs::exists(cache_folder() / "43.ovk6"));
  }
}

// Every failed job says in words what is wrong, with its code, on its last "ERROR: " line.
struct FailedJob {
  const char* name;
  std::string options;
  RasterPage page;
  int code;
  const char* words;
  friend void PrintTo(const FailedJob& job, std::ostream* out) { *out << job.name; }
};

class FailedJobMessage : public RasterFilterRun, public ::testing::WithParamInterface<FailedJob> {
 protected:
  static std::string last_error_line(const std::string& err) {
    const auto at = err.rfind("ERROR: ");
    return at == std::string::npos ? std::string() : err.substr(at, err.find('\n', at) - at);
  }
};

TEST_P(FailedJobMessage, NamesTheCauseAndTheCode) {
  const FailedJob& job = GetParam();
  const FilterRun r = run("PYM6SP", job.options, {job.page});
  EXPECT_EQ(r.status, status_of(job.code)) << r.err;
  const std::string line = last_error_line(r.err);
  EXPECT_NE(line.find(job.words), std::string::npos) << line;
  EXPECT_NE(line.find("(" + std::to_string(job.code) + ")"), std::string::npos) << line;
}

RasterPage wide_page() {
  RasterPage p;
  p.width = kSmallPlatenWidth + 8;
  return p;
}
RasterPage low_resolution_page() {
  RasterPage p;
  p.resolution[0] = p.resolution[1] = 300;
  return p;
}
RasterPage other_platen_page() {
  RasterPage p;
  p.pageSize[0] = 1008;
  p.pageSize[1] = 1152;
  return p;
}
// 2000 pixels wide, but its box spans 1000.
RasterPage mismatched_box_page() {
  RasterPage p;
  p.width = 2000;
  p.imagingBox[2] = 120;
  p.imagingBox[3] = 576;
  return p;
}

INSTANTIATE_TEST_SUITE_P(
    Causes, FailedJobMessage,
    ::testing::Values(
        FailedJob{"UnprintedPlaten", job_options("PageSize=16x21"), {}, -1105, "16 x 21"},
        FailedJob{"HighlightAboveTheResolutionsLimit",
                  job_options("VqInk=WhiteColor VqResolution=1209dpi VqHighlight=5"), {}, -1108,
                  "highlight level is too high"},
        FailedJob{"HighQualityWithoutWhite", job_options("VqResolution=12HQdpi"), {}, -1107,
                  "needs white ink"},
        FailedJob{"RasterWiderThanThePlaten", job_options(), wide_page(), FILTER_PAGE_REFUSED,
                  "does not fit the platen: the raster page is 4208 pixels wide, the platen 4200"},
        FailedJob{"CutRaster", job_options(), cut_page(), FILTER_INPUT_FAILED, "raster"},
        FailedJob{"OtherResolution", job_options(), low_resolution_page(), FILTER_PAGE_REFUSED,
                  "300 x 300 dpi, the platen takes 600 x 600 dpi"},
        FailedJob{"OtherPlaten", job_options(), other_platen_page(), FILTER_PAGE_REFUSED,
                  "for a page of 1008 x 1152 points, the platen is 504 x 576 points"},
        FailedJob{"BoxOfAnotherSize", job_options(), mismatched_box_page(), FILTER_PAGE_REFUSED,
                  "imaging box is 1000 x 4800 pixels, its raster 2000 x 1000 pixels"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(RasterFilterRun, MissingDriverFolderNamesTheFileItLacks) {
  environment.driverDir = dir / "no-driver";
  const FilterRun r = run("PYM6SP", job_options(), {RasterPage{}});
  EXPECT_NE(r.status, 0);
  const auto at = r.err.rfind("ERROR: ");
  ASSERT_NE(at, std::string::npos) << r.err;
  EXPECT_NE(r.err.find((dir / "no-driver").string() + "/", at), std::string::npos) << r.err;
}

TEST_F(RasterFilterRun, OutputThatTakesNoBytesFailsWithAMessage) {
  if (!fs::exists("/dev/full")) GTEST_SKIP() << "no /dev/full";
  environment.output = "/dev/full";
  const FilterRun r = run("PYM6SP", job_options(), {RasterPage{}});
  EXPECT_NE(r.status, 0);
  EXPECT_NE(r.err.find("ERROR: The job file cannot be written"), std::string::npos) << r.err;
}

TEST_F(RasterFilterRun, FileOutputNeedsADecimalJobId) {
  for (const char* id : {"../../etc/x", "4a", "", "-3", "99999999999"}) {
    const FilterRun r = run("PYM6SP_FileOutput", job_options(), {RasterPage{}}, id);
    EXPECT_EQ(r.status, status_of(FILTER_JOB_FILE_FAILED)) << id;
    EXPECT_NE(r.err.find("DEBUG: fopen error = "), std::string::npos) << id;
  }
  EXPECT_FALSE(fs::exists(dir / "etc"));
}

// Temporary image files of the library's spooler mode.
class ApiInputRun : public RasterFilterRun {
 protected:
  static std::string header(int width, int lines, int bytesPerPixel, int y) {
    const SPOOL_BAND_HEADER h{width, lines, bytesPerPixel, y};
    return std::string(reinterpret_cast<const char*>(&h), sizeof h);
  }
  static std::string record(int lines, int bytesPerPixel, int y) {
    return header(kSmallPlatenWidth, lines, bytesPerPixel, y) +
           std::string(static_cast<size_t>(kSmallPlatenWidth) * lines * bytesPerPixel, '\x80');
  }
  static std::string end_record() { return std::string(SPOOL_END_RECORD_SIZE, '\0'); }

  fs::path write_temp(const std::string& bytes, int id = 42, mode_t mode = SPOOL_MODE_READY) {
    fs::create_directories(cache_folder());
    const fs::path path = cache_folder() / (std::to_string(id) + ".tmp");
    std::ofstream(path, std::ios::binary) << bytes;
    ::chmod(path.c_str(), mode);
    return path;
  }

  FilterRun run_api(const std::string& extra = "", const std::string& user = "root") {
    return run_filter(dir, environment,
                      {"PYM6SP", "9", user, "t", "1",
                       job_options("VqResolution=1212api VqJobID=42 " + extra)});
  }
};

TEST_F(ApiInputRun, ReadsRgbAndRgbaRecordsAndDeletesTheFile) {
  const fs::path temp = write_temp(record(600, 3, 0) + record(600, 4, 600) + end_record());
  const FilterRun r = run_api();
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_FALSE(fs::exists(temp));
  EXPECT_EQ(load_job(save(r.out)), 0);
}

TEST_F(ApiInputRun, WaitsForTheWriterToFinishEachRecord) {
  // Still being appended (mode 0222): the filter must not read it yet.
  const fs::path temp = write_temp(record(600, 3, 0), 42, SPOOL_MODE_WRITING);
  const FilterRun r = run_filter(
      dir, environment,
      {"PYM6SP", "9", "root", "t", "1", job_options("VqResolution=1212api VqJobID=42")},
      [&](pid_t) {
        std::this_thread::sleep_for(std::chrono::milliseconds(800));
        std::ofstream(temp, std::ios::binary | std::ios::app) << record(600, 3, 600);
        ::chmod(temp.c_str(), SPOOL_MODE_READY);
        std::this_thread::sleep_for(std::chrono::milliseconds(800));
        ::chmod(temp.c_str(), SPOOL_MODE_WRITING);
        std::ofstream(temp, std::ios::binary | std::ios::app) << end_record();
        ::chmod(temp.c_str(), SPOOL_MODE_READY);
      });
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_FALSE(fs::exists(temp));
  const fs::path job = save(r.out);
  CVqpFile file(job.c_str());
  char message[CVqpFile::kMessageSize] = {};
  ASSERT_EQ(file.LoadData(message, 0, nullptr, false, false), 0) << message;
}

TEST_F(ApiInputRun, FileWithOnlyTheEndRecordGivesAnEmptyPage) {
  const fs::path temp = write_temp(end_record());
  const FilterRun r = run_api();
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_FALSE(fs::exists(temp));
  EXPECT_EQ(load_job(save(r.out)), 0);
}

TEST_F(ApiInputRun, JobWithoutJobIdReadsFileZero) {
  const fs::path temp = write_temp(record(600, 3, 0) + end_record(), 0);
  const FilterRun r = run_filter(dir, environment,
                                 {"PYM6SP", "9", "root", "t", "1", job_options("VqResolution=1212api")});
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_FALSE(fs::exists(temp));
}

TEST_F(ApiInputRun, MissingFileGivesStatusOfMinus998) {
  const FilterRun r = run_api();
  EXPECT_EQ(r.status, status_of(FILTER_TEMP_FILE_FAILED));
  EXPECT_NE(r.err.find("ERROR: "), std::string::npos);
}

TEST_F(ApiInputRun, AnotherUsersFileOrALinkIsNotRead) {
  const fs::path temp = write_temp(record(600, 3, 0) + end_record());
  EXPECT_EQ(run_api("", "nobody").status, status_of(FILTER_TEMP_FILE_FAILED));
  EXPECT_TRUE(fs::exists(temp));  // not the filter's to delete

  const fs::path elsewhere = dir / "secret";
  std::ofstream(elsewhere) << record(600, 3, 0) + end_record();
  fs::remove(temp);
  fs::create_symlink(elsewhere, temp);
  EXPECT_EQ(run_api().status, status_of(FILTER_TEMP_FILE_FAILED));
  EXPECT_TRUE(fs::exists(elsewhere));
}

TEST_F(ApiInputRun, CutFileFailsTheJobAndIsRemoved) {
  // The writer stopped inside its second record.
  const fs::path temp = write_temp(record(600, 3, 0) + record(600, 3, 600).substr(0, 5000));
  const FilterRun r = run_api();
  EXPECT_EQ(r.status, status_of(FILTER_INPUT_FAILED)) << r.err;
  EXPECT_NE(r.err.find("ERROR: "), std::string::npos);
  EXPECT_FALSE(fs::exists(temp));
}

TEST_F(ApiInputRun, RecordsThatDoNotFitThePlatenAreRefusedBeforeReading) {
  for (const std::string& bad :
       {header(0x7FFFFFFF, 0x7FFFFFFF, 4, 0), header(kSmallPlatenWidth, kSmallPlatenHeight + 1, 3, 0),
        header(kSmallPlatenWidth, 600, 2, 0), header(-4200, -600, 3, 0)}) {
    const fs::path temp = write_temp(bad + end_record());
    const FilterRun r = run_api();
    EXPECT_EQ(r.status, status_of(FILTER_INPUT_FAILED)) << r.err;
    EXPECT_FALSE(fs::exists(temp));
  }
}

TEST_F(ApiInputRun, SigtermEndsTheJobAndRemovesItsFile) {
  // A file still being written (no others-read bit) keeps the filter waiting.
  write_temp(record(600, 3, 0), 42, SPOOL_MODE_WRITING);
  const FilterRun r = run_filter(
      dir, environment,
      {"PYM6SP_FileOutput", "44", "root", "t", "1", job_options("VqResolution=1212api VqJobID=42")},
      [](pid_t pid) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1500));
        ::kill(pid, SIGTERM);
      });
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_FALSE(fs::exists(cache_folder() / "44.ovk6"));
}

// The band would be sized by the header's width: refused before anything is allocated.
TEST_F(RasterFilterRun, RasterHeaderWiderThanThePlatenIsRefusedBeforeItsBand) {
  for (unsigned width : {1000000u, 4000000u, kSmallPlatenWidth + 1}) {
    RasterPage wide;
    wide.width = width;
    wide.linesWritten = 0;
    const FilterRun r = run("PYM6SP", job_options(), {wide});
    EXPECT_EQ(r.status, status_of(FILTER_PAGE_REFUSED)) << width << r.err;
    EXPECT_NE(r.err.find("ERROR: "), std::string::npos) << width;
  }
}

TEST_F(RasterFilterRun, TakenFileOutputNameGetsASuffix) {
  fs::create_directories(cache_folder());
  const fs::path planted = cache_folder() / "42.ovk6";
  std::ofstream(planted) << "planted";
  const FilterRun r = run("PYM6SP_FileOutput", job_options(), {RasterPage{}}, "42");
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(read_file(planted), "planted");
  const fs::path job = cache_folder() / "42-1.ovk6";
  EXPECT_EQ(mode_of(job), unsigned(CACHE_JOB_MODE_COMPLETE));
  EXPECT_EQ(load_job(job), 0);
}

TEST_F(ApiInputRun, RecordsBelowThePlatenFailTheJob) {
  for (int y : {0x7FFFFFFF, static_cast<int>(kSmallPlatenHeight) - 599}) {
    const fs::path temp = write_temp(record(600, 3, y) + end_record());
    const FilterRun r = run_api();
    EXPECT_EQ(r.status, status_of(FILTER_INPUT_FAILED)) << y << r.err;
    EXPECT_NE(r.err.find("ERROR: "), std::string::npos) << y;
  }
}

// The file's mode is the writer's word that a record is complete; no other mode is, also
// when others may read it.
TEST_F(ApiInputRun, AWriterThatNeverCompletesItsRecordFailsTheJob) {
  for (mode_t mode : {mode_t(SPOOL_MODE_WRITING), mode_t(0644)}) {
    const fs::path temp = write_temp(record(600, 3, 0) + end_record(), 42, mode);
    const FilterRun r = run_api();
    EXPECT_EQ(r.status, status_of(FILTER_INPUT_FAILED)) << std::oct << mode << r.err;
    EXPECT_NE(r.err.find("ERROR: "), std::string::npos);
    fs::remove(temp);
  }
}

}  // namespace
}  // namespace pymtest::filter
