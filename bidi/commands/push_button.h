#pragma once
#include <cstdint>

#include "bidi/commands/command_definition.h"
#include "bidi/pym4_job.h"
#include "bidi/sequence_ref.h"
#include "bidi/zrbidi_types.h"

namespace ZrBidi::commands {

// Emulates a press of a printer button; the low byte of the code goes out unchecked.
class PushButton {
 public:
  explicit PushButton(zrbidi_push_button_t button);

  CommandDefinition GetCommandDefinition() const;
  Bytes CreateRequestPayload() const;
  std::uint32_t ParseResponse(ByteRef payload) const;

 private:
  zrbidi_push_button_t button_;
};

}  // namespace ZrBidi::commands
