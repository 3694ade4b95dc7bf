#pragma once
#include <cstdint>

namespace ZrBidi::commands {

// A decoded reply: the printer's result code (0 accepted), then what the command read.
// The code is returned, not thrown; the caller decides what a refusal means.
template <typename Payload>
struct CommandResult {
  std::uint32_t resultCode = 0;
  Payload payload{};
};

}  // namespace ZrBidi::commands
