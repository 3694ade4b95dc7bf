#include "bidi/commands/push_button.h"

#include "bidi/commands/command_catalogue.h"
#include "bidi/commands/reply_rules.h"

namespace ZrBidi::commands {

PushButton::PushButton(zrbidi_push_button_t button) : button_(button) {}

CommandDefinition PushButton::GetCommandDefinition() const { return catalogue::PushButton; }

Bytes PushButton::CreateRequestPayload() const {
  Bytes payload(8, 0);
  payload[0] = static_cast<std::uint8_t>(button_ & 0xFF);
  return payload;
}

std::uint32_t PushButton::ParseResponse(ByteRef payload) const { return ParseUpdateResponse(payload); }

}  // namespace ZrBidi::commands
