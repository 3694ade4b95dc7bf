/*
 * Turns one-byte panel setting codes into JSON texts. The to_json overloads convert their enum to
 * its underlying byte and hand it, with a table of their own, to one shared lookup. That lookup
 * assigns a text only for a listed code and otherwise leaves the value alone, so what the caller
 * passed in is then the result.
 */
#include "bidi/status/setting_codes.h"

#include <array>

#include <nlohmann/json.hpp>

namespace ZrBidi {

namespace {

// Texts indexed by code; a null entry is a code the table does not list.
template <std::size_t N>
void AssignListedText(nlohmann::json& json, std::uint8_t code, const std::array<const char*, N>& texts) {
  // The range test must come before the indexing: with a seven-entry table, code 7 already fails
  // it and the table is not read.
  if (code < N && texts[code] != nullptr) json = texts[code];
}

}  // namespace

void to_json(nlohmann::json& json, PrintDirection code) {
  // The position in the table is the code, so the nulls hold the gaps open: 2 gives
  // "unidirectional" and 6 gives "auto", while 1, 3, 4 and 5 assign nothing.
  static constexpr std::array<const char*, 7> kTexts{"bidirectional", nullptr, "unidirectional", nullptr,
                                                     nullptr,         nullptr, "auto"};
  AssignListedText(json, static_cast<std::uint8_t>(code), kTexts);
}

void to_json(nlohmann::json& json, ScreenTimeout code) {
  static constexpr std::array<const char*, 5> kTexts{"none", "after_5_minutes", "after_10_minutes",
                                                     "after_15_minutes", "after_30_minutes"};
  AssignListedText(json, static_cast<std::uint8_t>(code), kTexts);
}

void to_json(nlohmann::json& json, MenuTimeout code) {
  static constexpr std::array<const char*, 3> kTexts{"after_a_minute", "after_3_minutes", "after_5_minutes"};
  AssignListedText(json, static_cast<std::uint8_t>(code), kTexts);
}

void to_json(nlohmann::json& json, TemperatureUnit code) {
  static constexpr std::array<const char*, 2> kTexts{"fahrenheit", "celsius"};
  AssignListedText(json, static_cast<std::uint8_t>(code), kTexts);
}

void to_json(nlohmann::json& json, AutoCleaningStartTiming code) {
  static constexpr std::array<const char*, 2> kTexts{"conduct_before_printing", "conduct_after_printing"};
  AssignListedText(json, static_cast<std::uint8_t>(code), kTexts);
}

}  // namespace ZrBidi
