/*
 * Checks the texts and figures that describe the host: processor name, system release and memory.
 * The parsers get fixed input, so their results are exact on any machine. The functions that ask
 * the running host are held only to loose conditions, such as a text that is not empty or free
 * memory no larger than physical memory.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "platform/host_info.h"

namespace {

using pym::platform::CpuidRegisters;

// Packs four characters as a register holds them, in the host's own byte order, so that copying
// the register back to memory gives the same text.
std::uint32_t text_word(const char* four) {
  std::uint32_t w;
  std::memcpy(&w, four, 4);
  return w;
}

TEST(CpuText, BrandLeavesWhenTheHighestExtendedLeafReachesThem) {
  // 35 characters, 12 written zeros and the literal's own terminator make 48 bytes: three leaves
  // of four 4-byte registers.
  const char brand[] = "Example(R) CPU Model 1234 @ 3.00GHz\0\0\0\0\0\0\0\0\0\0\0\0";
  CpuidRegisters leaves[3];
  for (int i = 0; i < 3; ++i) {
    const char* p = brand + 16 * i;
    leaves[i] = {text_word(p), text_word(p + 4), text_word(p + 8), text_word(p + 12)};
  }
  // CPUID spreads the vendor name over EBX, EDX and ECX in that order, hence "ntel" standing
  // before "ineI" here. The result must join them as "Genu", "ineI", "ntel".
  const CpuidRegisters leaf0{0xD, text_word("Genu"), text_word("ntel"), text_word("ineI")};
  auto text = pym::platform::cpu_text_from_leaves(0x80000008u, leaves, leaf0);
  EXPECT_EQ(std::memcmp(text.data(), brand, 48), 0);

  const std::string vendor("GenuineIntel");
  // Below 0x80000004, and also a small answer of a host without extended leaves, which
  // a signed comparison would take as above it.
  for (std::uint32_t highest : {0x80000003u, 0x00000000u, 0x7FFFFFFFu}) {
    text = pym::platform::cpu_text_from_leaves(highest, leaves, leaf0);
    EXPECT_EQ(std::string(text.data(), 12), vendor) << std::hex << highest;
    // The other 36 of the 48 bytes must be zero, with nothing taken from the brand leaves.
    EXPECT_EQ(std::string(text.data() + 12, 36), std::string(36, '\0'));
  }
}

TEST(CpuText, CpuinfoModelName) {
  auto text = pym::platform::cpu_text_from_cpuinfo(
      "processor\t: 0\nvendor_id\t: X\nmodel name\t: Example CPU 9000\nflags\t: fpu\n");
  EXPECT_STREQ(text.data(), "Example CPU 9000");
  EXPECT_EQ(pym::platform::cpu_text_from_cpuinfo("processor : 0\n")[0], '\0');
  // 80 letters do not fit; the first 48 are kept.
  auto longName = pym::platform::cpu_text_from_cpuinfo("model name: " + std::string(80, 'z'));
  EXPECT_EQ(std::string(longName.data(), 48), std::string(48, 'z'));
}

TEST(CpuText, HostGivesSomeText) { EXPECT_NE(pym::platform::cpu_brand()[0], '\0'); }

// Numbers that the release lacks read as 0, so "7" gives 7.0.0. A fourth number or a suffix is
// ignored, and text without a leading number gives no version.
TEST(OsRelease, LeadingNumbersOfTheRelease) {
  struct {
    const char* release;
    int major, minor, patch;
  } const rows[] = {
      {"6.1.0-18-amd64", 6, 1, 0}, {"5.15.153.1-microsoft", 5, 15, 153}, {"4.19", 4, 19, 0}, {"7", 7, 0, 0}};
  for (const auto& row : rows) {
    auto v = pym::platform::parse_os_release(row.release);
    ASSERT_TRUE(v) << row.release;
    EXPECT_EQ(v->major, row.major);
    EXPECT_EQ(v->minor, row.minor);
    EXPECT_EQ(v->patch, row.patch);
  }
  EXPECT_FALSE(pym::platform::parse_os_release("unknown"));
  EXPECT_TRUE(pym::platform::os_version());
}

TEST(Memory, MegabytesSaturateAt16Bits) {
  using pym::platform::megabytes16;
  // 16 GiB is 16384 MiB, and 65535 MiB is the largest value that fits. The last check, one byte
  // short of a MiB, shows rounding down.
  EXPECT_EQ(megabytes16(16ull << 30), 16384);
  EXPECT_EQ(megabytes16(65535ull << 20), 65535);
  // Cut to 16 bits, 64 GiB would read 0.
  EXPECT_EQ(megabytes16(64ull << 30), 65535);
  EXPECT_EQ(megabytes16((1ull << 20) - 1), 0);
}

TEST(Memory, MeminfoFigures) {
  pym::platform::MemoryStats stats;
  // Set beforehand to show that a MemFree line replaces the figure, while the empty text further
  // down leaves it alone.
  stats.free = 1;
  pym::platform::parse_meminfo(
      "MemTotal:       16000000 kB\nMemFree:         2000 kB\nActive:          3000 kB\n"
      "Inactive:        4000 kB\nActive(anon):    100 kB\nUnevictable:       16 kB\n",
      stats);
  EXPECT_EQ(stats.free, 2000u * 1024);
  // 3000 and not 100: the "Active(anon)" line must not pass for "Active". The kB figures are
  // multiplied by 1024.
  EXPECT_EQ(stats.active, 3000u * 1024);
  EXPECT_EQ(stats.inactive, 4000u * 1024);
  EXPECT_EQ(stats.wired, 16u * 1024);
  pym::platform::MemoryStats none;
  none.free = 5;
  pym::platform::parse_meminfo("", none);
  EXPECT_EQ(none.free, 5u) << "the sysconf figure stays without meminfo";
  EXPECT_EQ(none.active, 0u);
}

TEST(Memory, HostFigures) {
  auto stats = pym::platform::memory_stats();
  EXPECT_GT(stats.physical, 0u);
  EXPECT_LE(stats.free, stats.physical);
}

}  // namespace
