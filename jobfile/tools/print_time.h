#pragma once
// CPrintTime: how long the printer needs for an existing job file, from the carriage
// scans of every graphic (span of printed lines, resolution, passes, mode) and the
// pauses between graphics.
#include <cstdint>

#include "jobfile/tools/vqp_cmd.h"

class CPrintTime {
 public:
  int Open(const char* path);
  int Close();
  // True when `path` names the open job file.
  bool Reads(const char* path) const { return job_.IsSameFile(path); }
  // 0 with the estimate in seconds, or the negative code of a failed read.
  int Process(std::uint32_t* estimate);

  std::int64_t ProcessHeader(int* layers, int* widthInches, std::int8_t* pause);
  std::int64_t ProcessGraphic(int layers, int widthInches, std::int8_t pause, std::uint32_t* estimate);
  std::int64_t ProcessGraphic_One(int widthInches, std::int8_t pause, int* span, double* time);
  static std::uint32_t ProcessGraphic_CalcScan(std::uint32_t lines, std::int8_t withColour,
                                               std::int8_t whiteKind, std::uint32_t dpi,
                                               std::uint32_t passes, std::int8_t pause,
                                               std::int8_t doubleScan, std::uint8_t modeCode);
  int ProcessFooter() { return 0; }

 private:
  CVqpCmd job_;
};
