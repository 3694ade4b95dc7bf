#include "bidi/commands/HumidifySchedule.h"

#include <algorithm>
#include <string>

#include <nlohmann/json.hpp>

#include "platform/byte_order.h"
#include "bidi/commands/command_catalogue.h"
#include "bidi/commands/reply_rules.h"
#include "bidi/error.h"
#include "bidi/text_format.h"

namespace ZrBidi::commands {
namespace {

// 255 stands for no day and no time, in both directions.
constexpr std::uint8_t kUnset = 0xFF;
constexpr std::size_t kEntrySize = 8;
constexpr std::size_t kFetchReplySize = 8 + kEntrySize * ZRBIDI_HUMIDIFY_SCHEDULE_ENTRIES;

bool IsDay(zrbidi_humidify_weekday_tag day) { return day < 7; }
bool IsHourOrUnset(std::uint8_t hour) { return hour < 24 || hour == kUnset; }
bool IsMinuteOrUnset(std::uint8_t minute) { return minute < 60 || minute == kUnset; }

void VerifyEntry(const zrbidi_humidify_schedule_entry_tag& entry) {
  Error::VerifyArgument(IsDay(entry.weekday) || entry.weekday == kUnset);
  Error::VerifyArgument(IsHourOrUnset(entry.start_hour));
  Error::VerifyArgument(IsMinuteOrUnset(entry.start_minute));
  Error::VerifyArgument(IsHourOrUnset(entry.stop_hour));
  Error::VerifyArgument(IsMinuteOrUnset(entry.stop_minute));
}

Bytes CreateUpdateScheduleRequest(const zrbidi_humidify_schedule_tag& schedule) {
  // The record holds one entry per day; a larger count would read past it.
  Error::VerifyArgument(schedule.count <= ZRBIDI_HUMIDIFY_SCHEDULE_ENTRIES);
  if (schedule.count == 0) return Bytes{1, 0, 0, 0, 0, 0, 0, 0, 1, kUnset, 0, 0, 0, 0, 0, 0};
  Bytes payload(8, 0);
  payload[0] = schedule.count;
  for (std::size_t i = 0; i < schedule.count; ++i) {
    const zrbidi_humidify_schedule_entry_tag& entry = schedule.entries[i];
    VerifyEntry(entry);
    payload.insert(payload.end(), {1, static_cast<std::uint8_t>(entry.weekday & 0xFF), entry.start_hour,
                                   entry.start_minute, entry.stop_hour, entry.stop_minute, 0, 0});
  }
  return payload;
}

std::string TimeText(std::uint8_t hour, std::uint8_t minute) {
  if (hour == kUnset || minute == kUnset) return {};
  return string_printf("%02d:%02d", hour, minute);
}

}  // namespace

void to_json(nlohmann::json& json, const FetchHumidifySchedulePayload& schedule) {
  json = nlohmann::json::object();
  const std::size_t count = std::min<std::size_t>(schedule.count, schedule.entries.size());
  for (std::size_t i = 0; i < count; ++i) {
    const zrbidi_humidify_schedule_entry_tag& entry = schedule.entries[i];
    json[string_printf("%d", static_cast<int>(entry.weekday))] =
        string_printf("%s,%s", TimeText(entry.start_hour, entry.start_minute).c_str(),
                      TimeText(entry.stop_hour, entry.stop_minute).c_str());
  }
}

UpdateHumidifySchedule::UpdateHumidifySchedule(const zrbidi_humidify_schedule_tag& schedule) : schedule_(schedule) {}

CommandDefinition UpdateHumidifySchedule::GetCommandDefinition() const { return catalogue::UpdateHumidifySchedule; }

Bytes UpdateHumidifySchedule::CreateRequestPayload() const { return CreateUpdateScheduleRequest(schedule_); }

std::uint32_t UpdateHumidifySchedule::ParseResponse(ByteRef payload) const {
  return ParseShortUpdateResponse(payload);
}

CommandDefinition FetchHumidifySchedule::GetCommandDefinition() const { return catalogue::FetchHumidifySchedule; }

Bytes FetchHumidifySchedule::CreateRequestPayload() const { return Bytes(8, 0); }

CommandResult<FetchHumidifySchedulePayload> FetchHumidifySchedule::ParseResponse(ByteRef payload) const {
  Error::VerifyResponse(payload.size() >= kFetchReplySize);
  CommandResult<FetchHumidifySchedulePayload> result;
  result.resultCode = ResultCodeOf(payload);
  for (std::size_t i = 0; i < ZRBIDI_HUMIDIFY_SCHEDULE_ENTRIES; ++i) {
    const unsigned char* field = payload.data() + 8 + kEntrySize * i;
    if (field[1] == kUnset) {
      result.payload = {};
      return result;
    }
    const zrbidi_humidify_schedule_entry_tag entry{field[1], field[2], field[3], field[4], field[5]};
    Error::VerifyResponse(IsDay(entry.weekday) && IsHourOrUnset(entry.start_hour) &&
                          IsMinuteOrUnset(entry.start_minute) && IsHourOrUnset(entry.stop_hour) &&
                          IsMinuteOrUnset(entry.stop_minute));
    result.payload.entries[i] = entry;
  }
  result.payload.count = ZRBIDI_HUMIDIFY_SCHEDULE_ENTRIES;
  return result;
}

UpdateHumidifyExtension::UpdateHumidifyExtension(const zrbidi_humidify_extension_t& extension)
    : extension_(extension) {}

CommandDefinition UpdateHumidifyExtension::GetCommandDefinition() const { return catalogue::UpdateHumidifyExtension; }

Bytes UpdateHumidifyExtension::CreateRequestPayload() const {
  Error::VerifyArgument(extension_ >= 1 && extension_ <= 3);
  Bytes payload(8, 0);
  payload[0] = static_cast<std::uint8_t>(extension_);
  return payload;
}

std::uint32_t UpdateHumidifyExtension::ParseResponse(ByteRef payload) const {
  return ParseShortUpdateResponse(payload);
}

CommandDefinition FetchHumidifyExtension::GetCommandDefinition() const { return catalogue::FetchHumidifyExtension; }

Bytes FetchHumidifyExtension::CreateRequestPayload() const { return Bytes(8, 0); }

CommandResult<zrbidi_humidify_extension_t> FetchHumidifyExtension::ParseResponse(ByteRef payload) const {
  const zrbidi_humidify_extension_t extension = pym::load_be_padded<std::uint8_t>(payload, 4);
  Error::VerifyResponse(extension >= 1 && extension <= 3);
  return {ResultCodeOf(payload), extension};
}

}  // namespace ZrBidi::commands
