#pragma once
// The print options by key: which PPD option or print setting fills which field of the
// option record, and how each reader takes the key's text. The table is in the order in
// which the library writes a spooler job's print settings; the filter reads it back, the
// panels read their estimate record from it, the driver's PPD offers its keywords.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "jobfile/options/pym6sp_option.h"

// Present only in jobs of a print system that adds it (the library's spooler mode sets it).
#define PYM_TOTAL_SIDES_KEY "com.apple.print.PrintSettings.PMTotalSidesImaged..n."

namespace pym::options {

enum class KeyKind {
  kChoice,        // a choice keyword, stored as its position among the choices
  kPlatenHeight,  // a letter among the choices, or "None": `flag` says whether one is set
  kResolution,    // a "dpi" choice, or its "api" twin, which marks a job of the spooler
  kFlag,          // "True"/"False"
  kSubMode,       // read as a flag; written "True" only for sub-mode 1 (the special inks)
  kByte,          // a decimal number, its low 8 bits kept
  kBalance,       // a decimal number kept whole (the signed colour balances)
  kTransparent,   // "False", or the colour in decimal: `flag` and the colour from one key
  kFlagCopy,      // the flag of `field` once more, which no reader takes back
  kWhiteness,     // the whiteness estimate of the record; the panels keep it as a display text
  kPrintTime,     // the print-time estimate of the record; the panels keep it as a display text
  kJobId,         // the stamp that names a spooler job's temporary image file
  kSidesImaged,   // "0": its presence lets the filter run
  kReserved,      // read only for a spooler job; a raster job gets `rasterValue`
};

// A field of PYM6SP_OPTION: its byte offset and width (1 or 4); width 0 for none.
struct Field {
  std::size_t offset = 0;
  std::size_t size = 0;
};
#define PYM_OPTION_FIELD(name) \
  ::pym::options::Field { offsetof(PYM6SP_OPTION, name), sizeof(PYM6SP_OPTION::name) }

struct OptionKey {
  std::string_view keyword;
  KeyKind kind;
  Field field;                                  // the value
  Field flag = {};                              // kPlatenHeight, kTransparent: whether set
  std::span<const std::string_view> choices = {};  // kChoice, kPlatenHeight, kResolution
  std::int32_t rasterValue = 0;                 // kReserved
};

inline constexpr std::string_view kNoChoice = "None";  // no platen height
inline constexpr std::string_view kTrue = "True";
inline constexpr std::string_view kFalse = "False";
inline constexpr std::string_view kDpiSuffix = "dpi";
inline constexpr std::string_view kApiSuffix = "api";  // the resolution of a spooler job
inline constexpr std::string_view kJobIdKey = "VqJobID";
inline constexpr std::string_view kResolutionKey = "VqResolution";

std::span<const OptionKey> option_keys();
// Every keyword of the table has its row; an unknown keyword is a fault of the caller.
const OptionKey& option_key(std::string_view keyword);
// Whether the driver's PPD offers the key (the rest are print settings of spooler jobs).
bool in_ppd(const OptionKey& key);

// The field's value: a byte field unsigned, an int field signed.
std::int32_t load(const PYM6SP_OPTION& option, Field field);
// A byte field keeps the low 8 bits of `value`.
void store(PYM6SP_OPTION& option, Field field, std::int32_t value);

// The position of `value` among the key's choices; nothing when it is none of them.
std::optional<int> choice_index(const OptionKey& key, std::string_view value);
// The choice at `index`, held to the last one.
std::string_view choice_at(const OptionKey& key, unsigned index);
// "1212dpi" -> "1212api".
std::string api_twin(std::string_view choice);

}  // namespace pym::options
