/*
 * Wraps LittleCMS for colour measurement: two sRGB to Lab transforms are made once per SrgbToLab,
 * one for doubles and one for bytes, and the batch conversions share run. The free functions work
 * on Lab values alone and need no transform.
 */
#include "tools/driver_data/colour_measure.h"

#include <lcms2.h>

#include <cmath>
#include <stdexcept>

namespace pym::driver_data {

namespace {

cmsHTRANSFORM make_transform(cmsUInt32Number input) {
  cmsHPROFILE srgb = cmsCreate_sRGBProfile();
  cmsHPROFILE lab = cmsCreateLab4Profile(nullptr);
  // The transform stays usable after its profiles are closed, so they are closed before the check
  // and are released on failure too.
  cmsHTRANSFORM t = cmsCreateTransform(srgb, input, lab, TYPE_Lab_DBL, INTENT_RELATIVE_COLORIMETRIC, cmsFLAGS_NOCACHE);
  cmsCloseProfile(srgb);
  cmsCloseProfile(lab);
  if (!t) throw std::runtime_error("LittleCMS cannot make the sRGB to Lab transform");
  return t;
}

}  // namespace

double delta_e2000(const Lab& x, const Lab& y) {
  const cmsCIELab a{x.L, x.a, x.b}, b{y.L, y.a, y.b};
  return cmsCIE2000DeltaE(&a, &b, 1, 1, 1);
}

double chroma(const Lab& x) { return std::hypot(x.a, x.b); }

// atan2 gives -180 to 180, so -90 becomes 270; a neutral colour with a and b both zero gives 0.
double hue_degrees(const Lab& x) {
  const double h = std::atan2(x.b, x.a) * 180 / M_PI;
  return h < 0 ? h + 360 : h;
}

// Expects hues within 0..360: 350 and 10 differ by 340, which becomes 20.
double hue_difference(double h1, double h2) {
  const double d = std::fabs(h1 - h2);
  return d > 180 ? 360 - d : d;
}

Lab from_lch(double L, double C, double hueDegrees) {
  const double h = hueDegrees * M_PI / 180;
  return {L, C * std::cos(h), C * std::sin(h)};
}

SrgbToLab::SrgbToLab() : toLab_(make_transform(TYPE_RGB_DBL)), toLab8_(make_transform(TYPE_RGB_8)) {}

SrgbToLab::~SrgbToLab() {
  cmsDeleteTransform(static_cast<cmsHTRANSFORM>(toLab_));
  cmsDeleteTransform(static_cast<cmsHTRANSFORM>(toLab8_));
}

Lab SrgbToLab::operator()(double r, double g, double b) const {
  // LittleCMS takes floating-point RGB as 0..1, hence the division.
  const double in[3] = {r / 255, g / 255, b / 255};
  cmsCIELab out;
  cmsDoTransform(static_cast<cmsHTRANSFORM>(toLab_), in, &out, 1);
  return {out.L, out.a, out.b};
}

std::vector<Lab> SrgbToLab::convert(std::span<const std::uint8_t> rgb) const {
  // Integer division drops an incomplete last triple.
  return run(toLab8_, rgb.data(), rgb.size() / 3);
}

std::vector<Lab> SrgbToLab::convert_fractions(std::span<const double> rgb) const {
  std::vector<double> unit(rgb.begin(), rgb.end());
  for (double& v : unit) v /= 255;
  return run(toLab_, unit.data(), unit.size() / 3);
}

// The input must have the pixel format its transform was made with, as the void pointer hides a
// mismatch. Zero pixels skip LittleCMS and return an empty list.
std::vector<Lab> SrgbToLab::run(void* transform, const void* input, std::size_t pixels) {
  std::vector<cmsCIELab> out(pixels);
  if (pixels) cmsDoTransform(static_cast<cmsHTRANSFORM>(transform), input, out.data(), static_cast<cmsUInt32Number>(pixels));
  std::vector<Lab> labs;
  labs.reserve(pixels);
  for (const auto& v : out) labs.push_back({v.L, v.a, v.b});
  return labs;
}

}  // namespace pym::driver_data
