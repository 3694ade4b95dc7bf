#pragma once
// The one way the library writes its JSON results: compact, keys sorted by the map,
// non-ASCII bytes as they are. Printer texts (host names, serials) are not always
// UTF-8: a bad byte becomes U+FFFD instead of failing the whole status call.
#include <nlohmann/json.hpp>
#include <string>

namespace ZrBidi {

inline std::string DumpJson(const nlohmann::json& value) {
  return value.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

template <typename Record>
std::string JsonText(const Record& record) {
  return DumpJson(nlohmann::json(record));
}

}  // namespace ZrBidi
