#pragma once
#include <concepts>
#include <cstdint>
#include <utility>

#include "bidi/commands/command_definition.h"
#include "bidi/commands/request_builders.h"
#include "bidi/error.h"
#include "bidi/pym4_job.h"
#include "bidi/sequence_ref.h"

namespace ZrBidi::commands {

// The contract of a single-form command: fixed ids, a request payload (argument checks
// happen here) and a decoder of the reply payload.
template <typename T>
concept SingleFormCommand = requires(const T& command, ByteRef reply) {
  { command.GetCommandDefinition() } -> std::convertible_to<CommandDefinition>;
  { command.CreateRequestPayload() } -> std::convertible_to<Bytes>;
  command.ParseResponse(reply);
};

// Sends one single-form command class T as a control job and picks its answer.
template <SingleFormCommand T>
class Pym4Command {
 public:
  using ResponseType = decltype(std::declval<const T&>().ParseResponse(std::declval<ByteRef>()));

  explicit Pym4Command(T command) : command_(std::move(command)) {}

  Pym4RequestJob CreateRequest(std::uint32_t jobId) const {
    const CommandDefinition definition = command_.GetCommandDefinition();
    Bytes payload = command_.CreateRequestPayload();
    if (payload.size() < kMinimumRequestPayload) payload.resize(kMinimumRequestPayload, 0);

    Pym4RequestJob job;
    job.start = JobStartForControlJob(jobId);
    if (definition.maintenanceModeRequired) job.commands.push_back(MaintenanceModeRequest());
    job.commands.push_back(RequestCommand{definition.requestId, std::move(payload), 1});
    job.end = JobEndForControlJob(jobId);
    return job;
  }

  // The first command with the response id, earliest job first; the replies were
  // already matched by job id.
  ResponseType ParseResponse(const SequenceRef<Pym4Job>& replies) const {
    const std::uint16_t responseId = command_.GetCommandDefinition().responseId;
    for (const Pym4Job& job : replies)
      for (const Command& command : job.commands)
        if (command.id == responseId) return command_.ParseResponse(ByteRef(command.payload));
    throw Error::IncorrectResponse();
  }

 private:
  T command_;
};

}  // namespace ZrBidi::commands
