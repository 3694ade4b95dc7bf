/*
 * Collects the kernel release, processor text and memory figures from uname, cpuid, sysconf and
 * /proc. Functions that ask the host hand the raw text or registers to parsers that touch nothing
 * else, so the parsers can be run on any input. One line search, named_line_value, serves both
 * /proc files. Missing data ends as none, zeros or an earlier figure, depending on the caller.
 */
#include "platform/host_info.h"

#include <sys/utsname.h>
#include <unistd.h>

#include <algorithm>
#include <charconv>
#include <cstring>
#include <fstream>
#include <iterator>
#include <string>

#if defined(__x86_64__) || defined(__i386__)
#include <cpuid.h>
#define PYM_HAVE_CPUID 1
#endif

namespace pym::platform {
namespace {

// A file that cannot be opened gives an empty string, which the parsers treat as having no
// matching line.
std::string read_text_file(const char* path) {
  std::ifstream in(path);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Leading decimal number of `text`, advancing past it.
std::optional<int> take_number(std::string_view& text) {
  int value = 0;
  auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc()) return std::nullopt;
  // Reached only on success, so a failed read leaves `text` as it was. "6.1" gives 6 and leaves
  // ".1".
  text.remove_prefix(static_cast<std::size_t>(end - text.data()));
  return value;
}

// Writes 16 bytes in the order a, b, c, d, which is how the brand leaves spell their text; the
// vendor string needs another order.
void put_registers(char* out, const CpuidRegisters& r) {
  std::memcpy(out, &r.a, 4);
  std::memcpy(out + 4, &r.b, 4);
  std::memcpy(out + 8, &r.c, 4);
  std::memcpy(out + 12, &r.d, 4);
}

std::string_view trim(std::string_view s) {
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r'))
    s.remove_suffix(1);
  return s;
}

// The trimmed value of the first "name: value" line whose trimmed name is `name`.
std::optional<std::string_view> named_line_value(std::string_view text, std::string_view name) {
  std::size_t pos = 0;
  while (pos < text.size()) {
    std::size_t end = text.find('\n', pos);
    if (end == std::string_view::npos) end = text.size();
    std::string_view line = text.substr(pos, end - pos);
    // After a last line without a newline this is one past the size, which ends the loop.
    pos = end + 1;
    std::size_t colon = line.find(':');
    // The whole name must match, so "Active" does not pick up the "Active(anon)" line. Trimming
    // drops the tab that /proc/cpuinfo puts before the colon.
    if (colon != std::string_view::npos && trim(line.substr(0, colon)) == name)
      return trim(line.substr(colon + 1));
  }
  return std::nullopt;
}

// Value of a "Name: value kB" line of /proc/meminfo, in bytes.
std::optional<std::uint64_t> meminfo_value(std::string_view meminfo, std::string_view name) {
  auto rest = named_line_value(meminfo, name);
  if (!rest) return std::nullopt;
  std::uint64_t value = 0;
  auto [p, error] = std::from_chars(rest->data(), rest->data() + rest->size(), value);
  if (error != std::errc()) return std::nullopt;
  std::string_view unit = trim(rest->substr(static_cast<std::size_t>(p - rest->data())));
  // "2048 kB" gives 2048 * 1024 = 2097152; a figure with another unit or none is returned
  // unscaled.
  return unit == "kB" ? value * 1024 : value;
}

}  // namespace

std::optional<OsVersion> parse_os_release(std::string_view release) {
  OsVersion version;
  auto major = take_number(release);
  if (!major) return std::nullopt;
  version.major = *major;
  int* rest[] = {&version.minor, &version.patch};
  for (int* part : rest) {
    // Stops at the first part that does not follow a dot, so "6.1-rc2" gives 6, 1 and leaves patch
    // 0.
    if (release.empty() || release.front() != '.') break;
    release.remove_prefix(1);
    auto number = take_number(release);
    if (!number) break;
    *part = *number;
  }
  return version;
}

std::optional<OsVersion> os_version() {
  utsname name{};
  if (uname(&name) != 0) return std::nullopt;
  return parse_os_release(std::string_view(name.release, strnlen(name.release, sizeof name.release)));
}

CpuText cpu_text_from_leaves(std::uint32_t highestExtendedLeaf,
                             std::span<const CpuidRegisters, 3> brandLeaves,
                             const CpuidRegisters& leaf0) {
  CpuText text{};
  // Unsigned: a host without extended leaves answers with a small value, which a
  // signed comparison would take as above 0x80000004.
  if (highestExtendedLeaf >= 0x80000004u) {
    // Three leaves of 16 bytes go to offsets 0, 16 and 32 and fill all 48 bytes. No terminator is
    // added, so readers must go by the array's size.
    for (std::size_t i = 0; i < brandLeaves.size(); ++i) put_registers(text.data() + 16 * i, brandLeaves[i]);
  } else {
    // The vendor string lies in b, d, c: "Genu", "ineI", "ntel". The other 36 bytes stay zero from
    // the initialisation.
    std::memcpy(text.data(), &leaf0.b, 4);
    std::memcpy(text.data() + 4, &leaf0.d, 4);
    std::memcpy(text.data() + 8, &leaf0.c, 4);
  }
  return text;
}

CpuText cpu_text_from_cpuinfo(std::string_view cpuinfo) {
  // Zeroed first, so a missing line gives all zeros and a short name is padded; a name over 48
  // bytes is cut.
  CpuText text{};
  if (auto value = named_line_value(cpuinfo, "model name"))
    std::copy_n(value->begin(), std::min(value->size(), text.size()), text.begin());
  return text;
}

CpuText cpu_brand() {
#ifdef PYM_HAVE_CPUID
  CpuidRegisters leaf0;
  // Fails when leaf 0 is not available, and control then falls through to /proc/cpuinfo.
  if (__get_cpuid(0, &leaf0.a, &leaf0.b, &leaf0.c, &leaf0.d)) {
    std::uint32_t highest = __get_cpuid_max(0x80000000u, nullptr);
    CpuidRegisters brand[3];
    // Same limit as in cpu_text_from_leaves: below it the brand registers stay zero there and are
    // not used.
    if (highest >= 0x80000004u) {
      for (unsigned i = 0; i < 3; ++i)
        __cpuid(0x80000002u + i, brand[i].a, brand[i].b, brand[i].c, brand[i].d);
    }
    return cpu_text_from_leaves(highest, brand, leaf0);
  }
#endif
  return cpu_text_from_cpuinfo(read_text_file("/proc/cpuinfo"));
}

void parse_meminfo(std::string_view meminfo, MemoryStats& stats) {
  // Only `free` keeps its earlier value when its line is missing; the other three are reset to 0.
  stats.free = meminfo_value(meminfo, "MemFree").value_or(stats.free);
  stats.active = meminfo_value(meminfo, "Active").value_or(0);
  stats.inactive = meminfo_value(meminfo, "Inactive").value_or(0);
  stats.wired = meminfo_value(meminfo, "Unevictable").value_or(0);
}

MemoryStats memory_stats() {
  MemoryStats stats;
  long pageSize = sysconf(_SC_PAGESIZE);
  long pages = sysconf(_SC_PHYS_PAGES);
  long freePages = sysconf(_SC_AVPHYS_PAGES);
  // sysconf gives -1 on failure, which would become a huge unsigned number without the test.
  // Widening before the multiplication keeps the product in 64 bits where long has 32.
  if (pageSize > 0 && pages > 0) stats.physical = std::uint64_t(pages) * std::uint64_t(pageSize);
  if (pageSize > 0 && freePages > 0) stats.free = std::uint64_t(freePages) * std::uint64_t(pageSize);
  // Must follow the sysconf figures: MemFree replaces the free count set above, which remains only
  // as the fallback.
  parse_meminfo(read_text_file("/proc/meminfo"), stats);
  return stats;
}

// Rounds down to units of 2^20 bytes: 8 GiB gives 8192, while 64 GiB would be 65536 and gives
// 65535.
std::uint16_t megabytes16(std::uint64_t bytes) {
  // A large host would wrap to a small figure when cut to 16 bits.
  return static_cast<std::uint16_t>(std::min<std::uint64_t>(bytes >> 20, 0xFFFF));
}

}  // namespace pym::platform
