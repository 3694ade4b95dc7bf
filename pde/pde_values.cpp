/*
 * Converts between the texts the panels store and the C++ values they work with: booleans,
 * integers, slider positions and packed colours. The functions keep no state, and text without a
 * leading number reads as 0. The hexadecimal form goes through the same unpacking as QColor, so
 * the two agree on the byte order.
 */
#include "pde/pde_values.h"

#include <strings.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace pde {
namespace {

bool equals_any(std::string_view text, std::initializer_list<const char*> words) {
  // strcasecmp needs a terminated string, which a string_view does not promise, hence the copy.
  const std::string copy(text);
  for (const char* word : words)
    if (strcasecmp(copy.c_str(), word) == 0) return true;
  return false;
}

}  // namespace

std::string stringFromInteger(long value) { return std::to_string(value); }

std::string stringFromBoolean(bool value) { return value ? "True" : "False"; }

bool isTrueFromString(std::string_view text) { return equals_any(text, {"On", "Yes", "True"}); }

bool isFalseFromString(std::string_view text) { return equals_any(text, {"Off", "No", "False"}); }

int integerFromString(std::string_view text) { return std::atoi(std::string(text).c_str()); }

std::string stringFromSlider(double value) {
  // Half a step away from zero, then truncation: 2.5 becomes 3.0 and gives 3, -2.5 becomes -3.0
  // and gives -3.
  const double rounded = value > 0 ? value + 0.5 : value - 0.5;
  return stringFromInteger(static_cast<long>(std::trunc(rounded)));
}

QColor colorFromString(std::string_view text) {
  const long packed = std::atol(std::string(text).c_str());
  // Red is the lowest byte: 16711680 is 0xFF0000, which gives pure blue.
  return QColor(static_cast<int>(packed & 0xFF), static_cast<int>((packed >> 8) & 0xFF),
                static_cast<int>((packed >> 16) & 0xFF));
}

std::string stringFromColor(const QColor& color) {
  const QColor rgb = color.toRgb();
  const auto component = [](float value) { return static_cast<long>(value * 255); };
  return stringFromInteger(component(rgb.redF()) | component(rgb.greenF()) << 8 |
                           component(rgb.blueF()) << 16);
}

std::string hexcolorFomrString(std::string_view text) {
  const QColor color = colorFromString(text);
  char hex[8];
  std::snprintf(hex, sizeof hex, "%02X%02X%02X", color.red(), color.green(), color.blue());
  return hex;
}

std::optional<std::string> cfstrFromPMKey(std::string_view pmKey) {
  if (pmKey.empty()) return std::nullopt;
  return std::string(kSettingsPrefix) + std::string(pmKey);
}

}  // namespace pde
