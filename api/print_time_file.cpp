// The print-time estimate written as text for outside applications.
#include <cstdio>
#include <memory>

#include "api/job_tools.h"
#include "jobfile/print_time.h"

namespace {

struct FileCloser {
  void operator()(std::FILE* file) const { std::fclose(file); }
};

int write_estimate(const char* textPath, std::uint32_t estimate) {
  const int value = static_cast<int>(estimate);
  // Standard output belongs to the host: flushed, never closed.
  if (*textPath == '\0') {
    std::printf("%d", value);
    std::fflush(stdout);
    return 0;
  }
  std::unique_ptr<std::FILE, FileCloser> file(std::fopen(textPath, "wb"));
  if (!file) return -1;
  std::fprintf(file.get(), "%d", value);
  return 0;
}

}  // namespace

extern "C" int ZRPrintTime(const char* jobPath, const char* textPath) {
  std::uint32_t estimate = 0;
  int result;
  {
    CPrintTime tool;
    result = tool.Open(jobPath);
    if (result >= 0) result = tool.Process(&estimate);
    tool.Close();
  }
  if (result < 0) return result;
  return write_estimate(textPath ? textPath : "", estimate);
}
