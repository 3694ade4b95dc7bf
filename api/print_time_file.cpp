// The print-time estimate written as text for outside applications.
#include <cstdio>
#include <string>

#include "api/job_tools.h"
#include "jobfile/tools/print_time.h"
#include "jobfile/tfile.h"

namespace {

constexpr int kTextFailed = -1;

int write_estimate(const char* textPath, std::uint32_t estimate) {
  const std::string digits = std::to_string(static_cast<int>(estimate));
  // Standard output belongs to the host: flushed, never closed.
  if (*textPath == '\0') {
    const bool ok = std::fputs(digits.c_str(), stdout) >= 0;
    return std::fflush(stdout) == 0 && ok ? 0 : kTextFailed;
  }
  TFile text;
  if (!text.Open(textPath, 1)) return kTextFailed;
  text.Write(digits.data(), digits.size());
  return text.Close() ? 0 : kTextFailed;
}

}  // namespace

extern "C" int ZRPrintTime(const char* jobPath, const char* textPath) {
  if (!textPath) textPath = "";
  std::uint32_t estimate = 0;
  int result;
  {
    CPrintTime tool;
    result = tool.Open(jobPath);
    // The text never overwrites the job it was computed from.
    if (result >= 0 && *textPath && tool.Reads(textPath)) result = kTextFailed;
    if (result >= 0) result = tool.Process(&estimate);
    tool.Close();
  }
  if (result < 0) return result;
  return write_estimate(textPath, estimate);
}
