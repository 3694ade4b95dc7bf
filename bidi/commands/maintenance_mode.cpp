/*
 * Sends eight zero bytes as the maintenance-mode request and leaves the reply to
 * ParseUpdateResponse, whose result code is returned unchanged.
 */
#include "bidi/commands/maintenance_mode.h"

#include "bidi/commands/command_catalogue.h"
#include "bidi/commands/reply_rules.h"

namespace ZrBidi::commands {

CommandDefinition ExecuteMaintenanceMode::GetCommandDefinition() const { return catalogue::ExecuteMaintenanceMode; }

Bytes ExecuteMaintenanceMode::CreateRequestPayload() const { return Bytes(8, 0); }

std::uint32_t ExecuteMaintenanceMode::ParseResponse(ByteRef payload) const { return ParseUpdateResponse(payload); }

}  // namespace ZrBidi::commands
