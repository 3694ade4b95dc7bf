// Job files written by the command writer load in the reader with what was written.
#include <gtest/gtest.h>

#include <cstring>

#include "jobfile/writer/send_cmd.h"
#include "jobfile/reader/vqp_file.h"
#include "send_recorder.h"
#include "support/driver_dir.h"
#include "support/job_records.h"
#include "support/temp_dir.h"
#include "support/vqp_test_access.h"
#include "support/job_info.h"

namespace {

using Bytes = std::vector<std::uint8_t>;
using pymtest::be32;

// The reference points into rs, so rs must outlive it; the test keeps job alive to the end of each
// round. The first match wins, and a missing code throws, as there is no record to refer to.
const pymtest::JobRecord& find(const std::vector<pymtest::JobRecord>& rs, std::uint16_t code) {
  for (const auto& r : rs)
    if (r.kind == pymtest::JobRecord::Command && r.code == code) return r;
  throw std::runtime_error("missing command");
}

struct Written {
  Bytes bytes;
  std::vector<pymtest::JobRecord> records;
};

// A one-layer white-and-colour job on a one-inch platen, 2-bit dots, to the printer.
Written write_job(int binarization) {
  PRINT_INFO p = pymtest::print_info(2, "1x1", 600, 600);
  p.platenHeightSet = 1;
  p.platenHeight = 3;
  p.compression = COMPRESSION_NONE;
  p.copies = 4;
  std::strcpy(p.title, "round trip");
  p.whiteLayer = 1;
  OUTPUT_INFO o = pymtest::output_info_1200(2);
  o.white.passMode = 2;
  o.saturation = 7;
  o.contrast = 3;
  o.tolerance = 11;
  o.volumeStep = 3;
  o.binarizationType = binarization;
  const LAYER_INFO layer{1, 6, 6, 2, 1, 0};

  pymtest::SendRecorder rec;
  void* w = OpenVQSendCmd(&rec, &pymtest::SendRecorder::proc, 0, 0, 0, nullptr);
  // gtest's ASSERT macros cannot stand in a function that returns a value, so each step is an
  // EXPECT and the writing goes on after a failure.
  EXPECT_EQ(VQSendFirstCmd(w, layer, p, o, 1, 1), 0);
  const BINARIZATION_TYPE type = static_cast<BINARIZATION_TYPE>(binarization);
  const std::uint8_t cyan[2] = {0xFF, 0xFF};
  const std::uint8_t white[1] = {0xFF};
  // Each line carries the same dots: two cyan bytes of 0xFF at 2 bits a dot are eight dots of
  // value 3, after a lead of 3 bytes, or 12 dots.
  for (int line = 0; line < 8; ++line) {
    EXPECT_EQ(VQSendLineNoCmd(w, line), 0);
    EXPECT_EQ(VQSendRasterCmd(w, cyan, 2, 2, 3, 0, type, 0), 0);  // lead 3 bytes
    EXPECT_EQ(VQSendRasterCmd(w, white, 1, 6, 0, 0, type, 0), 0);
  }
  EXPECT_EQ(VQSendEndGraphicCmd(w), 0);
  int counts[VQSEND_DOT_COUNTS];
  for (int i = 0; i < VQSEND_DOT_COUNTS; ++i) counts[i] = 1000 * (i + 1);
  const float volumes[VQSEND_INK_VOLUMES] = {1, 1, 1, 1, 1, 1, 1, 1};
  EXPECT_EQ(VQSendJobLayoutCmd(w, 1), 0);
  EXPECT_EQ(VQSendJobLayoutCmd_BODY(w), 0);
  EXPECT_EQ(VQSendDotNumCmd(w, counts, volumes, 0), 0);
  EXPECT_EQ(VQSendEndJobCmd(w, 1, 0, 0), 0);
  // The size is an argument, so it is taken before VQSendLastNULL starts and cannot include what
  // that call sends.
  EXPECT_EQ(VQSendLastNULL(w, GetVQSendSize(w)), 0);
  EXPECT_EQ(CloseVQSendCmd(w), 0);
  Written out{rec.streams[0], {}};
  out.records = pymtest::split_job(out.bytes);
  return out;
}

}  // namespace

TEST(VqpRoundTrip, WriterJobsLoadWithTheirAttributesAndDots) {
  for (int binarization : {BINARIZATION_CASE, BINARIZATION_DIFFUSION}) {
    SCOPED_TRACE(binarization);
    // Declared first in the round, so it is destroyed last, after the file object and the
    // temporary folder.
    pymtest::DriverDir driver;
    const Written job = write_job(binarization);
    pymtest::TempDir dir;
    CVqpFile f(dir.write("rt.ovk6", std::string(job.bytes.begin(), job.bytes.end())).c_str());
    char message[CVqpFile::kMessageSize] = {};
    ASSERT_EQ(f.LoadData(message, 0, nullptr, false, false), 0) << message;

    EXPECT_EQ(f.GetJobMode(), 0x14);
    EXPECT_EQ(f.GetInkKind(), 2);
    EXPECT_STREQ(f.GetJobName(), "round trip");
    EXPECT_STREQ(f.GetPlatenName(), "1x1");
    EXPECT_EQ(f.GetPlatenWidth(), 1.0f);
    EXPECT_EQ(f.GetPlatenHeight(), 1.0f);
    EXPECT_EQ(f.HasPlatenHeight(), 1);
    EXPECT_EQ(f.GetPlatenHeightIndex(), 3);
    EXPECT_EQ(f.GetPrintCount(), 4);
    EXPECT_EQ(f.GetResolutionIndex(), 1);
    // The reader is compared with the record's own bytes first; the literals 7 and 11 then tie the
    // result to what write_job put in, so a mistake shared by writer and reader would still show.
    const Bytes& ds = find(job.records, 0x002D).payload;
    EXPECT_EQ(f.GetSaturation(), ds[6]);
    EXPECT_EQ(f.GetContrast(), ds[7]);
    EXPECT_EQ(f.GetColorVolume(), ds[8]);
    EXPECT_EQ(f.GetTolerance(), ds[20]);
    EXPECT_EQ(f.GetSaturation(), 7);
    EXPECT_EQ(f.GetTolerance(), 11);
    const Bytes& dots = find(job.records, 0x0053).payload;
    EXPECT_EQ(f.GetWhiteInkVolume(), static_cast<int>(be32(dots, 128)));
    EXPECT_EQ(f.GetColorInkVolume(), static_cast<int>(be32(dots, 132)));
    const Bytes& sg = find(job.records, 0x0050).payload;
    EXPECT_EQ(f.GetLayerCount(), 1);
    // Bits 0 and 1 tell whether the first two bytes are nonzero, and byte 15 goes in from bit 4
    // up. With both nonzero and a byte 15 of 2, the value is 1 | 2 | 32 = 35.
    EXPECT_EQ(f.GetLayerInfo(0), (sg[0] ? 1 : 0) | (sg[1] ? 2 : 0) | sg[15] << 4);
    EXPECT_EQ(f.GetColorDotBits(), sg[13] & 3);

    // The cyan bytes land after their three blank bytes, whatever the dot depth.
    const auto v = CVqpFileTestAccess::entry(f, 0);
    ASSERT_TRUE(v.present);
    const int row = v.height - 1;
    EXPECT_EQ(v.c(row, 2, 0), 0);
    // A column stands for one raster byte here: the lead leaves column 2 blank, the two bytes fill
    // 3 and 4, and 5 is blank again, so both edges are pinned.
    EXPECT_EQ(v.c(row, 3, 0), 16384);
    EXPECT_EQ(v.c(row, 4, 0), 16384);
    EXPECT_EQ(v.c(row, 5, 0), 0);
    ASSERT_TRUE(v.has_white());
    EXPECT_GT(v.w(row, 0), 0);
    EXPECT_TRUE(f.ReShow(1, false, false, 0x000000));
  }
}
