#include "bidi/commands/platen.h"

#include "bidi/commands/command_catalogue.h"
#include "bidi/commands/reply_rules.h"

namespace ZrBidi::commands {
namespace {

constexpr std::size_t kPlatenPayloadSize = 16;

}  // namespace

AdjustPlatenHeight::AdjustPlatenHeight(zrbidi_platen_height_t height, zrbidi_platen_height_timing_t timing)
    : height_(height), timing_(timing) {}

CommandDefinition AdjustPlatenHeight::GetCommandDefinition() const { return catalogue::AdjustPlatenHeight; }

Bytes AdjustPlatenHeight::CreateRequestPayload() const {
  Bytes payload(kPlatenPayloadSize, 0);
  payload[0] = static_cast<std::uint8_t>(height_ & 0xFF);
  payload[1] = static_cast<std::uint8_t>(timing_ & 0xFF);
  return payload;
}

std::uint32_t AdjustPlatenHeight::ParseResponse(ByteRef payload) const { return ParseUpdateResponse(payload); }

DrivePlatenUnit::DrivePlatenUnit(zrbidi_platen_unit_operation_t operation) : operation_(operation) {}

CommandDefinition DrivePlatenUnit::GetCommandDefinition() const { return catalogue::DrivePlatenUnit; }

Bytes DrivePlatenUnit::CreateRequestPayload() const {
  Bytes payload(kPlatenPayloadSize, 0);
  payload[0] = static_cast<std::uint8_t>(operation_ & 0xFF);
  return payload;
}

std::uint32_t DrivePlatenUnit::ParseResponse(ByteRef payload) const { return ParseUpdateResponse(payload); }

}  // namespace ZrBidi::commands
