#include "bidi/commands/alignment.h"

#include "bidi/commands/command_catalogue.h"
#include "bidi/commands/reply_rules.h"
#include "bidi/error.h"

namespace ZrBidi::commands {

Bytes WhiteAlignment::Payload() const {
  const auto code = static_cast<std::uint8_t>(resolution);
  Error::VerifyArgument(code < kAlignmentResolutionLimit);
  return Bytes{static_cast<std::uint8_t>(code == 1 ? 1 : 0), reset, static_cast<std::uint8_t>(first),
               static_cast<std::uint8_t>(second), 0, 0, 0, 0};
}

UpdateWhiteColorAlignment::UpdateWhiteColorAlignment(Resolution resolution, std::int8_t first, std::int8_t second)
    : alignment_{false, resolution, first, second} {}

UpdateWhiteColorAlignment::UpdateWhiteColorAlignment(Resolution resolution) : alignment_{true, resolution, 0, 0} {}

CommandDefinition UpdateWhiteColorAlignment::GetCommandDefinition() const { return catalogue::UpdateWhiteColorAlignment; }

Bytes UpdateWhiteColorAlignment::CreateRequestPayload() const { return alignment_.Payload(); }

std::uint32_t UpdateWhiteColorAlignment::ParseResponse(ByteRef payload) const { return ParseUpdateResponse(payload); }

UpdateWhiteSpecialAlignment::UpdateWhiteSpecialAlignment(Resolution resolution, std::int8_t first,
                                                         std::int8_t second)
    : alignment_{false, resolution, first, second} {}

UpdateWhiteSpecialAlignment::UpdateWhiteSpecialAlignment(Resolution resolution)
    : alignment_{true, resolution, 0, 0} {}

CommandDefinition UpdateWhiteSpecialAlignment::GetCommandDefinition() const { return catalogue::UpdateWhiteSpecialAlignment; }

Bytes UpdateWhiteSpecialAlignment::CreateRequestPayload() const { return alignment_.Payload(); }

std::uint32_t UpdateWhiteSpecialAlignment::ParseResponse(ByteRef payload) const {
  return ParseUpdateResponse(payload);
}

UpdateSameHeadsAlignment::UpdateSameHeadsAlignment(Resolution resolution, PrintHead head, std::int8_t value)
    : reset_(false), resolution_(resolution), head_(head), value_(value) {}

UpdateSameHeadsAlignment::UpdateSameHeadsAlignment(Resolution resolution, PrintHead head)
    : reset_(true), resolution_(resolution), head_(head), value_(0) {}

CommandDefinition UpdateSameHeadsAlignment::GetCommandDefinition() const { return catalogue::UpdateSameHeadsAlignment; }

Bytes UpdateSameHeadsAlignment::CreateRequestPayload() const {
  Error::VerifyArgument(static_cast<std::uint8_t>(resolution_) < kAlignmentResolutionLimit);
  Error::VerifyArgument(static_cast<std::uint8_t>(head_) < 3);
  return Bytes{static_cast<std::uint8_t>(resolution_), static_cast<std::uint8_t>(head_), reset_,
               static_cast<std::uint8_t>(value_), 0, 0, 0, 0};
}

std::uint32_t UpdateSameHeadsAlignment::ParseResponse(ByteRef payload) const { return ParseUpdateResponse(payload); }

}  // namespace ZrBidi::commands
