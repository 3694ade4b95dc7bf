#pragma once
#include <array>
#include <cstdint>

#include "bidi/commands/command_definition.h"
#include "bidi/commands/print_head.h"
#include "bidi/pym4_job.h"
#include "bidi/sequence_ref.h"

namespace ZrBidi::commands {

// Four firing-timing values of one head kind; the caller decides what each position means.
using FiringValues = std::array<std::int8_t, 4>;

// Writes (or, in the reset form, restores) the firing timing of a head kind. The
// resolution byte goes out unchecked.
class UpdateFiringAdjustment {
 public:
  UpdateFiringAdjustment(Resolution resolution, PrintHead head, std::int8_t first, std::int8_t second,
                         std::int8_t third, std::int8_t fourth);
  UpdateFiringAdjustment(Resolution resolution, PrintHead head);  // reset

  CommandDefinition GetCommandDefinition() const;
  Bytes CreateRequestPayload() const;
  std::uint32_t ParseResponse(ByteRef payload) const;

 private:
  Resolution resolution_;
  PrintHead head_;
  bool reset_;
  FiringValues values_;
};

// As UpdateFiringAdjustment, for one head of the kind.
class UpdateFiringAdjustmentWithIndex {
 public:
  UpdateFiringAdjustmentWithIndex(Resolution resolution, PrintHead head, PrintHeadIndex index, std::int8_t first,
                                  std::int8_t second, std::int8_t third, std::int8_t fourth);
  UpdateFiringAdjustmentWithIndex(Resolution resolution, PrintHead head, PrintHeadIndex index);  // reset

  CommandDefinition GetCommandDefinition() const;
  Bytes CreateRequestPayload() const;
  std::uint32_t ParseResponse(ByteRef payload) const;

 private:
  Resolution resolution_;
  PrintHead head_;
  PrintHeadIndex index_;
  bool reset_;
  FiringValues values_;
};

}  // namespace ZrBidi::commands
