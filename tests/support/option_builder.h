#pragma once
#include <cstddef>
#include <cstring>
#include <initializer_list>
#include <string_view>
#include <vector>

#include "jobfile/options/pym6sp_option.h"

namespace pymtest {

// A record that passes the option check for every model without a setup file:
// "WhiteColor" at "1212dpi" on "14x16", highlight 5, mask 3, one copy, filter job.
PYM6SP_OPTION default_option();

// One field of the record by its name in the record ("ink", "cyanBalance", ...).
struct OptionField {
  std::string_view name;
  long value;
};

// Sets a numeric field by name; an unknown name throws std::invalid_argument.
void set_field(PYM6SP_OPTION& option, std::string_view name, long value);
long get_field(const PYM6SP_OPTION& option, std::string_view name);

// `base` with the fields of the table row set in order.
PYM6SP_OPTION make_option(std::initializer_list<OptionField> fields,
                          PYM6SP_OPTION base = default_option());
PYM6SP_OPTION make_option(const std::vector<OptionField>& fields,
                          PYM6SP_OPTION base = default_option());

// Fills a text field of the record; the text may fill it without a terminator.
template <std::size_t N>
void set_text(char (&field)[N], std::string_view text) {
  std::memset(field, 0, N);
  std::memcpy(field, text.data(), text.size() < N ? text.size() : N);
}

}  // namespace pymtest
