/*
 * Tests set and read option record fields by name through this code. A compile-time table gives
 * each listed field its offset and width; set_field and get_field look a name up there and copy
 * bytes at that offset. Both make_option overloads run their list through set_field on their own
 * copy of the base record.
 */
#include "option_builder.h"

#include <array>
#include <cstdint>
#include <stdexcept>
#include <string>

namespace pymtest {
namespace {

struct FieldPlace {
  std::string_view name;
  std::size_t offset;
  std::size_t width;  // 1 (unsigned byte) or 4 (signed int)
};

// One token yields the text, the offset and the size, so a name cannot drift from its member and
// the record's layout is never repeated by hand.
#define PYM_FIELD(f) FieldPlace{#f, offsetof(PYM6SP_OPTION, f), sizeof(PYM6SP_OPTION::f)}
// The array takes its length from the list. A record field left out of it cannot be reached by
// name.
constexpr std::array kFields{
    PYM_FIELD(copies),          PYM_FIELD(pageSize),        PYM_FIELD(platenHeightSet),
    PYM_FIELD(platenHeight),    PYM_FIELD(ink),             PYM_FIELD(special),
    PYM_FIELD(colorMode),       PYM_FIELD(resolution),      PYM_FIELD(ecoMode),
    PYM_FIELD(highlight),       PYM_FIELD(mask),            PYM_FIELD(volumeInk),
    PYM_FIELD(doublePrint),     PYM_FIELD(divide),          PYM_FIELD(divideSpan),
    PYM_FIELD(pause),           PYM_FIELD(pauseSpan),       PYM_FIELD(materialBlack),
    PYM_FIELD(multiplePass),    PYM_FIELD(transparent),     PYM_FIELD(transparentColor),
    PYM_FIELD(tolerance),       PYM_FIELD(minWhite),        PYM_FIELD(choke),
    PYM_FIELD(nonBleed),        PYM_FIELD(saturation),      PYM_FIELD(brightness),
    PYM_FIELD(contrast),        PYM_FIELD(cyanBalance),     PYM_FIELD(magentaBalance),
    PYM_FIELD(yellowBalance),   PYM_FIELD(blackBalance),    PYM_FIELD(special1Balance),
    PYM_FIELD(special2Balance), PYM_FIELD(uniDirection),    PYM_FIELD(transFileMode),
    PYM_FIELD(reserved1),       PYM_FIELD(reserved2),
};
#undef PYM_FIELD

// The result refers into the static table, so it stays valid. An unknown name throws before the
// caller has touched the record.
const FieldPlace& place(std::string_view name) {
  for (const auto& field : kFields)
    if (field.name == name) return field;
  throw std::invalid_argument("no option field " + std::string(name));
}

}  // namespace

PYM6SP_OPTION default_option() {
  PYM6SP_OPTION o{};
  o.copies = 1;
  o.pageSize = 2;
  o.ink = PYM6SP_INK_WHITE_COLOR;
  o.resolution = PYM6SP_RES_1212;
  o.highlight = 5;
  o.mask = 3;
  o.volumeInk = 10;
  o.transparentColor = 0xFFFFFF;
  o.minWhite = 1;
  o.choke = 3;
  o.saturation = 20;
  o.brightness = 20;
  o.contrast = 20;
  o.reserved1 = 3;
  o.reserved2 = -1;
  return o;
}

// The value is narrowed to the field without a range check: 261 in a one-byte field is stored as
// 5, and -1 as 255.
void set_field(PYM6SP_OPTION& option, std::string_view name, long value) {
  const FieldPlace& field = place(name);
  auto* bytes = reinterpret_cast<std::uint8_t*>(&option) + field.offset;
  if (field.width == 1) {
    *bytes = static_cast<std::uint8_t>(value);
  } else {
    auto word = static_cast<std::int32_t>(value);
    std::memcpy(bytes, &word, sizeof word);
  }
}

long get_field(const PYM6SP_OPTION& option, std::string_view name) {
  const FieldPlace& field = place(name);
  const auto* bytes = reinterpret_cast<const std::uint8_t*>(&option) + field.offset;
  // One-byte fields read back unsigned, so a stored -1 returns 255, while a four-byte field
  // returns -1.
  if (field.width == 1) return *bytes;
  std::int32_t word;
  std::memcpy(&word, bytes, sizeof word);
  return word;
}

PYM6SP_OPTION make_option(std::initializer_list<OptionField> fields, PYM6SP_OPTION base) {
  // A name given twice keeps its last value.
  for (const auto& field : fields) set_field(base, field.name, field.value);
  return base;
}

PYM6SP_OPTION make_option(const std::vector<OptionField>& fields, PYM6SP_OPTION base) {
  for (const auto& field : fields) set_field(base, field.name, field.value);
  return base;
}

}  // namespace pymtest
