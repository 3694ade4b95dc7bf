/*
 * Validates an option record and reports the first rule it breaks as a code, or 0 when it passes.
 * The model's setup flags are first turned into grants that widen two ranges, then the fields are
 * checked in a fixed order. Many checks depend on the ink set, so a value the chosen inks do not
 * use is let through. The output path and the transparency side file are also looked up on disk.
 */
#include <sys/stat.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdio>
#include <memory>
#include <string>

#include "jobfile/options/custom_mode.h"
#include "jobfile/jobfile_codes.h"
#include "jobfile/options/option_text.h"
#include "jobfile/options/pym6sp_option.h"

namespace {

using namespace pym::option_check;

// Permissions that widen the accepted ranges: low0606 admits resolution 0, zeroWhite admits a
// minimum white of 0.
struct Grants {
  bool low0606;
  bool zeroWhite;
};

Grants setup_grants(int model, bool ignoreSetup) {
  // Ignoring the setup grants both permissions and skips reading the custom mode.
  if (ignoreSetup) return {true, true};
  int mode = PYM_GetCustomMode(model);
  return {(mode & PYM_SETUP_ALLOW_0606) != 0, (mode & PYM_SETUP_ALLOW_ZERO_MIN_WHITE) != 0};
}

bool names_folder(std::string_view path) {
  struct stat info {};
  // The copy into a string supplies the terminator that stat needs. A failed stat counts as no
  // folder, so a path that does not exist yet passes.
  return stat(std::string(path).c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

bool in_range(int value, int low, int high) { return value >= low && value <= high; }

// Highest white highlight level that a resolution offers.
int highlight_limit(unsigned resolution, bool api, bool divide) {
  static constexpr std::array<int, 5> kStandard{1, 9, 3, 1, 5};
  static constexpr std::array<int, 5> kApi{13, 13, 11, 7, 13};
  if (api) return kApi[pym::clamp_index(resolution, kApi.size())];
  // Dividing raises the 1212 limit from 9 to 13. The API limits are tested first and do not depend
  // on divide.
  if (resolution == PYM6SP_RES_1212 && divide) return 13;
  return kStandard[pym::clamp_index(resolution, kStandard.size())];
}

// Lets unique_ptr close the file on every return path; it does not call the deleter for a null
// pointer.
struct FileCloser {
  void operator()(std::FILE* file) const { std::fclose(file); }
};

// The side file must have been made for this record's resolution and platen.
int check_side_file(const PYM6SP_OPTION& option) {
  std::string_view path = pym::field_text(option.transFilePath);
  // A path filling the whole field has no terminator and names no file we can trust.
  if (path.size() == sizeof option.transFilePath) return kTransFileOpen;
  std::unique_ptr<std::FILE, FileCloser> file(std::fopen(std::string(path).c_str(), "rb"));
  if (!file) return kTransFileOpen;
  std::array<std::uint8_t, 16> header{};
  // A file under 16 bytes is refused here, so the header bytes read below are all real data.
  if (std::fread(header.data(), 1, header.size(), file.get()) != header.size())
    return kTransFileShort;
  static constexpr std::array<std::uint8_t, 8> kMagic{0x23, 0x23, 0, 0, 0, 0, 0, 0x08};
  if (!std::equal(kMagic.begin(), kMagic.end(), header.begin())) return kTransFileHeader;
  // Bytes 10 and 11 hold the resolution and page size in the same coding as the record, so they
  // compare directly.
  if (header[10] != option.resolution) return kTransFileResolution;
  if (header[11] != option.pageSize) return kTransFilePageSize;
  return 0;
}

// Balances are checked only for inks that get printed: a white-only job skips them all, a
// black-only job checks just black, and the special pair needs colour ink with a special submode.
int check_balances(const PYM6SP_OPTION& o, bool colourInk) {
  if (colourInk) {
    if (!in_range(o.cyanBalance, -5, 5)) return kCyanBalance;
    if (!in_range(o.magentaBalance, -5, 5)) return kMagentaBalance;
    if (!in_range(o.yellowBalance, -5, 5)) return kYellowBalance;
  }
  if ((colourInk || o.ink == PYM6SP_INK_BLACK_ONLY) && !in_range(o.blackBalance, -5, 5))
    return kBlackBalance;
  if (colourInk && o.special != 0) {
    if (!in_range(o.special1Balance, -5, 5)) return kSpecial1Balance;
    if (!in_range(o.special2Balance, -5, 5)) return kSpecial2Balance;
  }
  return 0;
}

// The order of the checks decides which code is reported when several fields are wrong, so moving
// one changes the result callers see.
int check_option(const PYM6SP_OPTION& o, const Grants& grants) {
  const bool colourInk = o.ink == PYM6SP_INK_COLOR_ONLY || o.ink == PYM6SP_INK_WHITE_COLOR;
  const bool whiteInk = o.ink == PYM6SP_INK_WHITE_ONLY || o.ink == PYM6SP_INK_WHITE_COLOR;
  const bool whiteColour = o.ink == PYM6SP_INK_WHITE_COLOR;
  const bool api = (o.reserved1 & PYM6SP_RESERVED1_API_WHITE) != 0;
  const bool wide = (o.reserved1 & PYM6SP_RESERVED1_WIDE_CHOKE) != 0;

  std::string_view outputPath = pym::field_text(o.outputPath);
  if (!outputPath.empty() && names_folder(outputPath)) return kOutputPathIsFolder;
  if (!in_range(o.copies, 1, 999)) return kCopies;
  if (!in_range(o.pageSize, 1, 6)) return kPageSize;
  if (o.platenHeightSet && o.platenHeight > 7) return kPlatenHeight;
  if (o.ink > 3) return kInk;
  if (colourInk && o.special > 2) return kSpecial;
  if (colourInk && o.special != 0 && o.colorMode > 1) return kColorMode;
  // Resolution 0 needs the setup grant, and 4 (12HQ) is open only to ink sets with white.
  if (o.resolution < (grants.low0606 ? 0 : 1) || o.resolution > (whiteInk ? 4 : 3))
    return kResolution;
  // White jobs without API white settings skip the volume and double-print checks;
  // PYM6SP_ModifyOption sets those fields to 10 and 0 for them.
  if ((!whiteInk || api) && !in_range(o.volumeInk, 1, 10)) return kVolumeInk;
  if ((!whiteInk || api) && o.doublePrint > 3) return kDoublePrint;
  if (whiteInk && (o.highlight == 0 || o.highlight > highlight_limit(o.resolution, api, o.divide)))
    return kHighlight;
  if (whiteInk && !in_range(o.mask, 1, 5)) return kMask;
  if (whiteColour && o.pause && o.pauseSpan > 60) return kPauseSpan;
  if (whiteInk && o.divide && o.divideSpan > 60) return kDivideSpan;
  if (whiteInk && o.transparent && o.tolerance > 50) return kTolerance;
  if (whiteColour && !in_range(o.minWhite, grants.zeroWhite ? 0 : 1, 6)) return kMinWhite;
  // The wide flag moves the window rather than only extending it: choke 2 passes without the flag
  // and fails with it.
  if (whiteColour && !(wide ? in_range(o.choke, 4, 14) : in_range(o.choke, 0, 10))) return kChoke;
  if (o.saturation > 40) return kSaturation;
  if (o.brightness > 40) return kBrightness;
  if (o.contrast > 40) return kContrast;
  if (int code = check_balances(o, colourInk)) return code;
  if (o.transFileMode > PYM6SP_TRANS_APPLY) return kTransFileMode;
  // Comes last, so the side file is opened only for a record whose other fields have passed.
  if (o.transFileMode == PYM6SP_TRANS_APPLY) return check_side_file(o);
  return 0;
}

}  // namespace

int PYM6SP_CheckOption(int model, int8_t ignoreSetup, PYM6SP_OPTION option) {
  return check_option(option, setup_grants(model, ignoreSetup != 0));
}
