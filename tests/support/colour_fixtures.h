#pragma once
// Fixture files of the colour stages: colour tables, calibrations, balance, chroma,
// improvement and auto-setting files, in the layouts the pipeline reads. Put them in
// a DriverDir (driver_dir.h) or any folder.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "tools/driver_data/colour_file_writer.h"

namespace pymtest::colour {

using Curve = pym::driver_data::Curve;
// Value of channel `channel` at the node with 8-bit coordinates (r, g, b).
using LatticeFunction = std::function<std::uint16_t(int r, int g, int b, int channel)>;

std::vector<std::uint16_t> make_lattice(int channels, const LatticeFunction& value);
// A table of the kind that `white` and `special` make.
std::string lut_bytes(bool white, bool special, int channels, const LatticeFunction& value);

// Calibration curves: `colourPlanes` curves in file order, then five white curves when `white`.
std::string calibration_bytes(bool white, const std::vector<Curve>& curves);
// i * 65280 / 255 rounded down: the straight 8-bit to 16-bit ink curve.
Curve straight_ink_curve();
// Every entry `value`.
Curve flat_curve(std::uint16_t value);
// Entry i = 4 i: the identity on the 10-bit scale.
Curve identity_10bit_curve();

// Balance file with the same exponent x (and y = 1) on every line.
std::string balance_bytes(double x = 1.0);
std::string balance_bytes(const std::array<pym::driver_data::BalanceLine, 11>& lines);

std::string chroma_bytes(const std::array<Curve, 4>& levels10to40);
std::string improve_bytes(const std::array<Curve, 5>& levels0to40);
std::string auto_setting_bytes(const pym::driver_data::AutoSetting& setting);

// The driver folder that the build writes with tools/make_driver_folder.
std::filesystem::path generated_driver_dir();

}  // namespace pymtest::colour
