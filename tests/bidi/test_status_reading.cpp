/*
 * Checks how the status readers treat payloads that end early, by showing them the first few bytes
 * of one fixed block. Numbers are big-endian, and what the payload does not hold reads as zero,
 * false or empty text instead of failing.
 */
#include "bidi/status/status_reading.h"

#include <vector>

#include <gtest/gtest.h>

namespace ZrBidi {
namespace {

// The zero at index 5 serves as a false flag and as a text end; "AB" runs up to the end of the
// block.
const std::vector<unsigned char> kBytes{0x12, 0x34, 0x56, 0x78, 0x9A, 0x00, 0x41, 0x42};

ByteRef First(std::size_t count) { return ByteRef(kBytes.data(), count); }

TEST(StatusReading, ArraysFillWhatTheViewHolds) {
  const auto words = to_array<std::uint16_t, 20>(First(5));  // the odd last byte is ignored
  EXPECT_EQ(words[0], 0x1234);
  EXPECT_EQ(words[1], 0x5678);
  for (std::size_t i = 2; i < words.size(); ++i) EXPECT_EQ(words[i], 0) << i;
  EXPECT_EQ((to_array<std::uint8_t, 4>(First(2))), (std::array<std::uint8_t, 4>{0x12, 0x34, 0, 0}));
  EXPECT_EQ((to_array<std::uint8_t, 4>(First(8))), (std::array<std::uint8_t, 4>{0x12, 0x34, 0x56, 0x78}));
  EXPECT_EQ((to_array<std::uint8_t, 4>(ByteRef())), (std::array<std::uint8_t, 4>{}));
}

// A field is read only when all its bytes are present.
TEST(StatusReading, PartlyPresentFieldReadsZero) {
  EXPECT_EQ(ReadStatusField<std::uint32_t>(First(4), 0), 0x12345678U);
  EXPECT_EQ(ReadStatusField<std::uint32_t>(First(3), 0), 0U);
  // Offset 6 would need bytes 6 to 9, but the block ends at 7.
  EXPECT_EQ(ReadStatusField<std::uint32_t>(First(8), 6), 0U);
  EXPECT_EQ(ReadStatusField<std::uint32_t>(First(8), 100), 0U);
  EXPECT_EQ(ReadStatusField<std::int16_t>(First(6), 4), static_cast<std::int16_t>(0x9A00));
  EXPECT_TRUE(ReadStatusFlag(First(5), 4));
  // Byte 5 is missing here; in the next check it is present and zero.
  EXPECT_FALSE(ReadStatusFlag(First(5), 5));
  EXPECT_FALSE(ReadStatusFlag(First(8), 5));
}

TEST(StatusReading, TextFieldsEndAtZeroOrAtThePayload) {
  EXPECT_EQ(ReadStatusText(First(8), 0, 8), "\x12\x34\x56\x78\x9A");
  EXPECT_EQ(ReadStatusText(First(8), 6, 4), "AB");
  EXPECT_EQ(ReadStatusText(First(7), 6, 4), "A");
  EXPECT_EQ(ReadStatusText(First(8), 8, 4), "");
  EXPECT_EQ(ReadStatusText(First(8), 20, 4), "");
}

}  // namespace
}  // namespace ZrBidi
