#pragma once
// Job tool "stack": one job that prints the graphics of a first job and then those of a
// second on the same platen, with a pause before the second job's graphics.
// CStackVqp stacks two jobs as they are; CStackVqp_MMB stacks a one-layer white job onto
// another job, scales the second job's white counts by a multiplier and sets white
// factors on both. The output keeps what was written when a step fails.
#include <cstdint>

#include "jobfile/tools/vqp_cmd.h"

namespace pym::tool {

class StackTool {
 public:
  static constexpr std::uint32_t kNoPause = 0xFFFFFFFF;

  int Open(const char* firstJob, const char* secondJob, const char* output);
  // 0, or -103 when the output was not written whole.
  int Close();
  // The output is removed on Close; what was at its path stays.
  void Discard();
  virtual ~StackTool() = default;

 protected:
  explicit StackTool(bool weighted) : weighted_(weighted) {}
  int Run(std::uint32_t pause, std::uint8_t multiplier);
  int ProcessHeader(int* firstCount, int* secondCount);
  int ProcessGraphic(int firstCount, int secondCount, std::uint32_t pause, std::uint8_t multiplier);
  int ProcessFooter(std::uint32_t pause, std::uint8_t multiplier);

 private:
  int CopyGraphics(CVqpCmd& in, int count, int codeOffset, std::uint32_t pause,
                   std::uint8_t multiplier, bool second);

  const bool weighted_;  // the _MMB form
  CVqpCmd first_;
  CVqpCmd second_;
  CVqpCmd out_;
  // From the first job's header, for one Process.
  std::uint8_t firstMode_ = 0;
  std::uint16_t firstWidth_ = 0, firstHeight_ = 0;
  std::uint8_t firstPrintTime_ = 0;
  std::uint16_t firstWhiteMax_ = 0;
};

}  // namespace pym::tool

class CStackVqp : public pym::tool::StackTool {
 public:
  CStackVqp() : StackTool(false) {}
  int Process(unsigned pause) { return Run(pause, 0); }
};

class CStackVqp_MMB : public pym::tool::StackTool {
 public:
  CStackVqp_MMB() : StackTool(true) {}
  int Process(unsigned pause, unsigned char multiplier) { return Run(pause, multiplier); }
};
