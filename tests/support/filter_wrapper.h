#pragma once
// The scheduler runs filters with a cleared environment, so a small wrapper gives
// the filter the test's driver and cache folders (and, as a script loses the queue name
// of argv[0], takes it from PRINTER). Needs the filter's test definitions
// (PYM_RASTER_FILTER_PATH, PYM_DRIVER_PPD_PATH).
#include <chrono>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <optional>
#include <string>
#include <thread>

#include "api/print_handle.h"
#include "colour_fixtures.h"
#include "private_cupsd.h"
#include "temp_dir.h"

namespace pymtest {

class FilterWrapper {
 public:
  FilterWrapper() {
    namespace fs = std::filesystem;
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
