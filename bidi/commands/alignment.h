#pragma once
#include <cstdint>

#include "bidi/commands/command_definition.h"
#include "bidi/commands/print_head.h"
#include "bidi/pym4_job.h"
#include "bidi/sequence_ref.h"

namespace ZrBidi::commands {

// Alignments exist for resolution codes 0 and 1 only.
inline constexpr std::uint8_t kAlignmentResolutionLimit = 2;

// The fields of the two white alignments, which differ only in their request id.
struct WhiteAlignment {
  bool reset;
  Resolution resolution;
  std::int8_t first;
  std::int8_t second;

  Bytes Payload() const;  // refuses a resolution of 2 and above
};

// Aligns the white heads to the colour heads.
class UpdateWhiteColorAlignment {
 public:
  UpdateWhiteColorAlignment(Resolution resolution, std::int8_t first, std::int8_t second);
  explicit UpdateWhiteColorAlignment(Resolution resolution);  // reset

  CommandDefinition GetCommandDefinition() const;
  Bytes CreateRequestPayload() const;
  std::uint32_t ParseResponse(ByteRef payload) const;

 private:
  WhiteAlignment alignment_;
};

// Aligns the white heads to the special-ink heads.
class UpdateWhiteSpecialAlignment {
 public:
  UpdateWhiteSpecialAlignment(Resolution resolution, std::int8_t first, std::int8_t second);
  explicit UpdateWhiteSpecialAlignment(Resolution resolution);  // reset

  CommandDefinition GetCommandDefinition() const;
  Bytes CreateRequestPayload() const;
  std::uint32_t ParseResponse(ByteRef payload) const;

 private:
  WhiteAlignment alignment_;
};

// Aligns the two heads of one kind to each other.
class UpdateSameHeadsAlignment {
 public:
  UpdateSameHeadsAlignment(Resolution resolution, PrintHead head, std::int8_t value);
  UpdateSameHeadsAlignment(Resolution resolution, PrintHead head);  // reset

  CommandDefinition GetCommandDefinition() const;
  Bytes CreateRequestPayload() const;  // refuses resolution 2 and above, head kind 3 and above
  std::uint32_t ParseResponse(ByteRef payload) const;

 private:
  bool reset_;
  Resolution resolution_;
  PrintHead head_;
  std::int8_t value_;
};

}  // namespace ZrBidi::commands
