#pragma once
// Job tools that rewrite the settings or planes of one job into a new file, copying it
// record by record: divide (CModifyDivide2), polyester (CPolyEVqp), reversal
// (CReversalVqp), alternative process-plane codes (CConvOCUA) and process to special
// inks (CConvSpecial). The output keeps what was written when a step fails.
#include <cstdint>

#include "jobfile/jobfile_codes.h"
#include "jobfile/tools/vqp_cmd.h"

namespace pym::tool {

class RewriteTool {
 public:
  int Open(const char* input, const char* output);
  // 0, or -102 when the output was not written whole.
  int Close();
  // The output is removed on Close; what was at its path stays.
  void Discard();
  virtual ~RewriteTool() = default;

 protected:
  RewriteTool() = default;
  CVqpCmd in_;
  CVqpCmd out_;
};

}  // namespace pym::tool

class CModifyDivide2 : public pym::tool::RewriteTool {
 public:
  int Process(unsigned char first, unsigned char second);
  int ProcessHeader();
  int ProcessGraphic(unsigned char first, unsigned char second);
  int ProcessFooter(unsigned char first, unsigned char second);
};

class CPolyEVqp : public pym::tool::RewriteTool {
 public:
  static constexpr int kLevels = 5;
  static constexpr int kLevelOutsideTable = pym::job_tool::kOutsideTable;
  int Process(int level);
  int ProcessHeader(int level);
  int ProcessGraphic(int level);
  int ProcessFooter(int level);

 private:
  int layers_ = 1;  // expected: 1, or 2 with colour
};

class CReversalVqp : public pym::tool::RewriteTool {
 public:
  static constexpr int kPauses = 4;
  static constexpr int kIndexOutsideTable = pym::job_tool::kOutsideTable;
  int Process(unsigned char index);
  int ProcessHeader();
  int ProcessGraphic(std::uint8_t pause);
  int ProcessFooter(std::uint8_t pause);

 private:
  int layers_ = 0;
};

class CConvOCUA : public pym::tool::RewriteTool {
 public:
  int Process();
  int ProcessHeader();
  int ProcessGraphic();
  int ProcessFooter();

 private:
  int layers_ = 0;
};

class CConvSpecial : public pym::tool::RewriteTool {
 public:
  int Process(int variant);
  int ProcessHeader();
  int ProcessGraphic(int variant);
  int ProcessFooter(int variant);

 private:
  int layers_ = 0;
};
