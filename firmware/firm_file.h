#pragma once
// The firmware file (".qwf"): the few big-endian fields the updater reads, its check, and
// the six components it may send. Every other byte goes to the printer unchanged.
#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace pym::firmware {

// One component slot of the file, in the order the printer's versions fold into.
struct Slot {
  std::uint8_t kind;             // component kind sent to the printer
  const char* nameKey;           // message key of its display name
  std::uint32_t versionOffset;   // byte offsets of its 32-bit fields
  std::uint32_t dataOffset;
  std::uint32_t sizeOffset;
};
inline constexpr std::size_t kSlotCount = 6;
inline constexpr std::array<Slot, kSlotCount> kSlots{{
    {1, "IDS_FIRM_MAIN", 416, 604, 648},
    {2, "IDS_FIRM_ACTUATOR", 436, 672, 692},
    {3, "IDS_FIRM_MESSAGE", 484, 716, 736},
    {5, "IDS_FIRM_TEST", 528, 756, 816},
    {6, "IDS_FIRM_HEAD", 556, 860, 896},
    {7, "IDS_FIRM_LCD", 580, 916, 956},
}};

inline constexpr std::size_t kMinimumSize = 960;  // the highest field ends there
inline constexpr std::uint32_t kFormatOffset = 114;
inline constexpr std::uint16_t kFormat = 0x0400;
inline constexpr std::uint32_t kModelOffset = 116;  // 7 bytes, each stored inverted
inline constexpr std::array<const char*, 2> kModels{"QPYM64S", "QPYM64F"};
inline constexpr std::uint32_t kCrcStartOffset = 284;
inline constexpr std::uint32_t kCrcLengthOffset = 332;
inline constexpr std::uint32_t kCrcOffset = 384;

using Versions = std::array<std::uint32_t, kSlotCount>;

// CRC-16/GENIBUS (polynomial 0x1021, initial 0xFFFF, final XOR 0xFFFF); no data gives 0.
std::uint16_t crc16(std::span<const std::uint8_t> data);
// The big-endian word at byte 2 * index (4 * index); 0 past the end.
std::uint16_t get_uint16(std::span<const std::uint8_t> data, std::size_t index);
std::uint32_t get_uint32(std::span<const std::uint8_t> data, std::size_t index);

// "%01X.%02X.%04X" of a version word: major (bits 24-27), minor (16-23), build (0-15).
std::string version_text(std::uint32_t version);
// Its inverse: exactly one, two and four hex digits ("1.02.0003"); any other form is
// refused, so that "1.2.3" cannot pass for 0.00.0123.
std::optional<std::uint32_t> parse_version_text(std::string_view text);

// The longest firmware file read at all: far above any real one (a few MiB).
inline constexpr std::uint64_t kLargestFile = 256ull << 20;

// The bytes the first kMinimumSize bytes describe: the end of the furthest component or
// of the checksum range, at least kMinimumSize.
std::uint64_t described_size(std::span<const std::uint8_t> header);

// Reads the file at `path` into `contents` and checks model, format, checksum range and
// checksum, and that every component the update could send lies inside the file. Before
// anything is read whole, a file that is not regular, longer than kLargestFile or than
// its header describes is refused, and so is one the memory cannot hold. It may take a
// while: callers with a window run it on a worker.
bool check_file(const std::string& path, std::vector<std::uint8_t>& contents);

// The version of each slot; 0 for a component of size 0, which the file does not hold.
Versions file_versions(std::span<const std::uint8_t> contents);

// One component to send: its kind and its bytes inside the kept file contents.
struct Component {
  std::uint8_t kind;
  std::span<const std::uint8_t> data;
};
// The components whose file version is above the printer's, in slot order; an absent one
// (size 0) and one that would reach past the file (a checked file has none) are left out.
std::vector<Component> newer_components(std::span<const std::uint8_t> contents,
                                        const Versions& file, const Versions& printer);

}  // namespace pym::firmware
