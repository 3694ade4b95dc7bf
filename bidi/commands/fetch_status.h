#pragma once
#include <cstdint>
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "bidi/commands/command_result.h"
#include "bidi/commands/identifiers.h"
#include "bidi/commands/status_queries.h"
#include "bidi/pym4_job.h"
#include "bidi/status/realtime_status.h"
#include "bidi/sequence_ref.h"

namespace ZrBidi::commands {

struct FetchStatusResponse {
  std::string serialNumber;
  RealtimeStatus realtimeStatus;
};

// {"realtime_status": {...}, "serial_number": "..."}
void to_json(nlohmann::json& json, const FetchStatusResponse& status);

// Identifiers and realtime status in one maintenance-mode job.
class FetchStatus {
 public:
  Pym4RequestJob CreateJob(std::uint32_t jobId) const;
  // Throws the identifiers' non-zero result code itself; the result code returned is 0.
  CommandResult<FetchStatusResponse> ParseResponse(const SequenceRef<Pym4Job>& replies) const;

 private:
  FetchIdentifiers identifiers_;
  FetchRealtimeStatus realtimeStatus_;
};

}  // namespace ZrBidi::commands
