#pragma once
#include <cstdint>

#include <nlohmann/json_fwd.hpp>

#include "bidi/sequence_ref.h"

namespace ZrBidi::commands {

// Codes are kept as received, so values outside the named ones occur.
enum class InkPouchStatus : std::uint32_t {
  Normal = 0,
  MaintenanceSolutionPouch = 1,
  FilterPouch = 2,
  Error = 3,
  BulkPouchLifeIsOver = 4,
};

enum class InkPouchCapacity : std::uint32_t {
  Pouch200cc = 1,
  Pouch500cc = 2,
  Pouch700cc = 3,
  Bulk10l = 4,
  Bulk60l = 5,
  Bottle2l = 6,
  Bottle20l = 7,
  Pouch350cc = 8,
};

// One 20-byte supply record: {exists word, status, capacity, 64-bit remaining amount}.
struct InkCartridgeStatus {
  bool exists = false;
  InkPouchStatus status{};
  InkPouchCapacity capacity{};
  std::uint64_t remain = 0;
};

// The six supplies, held in this order (the reply sends black, yellow, cyan, magenta first).
struct CmykWhiteInkCartridgeStatus {
  InkCartridgeStatus cyan;
  InkCartridgeStatus magenta;
  InkCartridgeStatus yellow;
  InkCartridgeStatus black;
  InkCartridgeStatus white12;
  InkCartridgeStatus white34;
};

inline constexpr std::size_t kInkCartridgeRecordSize = 20;
inline constexpr std::size_t kInkCartridgeReplySize = 124;

// The record at `position`, with the readable data ending at `end`, which may lie before,
// inside or after the record; fields beyond `end` read 0.
InkCartridgeStatus ParseInkCartridgeStatus(const unsigned char* position, const unsigned char* end);
// The same over the bytes of the record that are present (possibly none).
InkCartridgeStatus ParseInkCartridgeStatus(SequenceRef<unsigned char> record);

// Six records from offset 4 of the reply; the length is the caller's to check.
CmykWhiteInkCartridgeStatus ParseInkCartridgeStatusResponse(SequenceRef<unsigned char> payload);
// Six records in reply order (black, yellow, cyan, magenta, white12, white34) from the
// start of the view, each bounded by the view's end.
CmykWhiteInkCartridgeStatus ParseInkCartridgeRecords(SequenceRef<unsigned char> records);

// Unlisted codes give the empty text.
void to_json(nlohmann::json& json, InkPouchStatus status);
void to_json(nlohmann::json& json, InkPouchCapacity capacity);
void to_json(nlohmann::json& json, const InkCartridgeStatus& cartridge);
void to_json(nlohmann::json& json, const CmykWhiteInkCartridgeStatus& cartridges);

}  // namespace ZrBidi::commands
