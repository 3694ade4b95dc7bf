/*
 * Fills a job's colour file paths, halftone settings and ink limits from its resolution, inks and
 * white settings. The job is first reduced to a few flags, from which three file names are chosen
 * without touching the disk. The paths are then stored, and only the auto-setting file is opened
 * here, for the ink limit and its factor.
 */
#include "imaging/vq_autosetting.h"

#include <cstring>

#include "imaging/colour_file_format.h"
#include "imaging/colour_file_reader.h"
#include "jobfile/driver_path.h"

namespace cf = pym::colour_file;

namespace {

// The inputs of the name choice in one place; the functions below look at nothing else, so a new
// criterion has to be added here and in job_kind.
struct JobKind {
  bool hr;           // 1200-dpi family
  bool special;      // special inks
  bool fluorescent;  // fluorescent inks
  bool natural;
  bool nonBleed;
  bool white;
  int whiteKind;
  bool whiteOff;
  int vertical;  // second resolution int
};

JobKind job_kind(const OUTPUT_INFO& info, const PRINT_INFO& print) {
  const auto submode = static_cast<PRINT_SUBMODE>(print.submode);
  return JobKind{info.resolutionX == RESOLUTION_KIND_1200,
                 IsSpecialPrintMode(submode),
                 IsFluorPrintMode(submode),
                 info.colorMode != 0,
                 info.white.nonBleed != 0,
                 info.white.white != 0,
                 info.white.whiteKind,
                 info.white.whiteKind == WHITE_IN_OTHER || info.whiteOff != 0,
                 info.resolutionY};
}

// Tables of white jobs; `k` is true for white kind 2 ("WCMYK" names), else "WCMY".
const char* white_table(const JobKind& j, bool k) {
  // Below the 1200-dpi family the inks make no difference. Above it fluorescent is tested before
  // special, so it wins if both hold; natural and nonBleed count only for special inks.
  if (!j.hr) return k ? "PYM6SPN_WCMYK.vql" : "PYM6SPN_WCMY.vql";
  if (j.fluorescent) return k ? "PYM6SPN_HR_WFLCMYK.vql" : "PYM6SPN_HR_WFLCMY.vql";
  if (!j.special) return k ? "PYM6SPN_HR_WCMYK.vql" : "PYM6SPN_HR_WCMY.vql";
  if (j.natural)
    return j.nonBleed ? (k ? "PYM6SPN_HR_WSPCMYK_NATURAL_NONBLEED.vql" : "PYM6SPN_HR_WSPCMY_NATURAL_NONBLEED.vql")
                      : (k ? "PYM6SPN_HR_WSPCMYK_NATURAL.vql" : "PYM6SPN_HR_WSPCMY_NATURAL.vql");
  return j.nonBleed ? (k ? "PYM6SPN_HR_WSPCMYK_NONBLEED.vql" : "PYM6SPN_HR_WSPCMY_NONBLEED.vql")
                    : (k ? "PYM6SPN_HR_WSPCMYK.vql" : "PYM6SPN_HR_WSPCMY.vql");
}

const char* colour_table(const JobKind& j) {
  if (j.white) {
    // This kind is tested before whiteOff, so the switch has no effect on it. The calibration
    // choice keeps the same order, so that table and calibration belong to the same kind of job.
    if (j.whiteKind == WHITE_IN_WHITE_COLOR) return white_table(j, true);
    if (j.whiteOff) return j.hr ? "PYM6SPN_HR_WCMY_OFF.vql" : "PYM6SPN_WCMY_OFF.vql";
    return white_table(j, false);
  }
  if (!j.hr) return "PYM6SPN_CO.vql";
  if (j.fluorescent) return "PYM6SPN_HR_FLCO.vql";
  if (j.special) return j.natural ? "PYM6SPN_HR_SPCO_NATURAL.vql" : "PYM6SPN_HR_SPCO.vql";
  return "PYM6SPN_HR_CO.vql";
}

// One of three names by the vertical resolution: 0 (1206 dpi), 4 (1209 dpi), other.
const char* by_vertical(int vertical, const char* r06, const char* r09, const char* other) {
  return vertical == RESOLUTION_KIND_600 ? r06 : vertical == RESOLUTION_KIND_900 ? r09 : other;
}

// Unlike the table names, these ignore natural and nonBleed but depend on the vertical resolution
// within the 1200-dpi family.
const char* white_calibration(const JobKind& j, bool k) {
  if (!j.hr) return k ? "PYM6SPN_WCMYK.vqc" : "PYM6SPN_WCMY.vqc";
  if (j.fluorescent)
    return k ? by_vertical(j.vertical, "PYM6SPN_HR06_WFLCMYK.vqc", "PYM6SPN_HR09_WFLCMYK.vqc", "PYM6SPN_HR_WFLCMYK.vqc")
             : by_vertical(j.vertical, "PYM6SPN_HR06_WFLCMY.vqc", "PYM6SPN_HR09_WFLCMY.vqc", "PYM6SPN_HR_WFLCMY.vqc");
  if (j.special)
    return k ? by_vertical(j.vertical, "PYM6SPN_HR06_WSPCMYK.vqc", "PYM6SPN_HR09_WSPCMYK.vqc", "PYM6SPN_HR_WSPCMYK.vqc")
             : by_vertical(j.vertical, "PYM6SPN_HR06_WSPCMY.vqc", "PYM6SPN_HR09_WSPCMY.vqc", "PYM6SPN_HR_WSPCMY.vqc");
  return k ? by_vertical(j.vertical, "PYM6SPN_HR06_WCMYK.vqc", "PYM6SPN_HR09_WCMYK.vqc", "PYM6SPN_HR_WCMYK.vqc")
           : by_vertical(j.vertical, "PYM6SPN_HR06_WCMY.vqc", "PYM6SPN_HR09_WCMY.vqc", "PYM6SPN_HR_WCMY.vqc");
}

const char* calibration(const JobKind& j) {
  if (j.white) {
    if (j.whiteKind == WHITE_IN_WHITE_COLOR) return white_calibration(j, true);
    // The names for switched-off white have no variants for inks or vertical resolution.
    if (j.whiteOff) return j.hr ? "PYM6SPN_HR_WCMY_OFF.vqc" : "PYM6SPN_WCMY_OFF.vqc";
    return white_calibration(j, false);
  }
  if (!j.hr) return "PYM6SPC_SP.vqc";
  if (j.fluorescent) return by_vertical(j.vertical, "PYM6SPC_HR06_FLSP.vqc", "PYM6SPC_HR09_FLSP.vqc", "PYM6SPC_HR_FLSP.vqc");
  if (j.special) return by_vertical(j.vertical, "PYM6SPC_HR06_SPSP.vqc", "PYM6SPC_HR09_SPSP.vqc", "PYM6SPC_HR_SPSP.vqc");
  return by_vertical(j.vertical, "PYM6SPC_HR06_SP.vqc", "PYM6SPC_HR09_SP.vqc", "PYM6SPC_HR_SP.vqc");
}

// Inks, vertical resolution and whiteOff do not matter here; outside the 1200-dpi family white
// does not either.
const char* auto_setting_file(const JobKind& j) {
  if (!j.hr) return "PYM6SP.vqa";
  if (!j.white) return "PYM6SP_HR.vqa";
  return j.whiteKind == WHITE_IN_WHITE_COLOR ? "PYM6SP_HR_WCMYK.vqa" : "PYM6SP_HR_W.vqa";
}

// A path too long for the field is left empty, so that opening it fails, never cut.
void set_path(char (&field)[260], const std::string& folder, const char* name) {
  // Folder and name are joined without a separator, so the folder has to end with one.
  const std::string path = folder + name;
  field[0] = '\0';
  // One byte is kept for the terminator: 259 characters fit, 260 leave the field empty.
  if (path.size() < sizeof field) std::memcpy(field, path.c_str(), path.size() + 1);
}

int read_ink_limits(const std::string& path, OUTPUT_INFO& info) {
  const auto bytes = cf::read_head(path, cf::kAutoSettingSize);
  if (!bytes) return kAutoSettingOpenFailed;
  // The size is tested before the header and the fixed offsets are read, so a short file is
  // refused and the limits in info stay as they were.
  if (bytes->size() < cf::kAutoSettingSize ||
      !cf::header_matches(*bytes, cf::kAutoSettingMagic, cf::kAutoSettingVersion))
    return kAutoSettingFileBad;
  const std::uint8_t* data = bytes->data();
  if (info.outputKind == 1) {
    info.inkLimit = cf::load_le_int(data + cf::kAutoKind1LimitOffset);
    info.inkLimitFactor = cf::load_le_float(data + cf::kAutoKind1FactorOffset);
    return 0;
  }
  const int step = info.volumeStep;
  // Each step takes a tenth off the base limit, and multiplying first keeps the precision: base
  // 255 at step 3 gives 7 * 255 / 10 = 178.
  info.inkLimit = (10 - step) * cf::load_le_int(data + cf::kAutoBaseLimitOffset) / 10;
  // A step outside the factor table leaves inkLimitFactor unchanged, though the limit above has
  // already been set from it.
  if (step >= 0 && step < cf::kAutoVolumeSteps)
    info.inkLimitFactor = cf::load_le_float(data + cf::kAutoVolumeFactorsOffset + 4 * step);
  return 0;
}

}  // namespace

int VQAutoSetting(OUTPUT_INFO* info, PRINT_INFO* print) {
  return pym::auto_setting(pym::driver_dir(), info, print);
}

namespace pym {

ColourFileNames choose_colour_files(const OUTPUT_INFO& info, const PRINT_INFO& print) {
  const JobKind j = job_kind(info, print);
  return ColourFileNames{colour_table(j), calibration(j), auto_setting_file(j)};
}

// Without the autoSetting flag nothing is changed and the result is 0. Otherwise flags, paths and
// submode are set before the ink limits are read, so they stay changed even when a failure code
// comes back.
int auto_setting(const std::string& folder, OUTPUT_INFO* info, PRINT_INFO* print) {
  if (!info || !print || !info->autoSetting) return 0;
  info->halftoneFlag = 0;
  info->binarizationType = BINARIZATION_DIFFUSION_VARIABLE;
  set_path(info->improvePath, folder, colour_file::kImproveFileName);
  // Chosen before the submode is reset below. That reset only meets jobs whose names ignore the
  // inks, so a second call with the same settings picks the same files.
  const ColourFileNames names = choose_colour_files(*info, *print);
  set_path(info->lutPath, folder, names.table);
  set_path(info->calibrationPath, folder, names.calibration);
  // 600-dpi tables and calibrations carry no special-ink planes.
  if (info->resolutionX != RESOLUTION_KIND_1200) print->submode = PRINT_SUBMODE_NORMAL;
  return read_ink_limits(folder + names.autoSetting, *info);
}

}  // namespace pym
