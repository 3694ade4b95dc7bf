#pragma once
// A quoted field of a comma-separated file: quotes inside are doubled, so commas, quotes
// and line ends of a printer's text stay inside their cell.
#include <string>
#include <string_view>

namespace pym::api {

inline std::string csv_quoted(std::string_view text) {
  std::string field = "\"";
  for (const char c : text) {
    if (c == '"') field += '"';
    field += c;
  }
  return field + '"';
}

}  // namespace pym::api
