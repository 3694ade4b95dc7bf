// Job files of a small page through the whole pipeline, in a driver folder of small
// colour tables of the test's own, held to frozen checksums: the bytes of a job file
// must not change with the number of workers, the overlap of the stages or a faster
// form of a stage. A checksum here changes only when the job file really does.
#include <gtest/gtest.h>
#include <zlib.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <vector>

#include "imaging/band_header.h"
#include "imaging/colour_file_format.h"
#include "imaging/img_process.h"
#include "imaging/img_process_param.h"
#include "imaging/vq_autosetting.h"
#include "imaging/vq_white_amount.h"
#include "support/colour_fixtures.h"
#include "support/driver_dir.h"
#include "support/job_time.h"
#include "support/memory_sink.h"
#include "support/option_builder.h"

namespace {

namespace colour = pymtest::colour;
using Bytes = std::vector<std::uint8_t>;

constexpr int kWidth = 120;
constexpr int kHeight = 150;

// Sweeps, noise, a pure white border (no white ink there) and empty lines.
Bytes page() {
  Bytes rgb(static_cast<std::size_t>(3 * kWidth * kHeight));
  std::uint32_t seed = 7;
  for (int y = 0; y < kHeight; ++y)
    for (int x = 0; x < kWidth; ++x) {
      std::uint8_t* p = &rgb[static_cast<std::size_t>(3 * (y * kWidth + x))];
      seed = seed * 1103515245u + 12345u;
      const bool blank = x < 8 || x >= kWidth - 8 || (y >= 60 && y < 70);
      const int noise = static_cast<int>(seed >> 28);
      p[0] = blank ? 255 : static_cast<std::uint8_t>(std::min(255, 2 * x + noise));
      p[1] = blank ? 255 : static_cast<std::uint8_t>(std::min(255, y + noise));
      p[2] = blank ? 255 : static_cast<std::uint8_t>((x * y / 16 + noise) & 0xFF);
    }
  return rgb;
}

// The driver folder the auto-setting of this job reads: table, calibration, ink limits,
// improvement and chroma curves, balance and white amount, all simple.
void write_driver_folder(const pymtest::DriverDir& dir, OUTPUT_INFO output, PRINT_INFO print) {
  const bool white = output.white.white != 0;
  const bool special = print.submode == PRINT_SUBMODE_SPECIAL && output.resolutionX == RESOLUTION_KIND_1200;
  const int colourPlanes = special ? 6 : 4;
  const pym::ColourFileNames names = pym::choose_colour_files(output, print);
  dir.write(names.table, colour::lut_bytes(white, special, colourPlanes + (white ? 1 : 0),
                                           [](int r, int g, int b, int channel) -> std::uint16_t {
                                             const int k = 255 - std::max({r, g, b});
                                             switch (channel) {
                                               case 0: return static_cast<std::uint16_t>(k * 16);
                                               case 1: return static_cast<std::uint16_t>((255 - b - k) * 16);
                                               case 2: return static_cast<std::uint16_t>((255 - r - k) * 16);
                                               case 3: return static_cast<std::uint16_t>((255 - g - k) * 16);
                                               case 4:
                                               case 5: return static_cast<std::uint16_t>((r > 200 && g < 100 ? 200 : 0) * 16);
                                               default: return static_cast<std::uint16_t>(255 - std::min({r, g, b})) * 16;
                                             }
                                           }));
  dir.write(names.calibration,
            colour::calibration_bytes(white, std::vector<colour::Curve>(
                                                 static_cast<std::size_t>(colourPlanes + (white ? 5 : 0)),
                                                 colour::straight_ink_curve())));
  pym::driver_data::AutoSetting limits{};
  limits.baseLimit = 250;
  limits.kind1Limit = 250;
  limits.kind1Factor = 1.0f;
  limits.volumeFactors.fill(1.0f);
  dir.write(names.autoSetting, colour::auto_setting_bytes(limits));
  std::array<colour::Curve, 5> improve;
  improve.fill(colour::identity_10bit_curve());
  dir.write(pym::colour_file::kImproveFileName, colour::improve_bytes(improve));
  dir.write(pym::colour_file::kBalanceFileName, colour::balance_bytes(1.0));
  std::array<colour::Curve, 4> chroma;
  chroma.fill(colour::identity_10bit_curve());
  dir.write(pym::colour_file::kChromaFileName, colour::chroma_bytes(chroma));
  const auto whiteAmount =
      pym::white_amount_file_name(output.white.highlight, output.resolutionX, output.white.eco != 0);
  if (whiteAmount) {
    const std::vector<pym::driver_data::WhiteAmountRow> rows = {
        {0, 100, 100, 90, 90, 80, 80, 90, 90, 100, 100, 90, 90, 100},
        {128, 90, 95, 85, 80, 75, 80, 85, 90, 95, 100, 90, 85, 95},
        {255, 60, 70, 60, 60, 50, 60, 60, 70, 70, 80, 70, 60, 70}};
    dir.write(*whiteAmount, pym::driver_data::white_amount_file(rows));
  }
}

// How the pipeline runs the page: 0 workers keeps the machine's count.
struct PipelineRun {
  int workers;
  bool overlap;
};

// CRC-32 of the job file of the page, the job time blanked.
std::uint32_t job_checksum(const std::vector<pymtest::OptionField>& fields, PipelineRun run) {
  const PYM6SP_OPTION option = pymtest::make_option(fields);
  const PRINT_INFO print = PYM6SP_OptionToPrintInfo(option);
  const OUTPUT_INFO output = PYM6SP_OptionToOutputInfo(1, option);
  const pymtest::DriverDir dir;
  write_driver_folder(dir, output, print);
  pymtest::MemorySink sink;
  int error = 0;
  void* h = OpenVQImgProcessParam(kWidth, &sink, &pymtest::MemorySink::send, &error, print, output);
  EXPECT_EQ(error, 0);
  if (error != 0) return 0;
  if (run.workers > 0) {
    EXPECT_EQ(pym::set_pipeline_workers(h, run.workers), 0);
  }
  pym::set_pipeline_overlap(h, run.overlap);
  const Bytes rgb = page();
  VQIMG_BAND_HEADER header = pym::band_header(kWidth, 0);
  for (int y = 0; y < kHeight; y += 64) {
    header.lines = std::min(64, kHeight - y);
    EXPECT_EQ(VQImgProcess(h, rgb.data() + 3 * kWidth * y, &header, y, 0, 0), 0);
  }
  EXPECT_EQ(VQEndPage(h, 0), 0);
  EXPECT_EQ(CloseVQImgProcessParam(h), 0);
  Bytes bytes = pymtest::without_job_time(sink.main());
  return static_cast<std::uint32_t>(crc32(0, bytes.data(), static_cast<uInt>(bytes.size())));
}

TEST(JobReference, EveryInkSetAndResolutionKeepsItsBytes) {
  struct Case {
    const char* name;
    std::vector<pymtest::OptionField> fields;
    std::uint32_t checksum;
  };
  // The checksums of the job files the pipeline wrote before its stages ran side by side.
  const Case cases[] = {
      {"ColorOnly 1212", {{"ink", PYM6SP_INK_COLOR_ONLY}}, 0x630B91D5},
      {"BlackOnly 1206", {{"ink", PYM6SP_INK_BLACK_ONLY}, {"resolution", PYM6SP_RES_1206}}, 0xBCCCEFBC},
      {"WhiteColor 1212 choke", {{"ink", PYM6SP_INK_WHITE_COLOR}, {"choke", 2}}, 0xB3FC6524},
      {"WhiteColor 1209", {{"ink", PYM6SP_INK_WHITE_COLOR}, {"resolution", PYM6SP_RES_1209}}, 0x25733875},
      {"WhiteColor 0606", {{"ink", PYM6SP_INK_WHITE_COLOR}, {"resolution", PYM6SP_RES_0606}}, 0xF8DAE3AC},
      {"WhiteOnly 12HQ", {{"ink", PYM6SP_INK_WHITE_ONLY}, {"resolution", PYM6SP_RES_12HQ}}, 0x7F4829E7},
      {"Special 1212", {{"ink", PYM6SP_INK_WHITE_COLOR}, {"special", PRINT_SUBMODE_SPECIAL}}, 0xAC32B96D},
  };
  const PipelineRun runs[] = {{0, true}, {1, true}, {2, true}, {4, false}, {8, true}, {15, true}};
  for (const Case& c : cases)
    for (const PipelineRun run : runs) {
      SCOPED_TRACE(testing::Message() << c.name << ", " << run.workers << " workers, overlap " << run.overlap);
      EXPECT_EQ(job_checksum(c.fields, run), c.checksum);
    }
}

}  // namespace
