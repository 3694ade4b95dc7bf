#include "bidi/commands/start_print.h"

#include "platform/byte_order.h"
#include "bidi/commands/command_catalogue.h"
#include "bidi/commands/reply_rules.h"
#include "bidi/error.h"

namespace ZrBidi::commands {

StartPrint::StartPrint(const std::uint8_t* data, std::size_t length) : data_(data), length_(length) {}

CommandDefinition StartPrint::GetCommandDefinition() const { return catalogue::StartPrint; }

Bytes StartPrint::CreateRequestPayload() const {
  Error::VerifyArgument(data_ != nullptr || length_ == 0);
  if (length_ == 0) return {};
  return Bytes(data_, data_ + length_);
}

CommandResult<std::uint32_t> StartPrint::ParseResponse(ByteRef payload) const {
  Error::VerifyResponse(payload.size() >= 16);
  return {ResultCodeOf(payload), pym::load_be_padded<std::uint32_t>(payload, 4)};
}

}  // namespace ZrBidi::commands
