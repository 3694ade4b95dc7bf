#pragma once
// Job tool "split": separates a colour-and-white job (also one with special or
// fluorescent inks) into a white job and a colour job. The outputs keep what was written
// when a step fails.
#include <cstdint>
#include <vector>

#include "jobfile/tools/vqp_cmd.h"

class CSplitVqp {
 public:
  int Open(const char* input, const char* whiteOutput, const char* colorOutput);
  int Process();
  // 0, or -102 / -103 when the white / colour output was not written whole.
  int Close();
  // The outputs are removed on Close; what was at their paths stays.
  void Discard();

  int ProcessHeader();
  int ProcessGraphic();
  int ProcessFooter();

 private:
  // One output and the graphics written to it.
  struct Output {
    CVqpCmd cmd;
    int lastMode = -1;     // forgotten at every input start graphic
    std::int64_t lastLine = -1;  // remembered across graphics
    bool firstDone = false;      // its first graphic had bytes 11 and 12 cleared
    bool inGraphic = false;
    std::int64_t graphicBegin = 0;
    struct Graphic {
      std::uint32_t length = 0, firstLine = 0, lineCommands = 0;
      bool anyPlane = false;
    };
    std::vector<Graphic> graphics;  // at most the input's layer count
  };
  void WritePlane(Output& out);
  void EndGraphic(Output& out);
  int RebuildLayout(Output& out, bool white);

  CVqpCmd input_;
  Output white_;
  Output colour_;
  int layers_ = 0;
  int mode_ = 0;
  std::int64_t line_ = 0;
};
