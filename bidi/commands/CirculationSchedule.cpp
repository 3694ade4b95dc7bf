#include "bidi/commands/CirculationSchedule.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "platform/byte_order.h"
#include "bidi/commands/command_catalogue.h"
#include "bidi/commands/reply_rules.h"
#include "bidi/error.h"
#include "bidi/text_format.h"

namespace ZrBidi::commands {
namespace {

constexpr std::int32_t kNormalCirculation = 1;
constexpr std::int32_t kLongCirculation = 2;
// The time by which an empty schedule is marked, in both directions.
constexpr std::uint8_t kNoTime = 0xFF;

bool IsKnownKind(std::int32_t kind) { return kind == kNormalCirculation || kind == kLongCirculation; }

void VerifyEntry(const zrbidi_circulation_schedule_entry_tag& entry) {
  Error::VerifyArgument(IsKnownKind(entry.kind));
  Error::VerifyArgument(entry.hour < 24);
  Error::VerifyArgument(entry.minute < 60);
}

Bytes CreateUpdateRequest(const zrbidi_circulation_schedule_tag& schedule) {
  Error::VerifyArgument(schedule.count <= ZRBIDI_CIRCULATION_SCHEDULE_ENTRIES);
  if (schedule.count == 0) return Bytes{1, 0, 0, 0, kNormalCirculation, 0, kNoTime, kNoTime};
  Bytes payload{schedule.count, 0, 0, 0};
  for (std::size_t i = 0; i < schedule.count; ++i) {
    const zrbidi_circulation_schedule_entry_tag& entry = schedule.entries[i];
    VerifyEntry(entry);
    payload.insert(payload.end(), {static_cast<std::uint8_t>(entry.kind & 0xFF), 0, entry.hour, entry.minute});
  }
  return payload;
}

const char* KindText(std::int32_t kind) {
  if (kind == kLongCirculation) return "long";
  if (kind == kNormalCirculation) return "normal";
  return "";
}

}  // namespace

void to_json(nlohmann::json& json, const FetchCirculationSchedulePayload& schedule) {
  json = nlohmann::json::object();
  const std::size_t count = std::min<std::size_t>(schedule.count, schedule.entries.size());
  for (std::size_t i = 0; i < count; ++i) {
    const zrbidi_circulation_schedule_entry_tag& entry = schedule.entries[i];
    json[string_printf("%02d:%02d", entry.hour, entry.minute)] = KindText(entry.kind);
  }
}

UpdateCirculationSchedule::UpdateCirculationSchedule(const zrbidi_circulation_schedule_tag& schedule)
    : schedule_(schedule) {}

CommandDefinition UpdateCirculationSchedule::GetCommandDefinition() const { return catalogue::UpdateCirculationSchedule; }

Bytes UpdateCirculationSchedule::CreateRequestPayload() const { return CreateUpdateRequest(schedule_); }

std::uint32_t UpdateCirculationSchedule::ParseResponse(ByteRef payload) const {
  return ParseShortUpdateResponse(payload);
}

CommandDefinition FetchCirculationSchedule::GetCommandDefinition() const { return catalogue::FetchCirculationSchedule; }

Bytes FetchCirculationSchedule::CreateRequestPayload() const { return Bytes(8, 0); }

CommandResult<FetchCirculationSchedulePayload> FetchCirculationSchedule::ParseResponse(ByteRef payload) const {
  CommandResult<FetchCirculationSchedulePayload> result;
  result.resultCode = ResultCodeOf(payload);
  const std::uint8_t count = pym::load_be_padded<std::uint8_t>(payload, 4);
  Error::VerifyResponse(count <= ZRBIDI_CIRCULATION_SCHEDULE_ENTRIES);
  Error::VerifyResponse(payload.size() >= 8 + 4 * std::size_t{count});
  for (std::size_t i = 0; i < count; ++i) {
    const std::size_t at = 8 + 4 * i;
    zrbidi_circulation_schedule_entry_tag entry{payload[at + 2], payload[at + 3], payload[at]};
    if (entry.hour == kNoTime && entry.minute == kNoTime) {
      result.payload = {};  // whatever came before the marker
      return result;
    }
    Error::VerifyResponse(IsKnownKind(entry.kind) && entry.hour < 24 && entry.minute < 60);
    result.payload.entries[i] = entry;
    result.payload.count = static_cast<std::uint8_t>(i + 1);
  }
  return result;
}

}  // namespace ZrBidi::commands
