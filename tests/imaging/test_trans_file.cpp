// Transparency side file: made in one run, read back in a later one; broken records.
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <vector>

#include "imaging/packbits.h"
#include "imaging/trans_conv_table.h"
#include "imaging/trans_file.h"
#include "platform/byte_order.h"
#include "jobfile/writer/send_cmd.h"
#include "support/memory_sink.h"
#include "support/temp_dir.h"
#include "imaging/band_header.h"

namespace {

using Bytes = std::vector<std::uint8_t>;

// A side file made from rows of grey values (one byte a pixel, RGB rows padded to 4).
Bytes make_side_file(int width, const std::vector<Bytes>& rows, int firstLine = 0) {
  pymtest::MemorySink sink;
  int err = 0;
  void* writer = OpenVQSendCmd(&sink, &pymtest::MemorySink::send, 0, 0, 0, &err);
  MAKE_TRANS_FILE_PARAM* maker = pym::open_trans_file_maker(writer, width, 1, 3, &err);
  EXPECT_EQ(err, 0);
  // Rounds the row length up to a multiple of four: five pixels need 15 bytes, and (15 + 3) with
  // the low two bits cleared gives 16.
  const std::size_t stride = (static_cast<std::size_t>(width) * 3 + 3) & ~std::size_t{3};
  Bytes rgb(stride * rows.size(), 0);
  for (std::size_t y = 0; y < rows.size(); ++y)
    for (int x = 0; x < width; ++x)
      for (int c = 0; c < 3; ++c) rgb[y * stride + 3 * static_cast<std::size_t>(x) + c] = rows[y][static_cast<std::size_t>(x)];
  const VQIMG_BAND_HEADER h = pym::band_header(width, static_cast<int>(rows.size()));
  EXPECT_EQ(VQMakeTransFile(maker, rgb.data(), &h, firstLine), 0);
  // The maker sends through the writer, so it is closed first.
  EXPECT_EQ(CloseVQMakeTransFileParam(maker), 0);
  CloseVQSendCmd(writer);
  return sink.main();
}

std::string write_file(const pymtest::TempDir& dir, const Bytes& bytes) {
  // The name is fixed, so a second call in the same folder replaces the earlier file.
  const std::string path = (dir.path() / "mask.tmp").string();
  std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()),
                                              static_cast<std::streamsize>(bytes.size()));
  return path;
}

Bytes read_mask(const std::string& path, int width, int firstLine, int lines, int* result) {
  int err = 0;
  APPLY_TRANS_FILE_PARAM* reader = OpenVQApplyTransFileParam(path.c_str(), &err);
  EXPECT_NE(reader, nullptr);
  // The mask starts at 0, so the 255 of white pixels must be written by the reader and cannot be
  // left over.
  Bytes mask(static_cast<std::size_t>(width * lines), 0);
  *result = VQGetTransFile(reader, width, firstLine, lines, mask.data());
  CloseVQApplyTransFileParam(reader);
  return mask;
}

TEST(TransFile, OneDarkPixelIsOneRawDataByte) {
  Bytes row(100, 255);
  row[10] = 0;
  const Bytes file = make_side_file(100, {row}, 7);
  // A 16-byte file header, a 16-byte line record and a row record of 12 bytes plus one data byte,
  // padded to 16.
  ASSERT_EQ(file.size(), 16u + 16u + 16u);
  EXPECT_EQ(pym::load_be16(file.data() + 8), 100);
  EXPECT_EQ(file[10], 1);
  EXPECT_EQ(file[11], 3);
  EXPECT_EQ(pym::load_be16(file.data() + 16 + 2), 0x0056);
  EXPECT_EQ(pym::load_be16(file.data() + 16 + 8), 7);
  const std::uint8_t* rec = file.data() + 32;
  EXPECT_EQ(pym::load_be16(rec + 2), 0x0057);
  // The length counts what follows it without the padding: two 16-bit margins and one data byte, 4
  // + 1 = 5.
  EXPECT_EQ(pym::load_be32(rec + 4), 5u);
  // White pixels left and right are stored as counts: 10 + 1 dark pixel + 89 makes the full width
  // of 100.
  EXPECT_EQ(pym::load_be16(rec + 8), 10);
  EXPECT_EQ(pym::load_be16(rec + 10), 89);
  EXPECT_EQ(rec[12], 0);
}

TEST(TransFile, MadeInOneRunAppliedInTheNext) {
  pymtest::TempDir dir;
  const int width = 300;
  std::vector<Bytes> rows(12, Bytes(width, 255));  // all-white lines write nothing
  // Neighbouring pixels always differ here (0, 30, 60 and so on up to 180, then 0 again), so there
  // are no runs to compress.
  for (int x = 0; x < width; ++x) rows[2][static_cast<std::size_t>(x)] = static_cast<std::uint8_t>(x % 7 * 30);
  for (int x = 20; x < 280; ++x) rows[5][static_cast<std::size_t>(x)] = 40;  // compresses well
  // A single dark pixel in the first column of the last line: no left margin, a right margin of
  // 299, and nothing after it in the file.
  rows[11][0] = 1;
  const Bytes file = make_side_file(width, rows);
  const std::string path = write_file(dir, file);

  // Read in bands of 5 lines, in page order.
  int err = 0;
  APPLY_TRANS_FILE_PARAM* bands = OpenVQApplyTransFileParam(path.c_str(), &err);
  ASSERT_NE(bands, nullptr);
  Bytes whole;
  for (int y = 0; y < 12; y += 5) {
    const int lines = std::min(5, 12 - y);
    Bytes mask(static_cast<std::size_t>(width * lines));
    ASSERT_EQ(VQGetTransFile(bands, width, y, lines, mask.data()), 0);
    whole.insert(whole.end(), mask.begin(), mask.end());
  }
  CloseVQApplyTransFileParam(bands);
  for (int y = 0; y < 12; ++y)
    EXPECT_EQ(Bytes(whole.begin() + y * width, whole.begin() + (y + 1) * width),
              rows[static_cast<std::size_t>(y)])
        << y;

  // A line asked for after a later one was read is 255.
  APPLY_TRANS_FILE_PARAM* reader = OpenVQApplyTransFileParam(path.c_str(), &err);
  Bytes mask(static_cast<std::size_t>(width));
  ASSERT_EQ(VQGetTransFile(reader, width, 5, 1, mask.data()), 0);
  EXPECT_EQ(mask, rows[5]);
  ASSERT_EQ(VQGetTransFile(reader, width, 2, 1, mask.data()), 0);
  EXPECT_EQ(mask, Bytes(width, 255));
  // One pixel too many is refused, while a request for zero lines is a success that does nothing.
  EXPECT_EQ(VQGetTransFile(reader, width + 1, 0, 1, mask.data()), VQTRANS_WIDTH_MISMATCH);
  EXPECT_EQ(VQGetTransFile(reader, width, 0, 0, mask.data()), 0);
  CloseVQApplyTransFileParam(reader);
}

// A row whose PackBits output is longer than its input: decoded apart from the input.
TEST(TransFile, ExpandingPackBitsDecodesFromItsOwnBuffer) {
  pymtest::TempDir dir;
  const int width = 64;
  Bytes row(width, 255);
  for (int x = 0; x < 40; ++x) row[static_cast<std::size_t>(x)] = 17;  // 40 px from 2 data bytes
  // The run of 40 takes two bytes and these four different pixels take a count and four bytes, so
  // 7 bytes must unpack to 44 pixels. The remaining 20 are the right margin.
  for (int x = 40; x < 44; ++x) row[static_cast<std::size_t>(x)] = static_cast<std::uint8_t>(x);
  const Bytes file = make_side_file(width, {row});
  int result = -1;
  EXPECT_EQ(read_mask(write_file(dir, file), width, 0, 1, &result), row);
  EXPECT_EQ(result, 0);
}

struct BadCase {
  const char* name;
  // Used together with value when cut is 0; with a cut, both are ignored.
  std::size_t offset;  // byte of the made file to change
  std::uint8_t value;
  std::size_t cut;     // file cut to this size (0: not cut)
  int code;
};

TEST(TransFile, BrokenRecordsGetTheirCodes) {
  Bytes row(100, 255);
  for (int x = 10; x < 60; ++x) row[static_cast<std::size_t>(x)] = 30;  // PackBits row
  // The file header is at 0, the line record at 16, the row record at 32 and its data at 44. The
  // row has margins of 10 and 40, and its 50 equal pixels pack into two bytes.
  const Bytes good = make_side_file(100, {row}, 0);
  // Without this check the changes to the row data below could fall outside the file.
  ASSERT_GT(good.size(), 44u);
  const BadCase cases[] = {
      {"line record code", 16 + 3, 0x99, 0, VQTRANS_BAD_RECORD},
      {"short line record", 0, 0, 16 + 9, VQTRANS_BAD_RECORD},
      {"row record code", 32 + 3, 0x58, 0, VQTRANS_BAD_ROW_HEADER},
      {"row too long", 32 + 7, 0xF0, 0, VQTRANS_ROW_TOO_LONG},
      {"trail past the row", 32 + 11, 0xFF, 0, VQTRANS_ROW_TOO_LONG},
      {"short row data", 0, 0, 32 + 13, VQTRANS_SHORT_ROW},
      {"packbits overrun", 32 + 12, 0x81, 0, VQTRANS_BAD_ROW_DATA},
  };
  pymtest::TempDir dir;
  // Each case starts from a new copy of the good file. A right margin of 255 exceeds the width of
  // 100, and a first data byte of 0x81 asks for 257 - 129 = 128 copies where 50 pixels fit.
  // Cutting at 45 leaves one of the two data bytes.
  for (const BadCase& c : cases) {
    Bytes bad = good;
    if (c.cut) bad.resize(c.cut);
    else bad[c.offset] = c.value;
    int result = 0;
    read_mask(write_file(dir, bad), 100, 0, 1, &result);
    EXPECT_EQ(result, c.code) << c.name;
  }
}

TEST(TransFile, OpenAndHandleCodes) {
  pymtest::TempDir dir;
  int err = 0;
  EXPECT_EQ(OpenVQApplyTransFileParam((dir.path() / "none").c_str(), &err), nullptr);
  EXPECT_EQ(err, VQTRANS_OPEN_FAILED);
  // Four bytes are too few for the 16-byte header. The next file has the right length but the
  // wrong content, and both get the same code.
  EXPECT_EQ(OpenVQApplyTransFileParam(write_file(dir, Bytes{'#', '#', 0, 0}).c_str(), &err), nullptr);
  EXPECT_EQ(err, VQTRANS_BAD_HEADER);
  EXPECT_EQ(OpenVQApplyTransFileParam(write_file(dir, Bytes(16, '#')).c_str(), &err), nullptr);
  EXPECT_EQ(err, VQTRANS_BAD_HEADER);
  // The two close functions differ on null: the reader's accepts it with 0, the maker's returns an
  // error code.
  EXPECT_EQ(CloseVQApplyTransFileParam(nullptr), 0);
  EXPECT_EQ(VQGetTransFile(nullptr, 1, 0, 1, nullptr), VQTRANS_BAD_ROW_DATA);
  EXPECT_EQ(CloseVQMakeTransFileParam(nullptr), VQTRANS_MAKE_CLOSE_NULL);
  VQIMG_BAND_HEADER h = pym::band_header(0, 0);
  EXPECT_EQ(VQMakeTransFile(nullptr, nullptr, &h, 0), VQTRANS_MAKE_NULL);
  // A writer of -1 is a failed handle and makes the maker fail too, with -1 as its own result. A
  // null writer, further down, is allowed.
  MAKE_TRANS_FILE_PARAM* bad = pym::open_trans_file_maker(reinterpret_cast<void*>(intptr_t{-1}), 4, 1, 0, &err);
  EXPECT_EQ(err, VQTRANS_NO_WRITER);
  EXPECT_EQ(reinterpret_cast<intptr_t>(bad), -1);
  // No writer: a maker that writes nothing; a band of another width is refused.
  MAKE_TRANS_FILE_PARAM* silent = OpenVQMakeTransFileParam(nullptr, 4, 1, 0, &err);
  ASSERT_NE(silent, nullptr);
  EXPECT_EQ(err, 0);
  h.width = 5;
  // The width is checked even though this maker writes nothing and the band has no lines.
  EXPECT_EQ(VQMakeTransFile(silent, nullptr, &h, 0), VQTRANS_MAKE_WIDTH);
  EXPECT_EQ(CloseVQMakeTransFileParam(silent), 0);
}

TEST(TransFile, FailedWriteReachesTheCaller) {
  pymtest::MemorySink sink;
  int err = 0;
  void* writer = OpenVQSendCmd(&sink, &pymtest::MemorySink::send, 0, 0, 0, &err);
  MAKE_TRANS_FILE_PARAM* maker = pym::open_trans_file_maker(writer, 4, 1, 0, &err);
  // Set after the maker is open, to the number of writes made so far, so the next write is the one
  // that fails.
  sink.failAfter = sink.writes;
  // Black pixels are needed: an all-white line writes nothing and would never reach the failing
  // sink.
  Bytes rgb(12, 0);
  const VQIMG_BAND_HEADER h = pym::band_header(4, 1);
  EXPECT_EQ(VQMakeTransFile(maker, rgb.data(), &h, 0), -401);
  CloseVQMakeTransFileParam(maker);
  CloseVQSendCmd(writer);
}

TEST(TransFile, WhiteFactorTable) {
  for (int v = 0; v < 6; ++v) EXPECT_EQ(wConvTable[v], 0);
  EXPECT_EQ(wConvTable[6], 100);
  EXPECT_EQ(wConvTable[128], 10942);
  EXPECT_EQ(wConvTable[255], 65535);
  // Strictly rising from 6 up to the 16-bit maximum at 255, so no two grey values above the zero
  // range share a factor.
  for (int v = 7; v < 256; ++v) EXPECT_GT(wConvTable[v], wConvTable[v - 1]) << v;
}

}  // namespace
