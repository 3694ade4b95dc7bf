#include <gtest/gtest.h>

#include <iterator>
#include <vector>

#include "platform/byte_order.h"
#include "bidi/pym4_job.h"

using namespace ZrBidi;

namespace {

bool AllZero(const Bytes& bytes, std::size_t first, std::size_t last) {
  for (std::size_t i = first; i < last; ++i)
    if (bytes[i] != 0) return false;
  return true;
}

TEST(Pym4Serialize, RecordsOfJobSevenAreExact) {
  EXPECT_EQ(JobStart({0x0C, 0x43, 7}).Serialize(),
            (Bytes{0x1B, 0x7C, 0x31, 0x30, 0x40, 0x0C, 0x43, 0, 0, 0, 0, 7, 0, 0, 0, 0,
                   0,    0,    0,    0,    0,    0,    0,    0, 0, 0, 0, 0, 0, 0, 0, 0}));
  EXPECT_EQ(JobEnd({0, 7}).Serialize(),
            (Bytes{0x1B, 0x7C, 0x31, 0x30, 0x24, 0, 0, 0, 0, 0, 0, 7, 0, 0, 0, 0}));
  EXPECT_EQ(JobEnd({0x81, 0x01020304}).Serialize(),
            (Bytes{0x1B, 0x7C, 0x31, 0x30, 0x24, 0x81, 0, 0, 1, 2, 3, 4, 0, 0, 0, 0}));
  EXPECT_EQ((Command{0x1234, {9, 8, 7}}).Serialize(), (Bytes{0x23, 0x23, 0x12, 0x34, 0, 0, 0, 3, 9, 8, 7}));
  EXPECT_EQ((Command{0x16, {}}).Serialize(), (Bytes{0x23, 0x23, 0, 0x16, 0, 0, 0, 0}));
}

TEST(Pym4Serialize, EmptyRequestJobIs6144Bytes) {
  const Pym4RequestJob job{JobStart{0x0C, 0x43, 7}, {}, JobEnd{0, 7}};
  const Bytes bytes = job.Serialize();
  ASSERT_EQ(bytes.size(), 6144u);
  EXPECT_TRUE(AllZero(bytes, 0, 2432));
  EXPECT_EQ(Bytes(bytes.begin() + 2432, bytes.begin() + 2464), job.start.Serialize());
  EXPECT_EQ(Bytes(bytes.begin() + 2464, bytes.begin() + 2480), job.end.Serialize());
  EXPECT_TRUE(AllZero(bytes, 2480, 6144));
  EXPECT_EQ(job.RequiredResponseCount(), 0u);
}

TEST(Pym4Serialize, PaddingAddsAWholeUnitOnAnExactMultiple) {
  // 2432 + 32 + (8 + payload) + 16 = 4096 exactly.
  struct Case {
    std::size_t payload, total;
  };
  for (const Case& c : {Case{1608, 8192}, Case{1607, 6144}, Case{1609, 8192}, Case{3655, 8192}, Case{3656, 10240}}) {
    const Pym4RequestJob job{JobStart{}, {RequestCommand{1, Bytes(c.payload, 0xAA), 1}}, JobEnd{}};
    const Bytes bytes = job.Serialize();
    EXPECT_EQ(bytes.size(), c.total) << c.payload;
    const std::size_t recordsEnd = 2432 + 32 + 8 + c.payload + 16;
    EXPECT_TRUE(AllZero(bytes, recordsEnd, bytes.size()));
    EXPECT_EQ(bytes[recordsEnd - 16], 0x1B);
  }
}

TEST(Pym4Serialize, ReplyAndRequestJobsShareTheFormat) {
  const Pym4Job reply{JobStart{1, 2, 3}, {Command{5, {1, 2}}, Command{6, {}}}, JobEnd{4, 3}};
  const Pym4RequestJob request{JobStart{1, 2, 3}, {RequestCommand{5, {1, 2}, 1}, RequestCommand{6, {}, 2}},
                               JobEnd{4, 3}};
  EXPECT_EQ(reply.Serialize(), request.Serialize());
  EXPECT_EQ(request.RequiredResponseCount(), 3u);
}

TEST(Pym4Serialize, EnvelopeCarriesTheJobLength) {
  const Bytes job = Pym4RequestJob{}.Serialize();
  const Bytes envelope = SerializeAsPym4NetworkBidi(job);
  ASSERT_EQ(envelope.size(), 6152u);
  EXPECT_EQ(Bytes(envelope.begin(), envelope.begin() + 8), (Bytes{0x40, 0x40, 0, 0, 0, 0, 0x18, 0x00}));
  EXPECT_EQ(Bytes(envelope.begin() + 8, envelope.end()), job);
  EXPECT_EQ(SerializeAsPym4NetworkBidi({}), (Bytes{0x40, 0x40, 0, 0, 0, 0, 0, 0}));
}

TEST(Pym4Serialize, WordSumPadsTheLastWordOnTheRight) {
  const Bytes five{1, 2, 3, 4, 5};
  EXPECT_EQ(WordSum(ByteRef(five)), 0x06020304u);
  EXPECT_EQ(WordSum(ByteRef()), 0u);
  const Bytes wrap{0xFF, 0xFF, 0xFF, 0xFF, 0, 0, 0, 2};
  EXPECT_EQ(WordSum(ByteRef(wrap)), 1u);
}

TEST(Pym4Serialize, EepromBlockRecord) {
  const Bytes five{1, 2, 3, 4, 5};
  const EepromBlockData block{0x11223344, 0x55667788, ByteRef(five)};
  EXPECT_EQ(block.Serialize(), (Bytes{0x11, 0x22, 0x33, 0x44, 0x55, 0x66, 0x77, 0x88, 0, 0, 0, 5, 1, 2, 3, 4, 5,
                                      0x06, 0x02, 0x03, 0x04}));
  EXPECT_EQ((EepromBlockData{1, 2, {}}).Serialize(), (Bytes{0, 0, 0, 1, 0, 0, 0, 2, 0, 0, 0, 0, 0, 0, 0, 0}));
}

TEST(Pym4Serialize, BigEndianHelpers) {
  Bytes out;
  pym::append_be<std::uint16_t>(out, 0x0102);
  pym::append_be<std::uint32_t>(out, 0xA1B2C3D4);
  EXPECT_EQ(out, (Bytes{1, 2, 0xA1, 0xB2, 0xC3, 0xD4}));
  EXPECT_EQ(pym::load_be_padded<std::uint32_t>(ByteRef(out), 2), 0xA1B2C3D4u);
  EXPECT_EQ(pym::load_be_padded<std::uint32_t>(ByteRef(out), 4), 0xC3D40000u);
  EXPECT_EQ(pym::load_be_padded<std::uint16_t>(ByteRef(out), 9), 0u);
}

}  // namespace
