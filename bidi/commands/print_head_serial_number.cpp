#include "bidi/commands/print_head_serial_number.h"

#include <iterator>

#include "platform/byte_order.h"
#include "bidi/commands/command_catalogue.h"
#include "bidi/commands/reply_rules.h"
#include "bidi/error.h"

namespace ZrBidi::commands {
namespace {

void AppendSerialField(Bytes& payload, std::string_view serialNumber) {
  payload.insert(payload.end(), serialNumber.begin(), serialNumber.end());
  payload.resize(payload.size() + kSerialNumberField - serialNumber.size(), 0);
}

}  // namespace

UpdatePrintHeadSeialNumber::UpdatePrintHeadSeialNumber(zrbidi_print_head_t head, std::string_view serialNumber)
    : head_(head), serialNumber_(serialNumber) {}

CommandDefinition UpdatePrintHeadSeialNumber::GetCommandDefinition() const { return catalogue::UpdatePrintHeadSeialNumber; }

Bytes UpdatePrintHeadSeialNumber::CreateRequestPayload() const {
  Error::VerifyArgument(head_ < 2);
  Error::VerifyArgument(serialNumber_.size() <= kSerialNumberField);
  Bytes payload;
  pym::append_be<std::uint32_t>(payload, head_);
  AppendSerialField(payload, serialNumber_);
  return payload;
}

std::uint32_t UpdatePrintHeadSeialNumber::ParseResponse(ByteRef payload) const {
  return ParseUpdateResponse(payload);
}

UpdatePrintHeadSeialNumberWithIndex::UpdatePrintHeadSeialNumberWithIndex(PrintHead head, PrintHeadIndex index,
                                                                         std::string_view serialNumber)
    : head_(head), index_(index), serialNumber_(serialNumber) {}

CommandDefinition UpdatePrintHeadSeialNumberWithIndex::GetCommandDefinition() const { return catalogue::UpdatePrintHeadSeialNumberWithIndex; }

Bytes UpdatePrintHeadSeialNumberWithIndex::CreateRequestPayload() const {
  Error::VerifyArgument(static_cast<std::uint8_t>(head_) < 3);
  Error::VerifyArgument(static_cast<std::uint8_t>(index_) < 2);
  Error::VerifyArgument(serialNumber_.size() <= kSerialNumberField);
  Bytes payload{0, 0, 0, static_cast<std::uint8_t>(head_), 0, 0, 0, static_cast<std::uint8_t>(index_)};
  AppendSerialField(payload, serialNumber_);
  return payload;
}

std::uint32_t UpdatePrintHeadSeialNumberWithIndex::ParseResponse(ByteRef payload) const {
  return ParseUpdateResponse(payload);
}

}  // namespace ZrBidi::commands
