#include "bidi/commands/carriage_correction.h"

#include "bidi/commands/command_catalogue.h"
#include "bidi/commands/reply_rules.h"

namespace ZrBidi::commands {

ExecuteCarriageSpeedAdjustment::ExecuteCarriageSpeedAdjustment(bool flag) : flag_(flag) {}

CommandDefinition ExecuteCarriageSpeedAdjustment::GetCommandDefinition() const { return catalogue::ExecuteCarriageSpeedAdjustment; }

Bytes ExecuteCarriageSpeedAdjustment::CreateRequestPayload() const {
  Bytes payload(16, 0);
  payload[0] = flag_;
  return payload;
}

std::uint32_t ExecuteCarriageSpeedAdjustment::ParseResponse(ByteRef payload) const {
  return ParseUpdateResponse(payload);
}

UpdateCarriageRoundTripMisalignmentCorrection::UpdateCarriageRoundTripMisalignmentCorrection(std::int8_t first,
                                                                                             std::int8_t second)
    : reset_(false), first_(first), second_(second) {}

UpdateCarriageRoundTripMisalignmentCorrection::UpdateCarriageRoundTripMisalignmentCorrection()
    : reset_(true), first_(0), second_(0) {}

CommandDefinition UpdateCarriageRoundTripMisalignmentCorrection::GetCommandDefinition() const { return catalogue::UpdateCarriageRoundTripMisalignmentCorrection; }

Bytes UpdateCarriageRoundTripMisalignmentCorrection::CreateRequestPayload() const {
  return Bytes{reset_, static_cast<std::uint8_t>(first_), static_cast<std::uint8_t>(second_), 0, 0, 0, 0, 0};
}

std::uint32_t UpdateCarriageRoundTripMisalignmentCorrection::ParseResponse(ByteRef payload) const {
  return ParseUpdateResponse(payload);
}

UpdateBeltPitchPrintHeadLengthCorrection::UpdateBeltPitchPrintHeadLengthCorrection(std::int8_t first,
                                                                                   std::int8_t second,
                                                                                   std::int8_t third,
                                                                                   std::int8_t fourth)
    : values_{first, second, third, fourth} {}

CommandDefinition UpdateBeltPitchPrintHeadLengthCorrection::GetCommandDefinition() const { return catalogue::UpdateBeltPitchPrintHeadLengthCorrection; }

Bytes UpdateBeltPitchPrintHeadLengthCorrection::CreateRequestPayload() const {
  Bytes payload(8, 0);
  for (int i = 0; i < 4; ++i) payload[i] = static_cast<std::uint8_t>(values_[i]);
  return payload;
}

std::uint32_t UpdateBeltPitchPrintHeadLengthCorrection::ParseResponse(ByteRef payload) const {
  return ParseUpdateResponse(payload);
}

}  // namespace ZrBidi::commands
