#include "bidi/status/maintenance_records.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace ZrBidi {
namespace {

template <typename T>
std::string Text(const T& value) {
  return nlohmann::json(value).dump();
}

TEST(MaintenanceRecords, MembersAndTimeTexts) {
  const struct {
    std::string actual;
    const char* expected;
  } cases[] = {
      {Text(AutoCleaningStatus{5, DateTime{0}}),
       R"({"last_maintained_at":"2000-01-01T00:00:00Z","prints_since_last_maintained":5})"},
      {Text(LastMaintained{DateTime{-1}}), R"({"last_maintained_at":"1999-12-31T23:59:59Z"})"},
      {Text(PartsMaintenanceStatus{4294967295U, DateTime{2147483647}}),
       R"({"last_cleaned_at":"2068-01-19T03:14:07Z","prints_since_last_cleaned":4294967295})"},
      {Text(WiperCleanerReplacementStatus{2, DateTime{-2147483647 - 1}}),
       R"({"last_replaced_at":"1931-12-13T20:45:52Z","usages_since_last_replaced":2})"},
      {Text(FlushingFoamStatus{3}), R"({"usages_since_last_replaced":3})"},
      {Text(MistFanFilterStatus{4}), R"({"prints_since_last_replaced":4})"},
      {Text(ParameterStatus{DateTime{86399}}), R"({"last_updated_at":"2000-01-01T23:59:59Z"})"},
      {Text(PrintJobStatus{"job.ovk6", 42}), R"({"job_id":42,"name":"job.ovk6"})"},
      {Text(PrintJobStatus{}), R"({"job_id":0,"name":""})"},
      {Text(EnvironmentStatus{-10, 55}), R"({"humidity":55,"temperature":-10})"},
  };
  for (const auto& c : cases) EXPECT_EQ(c.actual, c.expected);
}

TEST(MaintenanceRecords, PartsReplacementWritesLikePartsMaintenance) {
  EXPECT_EQ(Text(PartsReplacementStatus{9, DateTime{60}}), Text(PartsMaintenanceStatus{9, DateTime{60}}));
}

}  // namespace
}  // namespace ZrBidi
