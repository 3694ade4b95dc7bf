#pragma once
// The job file ("ovk6"): records, command codes, payload layouts and the padding and
// checksum rules. The writer, the reader and the job tools all take their codes and
// offsets from here, so a layout exists exactly once. Multi-byte values are big-endian
// unless a name ends in _le. Offsets are byte positions inside the payload of a "##"
// command, or inside the whole record for the escape records and the checksum record.
#include <array>
#include <cstddef>
#include <cstdint>
#include <span>

#include "platform/byte_order.h"

namespace pym::vq {

// ---------------------------------------------------------------------------
// Records, told apart by their first byte.
inline constexpr std::uint8_t kPaddingByte = 0x00;
inline constexpr std::uint8_t kEscapeByte = 0x1B;
inline constexpr std::uint8_t kSharpByte = 0x23;

// Every record is padded with zero bytes to a multiple of this.
inline constexpr std::size_t kRecordAlignment = 4;
constexpr std::uint64_t padded_size(std::uint64_t size) {
  return (size + kRecordAlignment - 1) & ~std::uint64_t{kRecordAlignment - 1};
}
constexpr std::size_t padding_after(std::uint64_t size) {
  return static_cast<std::size_t>(padded_size(size) - size);
}

// ---------------------------------------------------------------------------
// "##" command: "##", 16-bit code, 32-bit payload length (padding not counted), payload.
namespace command {
inline constexpr std::size_t kHeaderSize = 8;
inline constexpr std::size_t kMagic = 0;   // two bytes 0x23 0x23
inline constexpr std::size_t kCode = 2;    // 16-bit
inline constexpr std::size_t kLength = 4;  // 32-bit
}  // namespace command

inline void store_command_header(std::uint8_t* out, std::uint16_t code, std::uint32_t length) {
  out[0] = kSharpByte;
  out[1] = kSharpByte;
  store_be16(out + command::kCode, code);
  store_be32(out + command::kLength, length);
}

// Bytes a command occupies in the file, header and padding included.
constexpr std::uint64_t command_file_size(std::uint64_t payload_length) {
  return padded_size(command::kHeaderSize + payload_length);
}

// ---------------------------------------------------------------------------
// Command codes.
namespace code {
inline constexpr std::uint16_t kPlatenSize = 0x0004;
inline constexpr std::uint16_t kPrintCount = 0x0005;
inline constexpr std::uint16_t kJobComment = 0x0006;  // read only; the writer has none
inline constexpr std::uint16_t kHeadFastMove = 0x0008;
inline constexpr std::uint16_t kCompressionMode = 0x000B;
inline constexpr std::uint16_t kJobName = 0x0022;
inline constexpr std::uint16_t kDriverSettings2 = 0x002C;
inline constexpr std::uint16_t kDriverSettings = 0x002D;
inline constexpr std::uint16_t kChecksum = 0x0031;     // checksum record, not a "##" command
inline constexpr std::uint16_t kJobChecksum = 0x0032;  // likewise
inline constexpr std::uint16_t kSpecialPrintSetting = 0x0033;
inline constexpr std::uint16_t kPlatenName = 0x0034;
inline constexpr std::uint16_t kStartGraphic = 0x0050;
inline constexpr std::uint16_t kEndGraphic = 0x0051;
inline constexpr std::uint16_t kDotCounts = 0x0053;
inline constexpr std::uint16_t kJobLayout = 0x0054;
inline constexpr std::uint16_t kLineNumber = 0x0056;
inline constexpr std::uint16_t kPreview = 0x0065;
inline constexpr std::uint16_t kOutputTarget = 0x006F;
inline constexpr std::uint16_t kSoftwareVersions = 0x0070;
inline constexpr std::uint16_t kHostEnvironment = 0x0071;
inline constexpr std::uint16_t kSpecialDotCounts = 0x00A6;
inline constexpr std::uint16_t kPlatenHeight = 0x00B5;

// Raster planes.
inline constexpr std::uint16_t kRasterK = 0x0057;
inline constexpr std::uint16_t kRasterY = 0x0058;
inline constexpr std::uint16_t kRasterC = 0x0059;
inline constexpr std::uint16_t kRasterM = 0x005A;
inline constexpr std::uint16_t kRasterW1 = 0x005B;
inline constexpr std::uint16_t kRasterW2 = 0x005C;
inline constexpr std::uint16_t kRasterW3 = 0x005D;
inline constexpr std::uint16_t kRasterW4 = 0x005E;
inline constexpr std::uint16_t kRasterW4chA = 0x0063;
inline constexpr std::uint16_t kRasterW4chB = 0x0064;
inline constexpr std::uint16_t kRasterS1 = 0x00AB;
inline constexpr std::uint16_t kRasterS2 = 0x00AC;
// Ranges of codes that carry raster lines (process and white planes, special planes).
inline constexpr std::uint16_t kRasterFirst = 0x0057;
inline constexpr std::uint16_t kRasterLast = 0x0064;
inline constexpr std::uint16_t kSpecialRasterFirst = 0x00AB;
inline constexpr std::uint16_t kSpecialRasterLast = 0x00AE;
// Met only by the reader and the job tools; not written by this system.
inline constexpr std::uint16_t kCode0052 = 0x0052;  // accepted by the reader, payload not skipped
inline constexpr std::uint16_t kCode0073 = 0x0073;  // bytes 0-1 move to 4-5 for special inks
inline constexpr std::uint16_t kCode0090 = 0x0090;  // dropped by the polyester conversion
// Alternative process-plane codes (K, Y, C, M) of the plane-code conversion.
inline constexpr std::uint16_t kAltRasterK = 0x0093;
inline constexpr std::uint16_t kAltRasterY = 0x0094;
inline constexpr std::uint16_t kAltRasterC = 0x0095;
inline constexpr std::uint16_t kAltRasterM = 0x0096;
// Records that job sending adds behind the job name.
inline constexpr std::uint16_t kFileName = 0x0021;
inline constexpr std::uint16_t kSenderEnvironment = 0x0075;
inline constexpr std::uint16_t kSendValue = 0x008D;
}  // namespace code

constexpr bool is_raster_code(std::uint16_t c) {
  return (c >= code::kRasterFirst && c <= code::kRasterLast) ||
         (c >= code::kSpecialRasterFirst && c <= code::kSpecialRasterLast);
}

// Plane numbers of the line output (0 to 7) as command codes.
inline constexpr int kPlaneCount = 8;
inline constexpr std::array<std::uint16_t, kPlaneCount> kPlaneCodes = {
    code::kRasterK,  code::kRasterY,  code::kRasterC,      code::kRasterM,
    code::kRasterS1, code::kRasterS2, code::kRasterW4chA, code::kRasterW4chB};
// In white-channel mode planes 0 to 3 are the four white channels; 4 to 7 write nothing.
inline constexpr int kWhiteChannelPlaneCount = 4;
inline constexpr std::array<std::uint16_t, kWhiteChannelPlaneCount> kWhiteChannelPlaneCodes = {
    code::kRasterW1, code::kRasterW2, code::kRasterW3, code::kRasterW4};

// ---------------------------------------------------------------------------
// Start and end of the file.
inline constexpr std::size_t kLeadingZeros = 2432;  // before the job start
inline constexpr std::size_t kFileBlock = 2048;     // the job is zero-filled to whole blocks
// Zero bytes after the job end for a job of `total` bytes: up to the next whole block,
// then one more block.
constexpr std::uint64_t trailing_zeros(std::uint64_t total) {
  const std::uint64_t rest = total % kFileBlock;
  return (rest ? kFileBlock - rest : 0) + kFileBlock;
}

// ---------------------------------------------------------------------------
// Job start (32 bytes), ESC "|10@".
namespace job_start {
inline constexpr std::size_t kSize = 32;
inline constexpr std::array<std::uint8_t, 5> kMark = {0x1B, 0x7C, 0x31, 0x30, 0x40};
inline constexpr std::size_t kMarkSize = 5;
inline constexpr std::size_t kVersion = 5;
inline constexpr std::size_t kLetter = 6;
inline constexpr std::size_t kJobTime_le = 8;
inline constexpr std::size_t kMode = 12;
inline constexpr std::size_t kLayerCount = 13;
inline constexpr std::size_t kTotalPasses = 14;
inline constexpr std::size_t kPreviewMode = 15;
inline constexpr std::uint8_t kFormatVersion = 12;
inline constexpr std::uint8_t kLetterValue = 0x50;  // "P"
}  // namespace job_start

// Job mode (job start byte 12).
namespace job_mode {
inline constexpr std::uint8_t kColour = 0x10;
inline constexpr std::uint8_t kWhiteOnly = 0x04;
inline constexpr std::uint8_t kWhiteColour = 0x14;
inline constexpr std::uint8_t kSpecialInks = 0x40;      // or-ed in
inline constexpr std::uint8_t kFluorescentInks = 0x60;  // or-ed in
}  // namespace job_mode

// Preview mode (job start byte 15, OUTPUT_INFO): where the preview stands.
namespace preview_mode {
inline constexpr int kNone = 0;     // side-file run: no layers
inline constexpr int kFile = 1;     // preview before the layers
inline constexpr int kPrinter = 2;  // preview at the end of the footer
}  // namespace preview_mode

// Job end (16 bytes), ESC "|10$".
namespace job_end {
inline constexpr std::size_t kSize = 16;
inline constexpr std::array<std::uint8_t, 5> kMark = {0x1B, 0x7C, 0x31, 0x30, 0x24};
inline constexpr std::size_t kMarkSize = 5;
inline constexpr std::size_t kJobTime_le = 8;
inline constexpr std::size_t kFooterLength = 12;  // 32-bit
}  // namespace job_end

// Footer: job layout (header + 32 per layer), dot counts, special dot counts, and the
// preview when it stands in the footer.
namespace footer {
inline constexpr std::uint32_t kJobLayoutHeader = 8;
inline constexpr std::uint32_t kDotCountCommand = 144;
inline constexpr std::uint32_t kSpecialDotCountCommand = 48;
inline constexpr std::uint32_t kPlain = kJobLayoutHeader + kDotCountCommand;             // 152
inline constexpr std::uint32_t kWithSpecialInks = kPlain + kSpecialDotCountCommand;      // 200
inline constexpr std::uint32_t kPerLayer = 32;
// The job end's footer length; the preview counts only when it stands in the footer.
constexpr std::uint32_t length(int layers, std::uint32_t preview_size, bool special_inks) {
  return kPerLayer * static_cast<std::uint32_t>(layers) + preview_size +
         (special_inks ? kWithSpecialInks : kPlain);
}
}  // namespace footer

// ---------------------------------------------------------------------------
// Payload layouts of the header commands.
namespace output_target {  // 0x006F
inline constexpr std::uint32_t kLength = 4;
inline constexpr std::size_t kToFile = 0;
}  // namespace output_target

namespace software_versions {  // 0x0070
inline constexpr std::uint32_t kLength = 16;
inline constexpr std::size_t kEnvironmentKind = 0;
inline constexpr std::size_t kApplicationVersion = 4;
inline constexpr std::size_t kLibraryVersion = 8;
inline constexpr std::size_t kDriverVersion = 12;
}  // namespace software_versions

namespace host_environment {  // 0x0071
inline constexpr std::uint32_t kLength = 64;
inline constexpr std::size_t kOperatingSystem = 0;  // 4 bytes: 1, major, minor, patch
inline constexpr std::size_t kProcessor = 4;
inline constexpr std::size_t kProcessorSize = 48;
inline constexpr std::size_t kPhysicalMemory = 52;  // 16-bit MB
inline constexpr std::size_t kFreeMemory = 54;      // 16-bit MB
inline constexpr std::size_t kUsableMemory = 56;    // 16-bit MB
inline constexpr std::size_t kMarker = 58;
inline constexpr std::uint8_t kMarkerValue = 1;
}  // namespace host_environment

namespace special_print_setting {  // 0x0033
inline constexpr std::uint32_t kLength = 32;
inline constexpr std::size_t kUniDirection = 0;
inline constexpr std::size_t kSecondWriterFlag = 1;
inline constexpr std::size_t kMarker = 2;
inline constexpr std::uint8_t kMarkerValue = 1;
}  // namespace special_print_setting

namespace driver_settings {  // 0x002D
inline constexpr std::uint32_t kLength = 32;
inline constexpr std::size_t kLeadA = 0;  // 0
inline constexpr std::size_t kLeadB = 1;  // 7
inline constexpr std::uint8_t kLeadAValue = 0;
inline constexpr std::uint8_t kLeadBValue = 7;
inline constexpr std::size_t kJobTime_le = 2;
inline constexpr std::size_t kSaturation = 6;
inline constexpr std::size_t kContrast = 7;
inline constexpr std::size_t kInkVolume = 8;
inline constexpr std::size_t kOutputKind = 9;
inline constexpr std::size_t kUniDirection = 10;
inline constexpr std::size_t kMaterialBlackOff = 11;
inline constexpr std::size_t kInkFlags = 12;  // 2 "BlackOnly", +1 white off
inline constexpr std::uint8_t kBlackOnlyFlag = 2;
inline constexpr std::uint8_t kWhiteOffFlag = 1;
inline constexpr std::size_t kMask = 13;
inline constexpr std::size_t kPrintTime = 14;
inline constexpr std::size_t kHighlight = 15;
inline constexpr std::size_t kTransparentOn = 16;
inline constexpr std::size_t kTransparentRed = 17;
inline constexpr std::size_t kTransparentGreen = 18;
inline constexpr std::size_t kTransparentBlue = 19;
inline constexpr std::size_t kTolerance = 20;
inline constexpr std::size_t kChoke = 21;
inline constexpr std::size_t kWhiteLayer = 22;
inline constexpr std::size_t kWhiteness = 23;  // 16-bit
inline constexpr std::size_t kCyanBalance = 25;
inline constexpr std::size_t kMagentaBalance = 26;
inline constexpr std::size_t kYellowBalance = 27;
inline constexpr std::size_t kBrightness = 28;
inline constexpr std::size_t kMinWhite = 29;
inline constexpr std::size_t kWhiteFlags = 30;
inline constexpr std::uint8_t kScaled095Bit = 0x01;
inline constexpr std::uint8_t kEcoBit = 0x02;
inline constexpr std::uint8_t kNonBleedBit = 0x04;
inline constexpr std::size_t kBlackBalance = 31;
}  // namespace driver_settings

namespace driver_settings2 {  // 0x002C, unnamed bytes 0xFE
inline constexpr std::uint32_t kLength = 32;
inline constexpr std::uint8_t kFill = 0xFE;
inline constexpr std::size_t kDivideOn = 0;
inline constexpr std::size_t kDivideSpan = 1;
inline constexpr std::size_t kPauseOn = 2;
inline constexpr std::size_t kPauseSpan = 3;
inline constexpr std::size_t kMultiplePass = 4;
inline constexpr std::size_t kNotHighQuality = 6;
inline constexpr std::size_t kSpecial1Balance = 7;
inline constexpr std::size_t kSpecial2Balance = 8;
inline constexpr std::size_t kDoublePrint = 9;
inline constexpr std::size_t kDpiX = 10;  // 16-bit
inline constexpr std::size_t kDpiY = 12;  // 16-bit
inline constexpr std::size_t kZero = 14;
inline constexpr std::size_t kColourMode = 15;
}  // namespace driver_settings2

namespace platen_size {  // 0x0004, 600-dpi pixels
inline constexpr std::uint32_t kLength = 32;
inline constexpr std::size_t kMarker = 0;
inline constexpr std::uint8_t kMarkerValue = 1;
inline constexpr std::size_t kWidth = 2;
inline constexpr std::size_t kHeight = 4;
inline constexpr std::size_t kOffsetX = 6;  // signed
inline constexpr std::size_t kOffsetY = 8;  // signed
}  // namespace platen_size

namespace platen_name {  // 0x0034, no terminator
inline constexpr std::size_t kMaxLength = 32;
}

namespace platen_height {  // 0x00B5
inline constexpr std::uint32_t kLength = 8;
inline constexpr std::size_t kIndex = 0;
}  // namespace platen_height

namespace print_count {  // 0x0005
inline constexpr std::uint32_t kLength = 8;
inline constexpr std::size_t kCopies = 0;  // 16-bit
inline constexpr int kMaxCopies = 999;
}  // namespace print_count

namespace job_name {  // 0x0022: the title and its terminating zero
inline constexpr std::size_t kMaxLength = 128;     // payload
inline constexpr std::size_t kMaxTitle = kMaxLength - 1;
}  // namespace job_name

namespace head_fast_move {  // 0x0008
inline constexpr std::uint32_t kLength = 8;
inline constexpr std::size_t kOn = 0;
}  // namespace head_fast_move

namespace compression_mode {  // 0x000B
inline constexpr std::uint32_t kLength = 8;
inline constexpr std::size_t kMode = 0;
// The mode byte holds a COMPRESSION_TYPE (jobfile/options/print_info.h).
}  // namespace compression_mode

namespace line_number {  // 0x0056
inline constexpr std::uint32_t kLength = 8;
inline constexpr std::size_t kLine = 0;  // 16-bit
}  // namespace line_number

// ---------------------------------------------------------------------------
// Graphics.
namespace start_graphic {  // 0x0050, one per layer
inline constexpr std::uint32_t kLength = 16;
inline constexpr std::size_t kWithColour = 0;
inline constexpr std::size_t kWhiteKind = 1;
inline constexpr std::size_t kModeCode = 2;
inline constexpr std::size_t kPasses = 3;
inline constexpr std::size_t kPackBits = 4;
inline constexpr std::size_t kDirection = 5;
inline constexpr std::size_t kDpiX = 6;  // 16-bit
inline constexpr std::size_t kDpiY = 8;  // 16-bit
inline constexpr std::size_t kWhiteMode = 10;
inline constexpr std::size_t kHasSpan = 11;
inline constexpr std::size_t kSpan = 12;
inline constexpr std::size_t kDotBits = 13;
inline constexpr std::size_t kScanFlags = 14;
inline constexpr std::size_t kInkFamily = 15;

// White kind (byte 1).
inline constexpr std::uint8_t kNoWhite = 0;
inline constexpr std::uint8_t kOneWhiteChannel = 1;
inline constexpr std::uint8_t kBothWhiteChannels = 2;
inline constexpr std::uint8_t kTwoWhiteSelectors = 3;
// Graphic mode code (byte 2) with pass mode 4, by white volume index 0 to 4.
inline constexpr std::array<std::uint8_t, 5> kModeCodeByVolume = {0, 11, 8, 12, 9};
inline constexpr std::uint8_t kHighQualityModeCode = 60;
inline constexpr std::uint8_t kFineHighQualityModeCode = 59;
inline constexpr int kModeCodePassMode = 4;
// Byte 10 for a colour layer with multiple pass.
inline constexpr std::uint8_t kMultiplePassWhiteMode = 2;
// Double-print spans (byte 12) by double print 0 to 3.
inline constexpr std::array<std::uint8_t, 4> kDoublePrintSpans = {0, 20, 45, 70};
// Dot-bit codes (byte 13): colour bits 0-1, white bits 2-3.
inline constexpr std::uint8_t kTwoBitDots = 0x05;
// Byte 14: bit 0 double print; bits 1-4 the white factor index with pass mode 3.
inline constexpr std::uint8_t kDoublePrintBit = 0x01;
inline constexpr int kWhiteFactorPassMode = 3;
inline constexpr std::array<std::uint8_t, 5> kWhiteFactorByVolume = {0, 5, 2, 3, 4};
// Ink family (byte 15) of a colour layer.
inline constexpr std::uint8_t kFamilyProcess = 0;
inline constexpr std::uint8_t kFamilySpecial = 2;
inline constexpr std::uint8_t kFamilyFluorescent = 3;
}  // namespace start_graphic

namespace end_graphic {  // 0x0051
inline constexpr std::uint32_t kLength = 16;
inline constexpr std::size_t kFirstLine = 0;  // 32-bit
}  // namespace end_graphic

// Raster line: leading and trailing blank pixels, then the line data.
namespace raster {
inline constexpr std::size_t kLead = 0;   // 16-bit, pixels
inline constexpr std::size_t kTrail = 2;  // 16-bit, pixels
inline constexpr std::size_t kData = 4;
inline constexpr std::uint32_t kFixedLength = 4;  // payload length = data + this
inline constexpr std::size_t kRecordHeaderSize = command::kHeaderSize + kFixedLength;  // 12
// Blank bytes to pixels: 8 pixels a byte at one bit a dot, 4 at two bits.
inline constexpr int kOneBitShift = 3;
inline constexpr int kTwoBitShift = 2;
}  // namespace raster

// ---------------------------------------------------------------------------
// Footer commands.
namespace job_layout {  // 0x0054: header, then one body per layer
inline constexpr std::uint32_t kBodySize = 32;
inline constexpr std::size_t kStartGraphic = 0;  // copy of the 16-byte start graphic
inline constexpr std::size_t kGraphicSize = 16;
inline constexpr std::size_t kFirstLine = 20;
inline constexpr std::size_t kLineCommands = 24;
}  // namespace job_layout

// Dot-count entries: channel byte, 3 zero bytes, large, medium, small counts.
namespace dot_entry {
inline constexpr std::size_t kSize = 16;
inline constexpr std::size_t kChannel = 0;
inline constexpr std::size_t kLarge = 4;
inline constexpr std::size_t kMedium = 8;
inline constexpr std::size_t kSmall = 12;
// The older 64-byte form of 0x0053: channel byte, 3 bytes, large count.
inline constexpr std::size_t kShortSize = 8;
}  // namespace dot_entry

// Ink channels named by the channel byte of an entry, whatever the entry's position.
namespace channel {
inline constexpr std::uint8_t kWhiteFirst = 0;  // 0 to 3 the white channels
inline constexpr std::uint8_t kK = 4;
inline constexpr std::uint8_t kM = 5;
inline constexpr std::uint8_t kC = 6;
inline constexpr std::uint8_t kY = 7;
inline constexpr std::uint8_t kSpecial1 = 11;
inline constexpr std::uint8_t kSpecial2 = 12;
inline constexpr std::uint8_t kFluorescent1 = 13;
inline constexpr std::uint8_t kFluorescent2 = 14;
}  // namespace channel

namespace dot_counts {  // 0x0053
inline constexpr std::uint32_t kLength = 136;
inline constexpr std::uint32_t kLengthWithoutFigures = 128;
inline constexpr std::uint32_t kShortLength = 64;
inline constexpr int kEntries = 8;
inline constexpr std::size_t kWhiteFigure = 128;
inline constexpr std::size_t kColourFigure = 132;
}  // namespace dot_counts

namespace special_dot_counts {  // 0x00A6
inline constexpr std::uint32_t kLength = 40;
inline constexpr std::size_t kFirstEntry = 0;
inline constexpr std::size_t kSecondEntry = 16;
inline constexpr std::size_t kWord = 32;
inline constexpr std::size_t kFigure = 36;
}  // namespace special_dot_counts

// ---------------------------------------------------------------------------
// Checksum records (checksum mode only). 16 bytes; their length field is 16 bits wide,
// so they do not follow the "##" header rule.
namespace checksum_record {
inline constexpr std::size_t kSize = 16;
inline constexpr std::size_t kLengthField = 4;  // 16-bit, the value 8
inline constexpr std::uint16_t kLengthValue = 8;
inline constexpr std::size_t kSequence = 6;     // from 1; the stream sum in a job checksum
inline constexpr std::size_t kChecksum = 10;
}  // namespace checksum_record

// Checksum of a command: the sum modulo 2^32 of its bytes as big-endian 32-bit words,
// the last word filled up with zeros. Pieces of one command can be summed apart and
// added when each piece starts at a multiple of 4 inside the command.
inline std::uint32_t checksum(std::span<const std::uint8_t> bytes) {
  const std::uint8_t* p = bytes.data();
  std::size_t n = bytes.size();
  std::uint32_t sum = 0;
  for (; n >= 4; p += 4, n -= 4) sum += load_be32(p);
  if (n) {
    std::uint8_t last[4] = {0, 0, 0, 0};
    for (std::size_t i = 0; i < n; ++i) last[i] = p[i];
    sum += load_be32(last);
  }
  return sum;
}

}  // namespace pym::vq
