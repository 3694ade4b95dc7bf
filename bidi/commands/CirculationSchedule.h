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

// The ink-circulation schedule as the printer reports it; the first `count` entries are used.
struct FetchCirculationSchedulePayload {
  std::uint8_t count = 0;
  std::array<zrbidi_circulation_schedule_entry_tag, ZRBIDI_CIRCULATION_SCHEDULE_ENTRIES> entries{};
};

// {"HH:MM": "normal" | "long"}; an empty schedule is the empty object.
void to_json(nlohmann::json& json, const FetchCirculationSchedulePayload& schedule);

// Writes the schedule. Keeps a reference to the caller's record, which must live until the
// request is built; count 0 clears the schedule.
class UpdateCirculationSchedule {
 public:
  explicit UpdateCirculationSchedule(const zrbidi_circulation_schedule_tag& schedule);

  CommandDefinition GetCommandDefinition() const;
  Bytes CreateRequestPayload() const;  // refuses count 9, kind other than 1 and 2, hour 24, minute 60
  std::uint32_t ParseResponse(ByteRef payload) const;

 private:
  const zrbidi_circulation_schedule_tag& schedule_;
};

class FetchCirculationSchedule {
 public:
  CommandDefinition GetCommandDefinition() const;
  Bytes CreateRequestPayload() const;
  CommandResult<FetchCirculationSchedulePayload> ParseResponse(ByteRef payload) const;
};

}  // namespace ZrBidi::commands
