#include "bidi/commands/control_job.h"

#include <utility>

#include "bidi/commands/request_builders.h"

namespace ZrBidi::commands {

Pym4RequestJob ControlJob(std::uint32_t jobId, std::vector<RequestCommand> commands) {
  Pym4RequestJob job;
  job.start = JobStartForControlJob(jobId);
  job.commands = std::move(commands);
  job.end = JobEndForControlJob(jobId);
  return job;
}

}  // namespace ZrBidi::commands
