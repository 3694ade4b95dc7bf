// The editing tools run from start to end: a failed run leaves no half-written output and
// whatever was at the output paths before stays as it was.

#include "api/job_tools.h"
#include "jobfile/tools/merge_vqp.h"
#include "jobfile/tools/rewrite_tools.h"
#include "jobfile/tools/split_vqp.h"
#include "jobfile/tools/stack_vqp.h"

namespace {

using pym::api::map_one_input_result;
using pym::api::map_two_input_result;
using pym::api::TwoInputTool;

// The tools write new files beside their outputs; only a whole job replaces an output.
template <typename Tool, typename OpenFn, typename ProcessFn>
int run_tool(OpenFn open, ProcessFn process) {
  Tool tool;
  int result = open(tool);
  if (result >= 0) result = process(tool);
  if (result < 0) tool.Discard();
  const int closed = tool.Close();
  return result < 0 ? result : closed;
}

}  // namespace

extern "C" int ZRStackData(const char* firstJob, const char* secondJob, unsigned int pause, const char* output) {
  const int result = run_tool<CStackVqp>([&](CStackVqp& t) { return t.Open(firstJob, secondJob, output); },
                                         [&](CStackVqp& t) { return t.Process(pause); });
  return map_two_input_result(TwoInputTool::Stack, result);
}

extern "C" int ZRMergeData(const char* firstJob, const char* secondJob, const char* output) {
  const int result = run_tool<CMergeVqp>([&](CMergeVqp& t) { return t.Open(firstJob, secondJob, output); },
                                         [](CMergeVqp& t) { return t.Process(); });
  return map_two_input_result(TwoInputTool::Merge, result);
}

extern "C" int ZRStackData_MMB(const char* firstJob, const char* secondJob, unsigned int value, int flag,
                               const char* output) {
  const int result = run_tool<CStackVqp_MMB>(
      [&](CStackVqp_MMB& t) { return t.Open(firstJob, secondJob, output); },
      [&](CStackVqp_MMB& t) { return t.Process(value, static_cast<unsigned char>(flag)); });
  return map_two_input_result(TwoInputTool::StackMmb, result);
}

extern "C" int ZRSplitData(const char* job, const char* firstOutput, const char* secondOutput) {
  const int result = run_tool<CSplitVqp>([&](CSplitVqp& t) { return t.Open(job, firstOutput, secondOutput); },
                                         [](CSplitVqp& t) { return t.Process(); });
  return map_one_input_result(JOBTOOL_SPLIT_BASE, result);
}

extern "C" int ZRModifyDivide2(const char* job, const char* output, int first, int second) {
  const int result = run_tool<CModifyDivide2>(
      [&](CModifyDivide2& t) { return t.Open(job, output); },
      [&](CModifyDivide2& t) {
        return t.Process(static_cast<unsigned char>(first), static_cast<unsigned char>(second));
      });
  return map_one_input_result(JOBTOOL_DIVIDE_BASE, result);
}

extern "C" int ZRPolyEData(const char* job, const char* output, int setting) {
  const int result = run_tool<CPolyEVqp>([&](CPolyEVqp& t) { return t.Open(job, output); },
                                         [&](CPolyEVqp& t) { return t.Process(setting); });
  return map_one_input_result(JOBTOOL_POLYESTER_BASE, result);
}

extern "C" int ZRReversalData(const char* job, const char* output, int setting) {
  const int result =
      run_tool<CReversalVqp>([&](CReversalVqp& t) { return t.Open(job, output); },
                             [&](CReversalVqp& t) { return t.Process(static_cast<unsigned char>(setting)); });
  return map_one_input_result(JOBTOOL_REVERSAL_BASE, result);
}
