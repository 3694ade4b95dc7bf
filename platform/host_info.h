#pragma once
// What the host tells about itself: operating-system release, processor and memory.
#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

namespace pym::platform {

struct OsVersion {
  int major = 0;
  int minor = 0;
  int patch = 0;
};

// The kernel release of uname, or none when it cannot be read.
std::optional<OsVersion> os_version();
// "6.1.0-18-amd64" gives 6, 1, 0; missing parts are 0; none without a leading number.
std::optional<OsVersion> parse_os_release(std::string_view release);

using CpuText = std::array<char, 48>;

struct CpuidRegisters {
  std::uint32_t a = 0, b = 0, c = 0, d = 0;
};

// Brand string of the processor, or its vendor string followed by zeros.
CpuText cpu_brand();
// The processor text from identification leaves: the brand leaves 0x80000002 to
// 0x80000004 when the highest extended leaf reaches 0x80000004, else the vendor of leaf 0.
CpuText cpu_text_from_leaves(std::uint32_t highestExtendedLeaf,
                             std::span<const CpuidRegisters, 3> brandLeaves,
                             const CpuidRegisters& leaf0);
// The "model name" line of /proc/cpuinfo, for hosts without the identification instruction.
CpuText cpu_text_from_cpuinfo(std::string_view cpuinfo);

// Memory figures in bytes. Linux has no "wired" count: the unevictable pages (locked
// in memory, never paged out) stand for it.
struct MemoryStats {
  std::uint64_t physical = 0;
  std::uint64_t free = 0;
  std::uint64_t active = 0;
  std::uint64_t inactive = 0;
  std::uint64_t wired = 0;
};

MemoryStats memory_stats();
// Fills free, active, inactive and wired from the text of /proc/meminfo.
void parse_meminfo(std::string_view meminfo, MemoryStats& stats);

// Bytes in megabytes, saturated to 16 bits.
std::uint16_t megabytes16(std::uint64_t bytes);

}  // namespace pym::platform
