/*
 * Sends the ink cartridge status request as a job of its own and parses the answer found by
 * response id.
 */
#include "bidi/commands/ink_cartridge_job.h"

#include "bidi/commands/command_catalogue.h"
#include "bidi/commands/control_job.h"
#include "bidi/commands/reply_rules.h"
#include "bidi/commands/request_builders.h"
#include "bidi/error.h"

namespace ZrBidi::commands {

Pym4RequestJob FetchInkCartridgeStatus::CreateJob(std::uint32_t jobId) const {
  return ControlJob(jobId, {InkCartridgeStatusRequest()});
}

CommandResult<CmykWhiteInkCartridgeStatus> FetchInkCartridgeStatus::ParseResponse(
    const SequenceRef<Pym4Job>& replies) const {
  const ByteRef payload = RequireFirstPayload(replies, catalogue::FetchInkCartridgeStatus.responseId);
  // Must precede the parsing below. Only the payload picked above is tested; when it is too short,
  // no other answer is tried.
  Error::VerifyResponse(payload.size() >= kInkCartridgeReplySize);
  return {ResultCodeOf(payload), ParseInkCartridgeStatusResponse(payload)};
}

}  // namespace ZrBidi::commands
