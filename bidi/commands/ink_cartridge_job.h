#pragma once
#include <cstdint>

#include "bidi/commands/command_result.h"
#include "bidi/status/ink_cartridge_records.h"
#include "bidi/pym4_job.h"
#include "bidi/sequence_ref.h"

namespace ZrBidi::commands {

// The six ink supplies, asked without maintenance mode.
class FetchInkCartridgeStatus {
 public:
  Pym4RequestJob CreateJob(std::uint32_t jobId) const;
  // The first answer of 124 bytes or more, else IncorrectResponse.
  CommandResult<CmykWhiteInkCartridgeStatus> ParseResponse(const SequenceRef<Pym4Job>& replies) const;
};

}  // namespace ZrBidi::commands
