// Tool results into the wrappers' code blocks.
#include "api/job_tools.h"
#include "jobfile/jobfile_codes.h"

namespace pym::api {
namespace {

namespace tool_code = pym::job_tool;

// Blocks of tool results: a read of the first input, of a second 50 lower (CVqpCmd's
// codes); the job start and header checks, the same way.
struct Block {
  int high, low;
  bool holds(int value) const { return value <= high && value >= low; }
};
constexpr Block kOpen{tool_code::kOpenFirst, tool_code::kOpenThird};
constexpr Block kReadFirst{-201, -250};
constexpr Block kReadSecond{-251, -300};
constexpr Block kStartFirst{-301, -350};
constexpr Block kStartSecond{-351, -400};

}  // namespace

int map_two_input_result(TwoInputTool tool, int result) {
  if (result >= 0) return 0;
  if (kOpen.holds(result)) return JOBTOOL_OPEN_FIRST + (result - tool_code::kOpenFirst);
  if (kReadFirst.holds(result)) return JOBTOOL_READ_FIRST;
  if (kReadSecond.holds(result)) return JOBTOOL_READ_SECOND;
  if (kStartFirst.holds(result)) return JOBTOOL_START_FIRST;
  if (kStartSecond.holds(result)) return JOBTOOL_START_SECOND;
  if (result == tool_code::kStackTooManyLayers)
    return tool == TwoInputTool::Merge ? JOBTOOL_FAILED : JOBTOOL_TOO_MANY_LAYERS;
  if (result == tool_code::kStackOtherPlaten) return JOBTOOL_OTHER_PLATEN;
  if (result == tool_code::kStackOtherFamily)
    return tool == TwoInputTool::StackMmb ? JOBTOOL_FAILED : JOBTOOL_OTHER_FAMILY;
  return JOBTOOL_FAILED;
}

int map_one_input_result(int base, int result) {
  if (result >= 0) return 0;
  if (kOpen.holds(result)) return base + JOBTOOL_BASE_OPEN_FIRST + (result - tool_code::kOpenFirst);
  if (kReadFirst.holds(result) || kReadSecond.holds(result)) return base + JOBTOOL_BASE_READ;
  if (kStartFirst.holds(result) || kStartSecond.holds(result)) return base + JOBTOOL_BASE_START;
  return base;
}

ThumbnailBox fit_thumbnail(int naturalWidth, int naturalHeight, ThumbnailBox box) {
  const long long w0 = naturalWidth;
  const long long h0 = naturalHeight;
  if (w0 <= 0 || h0 <= 0) return {0, 0};
  if (static_cast<long long>(box.height) * w0 > h0 * box.width)
    return {box.width, static_cast<int>(h0 * box.width / w0)};
  return {static_cast<int>(box.height * w0 / h0), box.height};
}

}  // namespace pym::api
