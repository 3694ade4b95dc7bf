// RasterFilter run as the print system runs it, on raster pages and temporary image files.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>

#include <chrono>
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

TEST_F(RasterFilterRun, OnlyTheFirstPageIsPrinted) {
  RasterPage second;
  second.height = 2000;
  const FilterRun one = run("PYM6SP", job_options(), {RasterPage{}});
  const FilterRun two = run("PYM6SP", job_options(), {RasterPage{}, second});
  ASSERT_EQ(two.status, 0) << two.err;
  EXPECT_EQ(one.out.size(), two.out.size());  // job files differ only in their time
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

TEST_F(RasterFilterRun, RasterOfAnotherWidthIsRefusedByTheHandle) {
  RasterPage wide;
  wide.width = kSmallPlatenWidth + 8;
  const FilterRun r = run("PYM6SP", job_options(), {wide});
  EXPECT_EQ(r.status, status_of(PRINT_BAND_BAD_SIZE));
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

INSTANTIATE_TEST_SUITE_P(
    Causes, FailedJobMessage,
    ::testing::Values(
        FailedJob{"UnprintedPlaten", job_options("PageSize=16x21"), {}, -1105, "16 x 21"},
        FailedJob{"HighlightAboveTheResolutionsLimit",
                  job_options("VqInk=WhiteColor VqResolution=1209dpi VqHighlight=5"), {}, -1108,
                  "highlight level is too high"},
        FailedJob{"HighQualityWithoutWhite", job_options("VqResolution=12HQdpi"), {}, -1107,
                  "needs white ink"},
        FailedJob{"RasterOfAnotherWidth", job_options(), wide_page(), PRINT_BAND_BAD_SIZE,
                  "not as wide as the platen"},
        FailedJob{"CutRaster", job_options(), cut_page(), FILTER_INPUT_FAILED, "raster"}),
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
  for (unsigned width : {1000000u, 4000000u, kSmallPlatenWidth - 8}) {
    RasterPage wide;
    wide.width = width;
    wide.linesWritten = 0;
    const FilterRun r = run("PYM6SP", job_options(), {wide});
    EXPECT_EQ(r.status, status_of(PRINT_BAND_BAD_SIZE)) << width << r.err;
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
