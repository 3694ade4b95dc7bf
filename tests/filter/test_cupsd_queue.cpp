// The filter behind real print queues: a scheduler of the test's own prints a raster page
// through queues made from the driver's PPD, one of them a file-output queue.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <regex>
#include <sstream>
#include <thread>

#include "api/print_handle.h"
#include "filter_fixture.h"
#include "jobfile/vqp_file.h"
#include "support/private_cupsd.h"

namespace pymtest::filter {
namespace {

constexpr const char* kQueue = "PYM6SP";
constexpr const char* kFileOutputQueue = "PYM6SP_FileOutput";

// The scheduler runs filters with a cleared environment, so a small wrapper gives
// the filter the test's driver and cache folders (and, as a script loses the queue name
// of argv[0], takes it from PRINTER).
class FilterWrapper {
 public:
  FilterWrapper() {
    fs::permissions(dir_.path(), fs::perms::owner_all | fs::perms::group_read |
                                     fs::perms::group_exec | fs::perms::others_read |
                                     fs::perms::others_exec);
    cacheRoot_ = dir_ / "caches";
    fs::create_directories(cacheRoot_);
    fs::permissions(cacheRoot_, fs::perms::all);
    program_ = dir_ / "RasterFilter";
    std::ofstream(program_) << "#!/bin/bash\nexport PYM6SP_DRIVER_DIR='"
                            << pymtest::colour::generated_driver_dir().string()
                            << "' PYM6SP_CACHE_ROOT='" << cacheRoot_.string() << "'\nexec -a \"$PRINTER\" '"
                            << PYM_RASTER_FILTER_PATH << "' \"$@\"\n";
    fs::permissions(program_, fs::perms::owner_all | fs::perms::group_read |
                                  fs::perms::group_exec | fs::perms::others_read |
                                  fs::perms::others_exec);
  }
  // The driver's PPD with its filter line naming the wrapper.
  std::string ppd() const {
    const std::string text = read_file(PYM_DRIVER_PPD_PATH);
    return std::regex_replace(text, std::regex("0 RasterFilter\""),
                              "0 " + program_.string() + "\"");
  }
  fs::path cache_folder() const { return cacheRoot_ / "com.tessary.pym6sp"; }

 private:
  TempDir dir_;
  fs::path cacheRoot_;
  fs::path program_;
};

// What the scheduler said about the jobs, for a failure's message.
std::string job_log(const PrivateCupsd& cupsd) {
  std::istringstream log(read_file(cupsd.root() / "log/error_log"));
  std::string excerpt;
  for (std::string line; std::getline(log, line);)
    if (line.rfind("E ", 0) == 0 || line.find("[Job ") != std::string::npos) excerpt += line + "\n";
  return excerpt.substr(0, 20000);
}

int load_job(const fs::path& path) {
  CVqpFile job(path.c_str());
  char message[CVqpFile::kMessageSize] = {};
  return job.LoadData(message, 0, nullptr, false, false);
}

std::optional<fs::path> wait_for_complete_job_file(const fs::path& folder) {
  for (int attempt = 0; attempt < 600; ++attempt) {
    std::error_code error;
    for (const auto& entry : fs::directory_iterator(folder, error))
      if (entry.path().extension() == ".ovk6" && mode_of(entry.path()) == CACHE_JOB_MODE_COMPLETE) return entry.path();
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  }
  return std::nullopt;
}

TEST(CupsdQueue, PrintsARasterPageThroughTheDriversQueues) {
  if (std::system("command -v lp >/dev/null") != 0) GTEST_SKIP() << "lp (cups-client) missing";
  FilterWrapper filter;
  const std::string makeAndModel = "Tessary PYM-6 Extra Colors ORGR";
  PrivateCupsd cupsd({CupsQueue{kQueue, makeAndModel, false, filter.ppd()},
                      CupsQueue{kFileOutputQueue, makeAndModel, false, filter.ppd()}});
  if (!cupsd.available()) GTEST_SKIP() << cupsd.skip_reason();

  TempDir dir;
  fs::permissions(dir.path(), fs::perms::owner_all | fs::perms::others_read | fs::perms::others_exec);
  const fs::path raster = dir / "page.ras";
  write_raster(raster, {RasterPage{}});
  const std::string options = " -o PageSize=7x8 -o VqInk=ColorOnly -o " + std::string(kPlatenKey) + " ";
  for (const char* queue : {kQueue, kFileOutputQueue}) {
    const std::string command =
        "lp -d " + std::string(queue) + options + "'" + raster.string() + "' >/dev/null";
    ASSERT_EQ(std::system(command.c_str()), 0) << command;
  }

  const std::optional<std::string> job = cupsd.wait_for_job(kQueue, std::chrono::seconds(60));
  ASSERT_TRUE(job) << job_log(cupsd);
  EXPECT_EQ(load_job(dir.write("queue.ovk6", *job)), 0);

  const std::optional<fs::path> fileOutput = wait_for_complete_job_file(filter.cache_folder());
  ASSERT_TRUE(fileOutput) << job_log(cupsd);
  EXPECT_EQ(load_job(*fileOutput), 0);
  // The file-output queue's own device gets no job bytes.
  const std::optional<std::string> device = cupsd.wait_for_job(kFileOutputQueue);
  ASSERT_TRUE(device);
  EXPECT_TRUE(device->empty());
}

}  // namespace
}  // namespace pymtest::filter
