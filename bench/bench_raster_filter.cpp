// RasterFilter itself on a synthetic photographic raster page, as the print system runs
// it (the page on standard input, the job file on standard output), pinned to 1, 2, 4
// and 8 of the cores this process may use. Prints for each run the wall time, the cores
// kept busy (CPU time / wall time), the peak resident memory, the job size and the
// ratio to the floor: one plane's error diffusion over the page on one core, measured
// here in the same run. Other load on the machine shows in the figures.
//   bench_raster_filter [cores...]     (default 1 2 4 8)
#include <cups/raster.h>
#include <fcntl.h>
#include <signal.h>
#include <sched.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "imaging/errdiff_variable.h"
#include "photo_plane.h"

extern char** environ;

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

constexpr const char* kPlatenKey = "com.apple.print.PrintSettings.PMTotalSidesImaged..n.=0";

struct Page {
  const char* name;
  const char* pageSize;
  int width;  // 600-dpi pixels
  int height;
};

constexpr Page kPages[] = {{"16x18", "16x18", 9600, 10800}, {"24x24", "24x24", 14400, 14400}};

double seconds_since(Clock::time_point start) {
  return std::chrono::duration<double>(Clock::now() - start).count();
}

std::vector<int> usable_cpus() {
  cpu_set_t set;
  CPU_ZERO(&set);
  std::vector<int> cpus;
  if (sched_getaffinity(0, sizeof set, &set) != 0) return cpus;
  for (int c = 0; c < CPU_SETSIZE; ++c)
    if (CPU_ISSET(c, &set)) cpus.push_back(c);
  return cpus;
}

cpu_set_t first_cpus(const std::vector<int>& cpus, int n) {
  cpu_set_t set;
  CPU_ZERO(&set);
  for (int i = 0; i < n && i < static_cast<int>(cpus.size()); ++i) CPU_SET(cpus[static_cast<std::size_t>(i)], &set);
  return set;
}

// One plane of the page halftoned at 1200 x 1200 by the variable error diffusion, on
// the calling thread: the longest chain a page has, which no number of cores shortens.
double error_diffusion_floor(const Page& page) {
  constexpr int kTile = 64;
  std::vector<std::uint16_t> plane = pymbench::photo_plane(page.width, kTile, 7);
  std::vector<std::uint8_t> row(static_cast<std::size_t>(page.width) / 2 + 16);
  ErrdiffVariable* state = OpenErrdiff_Variable(page.width, true, 1, 0, nullptr);
  std::uint8_t* out[1] = {row.data()};
  const auto start = Clock::now();
  for (int y = 0; y < 2 * page.height; ++y) {
    std::uint16_t* in[1] = {plane.data() + static_cast<std::size_t>(y / 2 % kTile) * page.width};
    WriteErrdiff_From2_Variable_InFF00(state, in, out, page.width, 0, 0, 0);
  }
  const double seconds = seconds_since(start);
  CloseErrdiff_Variable(state);
  return seconds;
}

// The page as the print system's raster stream, written into `fd`.
void write_page(int fd, const Page& page, const std::vector<std::uint8_t>& tile) {
  cups_raster_t* raster = cupsRasterOpen(fd, CUPS_RASTER_WRITE);
  cups_page_header2_t header{};
  header.HWResolution[0] = header.HWResolution[1] = 600;
  header.PageSize[0] = static_cast<unsigned>(page.width * 72 / 600);
  header.PageSize[1] = static_cast<unsigned>(page.height * 72 / 600);
  header.cupsWidth = static_cast<unsigned>(page.width);
  header.cupsHeight = static_cast<unsigned>(page.height);
  header.cupsBitsPerColor = 8;
  header.cupsColorSpace = CUPS_CSPACE_RGB;
  header.cupsColorOrder = CUPS_ORDER_CHUNKED;
  header.cupsNumColors = 3;
  header.cupsBitsPerPixel = 24;
  header.cupsBytesPerLine = static_cast<unsigned>(page.width * 3);
  cupsRasterWriteHeader2(raster, &header);
  const std::size_t line = header.cupsBytesPerLine;
  for (int y = 0; y < page.height; ++y) {
    const auto* pixels = tile.data() + static_cast<std::size_t>(y % pymbench::kPhotoTileLines) * line;
    if (cupsRasterWritePixels(raster, const_cast<unsigned char*>(pixels), static_cast<unsigned>(line)) != line)
      break;  // the filter stopped reading: its status tells why
  }
  cupsRasterClose(raster);
}

struct Run {
  int status = -1;
  double wall = 0;
  double cpu = 0;
  double peakMB = 0;
  double jobMB = 0;
};

Run run_filter(const Page& page, const std::vector<std::uint8_t>& tile, const cpu_set_t& cpus,
               const fs::path& folder) {
  Run run;
  const fs::path job = folder / "job.out";
  const std::string ppd = std::string("PPD=") + PYM_DRIVER_PPD_PATH;
  const std::string driver = std::string("PYM6SP_DRIVER_DIR=") + PYM_GENERATED_DRIVER_DIR + "/";
  const std::string cache = "PYM6SP_CACHE_ROOT=" + folder.string();
  const char* cap = std::getenv("PYM6SP_WORKERS");
  const std::string workers = std::string("PYM6SP_WORKERS=") + (cap ? cap : "");
  const std::string options = std::string(kPlatenKey) + " PageSize=" + page.pageSize +
                              " VqInk=WhiteColor VqResolution=1212dpi";
  std::vector<const char*> env{ppd.c_str(), driver.c_str(), cache.c_str(), "PATH=/usr/bin:/bin"};
  if (cap) env.push_back(workers.c_str());
  env.push_back(nullptr);
  const char* argv[] = {"PYM6SP", "1", "bench", "photo", "1", options.c_str(), nullptr};

  int fds[2];
  if (pipe2(fds, O_CLOEXEC) != 0) return run;
  const auto start = Clock::now();
  const pid_t child = fork();
  if (child == 0) {
    const int out = ::open(job.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    const int devnull = ::open("/dev/null", O_WRONLY);
    if (out < 0 || devnull < 0 || dup2(fds[0], 0) < 0 || dup2(out, 1) < 0 || dup2(devnull, 2) < 0) _exit(126);
    sched_setaffinity(0, sizeof cpus, &cpus);
    execve(PYM_RASTER_FILTER_PATH, const_cast<char**>(argv), const_cast<char**>(env.data()));
    _exit(127);
  }
  close(fds[0]);
  if (child > 0) write_page(fds[1], page, tile);
  close(fds[1]);
  if (child < 0) return run;
  int status = 0;
  rusage usage{};
  wait4(child, &status, 0, &usage);
  run.wall = seconds_since(start);
  run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  const auto tv = [](const timeval& t) { return static_cast<double>(t.tv_sec) + t.tv_usec / 1e6; };
  run.cpu = tv(usage.ru_utime) + tv(usage.ru_stime);
  run.peakMB = static_cast<double>(usage.ru_maxrss) / 1024.0;
  std::error_code ec;
  run.jobMB = static_cast<double>(fs::file_size(job, ec)) / 1e6;
  fs::remove(job, ec);
  return run;
}

}  // namespace

int main(int argc, char** argv) {
  std::signal(SIGPIPE, SIG_IGN);  // a filter that fails stops reading the page
  std::vector<int> coreCounts;
  for (int i = 1; i < argc; ++i) coreCounts.push_back(std::atoi(argv[i]));
  if (coreCounts.empty()) coreCounts = {1, 2, 4, 8};
  const std::vector<int> cpus = usable_cpus();
  if (cpus.empty()) {
    std::fputs("no usable cores\n", stderr);
    return 1;
  }
  char name[] = "/tmp/bench_raster_filter.XXXXXX";
  if (!mkdtemp(name)) return 1;
  const fs::path folder = name;
  std::printf("RasterFilter, WhiteColor 1212dpi, photographic page; %zu cores usable\n", cpus.size());
  std::printf("%-6s %5s %8s %10s %8s %7s %8s %10s %7s\n", "page", "cores", "wall_s", "cores_busy",
              "peak_MB", "job_MB", "floor_s", "wall/floor", "ns/px");
  int failures = 0;
  for (const Page& page : kPages) {
    const std::vector<std::uint8_t> tile = pymbench::photo_tile(page.width);
    // The floor on one core, alone.
    const cpu_set_t one = first_cpus(cpus, 1);
    cpu_set_t all;
    sched_getaffinity(0, sizeof all, &all);
    sched_setaffinity(0, sizeof one, &one);
    const double floor = error_diffusion_floor(page);
    sched_setaffinity(0, sizeof all, &all);
    for (int n : coreCounts) {
      if (n < 1 || n > static_cast<int>(cpus.size())) continue;
      const Run r = run_filter(page, tile, first_cpus(cpus, n), folder);
      if (r.status != 0) {
        std::printf("%-6s %5d   RasterFilter ended with status %d\n", page.name, n, r.status);
        ++failures;
        continue;
      }
      const double pixels = static_cast<double>(page.width) * page.height;
      std::printf("%-6s %5d %8.2f %10.2f %8.0f %7.1f %8.2f %10.2f %7.1f\n", page.name, n, r.wall,
                  r.cpu / r.wall, r.peakMB, r.jobMB, floor, r.wall / floor, r.wall / pixels * 1e9);
      std::fflush(stdout);
    }
  }
  std::error_code ec;
  fs::remove_all(folder, ec);
  return failures == 0 ? 0 : 1;
}
