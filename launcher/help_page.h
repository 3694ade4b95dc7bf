#pragma once
// Which help page the launcher opens, and where it lies: the pages sit in "Useful" beside
// the launcher's own program folder (<dir>/bin/UsefulLauncher, <dir>/Useful/).
#include <string>

namespace pym::launcher {

// The page for a language identifier written language-Script-REGION ("zh-Hans-CN");
// an empty identifier gives the English page.
std::string page_name(const std::string& language);

// The program's path less its last two components, then "Useful", then the page.
std::string page_path(const std::string& programPath, const std::string& page);

}  // namespace pym::launcher
