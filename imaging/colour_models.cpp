/*
 * Converts 8-bit RGB to lightness, chroma and hue and back in two separate models. The first
 * undoes a 2.2 power curve, goes through white-scaled XYZ and the Lab cube-root function, and
 * returns by the inverse steps. The second works straight on the channel values: their order picks
 * a 60-degree sector, and a table of sectors drives the way back.
 */
#include "imaging/colour_models.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

constexpr double kWhiteX = 0.96422, kWhiteZ = 0.82521;
constexpr double kEpsilon = 0.008856;

double lab_f(double t) { return t > kEpsilon ? std::cbrt(t) : 7.787 * t + 16.0 / 116.0; }
double lab_f_inverse(double t) {
  // The limit applies to the forward function's input, so the cube is tested and not t; the two
  // pieces meet near t = 0.2069.
  const double cube = t * t * t;
  return cube > kEpsilon ? cube : (t - 16.0 / 116.0) / 7.787;
}

double linear(std::uint8_t v) { return std::pow(v / 255.0, 2.2); }

int to_10bit(double linearValue) {
  // A negative base with a fractional exponent would give NaN, so colours outside the RGB range
  // stop here.
  if (linearValue <= 0) return 0;
  const double v = std::trunc(std::pow(linearValue, 1 / 2.2) * 255 + 0.5);
  return static_cast<int>(std::clamp(v, 0.0, 255.0)) * 4;
}

double degrees(double radians) { return radians * 180 / std::numbers::pi; }
double radians(double degreesValue) { return degreesValue * std::numbers::pi / 180; }

// One sector of the hue-sector model: which channel is largest, smallest and middle.
struct Sector {
  double low;         // hue where the sector starts
  int largest, smallest, middle;  // channel indices 0 R, 1 G, 2 B
  bool rising;        // middle rises with the hue
  // Weights from the L formula: k1 is the smallest channel's plus the middle's, k2 the middle's
  // alone. With red largest and blue smallest, k1 = 10 + 30 and k2 = 30.
  double k1, k2;
};
constexpr Sector kSectors[6] = {
    {45, 0, 2, 1, true, 40, 30},   {105, 1, 2, 0, false, 70, 60}, {165, 1, 0, 2, true, 70, 10},
    {225, 2, 0, 1, false, 90, 30}, {285, 2, 1, 0, true, 90, 60},  {345, 0, 1, 2, false, 40, 10},
};

std::uint8_t to_byte(double v) { return static_cast<std::uint8_t>(std::clamp(v, 0.0, 255.0)); }

}  // namespace

void sRGB2LCH(std::uint8_t r, std::uint8_t g, std::uint8_t b, double* L, double* C, double* h) {
  const double R = linear(r), G = linear(g), B = linear(b);
  const double X = (0.436066 * R + 0.385147 * G + 0.143066 * B) / kWhiteX;
  const double Y = 0.222488 * R + 0.716873 * G + 0.060608 * B;
  const double Z = (0.013916 * R + 0.097076 * G + 0.714096 * B) / kWhiteZ;
  const double fx = lab_f(X), fy = lab_f(Y), fz = lab_f(Z);
  double l = Y > kEpsilon ? 116 * fy - 16 : 903.29 * Y;
  const double a = std::clamp(500 * (fx - fy), -128.0, 128.0);
  const double bb = std::clamp(200 * (fy - fz), -128.0, 128.0);
  l = std::clamp(l, 0.0, 100.0);
  double hue = degrees(std::atan2(bb, a));
  if (hue < 0) hue += 360;
  *L = l;
  *C = std::sqrt(a * a + bb * bb);
  *h = hue;
}

void LCH2sRGB10(double L, double C, double h, int* r, int* g, int* b) {
  L = std::clamp(L, 0.0, 100.0);
  // 7.99954 is 903.29 * 0.008856, the L where the forward formula switches; 1560896 is 116 cubed.
  const double Y = L > 7.99954 ? std::pow(L + 16, 3) / 1560896 : L / 903.29;
  const double a = std::clamp(C * std::cos(radians(h)), -128.0, 128.0);
  const double bb = std::clamp(C * std::sin(radians(h)), -128.0, 128.0);
  const double fy = (L + 16) / 116;
  const double X = lab_f_inverse(fy + a / 500) * kWhiteX;
  const double Z = lab_f_inverse(fy - bb / 200) * kWhiteZ;
  *r = to_10bit(3.134107157 * X - 1.617390402 * Y - 0.490630639 * Z);
  *g = to_10bit(-0.978784152 * X + 1.916278419 * Y + 0.033453389 * Z);
  *b = to_10bit(0.07198222 * X - 0.228984673 * Y + 1.405385403 * Z);
}

void RGBtoLCH(std::uint8_t r, std::uint8_t g, std::uint8_t b, double* L, double* C, double* H) {
  *L = (60.0 * r + 30.0 * g + 10.0 * b) / 255;
  const int mx = std::max({r, g, b}), mn = std::min({r, g, b});
  const double c = mx - mn;
  *C = c;
  if (c == 0) {
    *H = 0;
    return;
  }
  double hue;
  if (r < g) {
    if (b >= g) hue = 285 - 60 * (g - r) / c;
    else if (b > r) hue = 165 + 60 * (b - r) / c;
    else hue = 165 - 60 * (r - b) / c;
  } else {
    if (b >= r) hue = 285 + 60 * (r - g) / c;
    else if (b > g) hue = 405 - 60 * (b - g) / c;
    else hue = 45 + 60 * (g - b) / c;
  }
  // For example (255, 0, 128) gives 405 - 30.1 = 374.9, folded to 14.9.
  if (hue > 360) hue -= 360;
  *H = hue;
}

void LCHtoRGB(double L, double C, double H, std::uint8_t* r, std::uint8_t* g, std::uint8_t* b) {
  // Undoes that fold, so the ascending sector search can start at 45.
  if (H < 45) H += 360;
  int index = 5;
  for (int i = 0; i < 6; ++i)
    if (H < kSectors[i].low + 60) {
      index = i;
      break;
    }
  const Sector& s = kSectors[index];
  const double f = (s.rising ? H - s.low : s.low + 60 - H) * C / 60;
  // Solves 255L = 60R + 30G + 10B for the largest channel, with smallest = largest - C and middle
  // = smallest + f. For (200, 100, 50), C = 150 and H = 65 give f = 50 and (15500 + 6000 - 1500) /
  // 100 = 200.
  const double largest = std::trunc((255 * L + s.k1 * C - s.k2 * f) / 100 + 0.5);
  const double smallest = std::trunc(largest - C + 0.5);
  const double middle = std::trunc(smallest + f + 0.5);
  std::uint8_t out[3];
  // Clipping waits until here so that the other two channels derive from the unclipped largest.
  out[s.largest] = to_byte(std::min(largest, 255.0));
  out[s.smallest] = to_byte(std::max(smallest, 0.0));
  out[s.middle] = to_byte(middle);
  *r = out[0];
  *g = out[1];
  *b = out[2];
}
