#pragma once
#include <array>
#include <cstdint>

#include <nlohmann/json_fwd.hpp>

#include "bidi/commands/command_definition.h"
#include "bidi/commands/command_result.h"
#include "bidi/pym4_job.h"
#include "bidi/sequence_ref.h"
#include "bidi/zrbidi_types.h"

namespace ZrBidi::commands {

// The humidifier schedule as the printer reports it; the first `count` entries are used.
struct FetchHumidifySchedulePayload {
  std::uint8_t count = 0;
  std::array<zrbidi_humidify_schedule_entry_tag, ZRBIDI_HUMIDIFY_SCHEDULE_ENTRIES> entries{};
};

// {"<day>": "HH:MM,HH:MM"}, a time left empty when its hour or minute is 255.
void to_json(nlohmann::json& json, const FetchHumidifySchedulePayload& schedule);

// Writes the schedule. Keeps a reference to the caller's record, which must live until the
// request is built; count 0 clears the schedule.
class UpdateHumidifySchedule {
 public:
  explicit UpdateHumidifySchedule(const zrbidi_humidify_schedule_tag& schedule);

  CommandDefinition GetCommandDefinition() const;
  // Refuses a count above the record's 7 entries and days or times out of range.
  Bytes CreateRequestPayload() const;
  std::uint32_t ParseResponse(ByteRef payload) const;

 private:
  const zrbidi_humidify_schedule_tag& schedule_;
};

class FetchHumidifySchedule {
 public:
  CommandDefinition GetCommandDefinition() const;
  Bytes CreateRequestPayload() const;
  CommandResult<FetchHumidifySchedulePayload> ParseResponse(ByteRef payload) const;
};

class UpdateHumidifyExtension {
 public:
  explicit UpdateHumidifyExtension(const zrbidi_humidify_extension_t& extension);

  CommandDefinition GetCommandDefinition() const;
  Bytes CreateRequestPayload() const;  // refuses values other than 1 to 3
  std::uint32_t ParseResponse(ByteRef payload) const;

 private:
  zrbidi_humidify_extension_t extension_;
};

class FetchHumidifyExtension {
 public:
  CommandDefinition GetCommandDefinition() const;
  Bytes CreateRequestPayload() const;
  CommandResult<zrbidi_humidify_extension_t> ParseResponse(ByteRef payload) const;
};

}  // namespace ZrBidi::commands
