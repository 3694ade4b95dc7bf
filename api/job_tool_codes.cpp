// Tool results into the wrappers' code blocks.
#include "api/job_tools.h"

namespace pym::api {
namespace {

bool within(int value, int low, int high) { return value >= low && value <= high; }

}  // namespace

int map_two_input_result(TwoInputTool tool, int result) {
  if (result >= 0) return 0;
  if (within(result, -103, -101)) return -2700 + result;  // -101 -> -2801
  if (within(result, -250, -201)) return -2804;
  if (within(result, -300, -251)) return -2805;
  if (within(result, -350, -301)) return -2806;
  if (within(result, -400, -351)) return -2807;
  if (result == -401) return tool == TwoInputTool::Merge ? -2800 : -2808;
  if (result == -402) return -2809;
  if (result == -403) return tool == TwoInputTool::StackMmb ? -2800 : -2810;
  return -2800;
}

int map_one_input_result(int base, int result) {
  if (result >= 0) return 0;
  if (within(result, -103, -101)) return base + 100 + result;  // -101 -> base - 1
  if (within(result, -300, -201)) return base - 4;
  if (within(result, -400, -301)) return base - 5;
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
