#include "bidi/commands/v_rating.h"

#include <iterator>

#include "platform/byte_order.h"
#include "bidi/commands/command_catalogue.h"
#include "bidi/commands/reply_rules.h"
#include "bidi/error.h"

namespace ZrBidi::commands {

UpdateVRating::UpdateVRating(zrbidi_print_head_t head, std::uint32_t vRating) : head_(head), vRating_(vRating) {}

CommandDefinition UpdateVRating::GetCommandDefinition() const { return catalogue::UpdateVRating; }

Bytes UpdateVRating::CreateRequestPayload() const {
  Error::VerifyArgument(head_ < 2);
  Error::VerifyArgument(vRating_ < kVRatingLimit);
  Bytes payload;
  pym::append_be<std::uint32_t>(payload, head_);
  pym::append_be<std::uint32_t>(payload, vRating_);
  return payload;
}

std::uint32_t UpdateVRating::ParseResponse(ByteRef payload) const { return ParseUpdateResponse(payload); }

UpdateVRatingWithIndex::UpdateVRatingWithIndex(PrintHead head, PrintHeadIndex index, std::uint32_t vRating)
    : head_(head), index_(index), vRating_(vRating) {}

CommandDefinition UpdateVRatingWithIndex::GetCommandDefinition() const { return catalogue::UpdateVRatingWithIndex; }

Bytes UpdateVRatingWithIndex::CreateRequestPayload() const {
  Error::VerifyArgument(static_cast<std::uint8_t>(head_) < 3);
  Error::VerifyArgument(static_cast<std::uint8_t>(index_) < 2);
  Error::VerifyArgument(vRating_ < kVRatingLimit);
  Bytes payload{0, 0, 0, static_cast<std::uint8_t>(head_), 0, 0, 0, static_cast<std::uint8_t>(index_)};
  pym::append_be<std::uint32_t>(payload, vRating_);
  payload.resize(16, 0);
  return payload;
}

std::uint32_t UpdateVRatingWithIndex::ParseResponse(ByteRef payload) const { return ParseUpdateResponse(payload); }

UpdateVRatingAdjustment::UpdateVRatingAdjustment(PrintHead head, std::int8_t first, std::int8_t second)
    : head_(head), reset_(false), first_(first), second_(second) {}

UpdateVRatingAdjustment::UpdateVRatingAdjustment(PrintHead head)
    : head_(head), reset_(true), first_(0), second_(0) {}

CommandDefinition UpdateVRatingAdjustment::GetCommandDefinition() const { return catalogue::UpdateVRatingAdjustment; }

Bytes UpdateVRatingAdjustment::CreateRequestPayload() const {
  return Bytes{static_cast<std::uint8_t>(head_), reset_, static_cast<std::uint8_t>(first_),
               static_cast<std::uint8_t>(second_), 0, 0, 0, 0};
}

std::uint32_t UpdateVRatingAdjustment::ParseResponse(ByteRef payload) const { return ParseUpdateResponse(payload); }

}  // namespace ZrBidi::commands
