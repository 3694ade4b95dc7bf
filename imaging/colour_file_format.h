#pragma once
// Layouts of the binary colour files of the driver folder: colour tables (.vql),
// calibrations (.vqc), the chroma file, auto-setting (.vqa) and improvement (.vqia)
// files. All share a 116-byte header (magic, then little-endian words); readers,
// the driver-folder generator and test fixtures take their offsets from here.
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace pym::colour_file {

inline constexpr std::size_t kHeaderSize = 116;
inline constexpr std::size_t kKindOffset = 32;    // table kind, calibration kind, version
inline constexpr std::size_t kSecondOffset = 36;  // second header word

// Curves of 256 entries are stored as 512 bytes.
inline constexpr int kCurveEntries = 256;
inline constexpr std::size_t kCurveBytes = kCurveEntries * 2;

// Colour table: 17 nodes an axis, R slowest, channels adjacent per node.
inline constexpr int kLutNodesPerAxis = 17;
inline constexpr int kLutNodes = 17 * 17 * 17;
inline constexpr int kLutStrideR = 289;
inline constexpr int kLutStrideG = 17;
inline constexpr std::size_t kLutBytesPerChannel = kLutNodes * 2;  // 9826
inline constexpr int kLutMaxChannels = 7;
inline constexpr std::uint16_t kLutMaxValue = 4080;
inline constexpr std::string_view kLutMagic{"Quorin LUT File\0", 16};
// Table kind: 2, plus 1 with white, plus 2 with special or fluorescent inks.
constexpr std::int32_t lut_kind(bool white, bool special) {
  return 2 + (white ? 1 : 0) + (special ? 2 : 0);
}

// Calibration: colour curves C, M, Y, K, S1, S2 then, with white, five white curves.
inline constexpr std::string_view kCalibrationMagic{"Quorin Calibration File\0", 24};
inline constexpr std::int32_t kCalibrationKindWhite = 10;
inline constexpr std::int32_t kCalibrationKindColour = 6;
inline constexpr std::int32_t kCalibrationSecondWord = 16;
inline constexpr int kWhiteLevelCurves = 5;  // white levels 0, 10, 20, 30, 40

// Chroma file: four curves for the saturation levels 10, 20, 30, 40.
inline constexpr std::string_view kChromaMagic{"Quorin Chroma File\0", 19};
inline constexpr std::int32_t kChromaKind = 1;
inline constexpr int kChromaCurves = 4;

// Improvement file: five curves for the contrast levels 0, 10, 20, 30, 40.
inline constexpr std::string_view kImproveMagic{"Quorin Improve File\0", 20};
inline constexpr std::int32_t kImproveKind = 7;
inline constexpr std::int32_t kImproveSecondWord = 10;
inline constexpr int kImproveCurves = 5;

// Auto-setting file: 160 bytes.
inline constexpr std::string_view kAutoSettingMagic{"Quorin AutoSetting File\0", 24};
inline constexpr std::int32_t kAutoSettingVersion = 5;
inline constexpr std::size_t kAutoSettingSize = 160;
inline constexpr std::size_t kAutoBaseLimitOffset = 108;
inline constexpr std::size_t kAutoKind1LimitOffset = 112;
inline constexpr std::size_t kAutoKind1FactorOffset = 116;
inline constexpr std::size_t kAutoVolumeFactorsOffset = 120;  // ten floats, ink-volume steps 0..9
inline constexpr int kAutoVolumeSteps = 10;

// Text files of the driver folder.
inline constexpr const char* kChromaFileName = "PYM6SP.vqcp";
inline constexpr const char* kBalanceFileName = "PYM6SP.vqcb";
inline constexpr int kBalanceLines = 11;  // balance -5 .. +5
inline constexpr const char* kImproveFileName = "PYM6SPN.vqia";

}  // namespace pym::colour_file
