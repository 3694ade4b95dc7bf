#pragma once
#include <cstdint>

#include "bidi/commands/command_definition.h"
#include "bidi/pym4_job.h"
#include "bidi/sequence_ref.h"
#include "bidi/zrbidi_types.h"

namespace ZrBidi::commands {

// The low byte of each code goes to the printer unchecked.
class AdjustPlatenHeight {
 public:
  AdjustPlatenHeight(zrbidi_platen_height_t height, zrbidi_platen_height_timing_t timing);

  CommandDefinition GetCommandDefinition() const;
  Bytes CreateRequestPayload() const;
  std::uint32_t ParseResponse(ByteRef payload) const;

 private:
  zrbidi_platen_height_t height_;
  zrbidi_platen_height_timing_t timing_;
};

class DrivePlatenUnit {
 public:
  explicit DrivePlatenUnit(zrbidi_platen_unit_operation_t operation);

  CommandDefinition GetCommandDefinition() const;
  Bytes CreateRequestPayload() const;
  std::uint32_t ParseResponse(ByteRef payload) const;

 private:
  zrbidi_platen_unit_operation_t operation_;
};

}  // namespace ZrBidi::commands
