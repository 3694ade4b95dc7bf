/*
 * Turns one JobSetup into the table files and zeroed records of a job, then opens, drives and
 * closes the pair of colour-match objects that read them. The constructor writes the files first,
 * because their paths go into the output record. A test may still change the records through
 * output() and print() before it calls open(). After that, convert() takes one line through both
 * objects in turn, and the plane counts worked out in the constructor size the colour table, the
 * line buffers and the conversion alike.
 */
#pragma once
// A small colour job in a temporary driver folder: a colour table whose planes are
// simple functions of the node colour, straight calibration curves, a flat balance and
// a white-amount table, with the records that open the two colour-match objects.
#include <array>
#include <cstdint>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "imaging/line_ordering_data.h"
#include "imaging/stage_handle.h"
#include "imaging/vq_color_match.h"
#include "imaging/vq_rgb_to_cmyk.h"
#include "jobfile/options/print_info.h"
#include "support/colour_fixtures.h"
#include "support/driver_dir.h"

namespace pymtest::white {

namespace colour = pymtest::colour;
using pym::driver_data::WhiteAmountRow;

// Every percentage of a row the same.
inline WhiteAmountRow flat_row(int key, int percent) {
  // Element 0 is the key and elements 1 to 13 are the percentages.
  WhiteAmountRow r{};
  r[0] = key;
  for (int k = 1; k < 14; ++k) r[k] = percent;
  return r;
}

// The defaults describe a white job with four colour planes, so a test sets only what it varies.
struct JobSetup {
  int ink = -1;  // PRINT_INFO ink set; -1: WhiteColor with white, else CMYK
  bool white = true;
  bool special = false;
  int whiteKind = WHITE_IN_WHITE_COLOR;
  bool transparent = false;
  std::uint32_t transparentColor = 0;
  int tolerance = 0;
  int whiteFloor = 20000;
  int whiteCeiling = 65280;
  int whiteSwitch = 1;
  int whiteness = 100;
  int whitenessBase = 100;
  bool scaled095 = false;
  int inkLimit = 400;
  bool cmykInputCalibrated = false;
  std::vector<WhiteAmountRow> whiteAmount{flat_row(0, 100), flat_row(255, 100)};
  // Node colour to the 12-bit value of a channel in plane order K, Y, C, M, [S1, S2], [W].
  std::function<std::uint16_t(int r, int g, int b, int channel)> lattice =
      [](int r, int g, int b, int channel) -> std::uint16_t {
    // Scaling by 16 takes 255 to 0 and 0 to (255 - 0) * 16 = 4080. A white node therefore has no
    // process ink, but the channels from 4 on, special or white, are at 4080 for every node.
    switch (channel) {
      case 0: return 0;
      case 1: return static_cast<std::uint16_t>((255 - b) * 16);
      case 2: return static_cast<std::uint16_t>((255 - r) * 16);
      case 3: return static_cast<std::uint16_t>((255 - g) * 16);
      default: return 4080;
    }
  };
};

class ColourJob {
 public:
  explicit ColourJob(const JobSetup& setup = {}) : setup_(setup) {
    colourPlanes_ = setup.special ? 6 : 4;
    // White, when present, is the plane after the colour planes: index 4 in a plain job, 6 with
    // special inks.
    planes_ = colourPlanes_ + (setup.white ? 1 : 0);
    dir_.write("PYM6SP.vqcb", colour::balance_bytes(1.0));
    const auto lut = dir_.write("job.vql", colour::lut_bytes(setup.white, setup.special, planes_,
                                                             setup.lattice));
    // A white job needs five curves more than it has colour planes: 9 in all for four planes, 11
    // for six.
    std::vector<colour::Curve> curves(colourPlanes_ + (setup.white ? 5 : 0),
                                      colour::straight_ink_curve());
    const auto cal = dir_.write("job.vqc", colour::calibration_bytes(setup.white, curves));
    dir_.write("PYM6SP_HR.vqw5", pym::driver_data::white_amount_file(setup.whiteAmount));

    // Fields not set below must read as zero, and the path copies further down rely on it too.
    std::memset(&output_, 0, sizeof output_);
    std::memset(&print_, 0, sizeof print_);
    // An ink set of 0 or above from the setup wins; otherwise white gives 2 and no white gives 0.
    print_.ink = setup.ink >= 0 ? setup.ink : setup.white ? 2 : 0;
    print_.submode = setup.special ? PRINT_SUBMODE_SPECIAL : PRINT_SUBMODE_NORMAL;
    output_.resolutionX = output_.resolutionY = RESOLUTION_KIND_1200;
    WHITEDATA_TYPE& w = output_.white;
    w.white = setup.white;
    w.whiteKind = setup.whiteKind;
    w.highlight = 5;
    w.whiteCeiling = setup.whiteCeiling;
    w.whiteFloor = setup.whiteFloor;
    w.whiteSwitch = setup.whiteSwitch;
    w.whiteness = setup.whiteness;
    w.whitenessBase = setup.whitenessBase;
    w.scaled095 = setup.scaled095;
    output_.transparent = setup.transparent;
    output_.transparentColor = static_cast<std::int32_t>(setup.transparentColor);
    output_.tolerance = setup.tolerance;
    output_.inkLimit = setup.inkLimit;
    output_.inkLimitFactor = 1.0f;
    output_.cmykInputCalibrated = setup.cmykInputCalibrated;
    // One byte less than the field is copied, so the zero left by the memset always ends the
    // string.
    std::strncpy(output_.lutPath, lut.c_str(), sizeof output_.lutPath - 1);
    std::strncpy(output_.calibrationPath, cal.c_str(), sizeof output_.calibrationPath - 1);
  }
  ~ColourJob() { close(); }
  // The object owns its two handles; a copy would close them a second time.
  ColourJob(const ColourJob&) = delete;
  ColourJob& operator=(const ColourJob&) = delete;

  OUTPUT_INFO& output() { return output_; }
  PRINT_INFO& print() { return print_; }
  const DriverDir& dir() const { return dir_; }
  int colourPlanes() const { return colourPlanes_; }
  int planes() const { return planes_; }

  // Opens both objects for lines of `width` pixels; the two codes of opening.
  std::pair<int, int> open(int width, bool copyRgb = false) {
    // Reopening releases the earlier pair first, so one job can be opened again with changed
    // records or another width.
    close();
    int matchErr = 0, convErr = 0;
    match_ = OpenVQColorMatchParam(output_, colourPlanes_, width, copyRgb, &matchErr, 0);
    conversion_ = OpenVQ_RGB8toCMYK16Param(output_, print_, planes_, &convErr);
    return {matchErr, convErr};
  }
  // Each object can fail to open by itself, so both handles have to pass.
  bool opened() const { return pym::is_usable_handle(match_) && pym::is_usable_handle(conversion_); }
  VQColorMatchParam* match() const { return match_; }
  VQ_RGB8toCMYK16Param* conversion() const { return conversion_; }
  void close() {
    // The handles are tested one by one, so that one that did open is closed even if the other
    // failed. Both are then cleared, which keeps the destructor from closing them again after an
    // explicit close().
    if (pym::is_usable_handle(match_)) CloseVQColorMatchParam(match_);
    if (pym::is_usable_handle(conversion_)) CloseVQ_RGB8toCMYK16Param(conversion_);
    match_ = nullptr;
    conversion_ = nullptr;
  }
  // The plane counts come from the job, so the buffer has a plane for everything the conversion is
  // told to write.
  pym::LineOrderingBuffer lines(int count, int width) const {
    return pym::LineOrderingBuffer(count, width, planes_, colourPlanes_, true);
  }
  // One line as the band processing converts it: register, then convert.
  int convert(const std::uint8_t* rgb, LINE_ORDERING_DATA& line, int slot = 0,
              const std::uint8_t* mask = nullptr, const std::uint8_t* special = nullptr,
              bool direct = false) {
    // The same slot goes to both calls, so the conversion works with the line registered here. A
    // negative code ends the call, and the output line is not touched.
    const int code = VQSetRGBData_ForTransColor(match_, rgb, slot);
    if (code < 0) return code;
    return VQ_RGB8toCMYK16(conversion_, rgb, mask, special, line.dataSize, &line, 0, 0, direct,
                           match_, slot);
  }

 private:
  JobSetup setup_;
  DriverDir dir_;
  int colourPlanes_ = 4;
  int planes_ = 5;
  OUTPUT_INFO output_;
  PRINT_INFO print_;
  VQColorMatchParam* match_ = nullptr;
  VQ_RGB8toCMYK16Param* conversion_ = nullptr;
};

}  // namespace pymtest::white
