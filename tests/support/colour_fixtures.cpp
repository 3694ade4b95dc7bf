/*
 * Makes the contents of colour fixture files in memory. The lattice and curve helpers compute the
 * sample values, and the functions returning strings pass them to the writers in pym::driver_data,
 * which lay out the file. The caller stores the returned bytes wherever a test needs them.
 */
#include "colour_fixtures.h"

#include "imaging/colour_file_format.h"

namespace pymtest::colour {

namespace dd = pym::driver_data;
namespace cf = pym::colour_file;

// The first coordinate varies slowest and the channel fastest, so the sample of node (a, b, c) is
// at ((a * 17 + b) * 17 + c) * channels + ch.
std::vector<std::uint16_t> make_lattice(int channels, const LatticeFunction& value) {
  std::vector<std::uint16_t> lattice;
  lattice.reserve(static_cast<std::size_t>(cf::kLutNodes) * channels);
  // Nodes lie 16 apart, but the last is 255 because 256 is no 8-bit value: 15 gives 240 and 16
  // gives 255.
  auto coordinate = [](int k) { return k == 16 ? 255 : 16 * k; };
  for (int a = 0; a <= 16; ++a)
    for (int b = 0; b <= 16; ++b)
      for (int c = 0; c <= 16; ++c)
        for (int ch = 0; ch < channels; ++ch)
          lattice.push_back(value(coordinate(a), coordinate(b), coordinate(c), ch));
  return lattice;
}

std::string lut_bytes(bool white, bool special, int channels, const LatticeFunction& value) {
  return dd::lut_file(cf::lut_kind(white, special), channels, make_lattice(channels, value));
}

std::string calibration_bytes(bool white, const std::vector<Curve>& curves) {
  return dd::calibration_file(white, curves);
}

Curve straight_ink_curve() {
  Curve curve{};
  // The division is exact, as 65280 is 255 * 256: entry 1 is 256 and entry 255 is 65280.
  for (int i = 0; i < 256; ++i) curve[i] = static_cast<std::uint16_t>(i * 65280 / 255);
  return curve;
}

Curve flat_curve(std::uint16_t value) {
  Curve curve;
  curve.fill(value);
  return curve;
}

Curve identity_10bit_curve() {
  Curve curve{};
  // Ends at 1020 for entry 255, not at 1023.
  for (int i = 0; i < 256; ++i) curve[i] = static_cast<std::uint16_t>(4 * i);
  return curve;
}

std::string balance_bytes(double x) {
  std::array<dd::BalanceLine, 11> lines;
  lines.fill(dd::BalanceLine{x, 1.0});
  return dd::balance_file(lines);
}

std::string balance_bytes(const std::array<dd::BalanceLine, 11>& lines) { return dd::balance_file(lines); }

std::string chroma_bytes(const std::array<Curve, 4>& levels10to40) { return dd::chroma_file(levels10to40); }

std::string improve_bytes(const std::array<Curve, 5>& levels0to40) { return dd::improve_file(levels0to40); }

std::string auto_setting_bytes(const dd::AutoSetting& setting) { return dd::auto_setting_file(setting); }

std::filesystem::path generated_driver_dir() {
#ifdef PYM_GENERATED_DRIVER_DIR
  return PYM_GENERATED_DRIVER_DIR;
#else
  // An empty path tells the caller that the build made no such folder.
  return {};
#endif
}

}  // namespace pymtest::colour
