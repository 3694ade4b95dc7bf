#pragma once
#include <cstdint>

#include "bidi/commands/command_definition.h"
#include "bidi/pym4_job.h"
#include "bidi/sequence_ref.h"

namespace ZrBidi::commands {

// Starts the printer's carriage speed adjustment; the flag is the printer's to interpret.
class ExecuteCarriageSpeedAdjustment {
 public:
  explicit ExecuteCarriageSpeedAdjustment(bool flag);

  CommandDefinition GetCommandDefinition() const;
  Bytes CreateRequestPayload() const;
  std::uint32_t ParseResponse(ByteRef payload) const;

 private:
  bool flag_;
};

class UpdateCarriageRoundTripMisalignmentCorrection {
 public:
  UpdateCarriageRoundTripMisalignmentCorrection(std::int8_t first, std::int8_t second);
  UpdateCarriageRoundTripMisalignmentCorrection();  // reset

  CommandDefinition GetCommandDefinition() const;
  Bytes CreateRequestPayload() const;
  std::uint32_t ParseResponse(ByteRef payload) const;

 private:
  bool reset_;
  std::int8_t first_;
  std::int8_t second_;
};

class UpdateBeltPitchPrintHeadLengthCorrection {
 public:
  UpdateBeltPitchPrintHeadLengthCorrection(std::int8_t first, std::int8_t second, std::int8_t third,
                                           std::int8_t fourth);

  CommandDefinition GetCommandDefinition() const;
  Bytes CreateRequestPayload() const;
  std::uint32_t ParseResponse(ByteRef payload) const;

 private:
  std::int8_t values_[4];
};

}  // namespace ZrBidi::commands
