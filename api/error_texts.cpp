/*
 * Turns the failure codes of several subsystems into sentences for the user. One constant table
 * holds the pairs of code and text; error_text looks a code up in it, and error_message adds an
 * optional detail and the number itself. names_a_file keeps its own short list of codes beside the
 * table. Nothing here changes after start-up, so calls from several threads do not disturb each
 * other.
 */
#include "api/error_texts.h"

#include <algorithm>

#include "api/api_codes.h"
#include "imaging/imaging_codes.h"
#include "jobfile/jobfile_codes.h"

namespace pym {
namespace {

// Stands in for each code without a row, for instance SENDDATA_TEMP_WRITE_FAILED, which is not
// listed below. Zero gets no special treatment, so callers should ask for a text only after a
// failure.
constexpr std::string_view kUnknown = "The job cannot be printed";

// The search takes the first row that matches, so if two constants had the same value, only the
// words of the upper one would appear. Different codes may share a sentence: PRINT_CLOSE_INVALID
// and PRINT_BAND_INVALID read alike, and the number in error_message tells them apart. The raster
// filter's codes are plain numbers here, so the compiler will not notice when one changes in
// filter/filter_status.h. The same goes for limits quoted in the words, such as 1 to 999 copies. A
// text ends without a full stop because error_message appends to it.
constexpr ErrorText kTexts[] = {
    // The option check (jobfile/jobfile_codes.h).
    {option_check::kOutputPathIsFolder, "The job file's output path names a folder"},
    {option_check::kCopies, "The number of copies must be 1 to 999"},
    {option_check::kPageSize, "The page size is not one of the printer's platens (16 x 21 in is not printed)"},
    {option_check::kPlatenHeight, "The platen height must be A to H"},
    {option_check::kInk, "The ink set is not ColorOnly, WhiteOnly, WhiteColor or BlackOnly"},
    {option_check::kSpecial, "The special ink setting is unknown"},
    {option_check::kColorMode, "The colour mode must be Vibrant or Natural"},
    {option_check::kResolution, "The resolution cannot be printed with this ink set (1200 x 1200 high quality needs "
            "white ink; 600 x 600 needs the printer's setup to allow it)"},
    {option_check::kVolumeInk, "The ink volume must be 1 to 10"},
    {option_check::kDoublePrint, "Double print must be 0 to 3"},
    {option_check::kHighlight, "The highlight level is too high for the resolution: with white ink 600 x 600 and "
            "1200 x 600 allow 1, 1200 x 900 up to 3, 1200 x 1200 high quality up to 5, "
            "1200 x 1200 up to 9 (13 with divide)"},
    {option_check::kMask, "The mask must be 1 to 5"},
    {option_check::kPauseSpan, "The pause span must be 0 to 60"},
    {option_check::kDivideSpan, "The divide span must be 0 to 60"},
    {option_check::kTolerance, "The tolerance must be 0 to 50"},
    {option_check::kMinWhite, "The minimum white must be 1 to 6 (0 needs the printer's setup to allow it)"},
    {option_check::kChoke, "The choke is outside its range"},
    {option_check::kSaturation, "The saturation must be 0 to 40"},
    {option_check::kBrightness, "The brightness must be 0 to 40"},
    {option_check::kContrast, "The contrast must be 0 to 40"},
    {option_check::kCyanBalance, "The cyan balance must be -5 to 5"},
    {option_check::kMagentaBalance, "The magenta balance must be -5 to 5"},
    {option_check::kYellowBalance, "The yellow balance must be -5 to 5"},
    {option_check::kBlackBalance, "The black balance must be -5 to 5"},
    {option_check::kSpecial1Balance, "The special 1 balance must be -5 to 5"},
    {option_check::kSpecial2Balance, "The special 2 balance must be -5 to 5"},
    {option_check::kTransFileMode, "The transparency side-file mode is unknown"},
    {option_check::kTransFileOpen, "The transparency side file cannot be opened"},
    {option_check::kTransFileShort, "The transparency side file is too short"},
    {option_check::kTransFileHeader, "The transparency side file is not a side file"},
    {option_check::kTransFileResolution, "The transparency side file was made at another resolution"},
    {option_check::kTransFilePageSize, "The transparency side file was made for another platen"},
    // The raster filter (filter/filter_status.h).
    {-990, "The raster page does not fit the platen"},
    {-997, "The page's raster or image data is unreadable or ends early"},
    {-998, "The library's temporary image file is missing or not the job user's"},
    {-999, "The file-output job file cannot be created in the cache folder"},
    // The print handle.
    {PRINT_OPEN_FAILED, "The job file cannot be opened"},
    {PRINT_NO_SINK, "The job file's output cannot be opened"},
    {PRINT_NO_VIEWER, "The job-file viewer is not running"},
    {PRINT_CLOSE_INVALID, "The print handle is invalid"},
    {PRINT_BAND_INVALID, "The print handle is invalid"},
    {PRINT_BAND_NO_PIPELINE, "The print handle has no imaging pipeline"},
    {PRINT_BAND_BAD_SIZE, "The page is not as wide as the platen at 600 dpi, or has more lines than the "
            "platen"},
    {PRINT_BAND_WRITE_FAILED, "The temporary image file cannot be written"},
    // The driver folder's colour files.
    {kCalibrationOpenFailed, "A calibration file of the driver folder cannot be opened"},
    {kCalibrationHeaderBad, "A calibration file of the driver folder is damaged"},
    {kCalibrationCurveBad, "A calibration file of the driver folder is damaged"},
    {kImproveOpenFailed, "A tone-curve file of the driver folder cannot be opened"},
    {kImproveHeaderBad, "A tone-curve file of the driver folder is damaged"},
    {kImproveCurveBad, "A tone-curve file of the driver folder is damaged"},
    {kAutoSettingFileBad, "An ink-limit file of the driver folder is damaged"},
    {kAutoSettingOpenFailed, "An ink-limit file of the driver folder cannot be opened"},
    {kWhiteAmountOpenFailed, "A white-amount file of the driver folder cannot be opened or is damaged"},
    {kLutOpenFailed, "A colour table of the driver folder cannot be opened"},
    {kLutDataShort, "A colour table of the driver folder is damaged"},
    {kLutHeaderBad, "A colour table of the driver folder is damaged"},
    {kChromaOpenFailed, "A chroma file of the driver folder cannot be opened"},
    {kChromaHeaderBad, "A chroma file of the driver folder is damaged"},
    {kChromaCurveShort, "A chroma file of the driver folder is damaged"},
    {VQTRANS_OPEN_FAILED, "The transparency side file cannot be opened"},
    {VQIMG_NO_WRITER, "The imaging pipeline cannot be opened"},
    {VQIMG_NO_MODE, "No imaging mode serves this combination of options"},
    {VQIMG_BAND_FAILED, "The page cannot be imaged (no memory or no thread left)"},
    // Writing the job file.
    {SENDDATA_MAIN_WRITE_FAILED, "The job file cannot be written (its output is closed or full)"},
    {VQSEND_RASTER_FAILED, "The job file cannot be written (its output is closed or full)"},
    {VQSEND_ZEROS_FAILED, "The job file cannot be written (its output is closed or full)"},
};

}  // namespace

// The span points at the constant table, so it stays valid for the whole run and the caller frees
// nothing.
std::span<const ErrorText> error_texts() { return kTexts; }

// True only for the six listed codes, each for a file of the driver folder that could not be
// opened. A damaged file's code such as kLutDataShort is not among them, and neither is
// VQTRANS_OPEN_FAILED, which concerns the transparency side file. A new open failure of a driver
// file needs an entry here as well as a row in the table.
bool names_a_file(int code) {
  constexpr int kUnopened[] = {kCalibrationOpenFailed, kImproveOpenFailed, kAutoSettingOpenFailed,
                               kWhiteAmountOpenFailed, kLutOpenFailed, kChromaOpenFailed};
  for (const int unopened : kUnopened)
    if (code == unopened) return true;
  return false;
}

// The view refers to constant text, so a caller may keep it. It is never empty for an unknown
// code, as the general sentence is returned instead.
std::string_view error_text(int code) {
  // A linear search is enough for a table this short, and it lets the rows stay grouped by subject
  // instead of sorted by code.
  const auto found = std::find_if(std::begin(kTexts), std::end(kTexts),
                                  [code](const ErrorText& row) { return row.code == code; });
  return found == std::end(kTexts) ? kUnknown : std::string_view(found->text);
}

std::string error_message(int code, std::string_view detail) {
  std::string message(error_text(code));
  // The colon is added only together with a detail, so an empty one leaves no stray punctuation.
  if (!detail.empty()) message.append(": ").append(detail);
  // The number is added for unknown codes too, where it is the only thing that tells one failure
  // from another.
  return message + " (" + std::to_string(code) + ")";
}

}  // namespace pym
