/*
 * Asks for identifiers and realtime status in one job and merges the two answers into one result.
 * ParseResponse scans the replies by response id, then parses the identifiers before the status.
 * Both answers must be present for a result.
 */
#include "bidi/commands/fetch_status.h"

#include <optional>

#include <nlohmann/json.hpp>

#include "bidi/commands/control_job.h"
#include "bidi/commands/request_builders.h"
#include "bidi/error.h"

namespace ZrBidi::commands {

void to_json(nlohmann::json& json, const FetchStatusResponse& status) {
  json = nlohmann::json{{"serial_number", status.serialNumber}, {"realtime_status", status.realtimeStatus}};
}

Pym4RequestJob FetchStatus::CreateJob(std::uint32_t jobId) const {
  return ControlJob(jobId, {MaintenanceModeRequest(), IdentifierRequest(), RealtimeStatusRequest()});
}

CommandResult<FetchStatusResponse> FetchStatus::ParseResponse(const SequenceRef<Pym4Job>& replies) const {
  const std::uint16_t identifiersId = identifiers_.GetCommandDefinition().responseId;
  const std::uint16_t statusId = realtimeStatus_.GetCommandDefinition().responseId;
  // A repeated answer replaces the earlier one, which is then never looked at.
  const Command* identifiersAnswer = nullptr;
  // Both pointers refer into replies and are used only during this call.
  const Command* statusAnswer = nullptr;
  for (const Pym4Job& job : replies) {
    for (const Command& command : job.commands) {
      if (command.id == identifiersId) identifiersAnswer = &command;
      if (command.id == statusId) statusAnswer = &command;
    }
  }
  // Stays empty when no identifiers answer came, which the presence check below relies on.
  std::optional<CommandResult<Identifiers>> identifiers;
  if (identifiersAnswer) identifiers = identifiers_.ParseResponse(ByteRef(identifiersAnswer->payload));
  // Comes before the presence check, so a refused identifiers request reports its own code even
  // when the status answer is missing.
  if (identifiers && identifiers->resultCode != 0) throw Error::FromResponseCode(identifiers->resultCode);
  Error::VerifyResponse(identifiers.has_value() && statusAnswer != nullptr);
  const StatusFetchResponse status = realtimeStatus_.ParseResponse(ByteRef(statusAnswer->payload));
  bool ok = false;
  RealtimeStatus realtime = RealtimeStatus::From(ByteRef(status.payload), ok);
  // From reports an unusable payload through ok, so realtime must not be used before this check.
  Error::VerifyResponse(ok);
  return {0, FetchStatusResponse{std::move(identifiers->payload.serialNumber), std::move(realtime)}};
}

}  // namespace ZrBidi::commands
