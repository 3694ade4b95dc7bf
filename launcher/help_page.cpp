#include "launcher/help_page.h"

#include <array>
#include <utility>

namespace pym::launcher {

std::string page_name(const std::string& language) {
  // Tested in this order: "zh-Hant" must not reach "zh-Hans", and only a prefix counts.
  static constexpr std::array<std::pair<const char*, const char*>, 9> kPages{{
      {"ja", "index.ja.html"},
      {"zh-Hans", "index.zh-Hans.html"},
      {"de", "index.de.html"},
      {"fr", "index.fr.html"},
      {"es", "index.es.html"},
      {"it", "index.it.html"},
      {"ko", "index.ko.html"},
      {"ru", "index.ru.html"},
      {"tr", "index.tr.html"},
  }};
  for (const auto& [prefix, page] : kPages)
    if (language.starts_with(prefix)) return page;
  return "index.en.html";
}

std::string page_path(const std::string& programPath, const std::string& page) {
  std::string folder = programPath;
  for (int component = 0; component < 2; ++component) {
    const auto slash = folder.find_last_of('/');
    folder = slash == std::string::npos ? std::string() : folder.substr(0, slash);
  }
  return folder + "/Useful/" + page;
}

}  // namespace pym::launcher
