#pragma once
// The texts in which the panels keep their values: choice keywords, "True"/"False",
// decimal integers and decimal packed colours 0x00BBGGRR.
#include <QColor>

#include <optional>
#include <string>
#include <string_view>

namespace pde {

inline constexpr std::string_view kSettingsPrefix = "com.tessary.pym6sp.settings.";

std::string stringFromInteger(long value);
std::string stringFromBoolean(bool value);
// "On", "Yes", "True" in any case; anything else (even "1") is not true.
bool isTrueFromString(std::string_view text);
// "Off", "No", "False" in any case.
bool isFalseFromString(std::string_view text);
inline bool booleanFromString(std::string_view text) { return isTrueFromString(text); }
// The leading decimal integer of the text, 0 without one (atoi).
int integerFromString(std::string_view text);
// A slider's position rounded half away from zero.
std::string stringFromSlider(double value);

QColor colorFromString(std::string_view text);
std::string stringFromColor(const QColor& color);
// "RRGGBB" in hexadecimal capitals of a decimal packed colour.
std::string hexcolorFomrString(std::string_view text);
// The print-settings name of a settings key; nothing for an empty key.
std::optional<std::string> cfstrFromPMKey(std::string_view pmKey);

}  // namespace pde
