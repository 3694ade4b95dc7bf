/*
 * Checks the size and checksum arithmetic of the file format against worked values, including
 * sizes beyond 32 bits.
 */
#include "jobfile/vq_format.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using namespace pym::vq;

TEST(VqFormat, ChecksumWeighsBytesByPositionAndFillsTheLastWord) {
  struct Case {
    std::vector<std::uint8_t> bytes;
    std::uint32_t sum;
  };
  // Bytes form big-endian words that are added up, so a lone fifth byte 0x05 counts as 0x05000000.
  const Case cases[] = {
      {{}, 0},
      {{0x01}, 0x01000000},
      {{0x01, 0x02, 0x03}, 0x01020300},
      {{0x01, 0x02, 0x03, 0x04, 0x05}, 0x01020304 + 0x05000000},
      {{0xFF, 0xFF, 0xFF, 0xFF, 0x00, 0x00, 0x00, 0x02}, 0x00000001},  // wraps modulo 2^32
  };
  for (const auto& c : cases) EXPECT_EQ(checksum(c.bytes), c.sum) << c.bytes.size();
}

TEST(VqFormat, PaddingAndTrailingZeros) {
  EXPECT_EQ(command_file_size(4), 12u);  // output target
  EXPECT_EQ(command_file_size(5), 16u);  // a 5-character platen name
  EXPECT_EQ(padded_size(0x80000001ull), 0x80000004ull);
  // The zeros fill the current 2048-byte block and add one whole block: 4100 needs 2044 to reach
  // 6144, then 2048 more.
  EXPECT_EQ(trailing_zeros(4096), 2048u);
  EXPECT_EQ(trailing_zeros(4100), 2044u + 2048u);
  EXPECT_EQ(trailing_zeros(0x100000000ull + 4), 2044u + 2048u);  // past 4 GiB
}

TEST(VqFormat, FooterLength) {
  EXPECT_EQ(footer::length(1, 1000, false), 1184u);
  EXPECT_EQ(footer::length(2, 0, true), 264u);
}

}  // namespace
