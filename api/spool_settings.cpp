#include "api/spool_settings.h"

#include <array>
#include <string_view>

#include "jobfile/options/option_text.h"
#include "jobfile/options/print_estimate.h"

namespace pym::spool {
namespace {

constexpr std::array<std::string_view, 7> kPageSizes = {"16x21", "16x18", "14x16", "10x12",
                                                        "7x8",   "24x24", "18x22"};
constexpr std::string_view kPlatenHeights = "ABCDEFGH";
constexpr std::array<std::string_view, 4> kInks = {"ColorOnly", "WhiteOnly", "WhiteColor",
                                                   "BlackOnly"};
constexpr std::array<std::string_view, 2> kColourModes = {"Vibrant", "Natural"};
constexpr std::array<std::string_view, 5> kResolutions = {"0606api", "1212api", "1209api",
                                                          "1206api", "12HQapi"};

template <std::size_t N>
std::string name_of(const std::array<std::string_view, N>& names, unsigned index) {
  return std::string(names[clamp_index(index, N)]);
}

std::string flag(int value) { return value != 0 ? "True" : "False"; }
std::string decimal(long value) { return std::to_string(value); }

}  // namespace

std::vector<Setting> print_settings(const PYM6SP_OPTION& o, int stamp) {
  std::vector<Setting> s;
  s.emplace_back("PageSize", name_of(kPageSizes, o.pageSize));
  s.emplace_back("VqPlatenHeight",
                 o.platenHeightSet
                     ? std::string(1, kPlatenHeights[clamp_index(o.platenHeight, kPlatenHeights.size())])
                     : "None");
  s.emplace_back("VqInk", name_of(kInks, o.ink));
  s.emplace_back("VqSpecial", o.special == 1 ? "True" : "False");
  s.emplace_back("VqColorMode", name_of(kColourModes, o.colorMode));
  s.emplace_back("VqEcoMode", flag(o.ecoMode));
  s.emplace_back(kResolutionKey, name_of(kResolutions, o.resolution));
  s.emplace_back("VqVolumeInk", decimal(o.volumeInk));
  s.emplace_back("VqDoublePrint", decimal(o.doublePrint));
  s.emplace_back("VqHighlight", decimal(o.highlight));
  s.emplace_back("VqMask", decimal(o.mask));
  s.emplace_back("VqPrintTime", decimal(PYM6SP_GetPrintTime(o)));
  s.emplace_back("VqWhiteness", decimal(PYM6SP_GetWhiteness(o)));
  s.emplace_back("VqDivide", flag(o.divide));
  s.emplace_back("VqDivideSpan", decimal(o.divideSpan));
  s.emplace_back("VqPause", flag(o.pause));
  s.emplace_back("VqPauseSpan", decimal(o.pauseSpan));
  s.emplace_back("VqMaterialBlack", flag(o.materialBlack));
  s.emplace_back("VqMultiplePass", flag(o.multiplePass));
  s.emplace_back("VqBakMultiplePass", flag(o.multiplePass));
  s.emplace_back("VqTransparent", o.transparent ? decimal(o.transparentColor) : "False");
  s.emplace_back("VqTolerance", decimal(o.tolerance));
  s.emplace_back("VqMinWhite", decimal(o.minWhite));
  s.emplace_back("VqChoke", decimal(o.choke));
  s.emplace_back("VqNonBleed", flag(o.nonBleed));
  s.emplace_back("VqSaturation", decimal(o.saturation));
  s.emplace_back("VqBrightness", decimal(o.brightness));
  s.emplace_back("VqContrast", decimal(o.contrast));
  s.emplace_back("VqCyanBalance", decimal(o.cyanBalance));
  s.emplace_back("VqMagentaBalance", decimal(o.magentaBalance));
  s.emplace_back("VqYellowBalance", decimal(o.yellowBalance));
  s.emplace_back("VqBlackBalance", decimal(o.blackBalance));
  s.emplace_back("VqSpecial1Balance", decimal(o.special1Balance));
  s.emplace_back("VqSpecial2Balance", decimal(o.special2Balance));
  s.emplace_back("VqUniDirection", flag(o.uniDirection));
  s.emplace_back(kJobIdKey, decimal(stamp));
  s.emplace_back(kSidesImagedKey, "0");
  s.emplace_back("VqReserved1", decimal(o.reserved1));
  s.emplace_back("VqReserved2", decimal(o.reserved2));
  return s;
}

}  // namespace pym::spool
