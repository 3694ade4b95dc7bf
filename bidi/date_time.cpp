#include "bidi/date_time.h"

#include <cstdio>
#include <ctime>

#include <nlohmann/json.hpp>

namespace ZrBidi {

namespace {

using std::chrono::microseconds;
using std::chrono::system_clock;

constexpr std::int64_t kBaseMicroseconds = 946684800000000;
constexpr std::int64_t kMicrosecondsPerSecond = 1000000;

}  // namespace

system_clock::time_point printer_base_time() {
  return system_clock::time_point(std::chrono::duration_cast<system_clock::duration>(microseconds(kBaseMicroseconds)));
}

int convert_to_printer_clock_from_system_clock(system_clock::time_point time) {
  const std::int64_t sinceEpoch = std::chrono::duration_cast<microseconds>(time.time_since_epoch()).count();
  const std::int64_t seconds = (sinceEpoch - kBaseMicroseconds) / kMicrosecondsPerSecond;
  return static_cast<std::int32_t>(static_cast<std::uint32_t>(seconds));
}

system_clock::time_point convert_to_system_clock_from_printer_clock(int seconds) {
  const microseconds sinceEpoch(std::int64_t{seconds} * kMicrosecondsPerSecond + kBaseMicroseconds);
  return system_clock::time_point(std::chrono::duration_cast<system_clock::duration>(sinceEpoch));
}

DateTime DateTime::From(system_clock::time_point time) {
  return DateTime{convert_to_printer_clock_from_system_clock(time)};
}

DateTime DateTime::From(int year, int month, int day, int hour, int minute, int second) {
  std::tm calendar{};
  calendar.tm_sec = second;
  calendar.tm_min = minute;
  calendar.tm_hour = hour;
  calendar.tm_mday = day;
  calendar.tm_mon = month - 1;
  calendar.tm_year = year - 1900;
  calendar.tm_isdst = 0;
  const std::time_t sinceEpoch = timegm(&calendar);
  return From(system_clock::time_point(
      std::chrono::duration_cast<system_clock::duration>(std::chrono::seconds(sinceEpoch))));
}

bool operator==(const DateTime& a, const DateTime& b) { return a.seconds == b.seconds; }

void to_json(nlohmann::json& json, const DateTime& time) {
  const std::time_t sinceEpoch = static_cast<std::time_t>(std::int64_t{time.seconds} + kBaseMicroseconds / kMicrosecondsPerSecond);
  std::tm calendar{};
  gmtime_r(&sinceEpoch, &calendar);
  char text[64];
  std::snprintf(text, sizeof text, "%04d-%02d-%02dT%02d:%02d:%02dZ", calendar.tm_year + 1900, calendar.tm_mon + 1,
                calendar.tm_mday, calendar.tm_hour, calendar.tm_min, calendar.tm_sec);
  json = text;
}

}  // namespace ZrBidi
