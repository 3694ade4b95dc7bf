#include "bidi/status/firmware_version.h"

#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace ZrBidi::commands {
namespace {

FirmwareVersion Decode(const std::vector<unsigned char>& bytes) {
  return FirmwareVersion::From(SequenceRef<unsigned char>(bytes.data(), bytes.size()));
}

TEST(FirmwareVersion, ReadsMajorMinorAndBigEndianBuild) {
  EXPECT_EQ(Decode({0x01, 0x23, 0x00, 0x45}), (FirmwareVersion{0x01, 0x23, 0x0045}));
  EXPECT_EQ(Decode({0xAB, 0xCD, 0x12, 0x34, 0xFF}), (FirmwareVersion{0xAB, 0xCD, 0x1234}));
}

// Short views read their missing bytes as 0 instead of failing.
TEST(FirmwareVersion, MissingBytesReadZero) {
  EXPECT_EQ(Decode({}), FirmwareVersion{});
  EXPECT_EQ(Decode({0x07}), (FirmwareVersion{0x07, 0, 0}));
  EXPECT_EQ(Decode({0x07, 0x08}), (FirmwareVersion{0x07, 0x08, 0}));
  EXPECT_EQ(Decode({0x07, 0x08, 0x09}), (FirmwareVersion{0x07, 0x08, 0x0900}));
}

TEST(FirmwareVersion, TextIsHexWithMajorUnpadded) {
  const struct {
    FirmwareVersion version;
    const char* json;
  } cases[] = {
      {{0x01, 0x23, 0x0045}, R"("1.23.0045")"},
      {{0, 0, 0}, R"("0.00.0000")"},
      {{0x0A, 0x0B, 0x000C}, R"("a.0b.000c")"},
      {{0xFF, 0xFF, 0xFFFF}, R"("ff.ff.ffff")"},
  };
  for (const auto& c : cases) EXPECT_EQ(nlohmann::json(c.version).dump(), c.json);
}

}  // namespace
}  // namespace ZrBidi::commands
