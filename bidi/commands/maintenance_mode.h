#pragma once
#include <cstdint>

#include "bidi/commands/command_definition.h"
#include "bidi/pym4_job.h"
#include "bidi/sequence_ref.h"

namespace ZrBidi::commands {

// Asks whether the printer accepts maintenance mode: the maintenance-mode request alone,
// answered with result code 0 when it does.
class ExecuteMaintenanceMode {
 public:
  CommandDefinition GetCommandDefinition() const;
  Bytes CreateRequestPayload() const;
  std::uint32_t ParseResponse(ByteRef payload) const;
};

}  // namespace ZrBidi::commands
