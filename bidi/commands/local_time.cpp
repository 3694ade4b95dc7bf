/*
 * Sets and reads the printer clock, which counts seconds from the start of 2000. The two
 * directions differ: the update sends the host's local wall-clock time, while the fetch yields a
 * UTC time and a separate offset. Both directions shift between the 1970 and 2000 epochs here.
 */
#include "bidi/commands/local_time.h"

#include <iterator>
#include <string>

#include <nlohmann/json.hpp>

#include "platform/byte_order.h"
#include "bidi/commands/command_catalogue.h"
#include "bidi/commands/reply_rules.h"
#include "bidi/error.h"

namespace ZrBidi::commands {
namespace {

// 2000-01-01T00:00:00 UTC in seconds since 1970.
constexpr std::time_t kPrinterEpoch = 946684800;

// The wall clock read as if it never switched to daylight saving.
std::time_t WallClockSeconds(std::tm calendar) {
  // Clearing the flag on both the time and the epoch keeps a summer time from losing an hour:
  // 14:00 counts as 14:00. mktime may alter its argument, which is why calendar is a copy.
  calendar.tm_isdst = 0;
  return std::mktime(&calendar);
}

std::time_t LocalPrinterEpoch() {
  std::tm start{};
  // tm_year counts from 1900 and tm_mon stays 0 for January, so this is 2000-01-01 00:00:00.
  start.tm_year = 100;
  start.tm_mday = 1;
  return WallClockSeconds(start);
}

}  // namespace

UpdateLocalTime::UpdateLocalTime(long time) : time_(time) {}

CommandDefinition UpdateLocalTime::GetCommandDefinition() const { return catalogue::UpdateLocalTime; }

Bytes UpdateLocalTime::CreateRequestPayload() const {
  const std::time_t time = time_;
  std::tm local{};
  Error::VerifyArgument(localtime_r(&time, &local) != nullptr);
  // Both terms are taken in the host's zone, so its standard offset cancels out: local midnight on
  // 2000-01-02 gives 86400.
  const auto value = static_cast<std::uint32_t>(WallClockSeconds(local) - LocalPrinterEpoch());
  Bytes payload;
  pym::append_be<std::uint32_t>(payload, value);
  payload.resize(8, 0);
  return payload;
}

std::uint32_t UpdateLocalTime::ParseResponse(ByteRef payload) const { return ParseUpdateResponse(payload); }

void to_json(nlohmann::json& json, const FetchLocalTimePayload& clock) {
  std::tm calendar{};
  // asctime_r needs room for at least 26 characters.
  char text[32] = {};
  if (gmtime_r(&clock.utcTime, &calendar) == nullptr || asctime_r(&calendar, text) == nullptr)
    throw Error::IncorrectResponse();
  json = nlohmann::json{{"utc_offset", clock.utcOffset}, {"utc_time", std::string(text)}};
}

CommandDefinition FetchLocalTime::GetCommandDefinition() const { return catalogue::FetchLocalTime; }

Bytes FetchLocalTime::CreateRequestPayload() const { return Bytes(8, 0); }

CommandResult<FetchLocalTimePayload> FetchLocalTime::ParseResponse(ByteRef payload) const {
  Error::VerifyResponse(payload.size() >= 8);
  FetchLocalTimePayload clock;
  // A word of 86400 becomes 946771200, which is 2000-01-02 00:00:00 UTC.
  clock.utcTime = static_cast<std::time_t>(pym::load_be_padded<std::uint32_t>(payload, 4)) + kPrinterEpoch;
  const std::uint8_t negative = pym::load_be_padded<std::uint8_t>(payload, 8);
  const std::int32_t hours = pym::load_be_padded<std::uint8_t>(payload, 9);
  const std::int32_t minutes = pym::load_be_padded<std::uint8_t>(payload, 10);
  const std::int32_t seconds = pym::load_be_padded<std::uint8_t>(payload, 11);
  // Bytes 1, 5, 30, 0 give (5 * 60 + 30) * 60 = 19800, negated to -19800 because the first byte is
  // not 0.
  const std::int32_t offset = (hours * 60 + minutes) * 60 + seconds;
  clock.utcOffset = negative != 0 ? -offset : offset;
  return {ResultCodeOf(payload), clock};
}

}  // namespace ZrBidi::commands
