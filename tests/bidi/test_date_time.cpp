#include <gtest/gtest.h>

#include <chrono>
#include <climits>
#include <cstdlib>

#include <nlohmann/json.hpp>

#include "bidi/date_time.h"

using namespace ZrBidi;
using std::chrono::microseconds;

namespace {

std::string Text(std::int32_t seconds) { return nlohmann::json(DateTime{seconds}).get<std::string>(); }

TEST(DateTime, JsonTextAtTheLimits) {
  struct Case {
    std::int32_t seconds;
    const char* text;
  };
  const Case cases[] = {
      {0, "2000-01-01T00:00:00Z"},
      {-1, "1999-12-31T23:59:59Z"},
      {INT_MAX, "2068-01-19T03:14:07Z"},
      {INT_MIN, "1931-12-13T20:45:52Z"},
      {31622400, "2001-01-01T00:00:00Z"},
  };
  for (const auto& c : cases) EXPECT_EQ(Text(c.seconds), c.text) << c.seconds;
  EXPECT_EQ(nlohmann::json(DateTime{0}).dump(), "\"2000-01-01T00:00:00Z\"");
}

TEST(DateTime, ConversionTruncatesTowardZero) {
  struct Case {
    std::int64_t offsetMicroseconds;
    int seconds;
  };
  const Case cases[] = {
      {0, 0}, {999999, 0}, {1000000, 1}, {-500000, 0}, {-1500000, -1}, {-1000000, -1}, {-999999, 0},
  };
  for (const auto& c : cases)
    EXPECT_EQ(convert_to_printer_clock_from_system_clock(printer_base_time() + microseconds(c.offsetMicroseconds)),
              c.seconds)
        << c.offsetMicroseconds;
}

TEST(DateTime, OutOfRangeTimesWrap) {
  EXPECT_EQ(DateTime::From(2068, 1, 19, 3, 14, 8).seconds, INT_MIN);
  EXPECT_EQ(DateTime::From(2068, 1, 19, 3, 14, 7).seconds, INT_MAX);
}

TEST(DateTime, CalendarFieldsAreUtcAndCarryOver) {
  setenv("TZ", "JST-9", 1);
  tzset();
  EXPECT_EQ(DateTime::From(2000, 1, 1, 0, 0, 0), DateTime::From(printer_base_time()));
  EXPECT_EQ(DateTime::From(2000, 13, 1, 0, 0, 0).seconds, 31622400);
  EXPECT_EQ(DateTime::From(2000, 1, 1, 0, 0, 60).seconds, 60);
  EXPECT_EQ(DateTime::From(1999, 12, 31, 23, 59, 59).seconds, -1);
  unsetenv("TZ");
  tzset();
}

TEST(DateTime, PrinterClockRoundTrips) {
  EXPECT_EQ(convert_to_system_clock_from_printer_clock(0), printer_base_time());
  for (int seconds : {0, 1, -1, 123456789, INT_MAX, INT_MIN})
    EXPECT_EQ(convert_to_printer_clock_from_system_clock(convert_to_system_clock_from_printer_clock(seconds)),
              seconds);
  EXPECT_EQ(printer_base_time().time_since_epoch(), std::chrono::seconds(946684800));
  EXPECT_TRUE(DateTime{5} == DateTime{5});
  EXPECT_FALSE(DateTime{5} == DateTime{6});
}

}  // namespace
