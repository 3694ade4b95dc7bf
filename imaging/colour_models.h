#pragma once
// The two colour models of the chroma adjustment: CIE L*C*h over sRGB-like
// primaries (D50 white) and a cheap hue-sector model on the 8-bit channels.
#include <cstdint>

// L 0..100, C >= 0, h in degrees 0..360.
void sRGB2LCH(std::uint8_t r, std::uint8_t g, std::uint8_t b, double* L, double* C, double* h);
// Back to RGB on the 10-bit scale (each 0..1020, a multiple of 4).
void LCH2sRGB10(double L, double C, double h, int* r, int* g, int* b);

// L = (60R + 30G + 10B) / 255, C = max - min, H in degrees by the hue sector (45..405 range
// folded below 360); grey has C = 0 and H = 0.
void RGBtoLCH(std::uint8_t r, std::uint8_t g, std::uint8_t b, double* L, double* C, double* H);
void LCHtoRGB(double L, double C, double H, std::uint8_t* r, std::uint8_t* g, std::uint8_t* b);
