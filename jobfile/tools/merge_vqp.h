#pragma once
// Job tools "merge": one colour-and-white job from a one-layer colour job and a white job
// (CMergeVqp), or a special-ink job from a one-layer colour job and a one-layer
// special-ink job (CMergeSpecialVqp). The last graphic of the white (special) job and the
// colour graphic become one graphic whose lines carry both inks, interleaved by line
// number. The output keeps what was written when a step fails.
#include <cstdint>

#include "jobfile/tools/vqp_cmd.h"

namespace pym::tool {

class MergeTool {
 public:
  int Open(const char* baseJob, const char* colorJob, const char* output);
  int Process();
  // 0, or -103 when the output was not written whole.
  int Close();
  // The output is removed on Close; what was at its path stays.
  void Discard();
  virtual ~MergeTool() = default;

  int ProcessHeader_Color();
  int ProcessHeader_Base();
  int ProcessGraphic_WOnly();
  int ProcessGraphic_CMYKW();
  int ProcessFooter();

 protected:
  explicit MergeTool(bool special) : special_(special) {}

 private:
  int FirstStartGraphic(CVqpCmd& in, int codeOffset, int wrongCode);
  bool TakesPlane(bool fromColour, std::uint16_t code) const;

  const bool special_;  // CMergeSpecialVqp
  CVqpCmd base_;        // the white (or special-ink) job
  CVqpCmd colour_;
  CVqpCmd out_;
  // Gathered for one Process.
  std::uint8_t colourMode_ = 0;
  std::uint16_t colourWidth_ = 0, colourHeight_ = 0;
  int layers_ = 0;
  std::uint8_t colourByte10_ = 0, colourByte15_ = 0, mergedDotBits_ = 0;
  std::uint32_t mergedLength_ = 0;
  std::uint32_t firstLine_ = 0;
};

}  // namespace pym::tool

class CMergeVqp : public pym::tool::MergeTool {
 public:
  CMergeVqp() : MergeTool(false) {}
  int ProcessHeader_White() { return ProcessHeader_Base(); }
};

class CMergeSpecialVqp : public pym::tool::MergeTool {
 public:
  CMergeSpecialVqp() : MergeTool(true) {}
  int ProcessHeader_Special() { return ProcessHeader_Base(); }
};
