/*
 * Builds the update requests for firing timing, one for a whole head kind and one for a single
 * head chosen by index. The constructor used fixes the form: with four values the reset byte goes
 * out as 0, without them as 1. Both payloads come to eight bytes, and both replies go through
 * ParseUpdateResponse.
 */
#include "bidi/commands/firing_adjustment.h"

#include "bidi/commands/command_catalogue.h"
#include "bidi/commands/reply_rules.h"

namespace ZrBidi::commands {

UpdateFiringAdjustment::UpdateFiringAdjustment(Resolution resolution, PrintHead head, std::int8_t first,
                                               std::int8_t second, std::int8_t third, std::int8_t fourth)
    : resolution_(resolution), head_(head), reset_(false), values_{first, second, third, fourth} {}

// values_{} sets the four values to zero; the payload still carries them in the reset form.
UpdateFiringAdjustment::UpdateFiringAdjustment(Resolution resolution, PrintHead head)
    : resolution_(resolution), head_(head), reset_(true), values_{} {}

CommandDefinition UpdateFiringAdjustment::GetCommandDefinition() const { return catalogue::UpdateFiringAdjustment; }

Bytes UpdateFiringAdjustment::CreateRequestPayload() const {
  Bytes payload{static_cast<std::uint8_t>(resolution_), static_cast<std::uint8_t>(head_), reset_};
  // The cast keeps the two's complement bits of a negative value: -2 goes out as 0xFE.
  for (std::int8_t value : values_) payload.push_back(static_cast<std::uint8_t>(value));
  // Three leading bytes and four values make seven; one zero byte fills the request up to eight.
  payload.resize(8, 0);
  return payload;
}

std::uint32_t UpdateFiringAdjustment::ParseResponse(ByteRef payload) const { return ParseUpdateResponse(payload); }

UpdateFiringAdjustmentWithIndex::UpdateFiringAdjustmentWithIndex(Resolution resolution, PrintHead head,
                                                                 PrintHeadIndex index, std::int8_t first,
                                                                 std::int8_t second, std::int8_t third,
                                                                 std::int8_t fourth)
    : resolution_(resolution), head_(head), index_(index), reset_(false), values_{first, second, third, fourth} {}

UpdateFiringAdjustmentWithIndex::UpdateFiringAdjustmentWithIndex(Resolution resolution, PrintHead head,
                                                                 PrintHeadIndex index)
    : resolution_(resolution), head_(head), index_(index), reset_(true), values_{} {}

CommandDefinition UpdateFiringAdjustmentWithIndex::GetCommandDefinition() const { return catalogue::UpdateFiringAdjustmentWithIndex; }

Bytes UpdateFiringAdjustmentWithIndex::CreateRequestPayload() const {
  // The index sits before the reset flag, so flag and values lie one byte further on than in
  // UpdateFiringAdjustment. Four leading bytes and four values already make eight, hence no
  // padding.
  Bytes payload{static_cast<std::uint8_t>(resolution_), static_cast<std::uint8_t>(head_),
                static_cast<std::uint8_t>(index_), reset_};
  for (std::int8_t value : values_) payload.push_back(static_cast<std::uint8_t>(value));
  return payload;
}

std::uint32_t UpdateFiringAdjustmentWithIndex::ParseResponse(ByteRef payload) const {
  return ParseUpdateResponse(payload);
}

}  // namespace ZrBidi::commands
