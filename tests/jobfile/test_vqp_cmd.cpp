// Job-file command primitives: byte array, records read and written.
#include <gtest/gtest.h>

#include "jobfile/tbyte_array.h"
#include "jobfile/tools/vqp_cmd.h"
#include "support/job_builder.h"
#include "support/temp_dir.h"

using pymtest::Bytes;
using pymtest::JobBuilder;

// Multi-byte access is big-endian. A read that does not lie wholly inside the size in use gives 0,
// and such a write changes nothing, not even the bytes that would fit.
TEST(TByteArray, AccessorsStayInsideTheBytesInUse) {
  TByteArray a;
  const std::uint8_t bytes[] = {1, 2, 3, 4, 5, 6};
  a.Copy(6, bytes);
  EXPECT_EQ(a.GetSize(), 6u);
  EXPECT_EQ(a.GetDWord(2), 0x03040506u);  // size - 4: the last four bytes
  EXPECT_EQ(a.GetDWord(3), 0u);           // size - 3: not wholly inside
  EXPECT_EQ(a.GetWord(5), 0u);
  EXPECT_EQ(a.GetWord(4), 0x0506);
  EXPECT_EQ(a.GetByte(-1), 0);
  EXPECT_EQ(a.GetByte(6), 0);
  a.SetDWord(3, 0xFFFFFFFF);  // would reach byte 6: nothing happens
  EXPECT_EQ(a.GetByte(5), 6);
  a.SetWord(0, 0xABCD);
  EXPECT_EQ(a.GetByte(0), 0xAB);
  // An index outside the bytes in use gives the start of the data instead of a pointer past it.
  EXPECT_EQ(a[100], a[0]);
  EXPECT_EQ(a[2], a.GetData() + 2);
  // A size above the capacity is cut to kCapacity, so a caller must read GetSize back to learn
  // what it got.
  a.SetSize(1u << 20);
  EXPECT_EQ(a.GetSize(), TByteArray::kCapacity);
  a.Clear();
  EXPECT_EQ(a.GetByte(0), 0);
  a.RemoveAll();
  EXPECT_EQ(a.GetSize(), 0u);
  TByteArray b;
  b.Copy(a);
  EXPECT_EQ(b.GetSize(), 0u);
}

class VqpCmdTest : public ::testing::Test {
 protected:
  // Writes the bytes to a file and opens it for reading (mode 0; the tests below write with mode
  // 1). It can be called again in one test, since the same cmd is then opened on the new contents.
  CVqpCmd& open(const Bytes& bytes) {
    EXPECT_EQ(cmd.Open(dir.write("in.ovk6", std::string(bytes.begin(), bytes.end())).c_str(), 0), 0);
    return cmd;
  }
  pymtest::TempDir dir;
  CVqpCmd cmd;
};

TEST_F(VqpCmdTest, RecordsAndTheirLengths) {
  JobBuilder b;
  b.zeros(10).start(0x10, 1, 1, 12).start(0x10, 1, 1, 11).command(0x0005, Bytes(5, 7)).end(0);
  Bytes bytes = b.bytes();
  Bytes v10 = JobBuilder().start(0x10, 1, 1, 10).bytes();
  bytes.insert(bytes.end(), v10.begin(), v10.end());
  CVqpCmd& c = open(bytes);
  // ReadCommand returns the bytes it consumed, so the ten leading zeros count as one record of 10.
  EXPECT_EQ(c.ReadCommand(), 10);
  EXPECT_TRUE(c.IsPadding());
  EXPECT_EQ(c.ReadCommand(), 32);
  EXPECT_TRUE(c.IsJobStart());
  EXPECT_EQ(c.Payload().GetByte(7), 0x10);
  EXPECT_EQ(c.ReadCommand(), 32);
  EXPECT_EQ(c.ReadCommand(), 16);  // 8 + 5 rounded up
  EXPECT_EQ(c.Code(), 0x0005);
  EXPECT_EQ(c.Length(), 5u);
  EXPECT_EQ(c.ReadCommand(), 16);
  EXPECT_TRUE(c.IsJobEnd());
  EXPECT_EQ(c.ReadCommand(), 16);  // version 10: the short form; 16 bytes remain as padding
  EXPECT_TRUE(c.IsJobStart());
  EXPECT_EQ(c.ReadCommand(), 16);
  EXPECT_TRUE(c.IsPadding());
  // The end of the file is a 0, not a negative code, and it leaves header and payload empty.
  EXPECT_EQ(c.ReadCommand(), 0);
  EXPECT_EQ(c.Header().GetSize(), 0u);
  EXPECT_EQ(c.Payload().GetSize(), 0u);
}

TEST_F(VqpCmdTest, ShortRecordsGiveTheirCodes) {
  struct Case {
    Bytes bytes;
    std::int64_t code;
  };
  // The code tells how far the record got: a start record cut after 7 bytes gives -202, one cut
  // after 18 gives -203. In the last row 0xFFFFFFFE rounds up to 0x100000000, which 32 bits would
  // hold as 0.
  const Case cases[] = {
      {{0x1B, '|', '1'}, -201},
      {{0x1B, '|', '1', '0', '@', 12, 'P'}, -202},
      {{0x1B, '|', '1', '0', '@', 12, 'P', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, -203},
      {{0x1B, '|', '1', '0', '$', 0, 0}, -204},
      {{0x23, 0x23, 0, 5, 0}, -205},
      {{0x23, 0x23, 0, 5, 0, 0, 0, 8, 1, 2}, -206},
      {{0x41}, -301},
      // "L rounded up to 4" past 32 bits: no wrap, the file is too short.
      {{0x23, 0x23, 0, 0x65, 0xFF, 0xFF, 0xFF, 0xFE, 1}, -206},
  };
  for (const Case& c : cases) EXPECT_EQ(open(c.bytes).ReadCommand(), c.code);
}

TEST_F(VqpCmdTest, LongZeroRunsReadAsSeveralPaddingRecords) {
  Bytes bytes(70000, 0);
  bytes.push_back(0x41);
  CVqpCmd& c = open(bytes);
  // One padding record covers at most 65536 bytes; the other 4464 zeros come as a second record,
  // and only then does 0x41 turn up.
  EXPECT_EQ(c.ReadCommand(), 65536);
  EXPECT_EQ(c.ReadCommand(), 70000 - 65536);
  EXPECT_EQ(c.ReadCommand(), -301);
}

TEST_F(VqpCmdTest, LongPayloadsAreCopiedThroughUnchanged) {
  Bytes big(100001);
  // Values change from byte to byte and repeat only after 256, so a piece that is lost or shifted
  // shows in the comparison.
  for (std::size_t i = 0; i < big.size(); ++i) big[i] = static_cast<std::uint8_t>(i * 7 + 1);
  JobBuilder b;
  b.command(0x0065, big).command(0x0099, big).command(0x0005, Bytes(8, 1));
  CVqpCmd& in = open(b.bytes());
  CVqpCmd out;
  const auto outPath = dir / "out.ovk6";
  ASSERT_EQ(out.Open(outPath.c_str(), 1), 0);
  EXPECT_EQ(in.ReadCommand(), 8 + 100004);
  EXPECT_TRUE(in.IsLong());
  // A long payload is not held in memory. Write has to be called while the record is still the
  // current one, before the next ReadCommand.
  EXPECT_EQ(in.Payload().GetSize(), 0u);
  out.Write(&in);
  EXPECT_EQ(in.ReadCommand(), 8 + 100004);  // the next long one is passed over unread
  EXPECT_EQ(in.ReadCommand(), 16);
  EXPECT_FALSE(in.IsLong());
  out.Write(&in);
  out.Close();
  // Command 0x0099 is absent because it was read but not handed to Write.
  JobBuilder expected;
  expected.command(0x0065, big).command(0x0005, Bytes(8, 1));
  EXPECT_EQ(pymtest::read_file(outPath), expected.str());
}

TEST_F(VqpCmdTest, BuiltCommandsAndFinalPadding) {
  // The zeros follow the same rule as trailing_zeros: 6148 gets 2044 to reach 8192 and 2048 more,
  // ending at 10240.
  for (auto [size, zeros] : {std::pair<std::size_t, std::size_t>{6144, 2048}, {6148, 4092}, {2047, 2049}}) {
    CVqpCmd out;
    const auto path = dir / "pad.ovk6";
    ASSERT_EQ(out.Open(path.c_str(), 1), 0);
    TByteArray fill;
    fill.SetSize(size % 4096 ? size % 4096 : 4096);
    std::size_t left = size;
    while (left) {
      // Written in pieces of at most 4096 bytes, so 6148 goes out as 4096 and 2052.
      const std::size_t n = std::min<std::size_t>(left, 4096);
      fill.SetSize(n);
      out.WriteBuff(&fill);
      left -= n;
    }
    out.WriteLastNULL();
    out.Close();
    EXPECT_EQ(pymtest::read_file(path).size(), size + zeros) << size;
  }
  CVqpCmd out;
  const auto path = dir / "cmds.ovk6";
  ASSERT_EQ(out.Open(path.c_str(), 1), 0);
  out.WriteCompMode(2);
  out.WriteLineNo(0x1234);
  out.Close();
  EXPECT_EQ(pymtest::read_file(path), JobBuilder().compression(2).line_number(0x1234).str());
  // Opening for reading fails with -101 when the path does not exist.
  EXPECT_EQ(CVqpCmd().Open((dir / "missing" / "x").c_str(), 0), -101);
}

TEST_F(VqpCmdTest, ReReadBuffHoldsExactlyTheFirstBytes) {
  CVqpCmd& c = open(Bytes{1, 2, 3, 4, 5, 6, 7, 8});
  TByteArray buffer;
  EXPECT_EQ(c.ReadBuff(&buffer, 3), 3u);
  // The three bytes already in the buffer count towards the five, so only two more are read from
  // the file.
  EXPECT_EQ(c.ReReadBuff(&buffer, 5), 5u);
  EXPECT_EQ(buffer.GetByte(4), 5);
  // After this the file stands behind byte 2, which is why the next plain read gives 3.
  EXPECT_EQ(c.ReReadBuff(&buffer, 2), 2u);  // steps back over the surplus
  EXPECT_EQ(c.ReadBuff(&buffer, 1), 1u);
  EXPECT_EQ(buffer.GetByte(0), 3);
}
