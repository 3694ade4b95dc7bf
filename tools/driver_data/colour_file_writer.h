#pragma once
// Serialises the colour and setting files of the driver folder in the layouts that the
// imaging pipeline reads. Used by the driver-folder generator and by test fixtures.
#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace pym::driver_data {

using Curve = std::array<std::uint16_t, 256>;

// Colour table: `lattice` holds 4913 nodes x channels values, node-major.
std::string lut_file(std::int32_t kind, int channels, std::span<const std::uint16_t> lattice);
// Calibration: curves in file order (C, M, Y, K, [S1, S2], then five white levels).
std::string calibration_file(bool white, std::span<const Curve> curves);
std::string chroma_file(const std::array<Curve, 4>& levels10to40);
std::string improve_file(const std::array<Curve, 5>& levels0to40);

struct AutoSetting {
  std::int32_t baseLimit;
  std::int32_t kind1Limit;
  float kind1Factor;
  std::array<float, 10> volumeFactors;
};
std::string auto_setting_file(const AutoSetting& setting);

// Balance file: one "label,x,y" line for each balance -5 .. +5.
struct BalanceLine {
  double x;
  double y;
};
std::string balance_file(const std::array<BalanceLine, 11>& lines);

// White-amount table: a heading, then rows of the lightness key, the grey percentage and
// twelve hue percentages (45, 75, ... 375 degrees).
using WhiteAmountRow = std::array<int, 14>;
std::string white_amount_file(std::span<const WhiteAmountRow> rows);

// Setup property list with the integer "SetupMode" (XML form).
std::string setup_plist(std::int64_t setupMode);

// Header of a binary colour file: magic, the word at 32 and the one at 36.
std::string colour_header(std::string_view magic, std::int32_t kind, std::int32_t second);
void append_le16(std::string& out, std::uint16_t v);
void append_curve(std::string& out, const Curve& curve);

}  // namespace pym::driver_data
