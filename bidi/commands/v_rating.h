#pragma once
#include <cstdint>

#include "bidi/commands/command_definition.h"
#include "bidi/commands/print_head.h"
#include "bidi/pym4_job.h"
#include "bidi/sequence_ref.h"
#include "bidi/zrbidi_types.h"

namespace ZrBidi::commands {

// V-ratings run from 0 to 17.
inline constexpr std::uint32_t kVRatingLimit = 18;

// The V-rating of head 0 or 1.
class UpdateVRating {
 public:
  UpdateVRating(zrbidi_print_head_t head, std::uint32_t vRating);

  CommandDefinition GetCommandDefinition() const;
  Bytes CreateRequestPayload() const;  // refuses head 2 and above, V-rating 18 and above
  std::uint32_t ParseResponse(ByteRef payload) const;

 private:
  zrbidi_print_head_t head_;
  std::uint32_t vRating_;
};

// The V-rating of one head of a kind.
class UpdateVRatingWithIndex {
 public:
  UpdateVRatingWithIndex(PrintHead head, PrintHeadIndex index, std::uint32_t vRating);

  CommandDefinition GetCommandDefinition() const;
  Bytes CreateRequestPayload() const;  // refuses head kind 3, index 2, V-rating 18 and above
  std::uint32_t ParseResponse(ByteRef payload) const;

 private:
  PrintHead head_;
  PrintHeadIndex index_;
  std::uint32_t vRating_;
};

// Two fine corrections of a head kind's V-rating, sent unchecked; the reset form restores them.
class UpdateVRatingAdjustment {
 public:
  UpdateVRatingAdjustment(PrintHead head, std::int8_t first, std::int8_t second);
  explicit UpdateVRatingAdjustment(PrintHead head);  // reset

  CommandDefinition GetCommandDefinition() const;
  Bytes CreateRequestPayload() const;
  std::uint32_t ParseResponse(ByteRef payload) const;

 private:
  PrintHead head_;
  bool reset_;
  std::int8_t first_;
  std::int8_t second_;
};

}  // namespace ZrBidi::commands
