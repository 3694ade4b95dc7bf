#pragma once
#include <cstdint>

#include <nlohmann/json_fwd.hpp>

namespace ZrBidi {

// One-byte settings of the operator panel. They hold whatever code the printer sent, so a
// value may lie outside the named ones.
enum class PrintDirection : std::uint8_t { Bidirectional = 0, Unidirectional = 2, Auto = 6 };

enum class ScreenTimeout : std::uint8_t {
  None = 0,
  After5Minutes = 1,
  After10Minutes = 2,
  After15Minutes = 3,
  After30Minutes = 4,
};

enum class MenuTimeout : std::uint8_t { AfterAMinute = 0, After3Minutes = 1, After5Minutes = 2 };

enum class TemperatureUnit : std::uint8_t { Fahrenheit = 0, Celsius = 1 };

enum class AutoCleaningStartTiming : std::uint8_t { ConductBeforePrinting = 0, ConductAfterPrinting = 1 };

// A listed code becomes its text; any other code leaves the JSON value as it was (the status
// records start from null, so their member reads null).
void to_json(nlohmann::json& json, PrintDirection code);
void to_json(nlohmann::json& json, ScreenTimeout code);
void to_json(nlohmann::json& json, MenuTimeout code);
void to_json(nlohmann::json& json, TemperatureUnit code);
void to_json(nlohmann::json& json, AutoCleaningStartTiming code);

}  // namespace ZrBidi
