// Dot-count record of the job tools.
#include <gtest/gtest.h>

#include "jobfile/tools/cmd_ink.h"
#include "jobfile/tools/vqp_cmd.h"
#include "support/job_builder.h"
#include "support/temp_dir.h"

using pymtest::Bytes;

namespace {

// The high byte goes first: 1000 is stored as 00 00 03 E8.
void put32(Bytes& b, std::size_t at, std::uint32_t v) {
  for (int i = 0; i < 4; ++i) b[at + i] = static_cast<std::uint8_t>(v >> (24 - 8 * i));
}

// A dot-count command of `length` bytes with the given entries {channel, L, M, S}.
Bytes dots(std::size_t length, std::initializer_list<std::array<std::uint32_t, 4>> entries,
           std::uint32_t white = 0, std::uint32_t colour = 0) {
  Bytes p(length, 0);
  std::size_t at = 0;
  // The 64-byte form has eight entries of 8 bytes, a channel and one count; the longer forms have
  // eight of 16 bytes with three counts, which fill bytes 0 to 127.
  const std::size_t size = length == 64 ? 8 : 16;
  for (std::size_t i = 0; i < 8; ++i) p[i * size] = 8;  // entries not given name the unused channel 8
  // Entries are packed in the order given, whatever channel they name, so a reader must go by the
  // channel byte and not by position.
  for (const auto& e : entries) {
    p[at] = static_cast<std::uint8_t>(e[0]);
    put32(p, at + 4, e[1]);
    if (size == 16) put32(p, at + 8, e[2]), put32(p, at + 12, e[3]);
    at += size;
  }
  // The figures follow the entries, and a length too short for one drops it silently: 128 bytes
  // hold neither, 132 white only, 136 both.
  if (length >= 132) put32(p, 128, white);
  if (length >= 136) put32(p, 132, colour);
  return p;
}

class CmdInkTest : public ::testing::Test {
 protected:
  // Loads a command with the given code and payload into `cmd`.
  CVqpCmd& command(std::uint16_t code, const Bytes& payload) {
    pymtest::JobBuilder b;
    b.command(code, payload);
    // The previous reader is destroyed here, so a reference returned by an earlier call must not
    // be used after a new one.
    cmd = std::make_unique<CVqpCmd>();
    // EXPECT is used since ASSERT cannot appear in a function that returns a value.
    EXPECT_EQ(cmd->Open(dir.write("c.bin", b.str()).c_str(), 0), 0);
    EXPECT_GT(cmd->ReadCommand(), 0);
    return *cmd;
  }
  std::uint32_t be32(const TByteArray& p, int at) { return p.GetDWord(at); }
  pymtest::TempDir dir;
  std::unique_ptr<CVqpCmd> cmd;
};

}  // namespace

TEST_F(CmdInkTest, FiguresFollowTheCommandLength) {
  CCmdInk ink;
  ink.GetParam(&command(0x0053, dots(128, {{0, 5, 6, 7}, {4, 1, 2, 3}})));
  EXPECT_EQ(ink.length, 128);
  EXPECT_EQ(ink.whiteFigure, 0u);
  EXPECT_EQ(ink.colourFigure, 0u);
  EXPECT_EQ(ink.counts[0].small, 7u);
  EXPECT_EQ(ink.counts[4].medium, 2u);
  // Non-zero figures are planted so that the next read can show whether it overwrites them.
  ink.whiteFigure = 11, ink.colourFigure = 12;
  ink.GetParam(&command(0x0053, dots(128, {})));
  EXPECT_EQ(ink.whiteFigure, 11u);  // left as they were
  // The colour figure still holds 12 at this point, so the 0 expected below means that the
  // 132-byte form clears it, where the 128-byte form leaves it alone.
  ink.GetParam(&command(0x0053, dots(132, {}, 99)));
  EXPECT_EQ(ink.whiteFigure, 99u);
  EXPECT_EQ(ink.colourFigure, 0u);
  ink.GetParam(&command(0x0053, dots(136, {}, 1, 2)));
  EXPECT_EQ(ink.colourFigure, 2u);
  // The 64-byte form: large counts only.
  CCmdInk shortForm;
  shortForm.GetParam(&command(0x0053, dots(64, {{5, 1000, 0, 0}, {1, 7, 0, 0}})));
  EXPECT_EQ(shortForm.counts[5].large, 1000u);
  EXPECT_EQ(shortForm.counts[1].large, 7u);
  shortForm.SetParam(cmd.get());
  EXPECT_EQ(cmd->Length(), 64u);
  // Channel 5 was given first but is written back as entry 5, so output entries are placed by
  // channel number.
  EXPECT_EQ(cmd->Payload().GetByte(5 * 8), 5);
  EXPECT_EQ(cmd->Payload().GetDWord(5 * 8 + 4), 1000u);
}

TEST_F(CmdInkTest, ChannelsBeyondTheRecordAreRefused) {
  CCmdInk ink;
  // The result counts the refused entries: 15 and 255 are refused and 14 is the highest channel
  // taken. The filler entries name channel 8, which is valid, so they add nothing.
  EXPECT_EQ(ink.GetParam(&command(0x0053, dots(136, {{15, 1, 1, 1}, {255, 2, 2, 2}, {14, 3, 3, 3}}))), 2);
  EXPECT_EQ(ink.counts[14].large, 3u);
  Bytes sp(40, 0);
  sp[0] = 200, put32(sp, 4, 9);
  sp[16] = 12, put32(sp, 20, 8);
  // The special record has 16-byte entries at 0 and 16. Channel 200 is refused and counted, and
  // the good entry after it is still read.
  EXPECT_EQ(ink.AddParamSp(&command(0x00A6, sp)), 1);
  EXPECT_EQ(ink.counts[12].large, 8u);
}

TEST_F(CmdInkTest, WeightedAverageOfWhite) {
  // Each tuple is a mode and its weights for the old and new counts. For 100 and 200, mode 0 gives
  // 700 / 4 = 175, mode 6 gives 900 / 5 = 180 and mode 8 gives 1000 / 6 = 166, rounded down.
  for (auto [m, p, q] : {std::tuple{0, 1, 3}, std::tuple{6, 1, 4}, std::tuple{8, 2, 4}}) {
    CCmdInk ink;
    ink.GetParam(&command(0x0053, dots(136, {{0, 100, 0, 0}, {4, 10, 0, 0}}, 40, 5)));
    ink.AddParam_MMB(&command(0x0053, dots(136, {{0, 200, 0, 0}, {4, 20, 0, 0}}, 80, 6)), static_cast<std::uint8_t>(m));
    EXPECT_EQ(ink.counts[0].large, static_cast<std::uint32_t>((100 * p + 200 * q) / (p + q))) << m;
    EXPECT_EQ(ink.counts[4].large, 30u);  // colour is added
    EXPECT_EQ(ink.whiteFigure, static_cast<std::uint32_t>((40 * p + 80 * q) / (p + q)));
    EXPECT_EQ(ink.colourFigure, 11u);
  }
  // Above about 10^9 dots the weighted sum does not wrap.
  CCmdInk ink;
  // The weighted sum is 3 + 9 = 12 thousand million, well past 32 bits, yet dividing by 4 must
  // give the old value back.
  ink.GetParam(&command(0x0053, dots(136, {{0, 3000000000u, 0, 0}})));
  ink.AddParam_MMB(&command(0x0053, dots(136, {{0, 3000000000u, 0, 0}})), 0);
  EXPECT_EQ(ink.counts[0].large, 3000000000u);
  // Sums saturate rather than wrap.
  ink.AddParam(&command(0x0053, dots(136, {{0, 3000000000u, 0, 0}})));
  // Twice 3000000000 does not fit in 32 bits, so the count stops at its maximum.
  EXPECT_EQ(ink.counts[0].large, 0xFFFFFFFFu);
}

TEST_F(CmdInkTest, SpecialEntriesAndConversions) {
  CCmdInk ink;
  ink.counts[12] = {5, 6, 7};
  EXPECT_TRUE(ink.hasParamSp());
  ink.specialFigure = 3;
  CVqpCmd out;
  ink.SetParamSp(&out);
  EXPECT_EQ(out.Code(), 0x00A6);
  EXPECT_EQ(out.Length(), 40u);
  EXPECT_EQ(out.Payload().GetByte(0), 12);
  EXPECT_EQ(out.Payload().GetDWord(4), 5u);
  // With nothing in the other special channel, the second entry is blank: it names channel 0 and
  // counts nothing.
  EXPECT_EQ(out.Payload().GetByte(16), 0);
  EXPECT_EQ(out.Payload().GetDWord(20), 0u);
  EXPECT_EQ(out.Payload().GetDWord(36), 3u);
  // The empty entry does not clear white channel 0 when read back.
  CCmdInk back;
  back.counts[0] = {9, 9, 9};
  back.GetParamSp(&out);
  EXPECT_EQ(back.counts[0].large, 9u);
  EXPECT_EQ(back.counts[12].small, 7u);
  EXPECT_EQ(back.specialFigure, 3u);

  CCmdInk conv;
  conv.counts[4] = {1000000, 0, 0};
  conv.colourFigure = 50;
  conv.ConvCo2Sp(1);
  EXPECT_EQ(conv.specialFigure, 8u);  // int(16 + 60) + 5 = 81, / 10
  EXPECT_EQ(conv.counts[11].large, 1000000u);
  EXPECT_EQ(conv.counts[4].large, 0u);
  EXPECT_EQ(conv.colourFigure, 0u);
  CCmdInk zero;
  // Any count that moved to a special channel would make hasParamSp() true below, so the false
  // result shows that channel 5 is dropped.
  zero.counts[5] = {1, 1, 1};
  zero.ConvCo2Sp(0);  // K and Y move; M and C are cleared
  EXPECT_EQ(zero.counts[5].large, 0u);
  EXPECT_EQ(zero.specialFigure, 0u);
  EXPECT_FALSE(zero.hasParamSp());

  CCmdInk wh;
  wh.counts[6] = {1, 2, 3};
  wh.colourFigure = 44;
  wh.ConvCo2Wh();
  // Channel 6 lands four lower, in white channel 2, and the colour figure moves with it.
  EXPECT_EQ(wh.counts[2].medium, 2u);
  EXPECT_EQ(wh.counts[6].medium, 0u);
  EXPECT_EQ(wh.whiteFigure, 44u);
  EXPECT_EQ(wh.colourFigure, 0u);
}

TEST_F(CmdInkTest, WhiteAndColourParts) {
  CCmdInk ink;
  ink.GetParam(&command(0x0053, dots(136, {{1, 10, 11, 12}, {7, 20, 21, 22}}, 30, 40)));
  CVqpCmd w, c;
  ink.SetWhite(&w);
  ink.SetColor(&c);
  EXPECT_EQ(w.Length(), 136u);
  // Entry n starts at 16n, with its large count at +4 and its small one at +12. Channel 1 belongs
  // to the white part and 7 to the colour part, and each command has zeros where the other part
  // would be.
  EXPECT_EQ(w.Payload().GetDWord(16 + 4), 10u);
  EXPECT_EQ(w.Payload().GetDWord(7 * 16 + 4), 0u);
  EXPECT_EQ(w.Payload().GetDWord(128), 30u);
  EXPECT_EQ(w.Payload().GetDWord(132), 0u);
  EXPECT_EQ(c.Payload().GetDWord(16 + 4), 0u);
  EXPECT_EQ(c.Payload().GetDWord(7 * 16 + 12), 22u);
  EXPECT_EQ(c.Payload().GetByte(7 * 16), 7);
  EXPECT_EQ(c.Payload().GetDWord(128), 0u);
  EXPECT_EQ(c.Payload().GetDWord(132), 40u);
}
