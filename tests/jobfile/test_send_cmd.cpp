/*
 * Checks the writer that turns print settings, raster lines and totals into the byte stream of a
 * job. Each writer is opened on a SendRecorder, whose callback keeps the bytes per stream, logs
 * each call and can refuse one call by its number; split_job then cuts the bytes back into records
 * for comparison. A job runs from the header through line numbers and raster lines to the end of
 * the graphic, then layout, dot counts, job end and padding. The writer carries state between
 * these calls (bytes sent, first line, checksums), so the order of calls within a test matters.
 */
#include "jobfile/writer/send_cmd.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <memory>
#include <ctime>
#include <string>
#include <vector>

#include "jobfile/options/custom_mode.h"
#include "send_recorder.h"
#include "support/driver_dir.h"
#include "support/job_records.h"
#include "platform/byte_order.h"
#include "support/job_info.h"

namespace {

using Bytes = std::vector<std::uint8_t>;
using pymtest::JobRecord;
using pymtest::SendRecorder;

// Codes of the records, written out here rather than taken from the format header.
enum : std::uint16_t {
  // Commands start with 23 23 and carry a 16-bit code. The start and end records begin 1B 7C 31 30
  // instead, so their codes here join the 1B with the fifth byte, 40 or 24. kZeros stands for the
  // run of zeros, which is no command.
  kZeros = 0, kStart = 0x1B40, kEnd = 0x1B24, kPlatenSize = 0x0004, kPrintCount = 0x0005,
  kFastMove = 0x0008, kCompression = 0x000B, kJobName = 0x0022, kDriver2 = 0x002C,
  kDriver = 0x002D, kSpecialSetting = 0x0033, kPlatenName = 0x0034, kStartGraphic = 0x0050,
  kEndGraphic = 0x0051, kDots = 0x0053, kLayout = 0x0054, kLine = 0x0056, kPreview = 0x0065,
  kTarget = 0x006F, kVersions = 0x0070, kHost = 0x0071, kSpecialDots = 0x00A6,
  kPlatenHeight = 0x00B5
};

// Returned by value, so a test can change its copy freely. As it stands it asks for every optional
// header command: platen name, platen height and job name.
PRINT_INFO print_info() {
  PRINT_INFO p = pymtest::print_info(2, "14x16", 8400, 9600);  // "WhiteColor"
  p.platen.offsetX = -600;
  p.platen.offsetY = 300;
  p.platenHeightSet = 1;
  p.platenHeight = 3;
  p.compression = 1;
  p.copies = 2;
  std::strcpy(p.title, "shirt");
  p.headFastMove = 1;
  p.whiteLayer = 1;
  return p;
}

OUTPUT_INFO output_info(int previewMode) {
  OUTPUT_INFO o;
  // Fields not set below must be 0, since the tests compare whole payloads byte by byte.
  std::memset(&o, 0, sizeof o);
  o.resolutionX = 3;
  o.resolutionY = 4;
  o.previewMode = previewMode;
  o.white.white = 1;
  o.white.passMode = 2;
  o.volumeStep = 3;
  o.tolerance = 11;
  o.environment.kind = 4;
  // Each version has four different bytes, so a wrong byte order shows in the payload.
  o.environment.appVersion = 0x01020304;
  o.environment.libVersion = 0x05060708;
  o.environment.driverVersion = 0x090A0B0C;
  o.environment.host.os[0] = 1;
  o.environment.host.os[1] = 12;
  std::memcpy(o.environment.host.cpu, "TestCPU", 7);
  o.environment.host.physicalMemory = 0x4000;
  o.environment.host.freeMemory = 0x0102;
  o.environment.host.usableMemory = 0x0304;
  return o;
}

LAYER_INFO layer_info(int8_t withColour, int white1, int white2, int whiteMode, int passes = 1,
                      int volume = 0) {
  return LAYER_INFO{withColour, white1, white2, whiteMode, passes, volume};
}

// A writer on a recorder, closed at the end.
class Writer : public ::testing::Test {
 protected:
  void open(int stream = 0, int8_t checksumMode = 0) {
    // Starts at 1 so that the check for 0 proves the open call wrote to it.
    int error = 1;
    writer_ = OpenVQSendCmd(&rec_, &SendRecorder::proc, checksumMode, 0, stream, &error);
    ASSERT_NE(writer_, nullptr);
    ASSERT_EQ(error, 0);
  }
  void SetUp() override { open(); }
  // Closing is part of each fixture test: the writer must still close with 0 after whatever the
  // test did, refused writes included.
  void TearDown() override { EXPECT_EQ(CloseVQSendCmd(writer_), 0); }
  std::vector<JobRecord> records(int stream = 0) {
    return pymtest::split_job(rec_.streams[static_cast<std::size_t>(stream)]);
  }
  // Gives the first record with the code, as a reference into rs, so the vector must outlive its
  // use. A missing command throws and fails the test, where an empty record might pass unnoticed.
  const JobRecord& find(const std::vector<JobRecord>& rs, std::uint16_t code) {
    for (const auto& r : rs)
      if (r.kind == JobRecord::Command && r.code == code) return r;
    throw std::runtime_error("no command " + std::to_string(code));
  }
  int header(const PRINT_INFO& p, const OUTPUT_INFO& o,
             const LAYER_INFO& l = layer_info(1, 6, 6, 2)) {
    return VQSendFirstCmd(writer_, l, p, o, 1, 1);
  }

  // Declared before the recorder and the writer pointer, so the directory exists before SetUp
  // opens the writer and is removed after the writer is closed.
  pymtest::DriverDir driver_;  // no setup file: setup flags 0
  // The writer holds the address of this object. Tests can therefore assign a fresh SendRecorder
  // to it in mid-test and go on with the same writer.
  SendRecorder rec_;
  void* writer_ = nullptr;
};

TEST_F(Writer, PrinterJobHeaderRunsFromTheLeadingZerosToTheFirstGraphic) {
  // The start record holds the time of writing. It is checked against a window of five seconds and
  // then zeroed, so that the remaining bytes can be compared exactly.
  const std::uint32_t before = static_cast<std::uint32_t>(std::time(nullptr));
  ASSERT_EQ(header(print_info(), output_info(2)), 0);
  const auto rs = records();
  EXPECT_EQ(pymtest::record_codes(rs),
            (std::vector<std::uint16_t>{kZeros, kStart, kTarget, kVersions, kHost, kSpecialSetting,
                                        kDriver, kDriver2, kPlatenSize, kPlatenName, kPlatenHeight,
                                        kPrintCount, kJobName, kFastMove, kStartGraphic,
                                        kCompression}));
  EXPECT_EQ(rs[0].size, 2432u);
  Bytes start = rs[1].payload;
  // The time is stored with its low byte first, unlike the versions and platen sizes in the same
  // header, which have the high byte first.
  const std::uint32_t time = pym::load_le32(start.data() + 8);
  EXPECT_GE(time, before);
  EXPECT_LE(time, before + 5);
  std::fill(start.begin() + 8, start.begin() + 12, 0);
  EXPECT_EQ(start, (Bytes{0x1B, 0x7C, 0x31, 0x30, 0x40, 12, 0x50, 0, 0, 0, 0, 0, 0x14, 1, 1, 2,
                          0,    0,    0,    0,    0,    0,  0,    0, 0, 0, 0, 0, 0,    0, 0, 0}));
  EXPECT_EQ(find(rs, kTarget).payload, (Bytes{0, 0, 0, 0}));
  EXPECT_EQ(find(rs, kVersions).payload,
            (Bytes{4, 0, 0, 0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}));
  Bytes host(64, 0);
  host[0] = 1;
  host[1] = 12;
  std::memcpy(host.data() + 4, "TestCPU", 7);
  // The memory figures are 16-bit with the high byte first: 0x4000 fills bytes 52 and 53, 0x0102
  // bytes 54 and 55, and 0x0304 bytes 56 and 57.
  host[52] = 0x40;
  host[54] = 0x01;
  host[55] = 0x02;
  host[56] = 0x03;
  host[57] = 0x04;
  host[58] = 1;
  EXPECT_EQ(find(rs, kHost).payload, host);
  EXPECT_EQ(find(rs, kPlatenName).payload, (Bytes{'1', '4', 'x', '1', '6'}));
  EXPECT_EQ(find(rs, kPlatenName).size, 16u);  // 8 + 5 + 3 padding
  EXPECT_EQ(find(rs, kPlatenHeight).payload, (Bytes{3, 0, 0, 0, 0, 0, 0, 0}));
  EXPECT_EQ(find(rs, kPrintCount).payload, (Bytes{0, 2, 0, 0, 0, 0, 0, 0}));
  EXPECT_EQ(find(rs, kJobName).payload, (Bytes{'s', 'h', 'i', 'r', 't', 0}));
  EXPECT_EQ(find(rs, kFastMove).payload, (Bytes{1, 0, 0, 0, 0, 0, 0, 0}));
  EXPECT_EQ(find(rs, kCompression).payload, (Bytes{1, 0, 0, 0, 0, 0, 0, 0}));
  // Signed 16-bit values with the high byte first; the offset -600 is stored in two's complement
  // as 0xFDA8.
  Bytes platen(32, 0);
  platen[0] = 1;
  platen[2] = 0x20, platen[3] = 0xD0;  // 8400
  platen[4] = 0x25, platen[5] = 0x80;  // 9600
  platen[6] = 0xFD, platen[7] = 0xA8;  // -600
  platen[8] = 0x01, platen[9] = 0x2C;  // 300
  EXPECT_EQ(find(rs, kPlatenSize).payload, platen);
  // The counter includes the padding between records, so it must equal what the recorder received.
  EXPECT_EQ(GetVQSendSize(writer_), static_cast<std::int64_t>(rec_.streams[0].size()));
}

TEST_F(Writer, FileJobHeaderStopsAtHeadFastMoveAndLayersGoToTheirStreams) {
  PRINT_INFO p = print_info();
  // An empty platen name, an unset platen height and an empty title each drop their command
  // altogether; no empty record is written.
  p.platen.name[0] = 0;
  p.platenHeightSet = 0;
  p.title[0] = 0;
  const OUTPUT_INFO o = output_info(1);
  ASSERT_EQ(header(p, o), 0);
  EXPECT_EQ(pymtest::record_codes(records()),
            (std::vector<std::uint16_t>{kZeros, kStart, kTarget, kVersions, kHost, kSpecialSetting,
                                        kDriver, kDriver2, kPlatenSize, kPrintCount, kFastMove}));
  // The records live only until the end of this statement, which is long enough for the
  // comparison.
  EXPECT_EQ(find(records(), kTarget).payload, (Bytes{1, 0, 0, 0}));
  // With preview mode 1 the main stream gets no graphic. Each layer has its own writer on its own
  // stream, and the same VQSendFirstCmd then writes just the start of the graphic there.
  for (int stream = 1; stream <= 3; ++stream) {
    void* layer = OpenVQSendCmd(&rec_, &SendRecorder::proc, 0, 0, stream, nullptr);
    EXPECT_EQ(VQSendFirstCmd(layer, layer_info(0, 6, -1, 0), p, o, 3, 3), 0);
    EXPECT_EQ(pymtest::record_codes(records(stream)),
              (std::vector<std::uint16_t>{kStartGraphic, kCompression}));
    EXPECT_EQ(CloseVQSendCmd(layer), 0);
  }
}

TEST_F(Writer, DriverSettingsCarryTheJobsOptions) {
  PRINT_INFO p = print_info();
  p.ink = 3;  // "BlackOnly"
  p.uniDirection = 1;
  p.materialBlack = 0;
  p.multiplePass = 1;
  p.doublePrint = 2;
  OUTPUT_INFO o = output_info(2);
  o.saturation = 21, o.contrast = 22, o.brightness = 23, o.outputKind = 1;
  o.whiteOff = 1;
  // 0x1FF is wider than the single byte the record has for the print time, which comes out as
  // 0xFF.
  o.white.mask = 3, o.white.printTime = 0x1FF, o.white.highlight = 5;
  o.transparent = 1, o.transparentColor = 0x00332211;
  o.white.chokeX = 4, o.white.whiteness = 0x0190, o.white.minWhite = 2;
  o.cyanBalance = -1, o.magentaBalance = 2, o.yellowBalance = -5, o.blackBalance = -3;
  o.white.scaled095 = 1, o.white.eco = 0, o.white.nonBleed = 1;
  o.divide = 1, o.divideSpan = 30, o.pause = 1, o.pauseSpan = 40;
  o.special1Balance = -2, o.special2Balance = 3, o.colorMode = 1, o.highQuality = 0;
  ASSERT_EQ(header(p, o), 0);
  const auto rs = records();
  Bytes ds = find(rs, kDriver).payload;
  // Bytes 2 to 5 hold the job time and change from run to run, so they are blanked before the
  // comparison.
  std::fill(ds.begin() + 2, ds.begin() + 6, 0);  // job time
  // Negative balances are single bytes in two's complement: -1 is 0xFF, -5 is 0xFB and -3 is 0xFD.
  // The transparent colour 0x00332211 is written low byte first, as 11 22 33, but the whiteness
  // 0x0190 high byte first.
  EXPECT_EQ(ds, (Bytes{0,    7,    0, 0, 0, 0, 21, 22, 7, 1, 1, 1, 3, 3, 0xFF, 5,
                       1,    0x11, 0x22, 0x33, 11, 4, 2, 0x01, 0x90, 0xFF, 2, 0xFB, 23, 2, 5,
                       0xFD}));
  // The resolution kinds 3 and 4 are written out in dpi: 0x04B0 is 1200 and 0x0384 is 900. Bytes
  // with no setting hold the filler 0xFE.
  EXPECT_EQ(find(rs, kDriver2).payload,
            (Bytes{1,    30,   1,    40,   1,    0xFE, 1,    0xFE, 3,    2,    0x04,
                   0xB0, 0x03, 0x84, 0,    1,    0xFE, 0xFE, 0xFE, 0xFE, 0xFE, 0xFE,
                   0xFE, 0xFE, 0xFE, 0xFE, 0xFE, 0xFE, 0xFE, 0xFE, 0xFE, 0xFE}));
  EXPECT_EQ(find(rs, kSpecialSetting).payload[0], 1);
  EXPECT_EQ(find(rs, kSpecialSetting).payload[2], 1);
}

TEST_F(Writer, JobNamesAreCutTo127CharactersAndLongerTitlesRefused) {
  struct Case {
    std::size_t length;
    int result;
    std::size_t payload;  // 0: no job-name command
  };
  // The payload counts the terminator. 127 characters fill 128 bytes; 128 are accepted but lose
  // the last one and also give 128; an empty title writes no command.
  for (const Case c : {Case{127, 0, 128}, Case{128, 0, 128}, Case{1, 0, 2}, Case{0, 0, 0}}) {
    SendRecorder rec;
    void* w = OpenVQSendCmd(&rec, &SendRecorder::proc, 0, 0, 0, nullptr);
    PRINT_INFO p = print_info();
    std::memset(p.title, 0, sizeof p.title);
    // The field was zeroed just before, so the title ends after c.length characters.
    std::memset(p.title, 'a', c.length);
    EXPECT_EQ(VQSendFirstCmd(w, layer_info(1, -1, -1, 0), p, output_info(2), 1, 1), c.result);
    const auto rs = pymtest::split_job(rec.streams[0]);
    std::size_t found = 0;
    for (const auto& r : rs)
      if (r.kind == JobRecord::Command && r.code == kJobName) found = r.payload.size();
    EXPECT_EQ(found, c.payload) << c.length;
    if (found) {
      // The same 16 records as in the full printer header, so a cut name upsets nothing that
      // follows it.
      EXPECT_EQ(rs.size(), 16u);
      Bytes expected(c.payload, 'a');
      expected.back() = 0;
      for (const auto& r : rs) {
        if (r.code == kJobName) {
          EXPECT_EQ(r.payload, expected);
        }
      }
    }
    CloseVQSendCmd(w);
  }
}

TEST_F(Writer, OverlongTitleOrPlatenNameIsRefusedWhileTheRestIsWritten) {
  PRINT_INFO p = print_info();
  p.title[128] = 0;
  std::memset(p.title, 'a', 128);
  // With no zero among the first 129 bytes the title counts as longer than 128. It is refused
  // rather than cut, unlike the 128-character title above.
  p.title[128] = 'b';  // 129 characters without a terminator: more than 128
  EXPECT_EQ(header(p, output_info(2)), -432);
  auto codes = pymtest::record_codes(records());
  EXPECT_EQ(std::count(codes.begin(), codes.end(), kJobName), 0);
  // One less than the 16 records of a full header: the error is returned, but the steps after it
  // are still carried out.
  EXPECT_EQ(codes.size(), 15u);

  rec_ = SendRecorder{};
  p = print_info();
  // One character past the 32 that fill the name; the platen name is left out and its own code
  // returned.
  std::memset(p.platen.name, 'n', 33);
  EXPECT_EQ(header(p, output_info(2)), -443);
  codes = pymtest::record_codes(records());
  EXPECT_EQ(std::count(codes.begin(), codes.end(), kPlatenName), 0);
  EXPECT_EQ(codes.size(), 15u);

  rec_ = SendRecorder{};
  p = print_info();
  // A switch value of 2 is refused before anything is written, with -426. A failed write of the
  // same command gives -427 in the test below.
  p.headFastMove = 2;
  EXPECT_EQ(header(p, output_info(2)), -426);
  codes = pymtest::record_codes(records());
  EXPECT_EQ(std::count(codes.begin(), codes.end(), kFastMove), 0);
}

TEST_F(Writer, EveryRefusedHeaderWriteReachesTheCaller) {
  // Calls of the header in order; the name commands come as a header and a text piece,
  // and a refused header sends no text.
  const int expected[] = {-416, -415, -480, -481, -482, -452, -437, -437, -423,
                          -443, -479, -465, -475, -432, -488, -427, -473, -428};
  const int calls = static_cast<int>(std::size(expected));
  for (int refuse = 0; refuse < calls; ++refuse) {
    SendRecorder rec;
    // Calls are counted from 0, so each round makes exactly one step of the header fail. That
    // step's code must come back although the later steps succeed.
    rec.refuse = refuse;
    void* w = OpenVQSendCmd(&rec, &SendRecorder::proc, 0, 0, 0, nullptr);
    EXPECT_EQ(VQSendFirstCmd(w, layer_info(1, -1, -1, 0), print_info(), output_info(2), 1, 1),
              expected[refuse])
        << "call " << refuse;
    const bool textSkipped = expected[refuse] == -443 || expected[refuse] == -432;
    // 18 calls in all, or 17 when the header of the platen name or job name is refused, because
    // its text is then not sent.
    EXPECT_EQ(static_cast<int>(rec.calls.size()), calls - (textSkipped ? 1 : 0))
        << "every step still runs";
    CloseVQSendCmd(w);
  }
}

TEST_F(Writer, RasterLinesCarryBlankPixelsAndTheirPlaneCode) {
  const Bytes data = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
  struct Case {
    int plane;
    BINARIZATION_TYPE type;
    int8_t whiteChannels;
    int result;
    std::uint16_t code;  // 0: nothing written
    std::uint16_t lead, trail;
  };
  // The lead of 3 and trail of 2 blank bytes are written as pixels: times 8 for diffusion and
  // dither (24 and 16), times 4 for BINARIZATION_CASE (12 and 8). White channels move planes 0 and
  // 3 from 0x57 and 0x5A to 0x5B and 0x5E. Plane 5 with white channels succeeds without writing,
  // while planes -1 and 8 are errors.
  const Case cases[] = {
      {0, BINARIZATION_DIFFUSION, 0, 0, 0x0057, 24, 16}, {1, BINARIZATION_DITHER, 0, 0, 0x0058, 24, 16},
      {2, BINARIZATION_DIFFUSION, 0, 0, 0x0059, 24, 16}, {3, BINARIZATION_DIFFUSION, 0, 0, 0x005A, 24, 16},
      {4, BINARIZATION_CASE, 0, 0, 0x00AB, 12, 8},       {5, BINARIZATION_CASE, 0, 0, 0x00AC, 12, 8},
      {6, BINARIZATION_DIFFUSION, 0, 0, 0x0063, 24, 16}, {7, BINARIZATION_DIFFUSION, 0, 0, 0x0064, 24, 16},
      {0, BINARIZATION_DIFFUSION, 1, 0, 0x005B, 24, 16}, {3, BINARIZATION_CASE, 1, 0, 0x005E, 12, 8},
      {5, BINARIZATION_DIFFUSION, 1, 0, 0, 0, 0},        {8, BINARIZATION_DIFFUSION, 0, -409, 0, 0, 0},
      {8, BINARIZATION_DIFFUSION, 1, -409, 0, 0, 0},     {-1, BINARIZATION_DIFFUSION, 0, -409, 0, 0, 0},
  };
  for (const auto& c : cases) {
    rec_ = SendRecorder{};
    EXPECT_EQ(VQSendRasterCmd(writer_, data.data(), 10, c.plane, 3, 2, c.type, c.whiteChannels),
              c.result);
    if (!c.code) {
      EXPECT_TRUE(rec_.streams[0].empty()) << c.plane;
      continue;
    }
    // The length of 14 covers the two 16-bit blank counts and the 10 data bytes, not the padding.
    // 12 header bytes and 10 of data make 22, so two zeros bring the record to a multiple of 4.
    const Bytes expected = {0x23, 0x23, static_cast<std::uint8_t>(c.code >> 8),
                            static_cast<std::uint8_t>(c.code), 0, 0, 0, 14, 0,
                            static_cast<std::uint8_t>(c.lead), 0, static_cast<std::uint8_t>(c.trail),
                            1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 0, 0};
    EXPECT_EQ(rec_.streams[0], expected) << c.plane;
    ASSERT_EQ(rec_.calls.size(), 2u);
    // Padding after the first piece would put zeros between the header and its data; only the last
    // piece may be padded.
    EXPECT_EQ(rec_.calls[0].pad, 0);  // header and data are one record
    EXPECT_EQ(rec_.calls[1].pad, 1);
  }
  EXPECT_EQ(VQSendRasterCmd(nullptr, data.data(), 10, 0, 0, 0, BINARIZATION_DIFFUSION, 0), -408);
}

TEST_F(Writer, GraphicFiguresFollowLineNumbersUntilTheFirstRasterLine) {
  const Bytes data(6, 0xFF);
  ASSERT_EQ(header(print_info(), output_info(2)), 0);
  // The header has already written the start graphic (24 bytes) and the compression mode (16).
  // Both belong to the graphic's size, so they are taken off again.
  const std::int64_t beforeGraphic = GetVQSendSize(writer_) - 40;  // start graphic + mode
  int8_t before = 0;
  ASSERT_EQ(VQGetWhetherBeforePrint(writer_, &before), 0);
  EXPECT_EQ(before, 1);
  EXPECT_EQ(VQSendLineNoCmd(writer_, 5), 0);
  // Replaces the 5: the last line number before the first raster line becomes the graphic's first
  // line. The 9 sent after the raster line no longer counts.
  EXPECT_EQ(VQSendLineNoCmd(writer_, 7), 0);
  EXPECT_EQ(VQSendRasterCmd(writer_, data.data(), 6, 0, 0, 0, BINARIZATION_DIFFUSION, 0), 0);
  VQGetWhetherBeforePrint(writer_, &before);
  EXPECT_EQ(before, 0);
  EXPECT_EQ(VQSendLineNoCmd(writer_, 9), 0);
  EXPECT_EQ(VQSendCompressionCmd(writer_, COMPRESSION_NONE), 0);
  // A refused mode writes nothing, so it adds nothing to the size summed below.
  EXPECT_EQ(VQSendCompressionCmd(writer_, static_cast<COMPRESSION_TYPE>(3)), -460);
  EXPECT_EQ(VQSendEndGraphicCmd(writer_), 0);
  const std::int64_t graphic = GetVQSendSize(writer_) - beforeGraphic;
  // The layout command goes out in two steps, first its head and then the body with the figures
  // gathered while the graphic was written. It must come after the end of the graphic, when size
  // and first line are final.
  EXPECT_EQ(VQSendJobLayoutCmd(writer_, 1), 0);
  EXPECT_EQ(VQSendJobLayoutCmd_BODY(writer_), 0);
  const auto rs = records();
  EXPECT_EQ(find(rs, kEndGraphic).payload, (Bytes{0, 0, 0, 7, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}));
  const auto& layout = rs.back();
  ASSERT_EQ(layout.code, kLayout);
  ASSERT_EQ(layout.payload.size(), 32u);
  // The first half of the layout entry repeats the start graphic payload.
  EXPECT_TRUE(std::equal(layout.payload.begin(), layout.payload.begin() + 16,
                         find(rs, kStartGraphic).payload.begin()));
  EXPECT_EQ(graphic, 24 + 16 + 16 + 16 + 20 + 16 + 16 + 24);
  EXPECT_EQ(Bytes(layout.payload.begin() + 16, layout.payload.end()),
            (Bytes{0, 0, 0, static_cast<std::uint8_t>(graphic), 0, 0, 0, 7, 0, 0, 0, 3, 0, 0, 0, 0}));
}

TEST_F(Writer, DotCountChannelsNameTheirInkWhereverTheEntryStands) {
  int counts[24];
  // Each count names its own index, so an entry taken from the wrong place shows at once: 109 can
  // only be counts[9].
  for (int i = 0; i < 24; ++i) counts[i] = 100 + i;
  const float volumes[8] = {1.5f, 2.0f, 3.0f, 4.0f, 5.0f, 6.0f, 10.0f, 2.5f};
  // Channel byte and padding, then large, middle and small counts as 32-bit values with the high
  // byte first. m and s fill only the lowest byte here, so expected values must stay below 256;
  // the largest used is 243.
  const auto entry = [](std::uint8_t channel, int l, int m, int s) {
    return Bytes{channel, 0, 0, 0, 0, 0, static_cast<std::uint8_t>(l >> 8), static_cast<std::uint8_t>(l),
                 0,       0, 0, static_cast<std::uint8_t>(m), 0, 0, 0, static_cast<std::uint8_t>(s)};
  };
  const auto dots = [&](std::initializer_list<Bytes> entries, std::uint32_t white, std::uint32_t colour) {
    Bytes b;
    for (const auto& e : entries) b.insert(b.end(), e.begin(), e.end());
    for (std::uint32_t v : {white, colour})
      for (int shift = 24; shift >= 0; shift -= 8) b.push_back(static_cast<std::uint8_t>(v >> shift));
    return b;
  };
  // White (10 + 2.5) * 4 = 50: (50 + 205) / 10 = 25; colour 10.5: (10.5 + 65) / 10 = 7.
  const Bytes zero4 = entry(0, 0, 0, 0);
  ASSERT_EQ(VQSendDotNumCmd(writer_, counts, volumes, 0), 0);
  // Ink entries come in the order of channels 4 to 7 but read the counts in groups from 0, 9, 6
  // and 3. Without white channels they stand first, and the white channels 0 to 3 follow with
  // zeros.
  EXPECT_EQ(records().back().payload,
            dots({entry(4, 100, 101, 102), entry(5, 109, 110, 111), entry(6, 106, 107, 108),
                  entry(7, 103, 104, 105), entry(0, 0, 0, 0), entry(1, 0, 0, 0), entry(2, 0, 0, 0),
                  entry(3, 0, 0, 0)},
                 25, 7));
  rec_ = SendRecorder{};
  ASSERT_EQ(VQSendDotNumCmd(writer_, counts, volumes, 1), 0);
  // The two white groups, starting at 18 and 21, are added together, and all four white entries
  // carry the same sum: 118 + 121 = 239.
  const int wl = 118 + 121, wm = 119 + 122, ws = 120 + 123;
  EXPECT_EQ(records().back().payload,
            dots({entry(0, wl, wm, ws), entry(1, wl, wm, ws), entry(2, wl, wm, ws),
                  entry(3, wl, wm, ws), entry(4, 100, 101, 102), entry(5, 109, 110, 111),
                  entry(6, 106, 107, 108), entry(7, 103, 104, 105)},
                 25, 7));
  // 8 bytes of command header, eight entries of 16 and two 32-bit volumes.
  EXPECT_EQ(records().back().size, 144u);
  EXPECT_EQ(VQSendDotNumCmd(writer_, nullptr, volumes, 0), -430);

  // Special: (5 + 6 + 65) / 10 = 7.
  struct Case {
    PRINT_SUBMODE submode;
    int8_t whiteChannels;
    std::uint8_t first, second;
  };
  // The submode picks the channel numbers, 11 and 12 or 13 and 14. With white channels the two
  // entries are written with zero counts, but the ink volume stays at 7.
  for (const Case c : {Case{PRINT_SUBMODE_SPECIAL, 0, 11, 12}, Case{PRINT_SUBMODE_FLUOR, 0, 13, 14},
                       Case{PRINT_SUBMODE_SPECIAL, 1, 11, 12}}) {
    rec_ = SendRecorder{};
    ASSERT_EQ(VQSendDotNum2Cmd(writer_, counts, volumes, c.submode, c.whiteChannels), 0);
    Bytes expected = c.whiteChannels ? entry(c.first, 0, 0, 0) : entry(c.first, 112, 113, 114);
    const Bytes second = c.whiteChannels ? entry(c.second, 0, 0, 0) : entry(c.second, 115, 116, 117);
    expected.insert(expected.end(), second.begin(), second.end());
    expected.insert(expected.end(), {0, 0, 0, 0, 0, 0, 0, 7});
    EXPECT_EQ(records().back().payload, expected);
    EXPECT_EQ(records().back().size, 48u);
  }
  (void)zero4;
}

TEST_F(Writer, JobEndCountsTheFooter) {
  struct Case {
    int layers;
    int8_t special;
    std::uint32_t preview, footer;
  };
  // The footer is the dot count record of 144 bytes, a layout of 8 + 32 per layer, 48 more with
  // special inks, and the preview. Three layers give 144 + 104 = 248; one layer with special inks
  // and a preview of 1000 gives 144 + 40 + 48 + 1000 = 1232.
  for (const Case c : {Case{1, 0, 1000, 1184}, Case{1, 1, 1000, 1232}, Case{3, 0, 0, 248},
                       Case{2, 1, 0, 264}}) {
    rec_ = SendRecorder{};
    ASSERT_EQ(VQSendEndJobCmd(writer_, c.layers, c.special, c.preview), 0);
    const Bytes& b = rec_.streams[0];
    ASSERT_EQ(b.size(), 16u);
    EXPECT_EQ(Bytes(b.begin(), b.begin() + 8), (Bytes{0x1B, 0x7C, 0x31, 0x30, 0x24, 0, 0, 0}));
    const std::uint32_t footer = pym::load_be32(b.data() + 12);
    EXPECT_EQ(footer, c.footer);
  }
}

TEST_F(Writer, FinalPaddingFillsTheLastBlockAndAddsOne) {
  struct Case {
    std::int64_t total;
    std::vector<int> pieces;
  };
  // The fill depends on the total passed in, not on the writer's own count. 4100 is 4 past a block
  // of 2048, so 2044 zeros complete it and a whole block follows. A total already on a boundary
  // gets just the whole block.
  const Case cases[] = {{4096, {2048}}, {4100, {2044, 2048}}, {0, {2048}},
                        {(std::int64_t{1} << 32) + 8, {2040, 2048}}};  // a job past 4 GiB
  for (const auto& c : cases) {
    rec_ = SendRecorder{};
    // The writer's counter runs on from case to case although the recorder is replaced, so only
    // the difference is compared.
    const std::int64_t before = GetVQSendSize(writer_);
    ASSERT_EQ(VQSendLastNULL(writer_, c.total), 0);
    std::vector<int> pieces;
    for (const auto& call : rec_.calls) pieces.push_back(call.length);
    EXPECT_EQ(pieces, c.pieces) << c.total;
    EXPECT_EQ(std::count(rec_.streams[0].begin(), rec_.streams[0].end(), 0),
              static_cast<long>(rec_.streams[0].size()));
    EXPECT_EQ(GetVQSendSize(writer_) - before, static_cast<std::int64_t>(rec_.streams[0].size()));
  }
  rec_ = SendRecorder{};
  // Refuses the second piece, after the fill has been accepted; the error must still be returned.
  rec_.refuse = 1;
  EXPECT_EQ(VQSendLastNULL(writer_, 4100), -416);
}

// Checksum of a record computed here, byte by byte.
std::uint32_t word_sum(const Bytes& b, std::size_t from, std::size_t to) {
  std::uint32_t sum = 0;
  // Adds the bytes as 32-bit words, high byte first, wrapping on overflow. A short last word
  // counts as if filled with zeros, so padding does not change the sum: 17 bytes give the same
  // result as the 20 written.
  for (std::size_t i = from; i < to; ++i) sum += std::uint32_t{b[i]} << (8 * (3 - (i - from) % 4));
  return sum;
}

TEST_F(Writer, ChecksumModeOneFollowsEveryCommandWithItsRecord) {
  SendRecorder rec;
  void* w = OpenVQSendCmd(&rec, &SendRecorder::proc, 1, 0, 0, nullptr);
  const Bytes data = {9, 8, 7, 6, 5};
  ASSERT_EQ(VQSendLineNoCmd(w, 0x1234), 0);
  ASSERT_EQ(VQSendRasterCmd(w, data.data(), 5, 0, 1, 0, BINARIZATION_DIFFUSION, 0), 0);
  const Bytes& b = rec.streams[0];
  // 16 line number + 16 record + 20 raster + 16 record.
  ASSERT_EQ(b.size(), 68u);
  EXPECT_EQ(GetVQSendSize(w), 68);
  const std::uint32_t line = word_sum(b, 0, 16);
  // The raster record starts at 32, after the line number and its checksum record, and has 12 + 5
  // = 17 bytes before its padding.
  const std::uint32_t raster = word_sum(b, 32, 49);
  EXPECT_EQ(Bytes(b.begin() + 16, b.begin() + 32),
            (Bytes{0x23, 0x23, 0, 0x31, 0, 8, 0, 0, 0, 1, static_cast<std::uint8_t>(line >> 24),
                   static_cast<std::uint8_t>(line >> 16), static_cast<std::uint8_t>(line >> 8),
                   static_cast<std::uint8_t>(line), 0, 0}));
  EXPECT_EQ(b[52 + 9], 2);  // second record's sequence number
  // Over exactly four bytes word_sum simply reads one big-endian value, here the sum stored in the
  // second checksum record.
  EXPECT_EQ(word_sum(b, 52 + 10, 52 + 14), raster);

  // The job checksum adds the sums of both writers: every command and its record.
  const std::uint32_t total = line + word_sum(b, 16, 32) + raster + word_sum(b, 52, 68);
  SendRecorder other;
  void* plain = OpenVQSendCmd(&other, &SendRecorder::proc, 0, 0, 0, nullptr);
  // This writer was opened with checksum mode 0 and writes no checksum records, yet it keeps a
  // running sum that the job checksum needs.
  ASSERT_EQ(VQSendLineNoCmd(plain, 1), 0);
  const std::uint32_t plainSum = word_sum(other.streams[0], 0, 16);
  // Drops the line number just recorded, so that the job checksum is all that remains to compare.
  other.streams[0].clear();
  ASSERT_EQ(VQSendJobChkSumCmd(plain, w), 0);
  const std::uint32_t sum = total + plainSum;
  EXPECT_EQ(other.streams[0],
            (Bytes{0x23, 0x23, 0, 0x32, 0, 8, static_cast<std::uint8_t>(sum >> 24),
                   static_cast<std::uint8_t>(sum >> 16), static_cast<std::uint8_t>(sum >> 8),
                   static_cast<std::uint8_t>(sum), 0, 0, 0, 0, 0, 0}));
  CloseVQSendCmd(plain);
  CloseVQSendCmd(w);
}

TEST_F(Writer, RefusedRecordsLeaveTheCountersAlone) {
  const Bytes data(100, 1);
  // Call 0, the raster header, is accepted and reaches the recorder. The size must still stay 0,
  // because the counter moves only when the whole record has gone out.
  rec_.refuse = 1;  // the data piece
  EXPECT_EQ(VQSendRasterCmd(writer_, data.data(), 100, 0, 0, 0, BINARIZATION_DIFFUSION, 0), -410);
  EXPECT_EQ(GetVQSendSize(writer_), 0);
  // Calls 0 and 1 were used by the raster line, so the line number is call 2.
  rec_.refuse = 2;
  EXPECT_EQ(VQSendLineNoCmd(writer_, 3), -440);
  EXPECT_EQ(GetVQSendSize(writer_), 0);
  // Removes the stray raster header left by the refused record, which split_job could not cut into
  // whole records.
  rec_.streams[0].clear();
  EXPECT_EQ(VQSendEndGraphicCmd(writer_), 0);
  EXPECT_EQ(records().back().payload[3], 0);  // the refused line number set no first line
}

TEST(WriterSetup, FineHighQualityModeCodeComesFromTheModelsSetupFile) {
  // Pairs of setup flags and the mode code expected in byte 2 of the start graphic. The file is
  // written before the writer is opened, and high quality is switched on in the options.
  for (const auto& [flags, code] : {std::pair{4, 59}, std::pair{3, 60}}) {
    pymtest::DriverDir driver;
    driver.write_setup("PYM6SP.plist", flags);
    SendRecorder rec;
    void* w = OpenVQSendCmd(&rec, &SendRecorder::proc, 0, 0, 1, nullptr);
    OUTPUT_INFO o = output_info(1);
    o.highQuality = 1;
    o.white.passMode = 4;
    ASSERT_EQ(VQSendFirstCmd(w, layer_info(0, 6, -1, 0), print_info(), o, 1, 1), 0);
    const auto rs = pymtest::split_job(rec.streams[1]);
    ASSERT_EQ(rs.front().code, kStartGraphic);
    EXPECT_EQ(rs.front().payload[2], code) << flags;
    CloseVQSendCmd(w);
  }
}

TEST(WriterSizes, CountersPass2GiB) {
  // The block comes from calloc, so it has to be released with free and not delete.
  struct FreeDeleter {
    void operator()(void* p) const { std::free(p); }
  };
  constexpr int kPiece = 1 << 28;  // zero pages: nothing is touched but read
  const std::unique_ptr<std::uint8_t, FreeDeleter> zeros(
      static_cast<std::uint8_t*>(std::calloc(kPiece, 1)));
  ASSERT_NE(zeros, nullptr);
  SendRecorder rec;
  // The recorder then counts the bytes without storing them; keeping them would take over 2 GiB of
  // memory.
  rec.keep = false;
  void* w = OpenVQSendCmd(&rec, &SendRecorder::proc, 0, 0, 0, nullptr);
  ASSERT_EQ(VQSendLineNoCmd(w, 0), 0);
  for (int i = 0; i < 8; ++i)
    ASSERT_EQ(VQSendRasterCmd(w, zeros.get(), kPiece, 0, 0, 0, BINARIZATION_DIFFUSION, 0), 0);
  // The line number is 16 bytes and each raster record 2^28 + 12, already a multiple of 4. The
  // total is 2^31 + 112, just past what a signed 32-bit counter can hold.
  const std::int64_t expected = 16 + 8 * (std::int64_t{kPiece} + 12);
  EXPECT_EQ(GetVQSendSize(w), expected);
  EXPECT_GT(GetVQSendSize(w), std::int64_t{1} << 31);
  ASSERT_EQ(VQSendLastNULL(w, GetVQSendSize(w)), 0);
  EXPECT_EQ(static_cast<std::int64_t>(rec.sizes[0]) % 2048, 0);
  CloseVQSendCmd(w);
}

TEST_F(Writer, MissingWritersAreRefusedWithEachFunctionsCode) {
  // Both null and -1 count as no writer.
  void* const none[] = {nullptr, reinterpret_cast<void*>(intptr_t{-1})};
  int counts[24] = {};
  float volumes[8] = {};
  int8_t out;
  uint32_t size;
  for (void* w : none) {
    EXPECT_EQ(CloseVQSendCmd(w), -458);
    // The size function has no error code to give and answers 0, the same as for a writer that has
    // sent nothing.
    EXPECT_EQ(GetVQSendSize(w), 0);
    EXPECT_EQ(VQSendFirstCmd(w, layer_info(1, -1, -1, 0), print_info(), output_info(2), 1, 1), -442);
    EXPECT_EQ(VQSendCompressionCmd(w, COMPRESSION_NONE), -402);
    EXPECT_EQ(VQSendLineNoCmd(w, 0), -439);
    EXPECT_EQ(VQSendRasterCmd(w, nullptr, 0, 0, 0, 0, BINARIZATION_DIFFUSION, 0), -408);
    // The codes are not unique across functions: -430 is shared by the layout and both dot count
    // calls, and -482 also reports a failed host record in the header. A caller needs to know
    // which call returned it.
    EXPECT_EQ(VQSendEndGraphicCmd(w), -413);
    EXPECT_EQ(VQGetWhetherBeforePrint(w, &out), -463);
    EXPECT_EQ(VQSendJobLayoutCmd(w, 1), -430);
    EXPECT_EQ(VQSendJobLayoutCmd_BODY(w), -482);
    EXPECT_EQ(VQSendDotNumCmd(w, counts, volumes, 0), -430);
    EXPECT_EQ(VQSendDotNum2Cmd(w, counts, volumes, PRINT_SUBMODE_SPECIAL, 0), -430);
    EXPECT_EQ(VQSendPreviewCmd(w, nullptr, &size), -489);
    EXPECT_EQ(VQSendTempFileData(w), -483);
    EXPECT_EQ(VQSendEndJobCmd(w, 1, 0, 0), -459);
    EXPECT_EQ(VQSendLastNULL(w, 0), -446);
    EXPECT_EQ(VQSendJobChkSumCmd(w, nullptr), -456);
  }
}

}  // namespace
