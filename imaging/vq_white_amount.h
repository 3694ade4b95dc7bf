#pragma once
// White amount: each pixel's white is multiplied by a percentage looked up by the
// pixel's lightness and hue in a table of the driver folder, chosen by highlight level,
// resolution and eco flag. Results are cached for every 24-bit colour.
#include <array>
#include <atomic>
#include <cstdint>
#include <cstdio>
#include <memory>
#include <optional>
#include <string>

#include "imaging/imaging_codes.h"
#include "jobfile/options/print_info.h"

namespace pym {

inline constexpr int kWhiteAmountRows = 64;
inline constexpr int kWhiteAmountColumns = 15;  // key, grey, hues 45..375, 405 (= 45)

struct WhiteAmountTable {
  // column[k][row]; column 14 repeats column 2.
  std::array<std::array<std::uint8_t, kWhiteAmountRows>, kWhiteAmountColumns> column{};
  int rows = 0;
};

// The table's file name, or nothing for a level outside 1..13.
std::optional<std::string> white_amount_file_name(int highlightLevel, int resolutionX, bool eco);
// Skips the heading and reads up to 64 rows as the driver folder stores them.
WhiteAmountTable read_white_amount_rows(std::FILE* file);
// Lightness keys that rise strictly; equal keys would make a lightness span of zero.
bool white_amount_keys_rise(const WhiteAmountTable& table);
// The white percentage (0..255) of one colour.
std::uint8_t white_amount_percentage(const WhiteAmountTable& table, int r, int g, int b);

}  // namespace pym

struct VQW400Param {
  int count = 0;
  int start = 0;
  int highlight = 0;
  RESOLUTION resolution{};
  bool eco = false;
  pym::WhiteAmountTable table;
  // Index R + 256 G + 65536 B; high byte the valid mark, low byte the percentage, so one
  // atomic store publishes both to the other workers.
  std::unique_ptr<std::atomic<std::uint16_t>[]> cache;
};

VQW400Param* OpenVQW400Param(int count, int start, int highlightLevel, RESOLUTION resolution,
                             bool eco, int* err);
int CloseVQW400Param(VQW400Param* handle);
// Shapes columns start .. start + count - 1 of the white plane by the RGB line.
int VQW400(VQW400Param* handle, const std::uint8_t* rgb, std::uint16_t* whitePlane);
