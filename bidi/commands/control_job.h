#pragma once
#include <cstdint>
#include <vector>

#include "bidi/pym4_job.h"

namespace ZrBidi::commands {

// A control job of the given requests, for the commands that build their whole job.
Pym4RequestJob ControlJob(std::uint32_t jobId, std::vector<RequestCommand> commands);

}  // namespace ZrBidi::commands
