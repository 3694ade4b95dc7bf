// The byte-order helpers that job files, the printer's wire and the colour files share.
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <vector>

#include "platform/byte_order.h"

namespace {

using Bytes = std::vector<std::uint8_t>;

TEST(ByteOrder, LoadsAndStoresBothOrders) {
  // Five bytes, so that a four-byte load at offset 1 ends exactly on the last one.
  const Bytes b{0x12, 0x34, 0x56, 0x78, 0x9A};
  EXPECT_EQ(pym::load_be16(b.data()), 0x1234u);
  EXPECT_EQ(pym::load_le16(b.data()), 0x3412u);
  EXPECT_EQ(pym::load_be32(b.data()), 0x12345678u);
  EXPECT_EQ(pym::load_le32(b.data()), 0x78563412u);
  EXPECT_EQ(pym::load_be32(b, 1), 0x3456789Au);  // unaligned, at an offset of a view
  Bytes out(6, 0);
  pym::store_be16(out, 0, 0xA1B2);
  // Follows the two bytes of the first store: the low byte 0xF6 lands at index 2 and the high byte
  // 0xC3 at index 5.
  pym::store_le32(out, 2, 0xC3D4E5F6);
  EXPECT_EQ(out, (Bytes{0xA1, 0xB2, 0xF6, 0xE5, 0xD4, 0xC3}));
  pym::store_be32(out.data() + 2, 0xC3D4E5F6);
  EXPECT_EQ(pym::load_be32(out, 2), 0xC3D4E5F6u);
}

TEST(ByteOrder, PaddedLoadsReadZeroPastAShortReply) {
  const Bytes b{0x01, 0x02, 0x03};
  struct Case {
    std::size_t at;
    std::uint32_t expected;
  };
  // Missing bytes count as zeros on the low side: at 2 only 0x03 is left and becomes the top byte,
  // 0x03000000. The last offset guards the range check against wrapping: max - 1 plus 4 bytes
  // comes to 2, which would look like a place inside the data.
  for (const Case c : {Case{0, 0x01020300u}, Case{2, 0x03000000u}, Case{3, 0u}, Case{100, 0u},
                       Case{std::numeric_limits<std::size_t>::max() - 1, 0u}}) {
    EXPECT_EQ(pym::load_be_padded<std::uint32_t>(b, c.at), c.expected) << "at " << c.at;
  }
  EXPECT_EQ(pym::load_be_padded<std::uint8_t>(b, 1), 0x02u);
  EXPECT_EQ(pym::load_be_padded<std::uint16_t>(Bytes{}, 0), 0u);
}

TEST(ByteOrder, AppendsAndGrowingPutsBuildAPayload) {
  Bytes out;
  pym::append_be16(out, 0x0102);
  pym::append_be32(out, 0x03040506);
  pym::append_le32(out, 0x0A090807);
  pym::append_be<std::uint8_t>(out, 0x0B);
  EXPECT_EQ(out, (Bytes{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}));
  // One byte long, and the value goes to offset 4: the payload grows to 8 bytes, with indexes 1 to
  // 3 zero.
  Bytes payload{0xFF};
  pym::put_be32(payload, 4, 0x11223344);  // grows, the gap zero
  EXPECT_EQ(payload, (Bytes{0xFF, 0, 0, 0, 0x11, 0x22, 0x33, 0x44}));
  pym::put_le32(payload, 0, 0x11223344);  // inside: nothing grows
  EXPECT_EQ(payload, (Bytes{0x44, 0x33, 0x22, 0x11, 0x11, 0x22, 0x33, 0x44}));
}

}  // namespace
