/*
 * Checks the version words and the host description that go into an environment record. A version
 * word holds major, minor, patch and bundle number in one byte each, highest first. A version slot
 * with PYM_VERSION_UNSET is to be filled, and one with another value is kept. The tests put known
 * values into a record first, so that written fields can be told from those left alone.
 */
#include <gtest/gtest.h>

#include <sys/utsname.h>

#include <cstring>

#include "jobfile/options/environ_data.h"
#include "jobfile/options/environ_version.h"
#include "jobfile/options/pym6sp_option.h"
#include "support/driver_dir.h"

namespace {

// A component without leading digits counts as 0, and a fourth one in the short version is
// dropped. 300 is 0x12C and keeps 0x2C, 257 is 0x101 and keeps 0x01.
TEST(BundleVersion, ComponentsFillTheVersionWord) {
  struct {
    const char* shortVersion;
    const char* bundleVersion;
    std::uint32_t word;
  } const rows[] = {
      {"2.5", "17", 0x02050011},
      {"1.2.3", "4", 0x01020304},
      {"3", "0", 0x03000000},
      {"1.2.3.9", "1", 0x01020301},
      {"300.1", "257", 0x2C010001},  // each cut to 8 bits
      {"x.7", "b", 0x00070000},
      {"", "", 0},
  };
  for (const auto& row : rows)
    EXPECT_EQ(pym::bundle_version_word(row.shortVersion, row.bundleVersion), row.word) << row.shortVersion;
}

TEST(BundleVersion, IsThisBuildsVersion) {
  EXPECT_EQ(GetBundleVersion(), PYM_VERSION_WORD(PYM_VERSION_MAJOR, PYM_VERSION_MINOR, PYM_VERSION_PATCH, 0));
}

TEST(AppVersion, FillsOnlyTheUnsetSlots) {
  pymtest::DriverDir driver;
  std::uint32_t app = PYM_VERSION_UNSET, lib = PYM_VERSION_UNSET, drv = 0x01000000;
  GetAppVersion(&app, &lib, &drv, PYM_MODEL_PYM6IS);
  EXPECT_EQ(app, GetBundleVersion());
  EXPECT_EQ(lib, 0u);  // model 32 has no sibling library
  EXPECT_EQ(drv, 0x01000000u);
}

TEST(EnvironData, HostPartFillsItsFieldsAndLeavesTheRest) {
  ENVIRON_HOST_DATA host;
  std::memset(&host, 0xAB, sizeof host);
  PYM_SUB_GetEnvironData(&host);
  EXPECT_EQ(host.os[0], 1);
  utsname name{};
  ASSERT_EQ(uname(&name), 0);
  // atoi stops at the first dot, so a release such as "21.6.0" gives 21.
  EXPECT_EQ(host.os[1], static_cast<std::uint8_t>(std::atoi(name.release)));
  EXPECT_NE(host.cpu[0], static_cast<char>(0xAB));
  EXPECT_GT(host.physicalMemory, 0);
  EXPECT_LE(host.freeMemory, host.usableMemory);
  EXPECT_EQ(host.zero, 0xABAB) << "bytes 58 and 59 belong to the caller";
}

TEST(EnvironData, OptionRecordKeepsKindAndSetSlots) {
  pymtest::DriverDir driver;
  ENVIRON_DATA record{};
  // Not a value the call would produce by chance, so finding 9 afterwards shows the field was
  // kept.
  record.kind = 9;
  record.appVersion = 0x01020300;
  record.libVersion = PYM_VERSION_UNSET;
  record.driverVersion = PYM_VERSION_UNSET;
  PYM_SUB_OptionToEnvironData(&record, PYM_MODEL_PYM6);
  EXPECT_EQ(record.kind, 9);
  EXPECT_EQ(record.appVersion, 0x01020300u);
  EXPECT_EQ(record.libVersion, 0u);  // no sibling library of model 8
  EXPECT_EQ(record.driverVersion, GetBundleVersion());
  EXPECT_EQ(record.host.os[0], 1);
}

}  // namespace
