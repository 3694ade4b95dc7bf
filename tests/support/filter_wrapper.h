#pragma once
// The filter behind a private scheduler's queues, for the tests that print through one.
// Needs the filter's test definitions (PYM_RASTER_FILTER_PATH, PYM_DRIVER_PPD_PATH).
#include <grp.h>
#include <pwd.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <optional>
#include <regex>
#include <sstream>
#include <string>
#include <thread>

#include "api/print_handle.h"
#include "colour_fixtures.h"
#include "private_cupsd.h"
#include "temp_dir.h"

namespace pymtest {

namespace filter_wrapper_detail {
namespace fs = std::filesystem;

inline constexpr auto kOpenToAll = fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                                   fs::perms::others_read | fs::perms::others_exec;

// Why the scheduler's filter user cannot run the filter from `dir`, or empty when it can.
// A scheduler started by root runs filters as "lp"; by anyone else, as that user.
inline std::string why_filter_user_cannot_run(const fs::path& program, const fs::path& driver) {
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

}  // namespace filter_wrapper_detail

// The scheduler runs filters as its own user with a cleared environment, so the filter,
// its PPD and the driver folder are copied into a folder of the test's own that the
// filter user can reach, whatever the checkout's permissions; a small wrapper gives the
// filter the driver and cache folders (and, as a script loses the queue name of argv[0],
// takes it from PRINTER).
class FilterWrapper {
 public:
  FilterWrapper() {
    namespace fs = std::filesystem;
    using filter_wrapper_detail::kOpenToAll;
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
    unreachable_ = filter_wrapper_detail::why_filter_user_cannot_run(program_, driver);
  }
  // Empty, or why the scheduler's filter user could not run the filter.
  const std::string& unreachable() const { return unreachable_; }
  // The driver's PPD with its filter line naming the wrapper.
  std::string ppd() const {
    const std::string text = read_file(PYM_DRIVER_PPD_PATH);
    return std::regex_replace(text, std::regex("0 RasterFilter\""),
                              "0 " + program_.string() + "\"");
  }
  const std::filesystem::path& cache_root() const { return cacheRoot_; }
  std::filesystem::path cache_folder() const { return cacheRoot_ / "com.tessary.pym6sp"; }
  // The first job file that a file-output queue has finished (read-only for all) in the cache folder.
  std::optional<std::filesystem::path> wait_for_job_file(
      std::chrono::seconds limit = std::chrono::seconds(30)) const {
    const auto deadline = std::chrono::steady_clock::now() + limit;
    while (std::chrono::steady_clock::now() < deadline) {
      std::error_code error;
      for (const auto& entry : std::filesystem::directory_iterator(cache_folder(), error)) {
        const auto mode = std::filesystem::status(entry.path(), error).permissions();
        if (entry.path().extension() == ".ovk6" &&
            mode == static_cast<std::filesystem::perms>(CACHE_JOB_MODE_COMPLETE))
          return entry.path();
      }
      std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    return std::nullopt;
  }

 private:
  TempDir dir_;
  std::filesystem::path cacheRoot_;
  std::filesystem::path program_;
  std::string unreachable_;
};

// What the scheduler said about the jobs, for a failure's message.
inline std::string scheduler_job_log(const PrivateCupsd& cupsd) {
  std::istringstream log(read_file(cupsd.root() / "log/error_log"));
  std::string excerpt;
  for (std::string line; std::getline(log, line);)
    if (line.rfind("E ", 0) == 0 || line.find("[Job ") != std::string::npos) excerpt += line + "\n";
  return excerpt.substr(0, 20000);
}

}  // namespace pymtest
