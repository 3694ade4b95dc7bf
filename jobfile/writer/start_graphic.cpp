#include "jobfile/writer/start_graphic.h"

#include "jobfile/options/pym6sp_option.h"

namespace pym::writer {

namespace sg = vq::start_graphic;

int dpi_of_resolution_kind(int kind) {
  switch (kind) {
    case RESOLUTION_KIND_1200: return 1200;
    case RESOLUTION_KIND_900: return 900;
    default: return 600;
  }
}

std::uint8_t job_mode(const PRINT_INFO& print) {
  const auto submode = static_cast<PRINT_SUBMODE>(print.submode);
  std::uint8_t inks = 0;
  if (IsFluorPrintMode(submode))
    inks = vq::job_mode::kFluorescentInks;
  else if (IsSpecialPrintMode(submode))
    inks = vq::job_mode::kSpecialInks;
  if (print.forceColour) return vq::job_mode::kColour | inks;
  std::uint8_t base = vq::job_mode::kColour;
  if (print.ink == PYM6SP_INK_WHITE_ONLY) base = vq::job_mode::kWhiteOnly;
  if (print.ink == PYM6SP_INK_WHITE_COLOR) base = vq::job_mode::kWhiteColour;
  return base | inks;
}

std::uint8_t white_kind(const LAYER_INFO& layer, const PRINT_INFO& print,
                        const OUTPUT_INFO& output) {
  if (print.forceColour) return sg::kOneWhiteChannel;
  if (!output.white.white || layer.white1 < 0) return sg::kNoWhite;
  if (layer.white2 >= 0) return sg::kTwoWhiteSelectors;
  return layer.whiteMode == 0 ? sg::kOneWhiteChannel : sg::kBothWhiteChannels;
}

namespace {

bool valid_volume(int index) {
  return index >= 0 && index < static_cast<int>(sg::kModeCodeByVolume.size());
}

std::uint8_t mode_code(const LAYER_INFO& layer, const OUTPUT_INFO& output,
                       std::uint8_t whiteKind, bool fineHighQuality) {
  if (output.white.passMode != sg::kModeCodePassMode || whiteKind == sg::kNoWhite ||
      !valid_volume(layer.volumeIndex))
    return 0;
  if (layer.volumeIndex == 0 && output.highQuality)
    return fineHighQuality ? sg::kFineHighQualityModeCode : sg::kHighQualityModeCode;
  return sg::kModeCodeByVolume[static_cast<std::size_t>(layer.volumeIndex)];
}

bool colour_or_black_job(const PRINT_INFO& print) {
  return print.ink == PYM6SP_INK_COLOR_ONLY || print.ink == PYM6SP_INK_BLACK_ONLY;
}

bool double_print(const PRINT_INFO& print) {
  return colour_or_black_job(print) && print.doublePrint > 0 &&
         print.doublePrint < static_cast<int>(sg::kDoublePrintSpans.size());
}

// The span of byte 12, or a negative value when the layer has none.
int span(const LAYER_INFO& layer, const PRINT_INFO& print, const OUTPUT_INFO& output,
         std::uint8_t whiteKind, int layerIndex) {
  if (layer.withColour && output.pause) return output.pauseSpan;
  if (whiteKind != sg::kNoWhite && layerIndex > 0 && output.divide) return output.divideSpan;
  if (double_print(print)) return sg::kDoublePrintSpans[static_cast<std::size_t>(print.doublePrint)];
  return -1;
}

std::uint8_t scan_flags(const LAYER_INFO& layer, const PRINT_INFO& print,
                        const OUTPUT_INFO& output, std::uint8_t whiteKind) {
  std::uint8_t flags = double_print(print) ? sg::kDoublePrintBit : 0;
  if (output.white.passMode == sg::kWhiteFactorPassMode && whiteKind != sg::kNoWhite &&
      valid_volume(layer.volumeIndex))
    flags |= static_cast<std::uint8_t>(
        sg::kWhiteFactorByVolume[static_cast<std::size_t>(layer.volumeIndex)] << 1);
  return flags;
}

std::uint8_t ink_family(const LAYER_INFO& layer, const PRINT_INFO& print) {
  if (!layer.withColour) return sg::kFamilyProcess;
  const auto submode = static_cast<PRINT_SUBMODE>(print.submode);
  if (IsFluorPrintMode(submode)) return sg::kFamilyFluorescent;
  if (IsSpecialPrintMode(submode)) return sg::kFamilySpecial;
  return sg::kFamilyProcess;
}

}  // namespace

StartGraphic start_graphic(const LAYER_INFO& layer, const PRINT_INFO& print,
                           const OUTPUT_INFO& output, int layerIndex, bool fineHighQuality) {
  StartGraphic g{};
  const std::uint8_t whiteKind = white_kind(layer, print, output);
  g[sg::kWithColour] = print.forceColour ? 0 : (layer.withColour ? 1 : 0);
  g[sg::kWhiteKind] = whiteKind;
  g[sg::kModeCode] = mode_code(layer, output, whiteKind, fineHighQuality);
  g[sg::kPasses] = static_cast<std::uint8_t>(layer.passes);
  g[sg::kPackBits] = print.compression == COMPRESSION_PACKBITS ? 1 : 0;
  g[sg::kDirection] = 0;
  store_be16(g.data() + sg::kDpiX,
             static_cast<std::uint16_t>(dpi_of_resolution_kind(output.resolutionX)));
  store_be16(g.data() + sg::kDpiY,
             static_cast<std::uint16_t>(dpi_of_resolution_kind(output.resolutionY)));
  g[sg::kWhiteMode] = print.multiplePass && layer.withColour
                          ? sg::kMultiplePassWhiteMode
                          : static_cast<std::uint8_t>(layer.whiteMode);
  const int s = span(layer, print, output, whiteKind, layerIndex);
  g[sg::kHasSpan] = s >= 0 ? 1 : 0;
  g[sg::kSpan] = s >= 0 ? static_cast<std::uint8_t>(s) : 0;
  g[sg::kDotBits] = output.binarizationType == BINARIZATION_CASE ? sg::kTwoBitDots : 0;
  g[sg::kScanFlags] = scan_flags(layer, print, output, whiteKind);
  g[sg::kInkFamily] = ink_family(layer, print);
  return g;
}

}  // namespace pym::writer
