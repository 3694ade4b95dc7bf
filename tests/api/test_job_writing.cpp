// A whole job written the way the pipeline drives the writer, through the real sink,
// for both places of the preview.
#include <gtest/gtest.h>

#include <cstdio>
#include <vector>

#include "api/send_data.h"
#include "jobfile/writer/preview.h"
#include "jobfile/writer/send_cmd.h"
#include "support/driver_dir.h"
#include "support/job_records.h"
#include "support/temp_dir.h"
#include "platform/byte_order.h"
#include "support/job_info.h"

namespace {

using Codes = std::vector<std::uint16_t>;

// Starts from the shared defaults for a 4200 x 4800 page and overrides what this test depends on.
// The submode must agree with the one passed to VQSendDotNum2Cmd further down.
PRINT_INFO print_info() {
  PRINT_INFO p = pymtest::print_info(2, "", 4200, 4800);
  p.submode = PRINT_SUBMODE_SPECIAL;
  p.compression = COMPRESSION_PACKBITS;
  p.headFastMove = 1;
  return p;
}

// Two layers (white, then colour); returns the file.
std::vector<std::uint8_t> write_job(int previewMode) {
  // Both folders vanish when the function returns, so the job is handed back as bytes and not as a
  // path.
  pymtest::DriverDir driver;
  pymtest::TempDir dir;
  const auto path = dir / "job.ovk6";
  FILE* file = std::fopen(path.c_str(), "wb");
  void* sink = OpenSendDataParam(file);
  const PRINT_INFO print = print_info();
  const OUTPUT_INFO output = pymtest::output_info(RESOLUTION_KIND_600, previewMode);
  const LAYER_INFO layers[2] = {{0, 6, -1, 0, 1, 0}, {1, -1, -1, 0, 1, 0}};
  // In mode 1 the preview has a writer of its own in front of the layers, which makes three
  // streams. In mode 2 the two layer writers are enough, and the first of them also sends the
  // preview.
  const int streams = previewMode == 1 ? 3 : 2;
  std::vector<void*> writers;
  for (int j = 0; j < streams; ++j)
    writers.push_back(OpenVQSendCmd(sink, VQSendData, 0, 0, j, nullptr));
  // Index of the first layer writer. Every layer access below adds it, so the same loops serve
  // both modes.
  const int first = previewMode == 1 ? 1 : 0;
  if (previewMode == 1) {
    EXPECT_EQ(VQSendFirstCmd(writers[0], layers[0], print, output, 2, 2), 0);
  }
  for (int j = 0; j < 2; ++j)
    EXPECT_EQ(VQSendFirstCmd(writers[first + j], layers[j], print, output, 2, 2), 0);

  void* preview = OpenVQMakePreViewParam(print, output, print.platen.width);
  std::vector<std::uint8_t> rgb(4200 * 3, 40);
  // Only the first 100 page lines are fed to the preview, all in one flat grey.
  for (int y = 0; y < 100; ++y) VQMakePreviewX(preview, rgb.data(), nullptr, nullptr, nullptr, y);
  const std::uint8_t data[] = {1, 2, 3, 4, 5};
  for (int j = 0; j < 2; ++j) {
    void* w = writers[first + j];
    // Two lines per layer give the two pairs of line number and raster record that kGraphic
    // expects.
    for (int y = 10; y < 12; ++y) {
      EXPECT_EQ(VQSendLineNoCmd(w, y), 0);
      EXPECT_EQ(VQSendRasterCmd(w, data, 5, j == 0 ? 6 : 0, 1, 1, BINARIZATION_DIFFUSION, 0), 0);
    }
  }
  std::uint32_t previewSize = 0;
  if (previewMode == 1) {
    // With its own writer, the preview is sent before the layers are appended, which puts it
    // between the header and the first graphic.
    EXPECT_EQ(VQSendPreviewCmd(writers[0], preview, &previewSize), 0);
  }
  for (int j = 0; j < 2; ++j) EXPECT_EQ(VQSendEndGraphicCmd(writers[first + j]), 0);
  // Starts at 1 because the first writer needs no such call. The order of the calls matters: the
  // white graphic must precede the colour one, and both must precede the job layout.
  for (int j = 1; j < streams; ++j) EXPECT_EQ(VQSendTempFileData(writers[j]), 0);
  EXPECT_EQ(VQSendJobLayoutCmd(writers[0], 2), 0);
  for (int j = 0; j < 2; ++j) EXPECT_EQ(VQSendJobLayoutCmd_BODY(writers[first + j]), 0);
  int counts[VQSEND_DOT_COUNTS] = {};
  float volumes[VQSEND_INK_VOLUMES] = {};
  EXPECT_EQ(VQSendDotNumCmd(writers[0], counts, volumes, 0), 0);
  EXPECT_EQ(VQSendDotNum2Cmd(writers[0], counts, volumes, PRINT_SUBMODE_SPECIAL, 0), 0);
  if (previewMode == 2) {
    // In the other mode the preview follows the dot counts as the last part of the footer. Its
    // size is then needed by the job end, which gets 0 when the preview is not in the footer.
    EXPECT_EQ(VQSendPreviewCmd(writers[0], preview, &previewSize), 0);
  }
  EXPECT_EQ(VQSendEndJobCmd(writers[0], 2, 1, previewMode == 2 ? previewSize : 0), 0);
  std::int64_t total = 0;
  for (void* w : writers) total += GetVQSendSize(w);
  // The padding depends on the sum over all writers, so it is taken before they are closed. The
  // file is rounded up to a multiple of 2048 and gets one more block: a total of 5000 is padded to
  // 6144 and ends at 8192.
  EXPECT_EQ(VQSendLastNULL(writers[0], total), 0);
  for (void* w : writers) CloseVQSendCmd(w);
  CloseVQMakePreViewParam(preview);
  // The sink was opened on the stream, so it is closed after the writers and before the stream
  // itself.
  EXPECT_EQ(CloseVQSendDataParam(sink), 0);
  std::fclose(file);
  // Reading has to wait for fclose, which writes out what the stream still buffers.
  const std::string bytes = pymtest::read_file(path);
  // The writers' sizes add up to the file before its final padding.
  EXPECT_EQ(static_cast<std::int64_t>(bytes.size()), total + (2048 - total % 2048) % 2048 + 2048);
  return std::vector<std::uint8_t>(bytes.begin(), bytes.end());
}

const Codes kHeader = {0, 0x1B40, 0x006F, 0x0070, 0x0071, 0x0033, 0x002D, 0x002C, 0x0004, 0x0005,
                       0x0008};
const Codes kGraphic = {0x0050, 0x000B, 0x0056, 0, 0x0056, 0};  // raster codes put in below

// Builds the expected codes of one layer: the plane's raster code goes into both zero places, and
// 0x0051 ends the graphic.
Codes graphic(std::uint16_t plane) {
  Codes g = kGraphic;
  g[3] = g[5] = plane;
  g.push_back(0x0051);
  return g;
}

// Compares the sequence of record codes, then checks the footer length and the padding, neither of
// which shows in the codes.
void check_layout(const std::vector<std::uint8_t>& file, const Codes& expected) {
  const auto records = pymtest::split_job(file);
  const Codes codes = pymtest::record_codes(records);
  EXPECT_EQ(codes, expected);
  // The job end's footer length reaches from the job layout to the job end.
  std::size_t layout = 0, end = 0;
  for (const auto& r : records) {
    if (r.kind == pymtest::JobRecord::Command && r.code == 0x0054) layout = r.offset;
    if (r.kind == pymtest::JobRecord::JobEnd) end = r.offset;
  }
  // The last record is the padding, so the job end is the one before it. Its footer length is a
  // big-endian 32-bit number at byte 12 of the payload.
  const auto& e = records[records.size() - 2].payload;
  const std::size_t footer = pym::load_be32(e.data() + 12);
  EXPECT_EQ(footer, end - layout);
  EXPECT_EQ(file.size() % 2048, 0u);
  EXPECT_GE(records.back().size, 2048u);
}

TEST(JobWriting, FileJobsCarryThePreviewBeforeTheLayers) {
  const auto file = write_job(1);
  Codes expected = kHeader;
  // 0x0065 is the preview. In this mode it stands directly behind the header; in the printer job
  // it comes just before the job end 0x1B24.
  expected.push_back(0x0065);
  for (auto c : graphic(0x0063)) expected.push_back(c);
  for (auto c : graphic(0x0057)) expected.push_back(c);
  for (auto c : {0x0054, 0x0053, 0x00A6, 0x1B24, 0}) expected.push_back(static_cast<std::uint16_t>(c));
  check_layout(file, expected);
}

TEST(JobWriting, PrinterJobsCarryThePreviewAtTheEndOfTheFooter) {
  const auto file = write_job(2);
  Codes expected = kHeader;
  for (auto c : graphic(0x0063)) expected.push_back(c);
  for (auto c : graphic(0x0057)) expected.push_back(c);
  for (auto c : {0x0054, 0x0053, 0x00A6, 0x0065, 0x1B24, 0})
    expected.push_back(static_cast<std::uint16_t>(c));
  check_layout(file, expected);
}

}  // namespace
