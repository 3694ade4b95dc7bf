/*
 * Turns the ink part of a status reply into six cartridge records and then into JSON. A whole
 * reply loses its four leading bytes, the rest is cut into 20-byte records, and each record is
 * read field by field. Short data gives zero fields or default records, not an error.
 */
#include "bidi/status/ink_cartridge_records.h"

#include <array>

#include <nlohmann/json.hpp>

#include "bidi/status/status_reading.h"

namespace ZrBidi::commands {

InkCartridgeStatus ParseInkCartridgeStatus(SequenceRef<unsigned char> record) {
  InkCartridgeStatus cartridge;
  cartridge.exists = ReadStatusField<std::uint32_t>(record, 0) != 0;
  cartridge.status = static_cast<InkPouchStatus>(ReadStatusField<std::uint32_t>(record, 4));
  cartridge.capacity = static_cast<InkPouchCapacity>(ReadStatusField<std::uint32_t>(record, 8));
  cartridge.remain = ReadStatusField<std::uint64_t>(record, 12);
  return cartridge;
}

InkCartridgeStatus ParseInkCartridgeStatus(const unsigned char* position, const unsigned char* end) {
  // This must come before the subtraction, since a negative distance cast to size_t would become a
  // huge length.
  if (position == nullptr || end <= position) return {};
  return ParseInkCartridgeStatus(SequenceRef<unsigned char>(position, static_cast<std::size_t>(end - position)));
}

CmykWhiteInkCartridgeStatus ParseInkCartridgeRecords(SequenceRef<unsigned char> records) {
  const auto record = [&records](std::size_t index) {
    const std::size_t offset = index * kInkCartridgeRecordSize;
    // substr throws for an offset past the end, so missing records are answered here. With 48
    // bytes, record 2 starts at 40 and keeps only its exists and status words, while record 3
    // would start at 60 and stays default.
    if (offset >= records.size()) return InkCartridgeStatus{};
    return ParseInkCartridgeStatus(records.substr(offset, kInkCartridgeRecordSize));
  };
  CmykWhiteInkCartridgeStatus cartridges;
  cartridges.black = record(0);
  cartridges.yellow = record(1);
  cartridges.cyan = record(2);
  cartridges.magenta = record(3);
  cartridges.white12 = record(4);
  cartridges.white34 = record(5);
  return cartridges;
}

CmykWhiteInkCartridgeStatus ParseInkCartridgeStatusResponse(SequenceRef<unsigned char> payload) {
  constexpr std::size_t kFirstRecord = 4;
  // A payload of four bytes or fewer holds no record data.
  if (payload.size() <= kFirstRecord) return {};
  return ParseInkCartridgeRecords(payload.substr(kFirstRecord));
}

void to_json(nlohmann::json& json, InkPouchStatus status) {
  // The position in the table is the code, so its order must follow the enum. Code 0 gives
  // "normal", which a default record also shows; its exists member tells the two apart.
  static constexpr std::array<const char*, 5> kTexts{"normal", "maintenance_solution_pouch", "filter_pouch",
                                                     "error", "bulk_pouch_life_is_over"};
  const auto code = static_cast<std::uint32_t>(status);
  json = code < kTexts.size() ? kTexts[code] : "";
}

void to_json(nlohmann::json& json, InkPouchCapacity capacity) {
  // No capacity is named for code 0, so the first entry is empty and keeps the others aligned with
  // their codes.
  static constexpr std::array<const char*, 9> kTexts{"",          "pouch_200cc", "pouch_500cc",
                                                     "pouch_700cc", "bulk_10l",  "bulk_60l",
                                                     "bottle_2l",  "bottle_20l", "pouch_350cc"};
  const auto code = static_cast<std::uint32_t>(capacity);
  json = code < kTexts.size() ? kTexts[code] : "";
}

void to_json(nlohmann::json& json, const InkCartridgeStatus& cartridge) {
  // The enum members go through the overloads above and come out as texts, not numbers.
  json = {{"exists", cartridge.exists},
          {"status", cartridge.status},
          {"capacity", cartridge.capacity},
          {"remain", cartridge.remain}};
}

void to_json(nlohmann::json& json, const CmykWhiteInkCartridgeStatus& cartridges) {
  json = {{"cyan", cartridges.cyan},       {"magenta", cartridges.magenta},
          {"yellow", cartridges.yellow},   {"black", cartridges.black},
          {"white12", cartridges.white12}, {"white34", cartridges.white34}};
}

}  // namespace ZrBidi::commands
