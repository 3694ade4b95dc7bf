#pragma once
// sRGB to CIE L*a*b* (D50, as LittleCMS's Lab profile) and CIEDE2000 differences, for the
// generator that fits the colour tables and for the checks of what they render.
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

namespace pym::driver_data {

struct Lab {
  double L = 0, a = 0, b = 0;
};

double delta_e2000(const Lab& x, const Lab& y);
double chroma(const Lab& x);
// Hue angle in degrees, 0..360.
double hue_degrees(const Lab& x);
// Smallest angle between two hues, 0..180.
double hue_difference(double h1, double h2);
Lab from_lch(double L, double C, double hueDegrees);

// One LittleCMS transform; not to be shared between threads.
class SrgbToLab {
 public:
  SrgbToLab();
  ~SrgbToLab();
  SrgbToLab(const SrgbToLab&) = delete;
  SrgbToLab& operator=(const SrgbToLab&) = delete;
  // Components 0..255, fractions allowed.
  Lab operator()(double r, double g, double b) const;
  // Packed 8-bit RGB triples.
  std::vector<Lab> convert(std::span<const std::uint8_t> rgb) const;
  // RGB triples of components 0..255 with fractions.
  std::vector<Lab> convert_fractions(std::span<const double> rgb) const;

 private:
  static std::vector<Lab> run(void* transform, const void* input, std::size_t pixels);
  void* toLab_;   // 0..1 doubles
  void* toLab8_;  // 8-bit triples
};

}  // namespace pym::driver_data
