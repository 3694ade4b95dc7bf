/*
 * Derives the job options from which planes hold dots, then sends the first command, raster lines,
 * layout, dot counts and end records in that order through one writer handle. WriteLines adds up
 * the dots while it sends the rows, so the dot count commands have to follow it. Results are OR-ed
 * together, so one nonzero result is enough to fail the job and have its file removed.
 */
#include "tools/check_patterns/pattern_job.h"

#include <bit>
#include <cstdio>
#include <vector>

#include "api/send_data.h"
#include "imaging/packbits.h"
#include "jobfile/writer/send_cmd.h"
#include "tests/support/option_builder.h"

namespace pym::patterns {
namespace {

constexpr int kPageSize = 4;  // "7 x 8"
constexpr int kCannotWrite = -1;

// Without white dots, even for a blank image, the job is colour only; white dots alone make it
// white only, and both together white plus colour. S1 and S2 count as colour and also select the
// special submode.
PYM6SP_OPTION OptionFor(const Pattern& p, const PlaneImage& image) {
  const bool white = image.used(kW);
  const bool colour = image.used(kK) || image.used(kC) || image.used(kM) || image.used(kY) || image.used(kS1) ||
                      image.used(kS2);
  const bool special = image.used(kS1) || image.used(kS2);
  PYM6SP_OPTION o = pymtest::make_option(
      {{"pageSize", kPageSize},
       {"resolution", PYM6SP_RES_1212},
       {"ink", !white ? PYM6SP_INK_COLOR_ONLY : colour ? PYM6SP_INK_WHITE_COLOR : PYM6SP_INK_WHITE_ONLY},
       {"special", special ? PRINT_SUBMODE_SPECIAL : PRINT_SUBMODE_NORMAL}});
  pymtest::set_text(o.title, p.name);
  return o;
}

// PackBits of the line; literal records where the encoder gives up (a row it cannot shorten).
std::vector<std::uint8_t> Pack(const std::uint8_t* data, int n) {
  // Room for the literal form: one count byte for up to 128 data bytes, so 300 bytes need 303 and
  // get 304.
  std::vector<std::uint8_t> out(static_cast<std::size_t>(n) + n / 128 + 2);
  if (auto packed = pym::packbits_encode({data, static_cast<std::size_t>(n)}, out)) {
    out.resize(*packed);
    return out;
  }
  out.clear();
  // The first byte of a literal record is its length minus one: 300 bytes give 127, 127 and 43.
  for (int at = 0; at < n; at += 128) {
    const int count = std::min(128, n - at);
    out.push_back(static_cast<std::uint8_t>(count - 1));
    out.insert(out.end(), data + at, data + at + count);
  }
  return out;
}

// Raster lines of every plane with dots, PackBits, blank bytes at both ends left out.
int WriteLines(void* w, const PlaneImage& image, int counts[VQSEND_DOT_COUNTS]) {
  int failed = 0;
  for (int y = 0; y < image.height(); ++y) {
    bool numbered = false;
    for (int plane = 0; plane < kPlaneCount; ++plane) {
      const std::uint8_t* line = image.line(plane, y);
      if (line == nullptr) continue;
      int lead = 0, end = kLineBytes;
      while (lead < kLineBytes && line[lead] == 0) ++lead;
      // A blank plane sends nothing. Past this check a nonzero byte exists, which is what stops
      // the backward scan below.
      if (lead == kLineBytes) continue;
      while (line[end - 1] == 0) --end;
      // Counts sit three slots apart, one plane after another, and are taken before packing.
      for (int i = lead; i < end; ++i) counts[3 * plane] += std::popcount(line[i]);
      // The line number goes out once, ahead of the row's first plane with dots; a blank row sends
      // nothing.
      if (!numbered) failed |= VQSendLineNoCmd(w, y), numbered = true;
      const std::vector<std::uint8_t> packed = Pack(line + lead, end - lead);
      failed |= VQSendRasterCmd(w, packed.data(), static_cast<int>(packed.size()), plane, lead, kLineBytes - end,
                                BINARIZATION_DIFFUSION, 0);
    }
  }
  return failed;
}

}  // namespace

int WritePatternJob(const Pattern& p, const PlaneImage& image, const std::string& path) {
  const PYM6SP_OPTION option = OptionFor(p, image);
  PRINT_INFO print = PYM6SP_OptionToPrintInfo(option);
  print.compression = COMPRESSION_PACKBITS;
  OUTPUT_INFO output = PYM6SP_OptionToOutputInfo(0, option);
  output.binarizationType = BINARIZATION_DIFFUSION;  // one bit a dot
  output.previewMode = 2;
  const bool special = image.used(kS1) || image.used(kS2);
  const LAYER_INFO layer{static_cast<std::int8_t>(option.ink != PYM6SP_INK_WHITE_ONLY), image.used(kW) ? kW : -1,
                         -1, 0, 1, 0};

  FILE* file = std::fopen(path.c_str(), "wb");
  if (file == nullptr) return kCannotWrite;
  void* sink = OpenSendDataParam(file);
  int error = 0;
  void* w = OpenVQSendCmd(sink, VQSendData, 0, 0, 0, &error);
  int failed = VQSendFirstCmd(w, layer, print, output, 1, 1);
  int counts[VQSEND_DOT_COUNTS] = {};
  failed |= WriteLines(w, image, counts);
  failed |= VQSendEndGraphicCmd(w);
  failed |= VQSendJobLayoutCmd(w, 1);
  failed |= VQSendJobLayoutCmd_BODY(w);
  // Thousandths of a cc: what one dot at 1200 dpi takes of colour and of white ink.
  float volumes[VQSEND_INK_VOLUMES] = {};
  // 100000 dots give 1.6 for a colour plane and 2.0 for white.
  for (int k = 0; k < VQSEND_INK_VOLUMES; ++k) volumes[k] = counts[3 * k] * (k == kW ? 0.00002f : 0.000016f);
  failed |= VQSendDotNumCmd(w, counts, volumes, 0);
  if (special) failed |= VQSendDotNum2Cmd(w, counts, volumes, PRINT_SUBMODE_SPECIAL, 0);
  failed |= VQSendEndJobCmd(w, 1, special ? 1 : 0, 0);
  failed |= VQSendLastNULL(w, GetVQSendSize(w));
  CloseVQSendCmd(w);
  failed |= CloseVQSendDataParam(sink);
  // Buffered bytes may reach the disk only in fclose, so its failure counts too, without replacing
  // an earlier code.
  if (std::fclose(file) != 0 && failed == 0) failed = kCannotWrite;
  if (failed != 0) std::remove(path.c_str());
  return failed;
}

}  // namespace pym::patterns
