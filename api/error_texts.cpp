#include "api/error_texts.h"

#include <algorithm>
#include <array>

namespace pym {
namespace {

constexpr std::string_view kUnknown = "The job cannot be printed";

constexpr ErrorText kTexts[] = {
    // The option check.
    {-1101, "The job file's output path names a folder"},
    {-1102, "The number of copies must be 1 to 999"},
    {-1105, "The page size is not one of the printer's platens (16 x 21 in is not printed)"},
    {-1139, "The platen height must be A to H"},
    {-1106, "The ink set is not ColorOnly, WhiteOnly, WhiteColor or BlackOnly"},
    {-1140, "The special ink setting is unknown"},
    {-1141, "The colour mode must be Vibrant or Natural"},
    {-1107, "The resolution cannot be printed with this ink set (1200 x 1200 high quality needs "
            "white ink; 600 x 600 needs the printer's setup to allow it)"},
    {-1110, "The ink volume must be 1 to 10"},
    {-1111, "Double print must be 0 to 3"},
    {-1108, "The highlight level is too high for the resolution: with white ink 600 x 600 and "
            "1200 x 600 allow 1, 1200 x 900 up to 3, 1200 x 1200 high quality up to 5, "
            "1200 x 1200 up to 9 (13 with divide)"},
    {-1109, "The mask must be 1 to 5"},
    {-1135, "The pause span must be 0 to 60"},
    {-1137, "The divide span must be 0 to 60"},
    {-1116, "The tolerance must be 0 to 50"},
    {-1117, "The minimum white must be 1 to 6 (0 needs the printer's setup to allow it)"},
    {-1118, "The choke is outside its range"},
    {-1120, "The saturation must be 0 to 40"},
    {-1121, "The brightness must be 0 to 40"},
    {-1122, "The contrast must be 0 to 40"},
    {-1123, "The cyan balance must be -5 to 5"},
    {-1124, "The magenta balance must be -5 to 5"},
    {-1125, "The yellow balance must be -5 to 5"},
    {-1133, "The black balance must be -5 to 5"},
    {-1142, "The special 1 balance must be -5 to 5"},
    {-1143, "The special 2 balance must be -5 to 5"},
    {-1127, "The transparency side-file mode is unknown"},
    {-1128, "The transparency side file cannot be opened"},
    {-1129, "The transparency side file is too short"},
    {-1130, "The transparency side file is not a side file"},
    {-1131, "The transparency side file was made at another resolution"},
    {-1132, "The transparency side file was made for another platen"},
    // The raster filter.
    {-997, "The page's raster or image data is unreadable or ends early"},
    {-998, "The library's temporary image file is missing or not the job user's"},
    {-999, "The file-output job file cannot be created in the cache folder"},
    // The print handle.
    {-1403, "The job file cannot be opened"},
    {-1406, "The job file's output cannot be opened"},
    {-1407, "The job-file viewer is not running"},
    {-1502, "The print handle is invalid"},
    {-1601, "The print handle is invalid"},
    {-1602, "The print handle has no imaging pipeline"},
    {-1603, "The page is not as wide as the platen at 600 dpi, or has more lines than the "
            "platen"},
    {-1604, "The temporary image file cannot be written"},
    // The driver folder's colour files.
    {-102, "A calibration file of the driver folder cannot be opened"},
    {-103, "A calibration file of the driver folder is damaged"},
    {-104, "A calibration file of the driver folder is damaged"},
    {-501, "A tone-curve file of the driver folder cannot be opened"},
    {-502, "A tone-curve file of the driver folder is damaged"},
    {-503, "A tone-curve file of the driver folder is damaged"},
    {-521, "An ink-limit file of the driver folder is damaged"},
    {-522, "An ink-limit file of the driver folder cannot be opened"},
    {-553, "A white-amount file of the driver folder cannot be opened or is damaged"},
    {-701, "A colour table of the driver folder cannot be opened"},
    {-703, "A colour table of the driver folder is damaged"},
    {-704, "A colour table of the driver folder is damaged"},
    {-712, "A chroma file of the driver folder cannot be opened"},
    {-713, "A chroma file of the driver folder is damaged"},
    {-714, "A chroma file of the driver folder is damaged"},
    {-851, "The transparency side file cannot be opened"},
    {-25, "The imaging pipeline cannot be opened"},
    {-26, "No imaging mode serves this combination of options"},
    // Writing the job file.
    {-401, "The job file cannot be written (its output is closed or full)"},
    {-410, "The job file cannot be written (its output is closed or full)"},
    {-416, "The job file cannot be written (its output is closed or full)"},
};

}  // namespace

std::span<const ErrorText> error_texts() { return kTexts; }

std::string_view error_text(int code) {
  const auto found = std::find_if(std::begin(kTexts), std::end(kTexts),
                                  [code](const ErrorText& row) { return row.code == code; });
  return found == std::end(kTexts) ? kUnknown : std::string_view(found->text);
}

std::string error_message(int code, std::string_view detail) {
  std::string message(error_text(code));
  if (!detail.empty()) message.append(": ").append(detail);
  return message + " (" + std::to_string(code) + ")";
}

}  // namespace pym
