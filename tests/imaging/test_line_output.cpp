// Line output: plane selection, trimming, PackBits and zlib, dot counting, empty lines.
#include <gtest/gtest.h>
#include <zlib.h>

#include <algorithm>
#include <climits>
#include <optional>
#include <vector>

#include "imaging/packbits.h"
#include "imaging/line_output.h"
#include "support/job_records.h"
#include "platform/byte_order.h"
#include "jobfile/writer/send_cmd.h"
#include "jobfile/vq_format.h"
#include "support/memory_sink.h"

namespace {

namespace vq = pym::vq;
using Bytes = std::vector<std::uint8_t>;

// Builds a layer with one pass; the fields not set here, volumeIndex among them, stay zero. A
// white argument of -1 means that the channel is not used.
LAYER_INFO layer(int withColour, int white1, int white2, int whiteMode) {
  LAYER_INFO l{};
  l.withColour = static_cast<std::int8_t>(withColour);
  l.white1 = white1;
  l.white2 = white2;
  l.whiteMode = whiteMode;
  l.passes = 1;
  return l;
}

// One line output wired to memory: rows go from the line's 8-bit planes through out and writer
// into the sink, where the tests read them back as records.
struct LineOutput {
  pymtest::MemorySink sink;
  void* writer = nullptr;
  _SET_NLINE_PARAM* out = nullptr;
  pym::LineOrderingBuffer line;

  // By default there are four colour planes and a fifth plane, index 4, for white. A mask of 0
  // removes nothing.
  LineOutput(LAYER_INFO l, int bytes, COMPRESSION_TYPE c, BINARIZATION_TYPE b = BINARIZATION_DITHER,
             int planes = 5, int colours = 4, int planeMask = 0, int dotMask = 0)
      : line(1, bytes, planes, colours, false) {
    int err = 0;
    writer = OpenVQSendCmd(&sink, &pymtest::MemorySink::send, 0, 0, 0, &err);
    out = OpenVQSetNLineParam(l, bytes, b, c, 99, WHITEDATA_TYPE{}, planeMask, dotMask, writer, &err);
  }
  ~LineOutput() {
    // out was opened on the writer, so it is closed first. The sink is a member and is destroyed
    // after this body, so it is still there if closing sends something.
    CloseVQSetNLineParam(out);
    CloseVQSendCmd(writer);
  }
  std::uint8_t* plane(int p) { return line[0].bytePlanes[p]; }
  // Splits the whole of the sink's bytes anew at each call, so the result is a snapshot and does
  // not grow with later lines.
  std::vector<pymtest::JobRecord> records() const { return pymtest::split_job(sink.main()); }
};

// Drops the fixed fields in front of the row bytes. A record shorter than kFixedLength would make
// the range invalid.
Bytes raster_data(const pymtest::JobRecord& r) {
  return Bytes(r.payload.begin() + vq::raster::kFixedLength, r.payload.end());
}

// The caller must give the exact unpacked size, because the decoder also refuses data that leaves
// the output partly unfilled.
Bytes unpack(const Bytes& packed, std::size_t size) {
  Bytes out(size);
  EXPECT_TRUE(pym::packbits_decode(packed, out));
  return out;
}

// A repeat of n bytes has the header 1 - n. The 300 bytes split into 127 + 127 + 46, giving -126
// (0x82) twice and -45 (0xD3); the literal's header 0x01 is its length 2 less one.
TEST(PackBits, LongRunSplitsIntoFullPiecesAndAShortLastPiece) {
  Bytes row(300, 0x5A);
  row.insert(row.begin(), {1, 2});  // a literal before the run
  Bytes out(row.size());
  const auto n = pym::packbits_encode(row, out);
  ASSERT_TRUE(n);
  const Bytes expected = {0x01, 1, 2, 0x82, 0x5A, 0x82, 0x5A, 0xD3, 0x5A};
  EXPECT_EQ(Bytes(out.begin(), out.begin() + static_cast<long>(*n)), expected);
  EXPECT_EQ(unpack(expected, row.size()), row);
}

TEST(PackBits, RefusesShortRowsAndRowsThatDoNotShrink) {
  Bytes out(16);
  EXPECT_FALSE(pym::packbits_encode(Bytes{7, 7}, out));
  Bytes noisy(16);
  // Steps of 37 make neighbouring bytes differ, so there is no run, and 16 literal bytes would
  // need 17 with their header.
  for (std::size_t i = 0; i < noisy.size(); ++i) noisy[i] = static_cast<std::uint8_t>(i * 37);
  EXPECT_FALSE(pym::packbits_encode(noisy, out));
}

// The encoding as a byte-by-byte scan of equal runs gives it, for rows the word-wise
// search may mistake: runs at every offset of a word, runs of two, runs at the end.
std::optional<Bytes> packbits_by_scan(const Bytes& in, std::size_t outSize) {
  // The result must stay below both the output size and the row's own length.
  const std::size_t limit = std::min(outSize, in.size());
  if (in.size() < 3) return std::nullopt;
  Bytes out;
  // The comparison is strict, so an encoding exactly as long as the row is refused too.
  const auto fits = [&](std::size_t more) { return out.size() + more < limit; };
  // Writes the bytes from "from" up to "to" in pieces of at most 128, each behind a header of its
  // length less one. An empty range writes nothing and succeeds.
  const auto literal = [&](std::size_t from, std::size_t to) {
    for (std::size_t k = from; k < to;) {
      const std::size_t piece = std::min<std::size_t>(to - k, 128);
      if (!fits(piece + 1)) return false;
      out.push_back(static_cast<std::uint8_t>(piece - 1));
      out.insert(out.end(), in.begin() + static_cast<long>(k), in.begin() + static_cast<long>(k + piece));
      k += piece;
    }
    return true;
  };
  std::size_t start = 0;
  for (std::size_t i = 0; i < in.size();) {
    std::size_t run = 1;
    while (i + run < in.size() && in[i + run] == in[i]) ++run;
    // A run of two does not move start, so it stays inside the pending literal.
    if (run >= 3) {
      if (!literal(start, i)) return std::nullopt;
      // A remainder of one needs no special case: 128 equal bytes split into 127 + 1, and the last
      // header is 1 - 1 = 0, which reads as a literal of one byte.
      for (std::size_t left = run; left > 0;) {
        const std::size_t piece = std::min<std::size_t>(left, 127);
        if (!fits(2)) return std::nullopt;
        out.push_back(static_cast<std::uint8_t>(1 - static_cast<int>(piece)));
        out.push_back(in[i]);
        left -= piece;
      }
      start = i + run;
    }
    i += run;
  }
  // Writes whatever follows the last long run, or the whole row if there was none.
  if (!literal(start, in.size())) return std::nullopt;
  return out;
}

// The fixed seed makes each run use the same 4000 rows, so a failing trial number can be
// reproduced. Rows have 0 to 47 bytes, which includes those too short to encode.
TEST(PackBits, EncodesAsTheByteByByteScanOfRuns) {
  std::uint32_t seed = 12345;
  // The unsigned product wraps by definition; the upper 16 bits are used as the random value.
  const auto next = [&seed] { return (seed = seed * 1103515245u + 12345u) >> 16; };
  for (int trial = 0; trial < 4000; ++trial) {
    Bytes row(next() % 48);
    for (std::size_t k = 0; k < row.size();) {
      // Every third trial draws runs of up to six bytes, the others up to three. Odd trials use
      // three byte values, so neighbouring draws often join into longer runs.
      const std::size_t run = 1 + next() % (trial % 3 == 0 ? 6 : 3);
      const auto value = static_cast<std::uint8_t>(next() % (trial % 2 ? 3 : 256));
      for (std::size_t j = 0; j < run && k < row.size(); ++j, ++k) row[k] = value;
    }
    // The second size, about half the row, makes the encoder run out of room as well.
    for (std::size_t outSize : {row.size(), row.size() / 2 + 1}) {
      Bytes out(outSize);
      const auto n = pym::packbits_encode(row, out);
      const auto expected = packbits_by_scan(row, outSize);
      // Both must also agree on when to refuse; the bytes are compared only if both gave a result.
      ASSERT_EQ(n.has_value(), expected.has_value()) << "trial " << trial;
      if (n) {
        ASSERT_EQ(Bytes(out.begin(), out.begin() + static_cast<long>(*n)), *expected) << "trial " << trial;
      }
    }
  }
}

// The data must fill the four bytes exactly. Read as a signed byte h, a repeat header stands for 1
// - h copies: 0xFB is -5 and gives 6, while 0xFD is -3 and gives the 4 that fit.
TEST(PackBits, DecoderRefusesDataThatOverrunsOrFallsShort) {
  Bytes out(4);
  EXPECT_FALSE(pym::packbits_decode(Bytes{0xFB, 1}, out));     // repeat 6 into 4
  EXPECT_FALSE(pym::packbits_decode(Bytes{0x03, 1, 2}, out));  // literal cut off
  EXPECT_FALSE(pym::packbits_decode(Bytes{0xFF, 1}, out));     // 2 of 4
  EXPECT_TRUE(pym::packbits_decode(Bytes{0xFD, 9}, out));
}

struct OffsetCase {
  Bytes row;
  BINARIZATION_TYPE type;
  int lead, trail;
};

// BINARIZATION_CASE rounds both counts down to even numbers, BINARIZATION_DITHER keeps them as
// counted: five leading zeros give 4 and 5. In an all-zero row the whole length goes to the lead
// and the trail is 0.
TEST(AnalyzeOffset, LeadAndTrail) {
  const OffsetCase cases[] = {
      {{0, 0, 0, 0, 0, 7, 0, 0, 0, 0}, BINARIZATION_CASE, 4, 4},
      {{0, 0, 0, 0, 0, 7, 0, 0, 0, 0}, BINARIZATION_DITHER, 5, 4},
      {{0, 0, 0}, BINARIZATION_DITHER, 3, 0},
      {{1, 0, 0, 2}, BINARIZATION_DITHER, 0, 0},
      {{0, 1, 0, 0, 0}, BINARIZATION_CASE, 0, 2},
  };
  for (const auto& c : cases) {
    // Both start as the row length, so an expected value that differs from it must have been
    // written by the call.
    int lead = static_cast<int>(c.row.size()), trail = lead;
    AnalyzeOffset(c.row.data(), static_cast<int>(c.row.size()), c.type, &lead, &trail);
    EXPECT_EQ(lead, c.lead);
    EXPECT_EQ(trail, c.trail);
  }
}

// An empty line still uses up a number, which keeps later lines at their place on the page: the
// first line written here is number 1.
TEST(LineOutput, EmptyLineWritesNothingButTheNextNumberIsOneHigher) {
  LineOutput o(layer(1, -1, -1, 0), 8, COMPRESSION_NONE, BINARIZATION_DITHER, 4, 4);
  ASSERT_EQ(VQSet_N_LineData(o.out, &o.line[0], 0), 0);
  EXPECT_TRUE(o.sink.main().empty());
  o.plane(2)[3] = 0x81;
  ASSERT_EQ(VQSet_N_LineData(o.out, &o.line[0], 0), 0);
  const auto recs = o.records();
  ASSERT_EQ(recs.size(), 2u);
  EXPECT_EQ(recs[0].code, vq::code::kLineNumber);
  EXPECT_EQ(pym::load_be16(recs[0].payload.data()), 1);
  EXPECT_EQ(recs[1].code, vq::code::kRasterC);
  // Zeros on both sides of the single inked byte are trimmed; the lead field keeps the three bytes
  // cut in front.
  EXPECT_EQ(raster_data(recs[1]), Bytes{0x81});
  EXPECT_EQ(pym::load_be16(recs[1].payload.data() + vq::raster::kLead), 3 << vq::raster::kOneBitShift);
}

TEST(LineOutput, PlanesByLayerWhiteWrittenOnceCountedTwice) {
  // 6/6 layer without colour: the white plane once with its code, counted in both channels.
  LineOutput o(layer(0, 6, -1, 2), 4, COMPRESSION_NONE);
  o.plane(0)[0] = 0xFF;  // colour: not this layer's
  o.plane(4)[1] = 0x0F;
  ASSERT_EQ(VQSet_N_LineData(o.out, &o.line[0], 0), 0);
  const auto codes = pymtest::record_codes(o.records());
  EXPECT_EQ(codes, (std::vector<std::uint16_t>{vq::code::kLineNumber, vq::code::kRasterW4chA}));
  const int* dots = VQGetDotNum(o.out);
  EXPECT_EQ(dots[0], 0);
  // 0x0F holds four dots, counted once for each of the two white channels.
  EXPECT_EQ(dots[kDotSlotWhite * 3], 8);
}

// Each ink has three counters in the order large, medium, small, so the second plane's begin at
// index 3.
TEST(LineOutput, TwoBitDotsBySizeAndMasks) {
  // Plane mask keeps K only; dot mask keeps large dots (3) and small dots (1).
  LineOutput o(layer(1, -1, -1, 0), 2, COMPRESSION_NONE, BINARIZATION_CASE, 4, 4, 0x08, 0x05);
  o.plane(0)[0] = 0b11100100;  // 3, 2, 1, 0
  o.plane(1)[0] = 0xFF;
  ASSERT_EQ(VQSet_N_LineData(o.out, &o.line[0], 0), 0);
  const int* dots = VQGetDotNum(o.out);
  EXPECT_EQ(dots[0], 1);  // large
  EXPECT_EQ(dots[1], 0);  // medium removed by the dot mask
  EXPECT_EQ(dots[2], 1);  // small
  EXPECT_EQ(dots[3], 0);  // Y removed by the plane mask
  // The masks are applied to the caller's plane in place. The pixels 3, 2, 1, 0 become 3, 0, 1, 0,
  // which is 0b11000100.
  EXPECT_EQ(o.plane(0)[0], 0b11000100);
  EXPECT_EQ(o.plane(1)[0], 0);
}

TEST(LineOutput, PackBitsSwitchesCompressionOnlyWhenItChanges) {
  LineOutput o(layer(1, -1, -1, 0), 64, COMPRESSION_PACKBITS, BINARIZATION_DITHER, 4, 4);
  // Line 0: raw (noise) - the stream starts with compression on, so it is switched off.
  for (int i = 0; i < 64; ++i) o.plane(0)[i] = static_cast<std::uint8_t>(i * 37 + 1);
  ASSERT_EQ(VQSet_N_LineData(o.out, &o.line[0], 0), 0);
  // Line 1: raw again - no second compression command.
  ASSERT_EQ(VQSet_N_LineData(o.out, &o.line[0], 0), 0);
  // Line 2: a run - compression on.
  for (int i = 0; i < 64; ++i) o.plane(0)[i] = 9;
  ASSERT_EQ(VQSet_N_LineData(o.out, &o.line[0], 0), 0);
  const auto recs = o.records();
  std::vector<std::uint16_t> codes = pymtest::record_codes(recs);
  const std::vector<std::uint16_t> expected = {
      vq::code::kLineNumber, vq::code::kCompressionMode, vq::code::kRasterK,
      vq::code::kLineNumber, vq::code::kRasterK,
      vq::code::kLineNumber, vq::code::kCompressionMode, vq::code::kRasterK};
  ASSERT_EQ(codes, expected);
  EXPECT_EQ(recs[1].payload[vq::compression_mode::kMode], COMPRESSION_NONE);
  EXPECT_EQ(recs[6].payload[vq::compression_mode::kMode], COMPRESSION_PACKBITS);
  EXPECT_EQ(unpack(raster_data(recs[7]), 64), Bytes(64, 9));
}

// Each row must unpack alone, and equal rows must give equal bytes, so no compression state may
// carry over from one line to the next.
TEST(LineOutput, ZlibGivesOneStreamPerLine) {
  LineOutput o(layer(1, -1, -1, 0), 256, COMPRESSION_ZLIB, BINARIZATION_DITHER, 4, 4);
  for (int i = 0; i < 256; ++i) o.plane(3)[i] = static_cast<std::uint8_t>(i % 4 ? 0x33 : 0xCC);
  ASSERT_EQ(VQSet_N_LineData(o.out, &o.line[0], 0), 0);
  ASSERT_EQ(VQSet_N_LineData(o.out, &o.line[0], 0), 0);
  const auto recs = o.records();
  const auto codes = pymtest::record_codes(recs);
  // Compression starts on: no switch command before the first compressed row.
  ASSERT_EQ(codes, (std::vector<std::uint16_t>{vq::code::kLineNumber, vq::code::kRasterM,
                                               vq::code::kLineNumber, vq::code::kRasterM}));
  for (std::size_t k : {1u, 3u}) {
    const Bytes z = raster_data(recs[k]);
    Bytes raw(256);
    // uncompress reads size as the room available and replaces it with the length it wrote.
    uLongf size = raw.size();
    ASSERT_EQ(uncompress(raw.data(), &size, z.data(), z.size()), Z_OK);
    EXPECT_EQ(size, 256u);
    EXPECT_EQ(raw[0], 0xCC);
  }
  EXPECT_EQ(raster_data(recs[1]), raster_data(recs[3]));
}

// The plane workers' form of the line output - each plane encoded on its own, then the
// lines written and the dots added - gives every layer the bytes and counts that the
// one-thread form gives, masks and compression included.
TEST(LineOutput, PlaneByPlaneEncodingWritesWhatTheWholeLineWrites) {
  struct Case {
    const char* name;
    LAYER_INFO layer;
    COMPRESSION_TYPE compression;
    BINARIZATION_TYPE binarization;
    int planeMask, dotMask;
  };
  const Case cases[] = {
      {"colour packbits", layer(1, -1, -1, 0), COMPRESSION_PACKBITS, BINARIZATION_DITHER, 0, 0},
      {"colour and white zlib", layer(1, 6, -1, 0), COMPRESSION_ZLIB, BINARIZATION_DITHER, 0, 0},
      {"white twice", layer(0, 6, -1, 2), COMPRESSION_PACKBITS, BINARIZATION_DITHER, 0, 0},
      {"two white channels", layer(0, 6, 6, 0), COMPRESSION_NONE, BINARIZATION_DITHER, 0, 0},
      {"masks, two-bit", layer(1, 6, -1, 0), COMPRESSION_PACKBITS, BINARIZATION_CASE, 0x05, 0x06},
      {"plane mask", layer(1, -1, -1, 0), COMPRESSION_ZLIB, BINARIZATION_DITHER, 0x08, 0},
  };
  constexpr int kBytes = 48, kPlanes = 5, kColours = 4, kLines = 40;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    LineOutput whole(c.layer, kBytes, c.compression, c.binarization, kPlanes, kColours, c.planeMask, c.dotMask);
    // Both outputs get the same settings, and the encoder repeats them, since any difference
    // between them would change the bytes compared at the end.
    LineOutput split(c.layer, kBytes, c.compression, c.binarization, kPlanes, kColours, c.planeMask, c.dotMask);
    pym::RowEncoder encoder(kBytes, c.binarization, c.compression, 99, c.planeMask, c.dotMask);
    std::uint32_t seed = 99;
    const auto next = [&seed] { return (seed = seed * 1103515245u + 12345u) >> 16; };
    for (int y = 0; y < kLines; ++y) {
      const bool null = y % 13 == 5;
      for (int p = 0; p < kPlanes; ++p)
        for (int k = 0; k < kBytes; ++k) {
          // Gives blank planes, leading zeros that grow with the plane and trailing zeros that
          // vary with the line. Plane 2, for example, has ink from byte 7 on. Every third line is
          // a constant 0xAA that compresses well; the rest is noise.
          const bool inked = (y + p) % 4 != 0 && k > p * 3 && k < kBytes - y % 7;
          const auto v = static_cast<std::uint8_t>(!inked ? 0 : y % 3 == 0 ? 0xAA : next());
          whole.plane(p)[k] = v;
          split.plane(p)[k] = v;
        }
      whole.line[0].isNull = split.line[0].isNull = null ? 1 : 0;
      ASSERT_EQ(VQSet_N_LineData(whole.out, &whole.line[0], 0), 0);
      std::vector<pym::EncodedRow> rows(kPlanes);
      std::vector<Bytes> packed(kPlanes, Bytes(kBytes + 1));
      std::vector<pym::PlaneDots> dots(kPlanes);
      // A null line is not encoded, so its rows and dots keep their initial values. It is still
      // handed to the writer below, which keeps the line numbers of both outputs in step.
      if (!null)
        for (int p = 0; p < kPlanes; ++p)
          encoder.encode(split.plane(p), p, kColours, packed[static_cast<std::size_t>(p)].data(),
                         rows[static_cast<std::size_t>(p)], dots[static_cast<std::size_t>(p)]);
      ASSERT_EQ(VQSet_N_EncodedLine(split.out, &split.line[0], rows.data(), 0), 0);
      // Dots are added in a separate step here, whereas VQSet_N_LineData counts them itself.
      VQAdd_N_PlaneDots(split.out, kColours, kPlanes, dots.data());
    }
    EXPECT_EQ(split.sink.main(), whole.sink.main());
    const int* a = VQGetDotNum(whole.out);
    const int* b = VQGetDotNum(split.out);
    EXPECT_EQ(std::vector<int>(b, b + kDotCounters), std::vector<int>(a, a + kDotCounters));
    // Guards against a match of two outputs that counted nothing: a layer must have dots in the
    // first colour or the white counter.
    EXPECT_GT(a[0] + a[kDotSlotWhite * 3], 0);
  }
}

// The closing line is number 0 even though one empty line has already gone by. Its row has no data
// bytes, and its lead of 8 covers the full width.
TEST(LineOutput, LayerWithoutLinesGetsOneEmptyLineNumberedZero) {
  LineOutput o(layer(0, 6, -1, 0), 8, COMPRESSION_PACKBITS);
  ASSERT_EQ(VQSet_N_LineData(o.out, &o.line[0], 0), 0);  // all zero
  o.plane(4)[0] = 0xFF;                                  // left in the line: zero-filled
  ASSERT_EQ(VQSet_N_EmpryLineData(o.out, &o.line[0], 0), 0);
  const auto recs = o.records();
  const auto codes = pymtest::record_codes(recs);
  ASSERT_EQ(codes, (std::vector<std::uint16_t>{vq::code::kLineNumber, vq::code::kCompressionMode,
                                               vq::code::kRasterS1}));
  EXPECT_EQ(pym::load_be16(recs[0].payload.data()), 0);
  EXPECT_EQ(recs[2].payload.size(), vq::raster::kFixedLength);
  EXPECT_EQ(pym::load_be16(recs[2].payload.data() + vq::raster::kLead), 8 << vq::raster::kOneBitShift);
  EXPECT_EQ(o.plane(4)[0], 0);
  // A layer that wrote a line gets nothing more.
  const std::size_t before = o.sink.main().size();
  ASSERT_EQ(VQSet_N_EmpryLineData(o.out, &o.line[0], 0), 0);
  EXPECT_EQ(o.sink.main().size(), before);
}

TEST(LineOutput, WriteFailureStopsTheLineButCountingGoesOn) {
  LineOutput o(layer(1, -1, -1, 0), 4, COMPRESSION_NONE, BINARIZATION_DITHER, 4, 4);
  o.sink.failAfter = 0;
  o.plane(0)[0] = 0xFF;
  o.plane(1)[0] = 0x01;
  // The sink refuses the first write, yet both planes are counted, including the one after the
  // failure: 8 dots for 0xFF and 1 for 0x01.
  EXPECT_LT(VQSet_N_LineData(o.out, &o.line[0], 0), 0);
  EXPECT_EQ(VQGetDotNum(o.out)[0], 8);
  EXPECT_EQ(VQGetDotNum(o.out)[3], 1);
}

TEST(LineOutput, DotCountersSaturateInsteadOfWrapping) {
  LineOutput o(layer(1, -1, -1, 0), 4, COMPRESSION_NONE, BINARIZATION_DITHER, 4, 4);
  // Three below the limit, so the 8 dots of 0xFF would overflow the int in a plain addition.
  o.out->dotCounters[0] = INT_MAX - 3;
  o.plane(0)[0] = 0xFF;
  ASSERT_EQ(VQSet_N_LineData(o.out, &o.line[0], 0), 0);
  EXPECT_EQ(VQGetDotNum(o.out)[0], INT_MAX);
}

TEST(LineOutput, NullRecordCodes) {
  EXPECT_EQ(CloseVQSetNLineParam(nullptr), kSetNLineCloseNull);
  EXPECT_EQ(VQSet_N_LineData(nullptr, nullptr, 0), kSetNLineNull);
  EXPECT_EQ(VQSet_N_EmpryLineData(nullptr, nullptr, 0), kSetNLineNull);
  EXPECT_EQ(VQGetDotNum(nullptr), nullptr);
}

}  // namespace
