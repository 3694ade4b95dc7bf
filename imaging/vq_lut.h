#pragma once
// The 17x17x17 colour table: RGB (8-bit) to one 12-bit value (0..4080) per plane
// by tetrahedral interpolation, with the adjustments that are baked into the
// lattice before a job starts (improvement, brightness, chroma).
#include <cstdint>
#include <span>
#include <string>
#include "imaging/imaging_codes.h"

struct VQLutParam;  // opaque; the conversion object of colour matching owns one

// Table file of `channels` planes (K, Y, C, M, [S1, S2], [W]); its kind must be that of
// `special` and `white`. Values above 4080 are clamped on loading. Returns -1 on failure.
VQLutParam* OpenVQLutParam_OutCMYKW(const char* path, bool special, bool white,
                                    bool whiteOffFlag, int channels, int* err);
int CloseVQLutParam(VQLutParam* handle);

// Line conversions: `count` pixels of packed RGB into columns start.. of the planes.
int VQLutRGB8toCMYK16(VQLutParam* handle, const std::uint8_t* rgb, std::uint16_t** planes,
                      int count, int start);
// As above; (254, 254, 254) gives full white (last channel 4080) and no colour.
int VQLutRGB8toCMYKW16(VQLutParam* handle, const std::uint8_t* rgb, std::uint16_t** planes,
                       int count, int start);
// Black-only jobs: grey from the (curve-mapped) RGB, no lattice.
int VQLutRGB8toK16(VQLutParam* handle, const std::uint8_t* rgb, std::uint16_t** planes,
                   int count, int start);

// One pixel through a lattice of `channels` values a node.
void RGB8ToCMYK16_Sankaku(const std::uint8_t rgb[3], std::uint16_t* out,
                          const std::uint16_t* lattice, int channels);

// Adjustments resample the lattice in place; a failure leaves it unchanged.
int VQAdjustLUT_KYCM(VQLutParam* handle, const std::uint16_t curve[256]);
int AdjustBrightness(VQLutParam* handle, int level);  // level 1..40
int AdjustChroma(VQLutParam* handle, int level);      // level 0..40, chroma file of the driver folder

// Chroma curve of `level` from the driver folder's chroma file.
int OpenVqcpFile(std::uint16_t curve[256], int level);
// One colour through the chroma curve; results on the 10-bit scale (0..1020).
void AdjustChroma_ONE(int r, int g, int b, int* r10, int* g10, int* b10,
                      const std::uint16_t curve[256]);

namespace pym {

// Driver-folder forms of the chroma functions, for a folder given explicitly.
int read_chroma_curve(const std::string& folder, int level, std::uint16_t curve[256]);
int adjust_chroma(VQLutParam* handle, int level, const std::string& folder);

// Read access for colour matching and tests.
std::span<const std::uint16_t> lut_lattice(const VQLutParam* handle);
int lut_channels(const VQLutParam* handle);
std::span<const std::uint16_t, 256> lut_improve_curve(const VQLutParam* handle);
std::span<const std::uint16_t, 256> lut_brightness_curve(const VQLutParam* handle);

}  // namespace pym
