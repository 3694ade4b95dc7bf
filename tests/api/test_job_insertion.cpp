// The records a modified send inserts, and their insertion while the file streams by.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "api/job_insertion.h"

namespace {

using pym::api::Bytes;

Bytes command(std::uint16_t code, const std::string& payload) {
  Bytes out{0x23, 0x23, static_cast<std::uint8_t>(code >> 8), static_cast<std::uint8_t>(code)};
  const auto n = static_cast<std::uint32_t>(payload.size());
  for (int shift : {24, 16, 8, 0}) out.push_back(static_cast<std::uint8_t>(n >> shift));
  out.insert(out.end(), payload.begin(), payload.end());
  while (out.size() % 4) out.push_back(0);
  return out;
}

// A job file as this system writes it: header records, data, zero padding to a multiple
// of 2048 with at least 2048 zero bytes at the end.
Bytes job_file(std::size_t dataBytes = 5000) {
  Bytes file{0x1B, '|', '1', '0', '@'};
  while (file.size() % 4) file.push_back(0);
  for (const Bytes& part : {command(0x0004, "platen!!"), command(0x0022, "shirt"),
                            command(0x0050, std::string(dataBytes, '\x5A'))})
    file.insert(file.end(), part.begin(), part.end());
  file.insert(file.end(), {0x1B, '|', '1', '0', '$', 0, 0, 0});
  file.resize(file.size() + 2048, 0);
  while (file.size() % 2048) file.push_back(0);
  return file;
}

Bytes stream_through(const Bytes& file, const Bytes& insertion, std::size_t blockSize) {
  pym::api::InsertingStream stream(insertion);
  Bytes out;
  for (std::size_t at = 0; at < file.size(); at += blockSize) {
    const std::size_t n = std::min(blockSize, file.size() - at);
    Bytes piece = stream.feed({file.data() + at, n});
    out.insert(out.end(), piece.begin(), piece.end());
  }
  Bytes tail = stream.finish(file.size());
  out.insert(out.end(), tail.begin(), tail.end());
  return out;
}

TEST(Insertion, RecordsInOrderWithValueOnlyWhenItsLowByteIsSet) {
  const Bytes two = pym::api::build_insertion("job.ovk6", 0);
  ASSERT_EQ(two.size(), 8u + 8u + 72u);
  EXPECT_EQ(Bytes(two.begin(), two.begin() + 16), command(0x0021, "job.ovk6"));
  EXPECT_EQ(Bytes(two.begin() + 16, two.begin() + 24),
            (Bytes{0x23, 0x23, 0x00, 0x75, 0, 0, 0, 64}));
  EXPECT_EQ(two[24 + 58], 1) << "sender flag in payload byte 58";

  const Bytes three = pym::api::build_insertion("job.ovk6", 0x105);
  ASSERT_EQ(three.size(), two.size() + 16);
  EXPECT_EQ(Bytes(three.end() - 16, three.end()),
            (Bytes{0x23, 0x23, 0x00, 0x8D, 0, 0, 0, 8, 0x05, 0, 0, 0, 0, 0, 0, 0}));
  EXPECT_EQ(pym::api::build_insertion("x", 0x100).size(), 8u + 4u + 72u);
}

TEST(Insertion, FileNameIsCutAt128BytesAndPadded) {
  const std::string longName(200, 'n');
  const Bytes cut = pym::api::build_insertion(longName, 0);
  EXPECT_EQ(Bytes(cut.begin(), cut.begin() + 136), command(0x0021, longName.substr(0, 128)));
  const Bytes odd = pym::api::build_insertion("a.ovk6", 0);
  EXPECT_EQ(Bytes(odd.begin(), odd.begin() + 16), command(0x0021, "a.ovk6"));
}

class InsertingStreamTest : public testing::TestWithParam<std::size_t> {};

TEST_P(InsertingStreamTest, RecordsFollowTheJobNameAndTheLengthStays) {
  const Bytes file = job_file();
  const Bytes insertion = pym::api::build_insertion("shirt.ovk6", 3);
  const Bytes out = stream_through(file, insertion, GetParam());
  ASSERT_EQ(out.size(), file.size());
  const std::size_t point = 8 + 16 + 16;  // start record, platen record, job-name record
  Bytes expected(file.begin(), file.begin() + point);
  expected.insert(expected.end(), insertion.begin(), insertion.end());
  expected.insert(expected.end(), file.begin() + point, file.end() - insertion.size());
  EXPECT_EQ(out, expected);
}

// Whole blocks, and blocks so small that the anchor and the record straddle them.
INSTANTIATE_TEST_SUITE_P(BlockSizes, InsertingStreamTest, testing::Values(65536, 2048, 7, 3, 1));

TEST(InsertingStream, FileWithoutJobNameRecord) {
  const Bytes insertion = pym::api::build_insertion("a", 0);
  Bytes whole(4096, 0x11);
  EXPECT_EQ(stream_through(whole, insertion, 1000), whole) << "multiple of 2048: unchanged";
  Bytes ragged(3000, 0x11);
  const Bytes out = stream_through(ragged, insertion, 1000);
  const std::size_t pad = 2048 - 3000 % 2048;
  ASSERT_EQ(out.size(), ragged.size() + pad + 2048);
  EXPECT_TRUE(std::equal(ragged.begin(), ragged.end(), out.begin()));
  EXPECT_TRUE(std::equal(insertion.begin(), insertion.end(), out.begin() + 3000));
  EXPECT_TRUE(std::all_of(out.begin() + 3000 + insertion.size(), out.end(),
                          [](std::uint8_t b) { return b == 0; }));
}

TEST(InsertingStream, DataPushedPastTheEndIsSentInATailBlock) {
  Bytes file = command(0x0022, "job");
  file.resize(2048, 0x77);  // no closing zero padding
  const Bytes insertion = pym::api::build_insertion("job.ovk6", 0);
  const Bytes out = stream_through(file, insertion, 65536);
  // The held-back bytes are not zero: one more block of 4096 (k > pad 0) follows.
  ASSERT_EQ(out.size(), 2048u + 4096u);
  EXPECT_TRUE(std::equal(insertion.begin(), insertion.end(), out.begin() + 12));
  EXPECT_TRUE(std::all_of(out.begin() + 2048, out.begin() + 2048 + insertion.size(),
                          [](std::uint8_t b) { return b == 0x77; }));
}

}  // namespace
