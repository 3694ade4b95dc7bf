#include "bidi/commands/reply_rules.h"

#include "platform/byte_order.h"
#include "bidi/error.h"

namespace ZrBidi::commands {

std::uint32_t ParseUpdateResponse(ByteRef payload, std::size_t minimumSize) {
  Error::VerifyResponse(payload.size() >= minimumSize);
  return ResultCodeOf(payload);
}

const Command* FindFirstCommand(const SequenceRef<Pym4Job>& replies, std::uint16_t id) {
  for (const Pym4Job& job : replies)
    for (const Command& command : job.commands)
      if (command.id == id) return &command;
  return nullptr;
}

ByteRef RequireFirstPayload(const SequenceRef<Pym4Job>& replies, std::uint16_t id) {
  const Command* answer = FindFirstCommand(replies, id);
  Error::VerifyResponse(answer != nullptr);
  return ByteRef(answer->payload);
}

std::uint32_t ResultCodeOf(ByteRef payload) {
  return payload.size() >= 4 ? pym::load_be_padded<std::uint32_t>(payload, 0) : 0;
}

}  // namespace ZrBidi::commands
