#pragma once
#include <chrono>
#include <cstdint>

#include <nlohmann/json_fwd.hpp>

namespace ZrBidi {

// 2000-01-01T00:00:00 UTC, from which the printer counts its clock.
std::chrono::system_clock::time_point printer_base_time();

// Whole seconds since the base time, truncated toward zero; out-of-range times wrap.
int convert_to_printer_clock_from_system_clock(std::chrono::system_clock::time_point time);
std::chrono::system_clock::time_point convert_to_system_clock_from_printer_clock(int seconds);

// The printer clock: signed seconds since 2000-01-01T00:00:00 UTC.
struct DateTime {
  std::int32_t seconds = 0;

  static DateTime From(std::chrono::system_clock::time_point time);
  // A UTC calendar time, month 1 to 12; fields out of range carry over.
  static DateTime From(int year, int month, int day, int hour, int minute, int second);
};

bool operator==(const DateTime& a, const DateTime& b);

// "YYYY-MM-DDTHH:MM:SSZ"
void to_json(nlohmann::json& json, const DateTime& time);

}  // namespace ZrBidi
