/*
 * Ties print option keywords to fields of PYM6SP_OPTION through one constant table, so that
 * readers and writers share a single description of each key. A caller finds a row with option_key
 * or walks option_keys, then moves the value with load and store, which know only the field's
 * offset and width. For keys with choices, choice_index and choice_at convert between the keyword
 * and the position held in the record. The table is checked at compile time, so the accessors do
 * not check widths again.
 */
#include "jobfile/options/option_keys.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <stdexcept>

#include "jobfile/options/option_text.h"

namespace pym::options {
namespace {

using K = KeyKind;

// The position in each of these lists is the value kept in the record: "14x16" is stored as 2.
// Reordering or inserting entries changes the meaning of records already filled, so a new choice
// belongs at the end.
constexpr std::array<std::string_view, 7> kPageSizes{"16x21", "16x18", "14x16", "10x12",
                                                     "7x8",   "24x24", "18x22"};
constexpr std::array<std::string_view, 8> kPlatenHeights{"A", "B", "C", "D", "E", "F", "G", "H"};
constexpr std::array<std::string_view, 4> kInks{"ColorOnly", "WhiteOnly", "WhiteColor", "BlackOnly"};
constexpr std::array<std::string_view, 2> kColourModes{"Vibrant", "Natural"};
// Each entry ends in "dpi", which api_twin needs to form the spooler's spelling.
constexpr std::array<std::string_view, 5> kResolutions{"0606dpi", "1212dpi", "1209dpi", "1206dpi",
                                                       "12HQdpi"};

// Row order is the order in which settings are written. VqMultiplePass and VqBakMultiplePass share
// one field on purpose; the second is a kFlagCopy, which is not read back. Rows with an empty
// field have no single place in the record, so their kind alone tells a reader what to do.
constexpr std::array kKeys{
    OptionKey{"PageSize", K::kChoice, PYM_OPTION_FIELD(pageSize), {}, kPageSizes},
    OptionKey{"VqPlatenHeight", K::kPlatenHeight, PYM_OPTION_FIELD(platenHeight),
              PYM_OPTION_FIELD(platenHeightSet), kPlatenHeights},
    OptionKey{"VqInk", K::kChoice, PYM_OPTION_FIELD(ink), {}, kInks},
    OptionKey{"VqSpecial", K::kSubMode, PYM_OPTION_FIELD(special)},
    OptionKey{"VqColorMode", K::kChoice, PYM_OPTION_FIELD(colorMode), {}, kColourModes},
    OptionKey{"VqEcoMode", K::kFlag, PYM_OPTION_FIELD(ecoMode)},
    OptionKey{kResolutionKey, K::kResolution, PYM_OPTION_FIELD(resolution), {}, kResolutions},
    OptionKey{"VqVolumeInk", K::kByte, PYM_OPTION_FIELD(volumeInk)},
    OptionKey{"VqDoublePrint", K::kByte, PYM_OPTION_FIELD(doublePrint)},
    OptionKey{"VqHighlight", K::kByte, PYM_OPTION_FIELD(highlight)},
    OptionKey{"VqMask", K::kByte, PYM_OPTION_FIELD(mask)},
    OptionKey{"VqPrintTime", K::kPrintTime, {}},
    OptionKey{"VqWhiteness", K::kWhiteness, {}},
    OptionKey{"VqDivide", K::kFlag, PYM_OPTION_FIELD(divide)},
    OptionKey{"VqDivideSpan", K::kByte, PYM_OPTION_FIELD(divideSpan)},
    OptionKey{"VqPause", K::kFlag, PYM_OPTION_FIELD(pause)},
    OptionKey{"VqPauseSpan", K::kByte, PYM_OPTION_FIELD(pauseSpan)},
    OptionKey{"VqMaterialBlack", K::kFlag, PYM_OPTION_FIELD(materialBlack)},
    OptionKey{"VqMultiplePass", K::kFlag, PYM_OPTION_FIELD(multiplePass)},
    OptionKey{"VqBakMultiplePass", K::kFlagCopy, PYM_OPTION_FIELD(multiplePass)},
    OptionKey{"VqTransparent", K::kTransparent, PYM_OPTION_FIELD(transparentColor),
              PYM_OPTION_FIELD(transparent)},
    OptionKey{"VqTolerance", K::kByte, PYM_OPTION_FIELD(tolerance)},
    OptionKey{"VqMinWhite", K::kByte, PYM_OPTION_FIELD(minWhite)},
    OptionKey{"VqChoke", K::kByte, PYM_OPTION_FIELD(choke)},
    OptionKey{"VqNonBleed", K::kFlag, PYM_OPTION_FIELD(nonBleed)},
    OptionKey{"VqSaturation", K::kByte, PYM_OPTION_FIELD(saturation)},
    OptionKey{"VqBrightness", K::kByte, PYM_OPTION_FIELD(brightness)},
    OptionKey{"VqContrast", K::kByte, PYM_OPTION_FIELD(contrast)},
    OptionKey{"VqCyanBalance", K::kBalance, PYM_OPTION_FIELD(cyanBalance)},
    OptionKey{"VqMagentaBalance", K::kBalance, PYM_OPTION_FIELD(magentaBalance)},
    OptionKey{"VqYellowBalance", K::kBalance, PYM_OPTION_FIELD(yellowBalance)},
    OptionKey{"VqBlackBalance", K::kBalance, PYM_OPTION_FIELD(blackBalance)},
    OptionKey{"VqSpecial1Balance", K::kBalance, PYM_OPTION_FIELD(special1Balance)},
    OptionKey{"VqSpecial2Balance", K::kBalance, PYM_OPTION_FIELD(special2Balance)},
    OptionKey{"VqUniDirection", K::kFlag, PYM_OPTION_FIELD(uniDirection)},
    OptionKey{kJobIdKey, K::kJobId, {}},
    OptionKey{PYM_TOTAL_SIDES_KEY, K::kSidesImaged, {}},
    OptionKey{"VqReserved1", K::kReserved, PYM_OPTION_FIELD(reserved1), {}, {}, 3},
    OptionKey{"VqReserved2", K::kReserved, PYM_OPTION_FIELD(reserved2), {}, {}, -1},
};

// Each kind on a field of the width its readers assume.
constexpr bool fits(const OptionKey& key) {
  // Width 1 is a byte and 4 an int32; a kind that names no field must have width 0.
  const bool byteField = key.field.size == 1;
  const bool intField = key.field.size == 4;
  switch (key.kind) {
    case K::kChoice:
    case K::kResolution:
      return byteField && !key.choices.empty();
    case K::kPlatenHeight:
      return byteField && key.flag.size == 1 && !key.choices.empty();
    case K::kFlag:
    case K::kSubMode:
    case K::kByte:
    case K::kFlagCopy:
      return byteField;
    case K::kBalance:
    case K::kReserved:
      return intField;
    case K::kTransparent:
      return intField && key.flag.size == 1;
    case K::kWhiteness:
    case K::kPrintTime:
    case K::kJobId:
    case K::kSidesImaged:
      return key.field.size == 0;
  }
  // Reached only by a kind without a case above. Returning false makes the assertion below fail,
  // so a new kind cannot enter the table without a width rule.
  return false;
}
static_assert(std::all_of(kKeys.begin(), kKeys.end(), fits));

}  // namespace

// The span views a constant with static storage, so it stays valid for the whole run.
std::span<const OptionKey> option_keys() { return kKeys; }

const OptionKey& option_key(std::string_view keyword) {
  for (const OptionKey& key : kKeys)
    if (key.keyword == keyword) return key;
  // Throwing rather than returning a default lets the function hand out a reference that is always
  // a real row.
  throw std::logic_error("no option key " + std::string(keyword));
}

// Works by exclusion: a new kind counts as offered by the PPD unless it is listed here.
bool in_ppd(const OptionKey& key) {
  return key.kind != K::kFlagCopy && key.kind != K::kJobId && key.kind != K::kSidesImaged &&
         key.kind != K::kReserved;
}

// The field must have width 1 or 4, since any width other than 1 is read as four bytes. Check for
// an empty field before calling.
std::int32_t load(const PYM6SP_OPTION& option, Field field) {
  const auto* bytes = reinterpret_cast<const unsigned char*>(&option) + field.offset;
  if (field.size == 1) return bytes[0];
  std::int32_t value = 0;
  // memcpy reads the int without assuming that the address is aligned or breaking the aliasing
  // rules.
  std::memcpy(&value, bytes, sizeof value);
  return value;
}

// Storing 300 in a byte field keeps 44, and -1 comes back from load as 255; an int field returns
// -1 unchanged. A field of width 0 is left alone, so rows without a field may be passed.
void store(PYM6SP_OPTION& option, Field field, std::int32_t value) {
  auto* bytes = reinterpret_cast<unsigned char*>(&option) + field.offset;
  if (field.size == 1)
    bytes[0] = static_cast<unsigned char>(value & 0xFF);
  else if (field.size == 4)
    std::memcpy(bytes, &value, sizeof value);
}

// The match is exact, including case. A key without choices gives nothing.
std::optional<int> choice_index(const OptionKey& key, std::string_view value) {
  const auto found = std::find(key.choices.begin(), key.choices.end(), value);
  if (found == key.choices.end()) return std::nullopt;
  return static_cast<int>(found - key.choices.begin());
}

// The key must have at least one choice, because the clamp takes size - 1. With the five
// resolutions, index 9 gives "12HQdpi"; a negative int passed as unsigned becomes huge and also
// ends at the last choice.
std::string_view choice_at(const OptionKey& key, unsigned index) {
  return key.choices[clamp_index(index, key.choices.size())];
}

std::string api_twin(std::string_view choice) {
  std::string twin(choice);
  // Only the ending is replaced, so text without the "dpi" suffix comes back unchanged.
  if (twin.ends_with(kDpiSuffix)) twin.replace(twin.size() - kDpiSuffix.size(), kDpiSuffix.size(), kApiSuffix);
  return twin;
}

}  // namespace pym::options
