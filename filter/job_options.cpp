#include "filter/job_options.h"

#include <strings.h>

#include <algorithm>
#include <array>
#include <cstdarg>
#include <cstdlib>
#include <cstring>

// libcups keeps its PPD functions, deprecated, and this filter needs them.
#pragma GCC diagnostic ignored "-Wdeprecated-declarations"

ppd_file_t* thisPPD = nullptr;
int num_options = 0;
cups_option_t* options = nullptr;

namespace {

constexpr int kMaxCopies = 999;
constexpr int kUnlistedResolution = 1;
constexpr int kResolutionsPerInput = 5;  // "...dpi" then the same five as "...api"
constexpr int kRasterReserved1 = 3;
constexpr int kRasterReserved2 = -1;

uint8_t low_byte(int value) { return static_cast<uint8_t>(value & 0xFF); }

int platen_height_index(const char* value) {
  if (!value || std::strlen(value) != 1 || value[0] < 'A' || value[0] > 'H') return -1;
  return value[0] - 'A';
}

int copies_of(const char* text) {
  const int copies = std::atoi(text ? text : "");
  return copies >= kMaxCopies || copies < 0 ? kMaxCopies : copies;
}

}  // namespace

void SetThisPPD(ppd_file_t* ppd) { thisPPD = ppd; }

void ParseOptions(const char* text) { num_options = cupsParseOptions(text, 0, &options); }

void FreeOptions() {
  cupsFreeOptions(num_options, options);
  num_options = 0;
  options = nullptr;
  thisPPD = nullptr;
}

const char* GetOption(const char* name) {
  if (!name) return "";
  if (const char* value = cupsGetOption(name, num_options, options)) return value;
  if (!thisPPD) return nullptr;
  ppd_option_t* option = ppdFindOption(thisPPD, name);
  if (!option || option->num_choices < 1) return nullptr;
  return std::strcmp(option->defchoice, "None") == 0 ? "" : option->defchoice;
}

bool BooleanOption(const char* name) {
  const char* value = GetOption(name);
  if (!value) return false;
  for (const char* no : {"OFF", "NO", "FALSE"})
    if (strcasecmp(value, no) == 0) return false;
  return true;
}

int IntegerOption(const char* name) {
  const char* value = GetOption(name);
  return value ? std::atoi(value) : 0;
}

int MatchOption(const char* name, const char* choice0, ...) {
  const char* value = GetOption(name);
  if (!value) return -1;
  va_list choices;
  va_start(choices, choice0);
  int found = -2;
  int index = 0;
  for (const char* choice = choice0; choice; choice = va_arg(choices, const char*), ++index) {
    if (std::strcmp(choice, value) == 0) {
      found = index;
      break;
    }
  }
  va_end(choices);
  return found;
}

bool GetPYMOption(PYM6SP_OPTION& option, int, char** argv) {
  option.outputPath[0] = '\0';
  option.copies = copies_of(argv[4]);
  std::strncpy(option.title, argv[3] ? argv[3] : "", sizeof option.title);
  option.pageSize = low_byte(MatchOption("PageSize", "16x21", "16x18", "14x16", "10x12", "7x8",
                                         "24x24", "18x22", nullptr));
  const int platenHeight = platen_height_index(GetOption("VqPlatenHeight"));
  option.platenHeightSet = platenHeight >= 0 ? 1 : 0;
  option.platenHeight = low_byte(std::max(platenHeight, 0));
  option.ink = low_byte(MatchOption("VqInk", "ColorOnly", "WhiteOnly", "WhiteColor", "BlackOnly",
                                    nullptr));
  option.special = BooleanOption("VqSpecial");
  option.colorMode = low_byte(MatchOption("VqColorMode", "Vibrant", "Natural", nullptr));
  int resolution = MatchOption("VqResolution", "0606dpi", "1212dpi", "1209dpi", "1206dpi",
                               "12HQdpi", "0606api", "1212api", "1209api", "1206api", "12HQapi",
                               nullptr);
  if (resolution < 0) resolution = kUnlistedResolution;
  const bool rasterJob = resolution < kResolutionsPerInput;
  option.resolution = low_byte(resolution % kResolutionsPerInput);
  option.ecoMode = BooleanOption("VqEcoMode");
  option.highlight = low_byte(IntegerOption("VqHighlight"));
  option.mask = low_byte(IntegerOption("VqMask"));
  option.volumeInk = low_byte(IntegerOption("VqVolumeInk"));
  option.doublePrint = low_byte(IntegerOption("VqDoublePrint"));
  option.divide = BooleanOption("VqDivide");
  option.divideSpan = low_byte(IntegerOption("VqDivideSpan"));
  option.pause = BooleanOption("VqPause");
  option.pauseSpan = low_byte(IntegerOption("VqPauseSpan"));
  option.materialBlack = BooleanOption("VqMaterialBlack");
  option.multiplePass = BooleanOption("VqMultiplePass");
  option.transparent = BooleanOption("VqTransparent");
  option.transparentColor = IntegerOption("VqTransparent");
  option.tolerance = low_byte(IntegerOption("VqTolerance"));
  option.minWhite = low_byte(IntegerOption("VqMinWhite"));
  option.choke = low_byte(IntegerOption("VqChoke"));
  option.nonBleed = BooleanOption("VqNonBleed");
  option.saturation = low_byte(IntegerOption("VqSaturation"));
  option.brightness = low_byte(IntegerOption("VqBrightness"));
  option.contrast = low_byte(IntegerOption("VqContrast"));
  option.cyanBalance = IntegerOption("VqCyanBalance");
  option.magentaBalance = IntegerOption("VqMagentaBalance");
  option.yellowBalance = IntegerOption("VqYellowBalance");
  option.blackBalance = IntegerOption("VqBlackBalance");
  option.special1Balance = IntegerOption("VqSpecial1Balance");
  option.special2Balance = IntegerOption("VqSpecial2Balance");
  option.uniDirection = BooleanOption("VqUniDirection");
  // Side files are made and applied through the library only.
  option.transFileMode = PYM6SP_TRANS_NONE;
  std::memset(option.transFilePath, 0, sizeof option.transFilePath);
  option.reserved1 = rasterJob ? kRasterReserved1 : IntegerOption("VqReserved1");
  option.reserved2 = rasterJob ? kRasterReserved2 : IntegerOption("VqReserved2");
  return rasterJob;
}
