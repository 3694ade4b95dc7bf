#pragma once
// Runs RasterFilter as the print system does (argv[0] the queue name, the PPD in the
// environment) on raster pages written with libcups's own raster writer.
#include <cups/raster.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "support/colour_fixtures.h"
#include "support/temp_dir.h"

extern char** environ;

namespace pymtest::filter {

namespace fs = std::filesystem;

inline const char* kPlatenKey = "com.apple.print.PrintSettings.PMTotalSidesImaged..n.=0";
// The 7 x 8 platen, the smallest: 4200 pixels across at 600 dpi.
inline constexpr unsigned kSmallPlatenWidth = 4200;
inline constexpr unsigned kSmallPlatenHeight = 4800;

struct RasterPage {
  unsigned width = kSmallPlatenWidth;
  unsigned height = 1000;
  unsigned bitsPerColor = 8;
  cups_cspace_t colorSpace = CUPS_CSPACE_RGB;
  unsigned bytesPerLine = 0;    // 0: width x 3 (or 1 for grey)
  unsigned linesWritten = ~0u;  // fewer than height: the stream is cut
  std::function<void(unsigned y, unsigned char* line)> fill;  // default: mid grey
  // The page the raster belongs to: the 7 x 8 platen, in points, at 600 dpi.
  unsigned pageSize[2] = {504, 576};
  unsigned resolution[2] = {600, 600};
  float imagingBox[4] = {0, 0, 0, 0};  // points from the lower left; all zero: none
};

inline unsigned colours_of(cups_cspace_t space) { return space == CUPS_CSPACE_K ? 1 : 3; }

inline void write_raster(const fs::path& path, const std::vector<RasterPage>& pages) {
  const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  cups_raster_t* raster = cupsRasterOpen(fd, CUPS_RASTER_WRITE);
  for (const RasterPage& page : pages) {
    cups_page_header2_t header{};
    for (int i = 0; i < 2; ++i) {
      header.HWResolution[i] = page.resolution[i];
      header.PageSize[i] = page.pageSize[i];
    }
    for (int i = 0; i < 4; ++i) header.cupsImagingBBox[i] = page.imagingBox[i];
    header.cupsWidth = page.width;
    header.cupsHeight = page.height;
    header.cupsBitsPerColor = page.bitsPerColor;
    header.cupsColorSpace = page.colorSpace;
    header.cupsColorOrder = CUPS_ORDER_CHUNKED;
    header.cupsNumColors = colours_of(page.colorSpace);
    header.cupsBitsPerPixel = page.bitsPerColor * header.cupsNumColors;
    header.cupsBytesPerLine =
        page.bytesPerLine ? page.bytesPerLine : (page.width * header.cupsBitsPerPixel + 7) / 8;
    cupsRasterWriteHeader2(raster, &header);
    std::vector<unsigned char> line(header.cupsBytesPerLine, 128);
    const unsigned lines = std::min(page.height, page.linesWritten);
    for (unsigned y = 0; y < lines; ++y) {
      if (page.fill) page.fill(y, line.data());
      cupsRasterWritePixels(raster, line.data(), header.cupsBytesPerLine);
    }
  }
  cupsRasterClose(raster);
  ::close(fd);
}

struct FilterRun {
  int status = -1;  // exit status (low eight bits), or -1 when killed
  std::string out;
  std::string err;
};

// Options every job of the tests carries: the small platen, a colour-only job.
inline std::string job_options(const std::string& extra = "") {
  std::string text = std::string(kPlatenKey) + " PageSize=7x8 VqInk=ColorOnly";
  return extra.empty() ? text : text + " " + extra;
}

// The environment of a filter run: driver folder, cache root and PPD.
struct FilterEnvironment {
  fs::path ppd = PYM_DRIVER_PPD_PATH;
  fs::path cacheRoot;
  fs::path driverDir = pymtest::colour::generated_driver_dir();
  fs::path output;  // standard output; empty: a file read into FilterRun::out
  std::vector<std::string> extra;
  std::vector<std::string> entries() const {
    std::vector<std::string> env{"PPD=" + ppd.string(),
                                 "PYM6SP_DRIVER_DIR=" + driverDir.string(),
                                 "PYM6SP_CACHE_ROOT=" + cacheRoot.string(), "PATH=/usr/bin:/bin"};
    env.insert(env.end(), extra.begin(), extra.end());
    return env;
  }
};

// Starts the filter; `started` sees its pid before the run is waited for.
inline FilterRun run_filter(const TempDir& dir, const FilterEnvironment& environment,
                            std::vector<std::string> args,
                            const std::function<void(pid_t)>& started = {}) {
  const fs::path out = environment.output.empty() ? dir / "filter.out" : environment.output;
  const fs::path err = dir / "filter.err";
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
  posix_spawn_file_actions_addopen(&actions, 1, out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  posix_spawn_file_actions_addopen(&actions, 2, err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  std::vector<char*> argv;
  for (std::string& a : args) argv.push_back(a.data());
  argv.push_back(nullptr);
  std::vector<std::string> env = environment.entries();
  std::vector<char*> envp;
  for (std::string& e : env) envp.push_back(e.data());
  envp.push_back(nullptr);
  // A job that fails leaves its print handle to the end of the process (closing it would
  // write the job end), which the leak checker of sanitizer builds would report.
  const fs::path suppressions = dir.write("lsan.supp", "leak:ZROpenPrinterFile\n");
  env.push_back("LSAN_OPTIONS=suppressions=" + suppressions.string());
  envp.clear();
  for (std::string& e : env) envp.push_back(e.data());
  envp.push_back(nullptr);
  pid_t pid = -1;
  FilterRun run;
  if (posix_spawn(&pid, PYM_RASTER_FILTER_PATH, &actions, nullptr, argv.data(), envp.data()) == 0) {
    if (started) started(pid);
    int status = 0;
    ::waitpid(pid, &status, 0);
    if (WIFEXITED(status)) run.status = WEXITSTATUS(status);
  }
  posix_spawn_file_actions_destroy(&actions);
  if (environment.output.empty()) run.out = read_file(out);
  run.err = read_file(err);
  return run;
}

// The exit status the platform keeps of a negative code.
inline int status_of(int code) { return code & 0xFF; }

inline mode_t mode_of(const fs::path& path) {
  struct stat info {};
  return ::stat(path.c_str(), &info) == 0 ? (info.st_mode & 07777) : 0;
}

}  // namespace pymtest::filter
