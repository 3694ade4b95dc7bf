#pragma once
#include <cstdint>
#include <string_view>

#include "bidi/commands/command_definition.h"
#include "bidi/commands/print_head.h"
#include "bidi/pym4_job.h"
#include "bidi/sequence_ref.h"
#include "bidi/zrbidi_types.h"

namespace ZrBidi::commands {

// A head serial number fills an 8-byte field.
inline constexpr std::size_t kSerialNumberField = 8;

// Both keep a view of the caller's text, which must live until the request is built.
class UpdatePrintHeadSeialNumber {
 public:
  UpdatePrintHeadSeialNumber(zrbidi_print_head_t head, std::string_view serialNumber);

  CommandDefinition GetCommandDefinition() const;
  Bytes CreateRequestPayload() const;  // refuses head 2 and above, a serial of 9 characters or more
  std::uint32_t ParseResponse(ByteRef payload) const;

 private:
  zrbidi_print_head_t head_;
  std::string_view serialNumber_;
};

class UpdatePrintHeadSeialNumberWithIndex {
 public:
  UpdatePrintHeadSeialNumberWithIndex(PrintHead head, PrintHeadIndex index, std::string_view serialNumber);

  CommandDefinition GetCommandDefinition() const;
  Bytes CreateRequestPayload() const;  // refuses head kind 3, index 2, a serial of 9 characters or more
  std::uint32_t ParseResponse(ByteRef payload) const;

 private:
  PrintHead head_;
  PrintHeadIndex index_;
  std::string_view serialNumber_;
};

}  // namespace ZrBidi::commands
