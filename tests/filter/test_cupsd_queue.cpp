// The filter behind real print queues: a scheduler of the test's own prints a raster page
// through queues made from the driver's PPD, one of them a file-output queue.
#include <grp.h>
#include <gtest/gtest.h>
#include <pwd.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <regex>
#include <sstream>
#include <thread>

#include "api/print_handle.h"
#include "filter_fixture.h"
#include "jobfile/vqp_file.h"
#include "support/option_builder.h"
#include "support/private_cupsd.h"

namespace pymtest::filter {
namespace {

constexpr const char* kQueue = "PYM6SP";
constexpr const char* kFileOutputQueue = "PYM6SP_FileOutput";

constexpr auto kOpenToAll = fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                           fs::perms::others_read | fs::perms::others_exec;

// Why the scheduler's filter user cannot run the filter from `dir`, or empty when it can.
// A scheduler started by root runs filters as "lp"; by anyone else, as that user.
std::string why_filter_user_cannot_run(const fs::path& program, const fs::path& driver) {
  if (::geteuid() != 0) return {};
  const passwd* lp = ::getpwnam("lp");
  if (!lp) return "the scheduler's filter user lp does not exist";
  const pid_t child = ::fork();
  if (child == 0) {
    if (::setgroups(0, nullptr) != 0 || ::setgid(lp->pw_gid) != 0 || ::setuid(lp->pw_uid) != 0) _exit(3);
    if (::access(program.c_str(), X_OK) != 0) _exit(1);
    _exit(::access((driver / "PYM6SP.plist").c_str(), R_OK) == 0 ? 0 : 2);
  }
  int status = 0;
  ::waitpid(child, &status, 0);
  const int code = WIFEXITED(status) ? WEXITSTATUS(status) : 3;
  if (code == 0) return {};
  const std::string what = code == 1 ? "run " + program.string()
                         : code == 2 ? "read the driver folder " + driver.string()
                                     : "be switched to";
  return "the scheduler's filter user lp cannot " + what +
         ": every folder above it must be open to others (the temporary folder is " +
         fs::temp_directory_path().string() + "; set TMPDIR to a folder lp can reach)";
}

// The scheduler runs filters as its own user with a cleared environment, so the filter,
// its PPD and the driver folder are copied into a folder of the test's own that the
// filter user can reach, whatever the checkout's permissions; a small wrapper gives the
// filter the driver and cache folders (and, as a script loses the queue name of argv[0],
// takes it from PRINTER).
class FilterWrapper {
 public:
  FilterWrapper() {
    fs::permissions(dir_.path(), kOpenToAll);
    cacheRoot_ = dir_ / "caches";
    fs::create_directories(cacheRoot_);
    fs::permissions(cacheRoot_, fs::perms::all);
    const fs::path filter = dir_ / "bin/RasterFilter";
    const fs::path driver = dir_ / "driver";
    fs::create_directories(filter.parent_path());
    fs::copy_file(PYM_RASTER_FILTER_PATH, filter);
    fs::copy(pymtest::colour::generated_driver_dir(), driver, fs::copy_options::recursive);
    for (const fs::path& p : {filter.parent_path(), driver}) fs::permissions(p, kOpenToAll);
    for (const auto& entry : fs::recursive_directory_iterator(driver))
      fs::permissions(entry.path(), entry.is_directory() ? kOpenToAll : fs::perms::owner_read |
                                        fs::perms::owner_write | fs::perms::group_read | fs::perms::others_read);
    program_ = dir_ / "RasterFilter";
    std::ofstream(program_) << "#!/bin/bash\nexport PYM6SP_DRIVER_DIR='" << driver.string()
                            << "' PYM6SP_CACHE_ROOT='" << cacheRoot_.string()
                            << "'\nexec -a \"$PRINTER\" '" << filter.string() << "' \"$@\"\n";
    fs::permissions(program_, kOpenToAll);
    unreachable_ = why_filter_user_cannot_run(program_, driver);
  }
  // Empty, or why the scheduler's filter user could not run the filter.
  const std::string& unreachable() const { return unreachable_; }
  // The driver's PPD with its filter line naming the wrapper.
  std::string ppd() const {
    const std::string text = read_file(PYM_DRIVER_PPD_PATH);
    return std::regex_replace(text, std::regex("0 RasterFilter\""),
                              "0 " + program_.string() + "\"");
  }
  const fs::path& cache_root() const { return cacheRoot_; }
  fs::path cache_folder() const { return cacheRoot_ / "com.tessary.pym6sp"; }

 private:
  TempDir dir_;
  fs::path cacheRoot_;
  fs::path program_;
  std::string unreachable_;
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
      if (entry.path().extension() == ".ovk6" && mode_of(entry.path()) == 0777) return entry.path();
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  }
  return std::nullopt;
}

TEST(CupsdQueue, PrintsARasterPageThroughTheDriversQueues) {
  if (std::system("command -v lp >/dev/null") != 0) GTEST_SKIP() << "lp (cups-client) missing";
  FilterWrapper filter;
  ASSERT_EQ(filter.unreachable(), "");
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

// A job of the library's spooler mode: its print settings (a resolution that no dialog
// offers among them) reach the filter through the scheduler, which reads the bands from
// the temporary image file.
TEST(CupsdQueue, SpoolerModeJobReachesTheFilterWithItsSettings) {
  FilterWrapper filter;
  ASSERT_EQ(filter.unreachable(), "");
  PrivateCupsd cupsd({CupsQueue{kQueue, "Tessary PYM-6 Extra Colors ORGR", false, filter.ppd()}});
  if (!cupsd.available()) GTEST_SKIP() << cupsd.skip_reason();
  setenv("PYM6SP_CACHE_ROOT", filter.cache_root().c_str(), 1);

  PYM6SP_OPTION option = pymtest::make_option({{"pageSize", 4}, {"ink", PYM6SP_INK_COLOR_ONLY}});
  PRINTER_PARAM* h = nullptr;
  ASSERT_EQ(ZROpenPrinter(&h, kQueue, option), 0);
  std::vector<unsigned char> band(static_cast<std::size_t>(kSmallPlatenWidth) * 600 * 3, 0x60);
  for (int y = 0; y < static_cast<int>(kSmallPlatenHeight); y += 600)
    ASSERT_EQ(ZRProcessImage(h, {static_cast<int32_t>(kSmallPlatenWidth), 600}, band.data(), y), 0);
  ASSERT_EQ(ZRClosePrinter(h), 0);
  unsetenv("PYM6SP_CACHE_ROOT");

  const std::optional<std::string> job = cupsd.wait_for_job(kQueue, std::chrono::seconds(60));
  ASSERT_TRUE(job) << job_log(cupsd);
  TempDir dir;
  EXPECT_EQ(load_job(dir.write("spooled.ovk6", *job)), 0);
  std::error_code error;
  for (const auto& entry : fs::directory_iterator(filter.cache_folder(), error))
    EXPECT_NE(entry.path().extension(), ".tmp") << "the filter leaves " << entry.path();
}

}  // namespace
}  // namespace pymtest::filter
