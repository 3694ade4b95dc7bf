#pragma once
#include <cstdint>
#include <ctime>

#include <nlohmann/json_fwd.hpp>

#include "bidi/commands/command_definition.h"
#include "bidi/commands/command_result.h"
#include "bidi/pym4_job.h"
#include "bidi/sequence_ref.h"

namespace ZrBidi::commands {

// Sets the printer clock to the host's local wall-clock time of the given instant.
class UpdateLocalTime {
 public:
  explicit UpdateLocalTime(long time);  // seconds since 1970-01-01T00:00:00 UTC

  CommandDefinition GetCommandDefinition() const;
  // The local date and time, daylight saving included, as seconds since 2000-01-01 00:00:00
  // of the same wall clock; a time the host calendar cannot hold is InvalidArgument.
  Bytes CreateRequestPayload() const;
  std::uint32_t ParseResponse(ByteRef payload) const;

 private:
  long time_;
};

struct FetchLocalTimePayload {
  std::time_t utcTime = 0;     // seconds since 1970-01-01T00:00:00 UTC
  std::int32_t utcOffset = 0;  // seconds
};

// {"utc_offset": seconds, "utc_time": asctime text of the UTC calendar time, line feed included}
void to_json(nlohmann::json& json, const FetchLocalTimePayload& clock);

class FetchLocalTime {
 public:
  CommandDefinition GetCommandDefinition() const;
  Bytes CreateRequestPayload() const;
  // Needs 8 bytes; offset bytes the reply lacks read 0.
  CommandResult<FetchLocalTimePayload> ParseResponse(ByteRef payload) const;
};

}  // namespace ZrBidi::commands
