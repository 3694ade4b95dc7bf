// The layer guard: no source includes a header of a folder above its own layer, so the
// applications stay on the library's public interfaces and the library on its own floor.
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace {

namespace fs = std::filesystem;

// folder -> what it may include: folder names, or single headers ("bidi/zrbidi.h").
std::map<std::string, std::set<std::string>> read_layers(const fs::path& table) {
  std::map<std::string, std::set<std::string>> layers;
  std::ifstream in(table);
  std::string line;
  while (std::getline(in, line)) {
    if (line.empty() || line[0] == '#') continue;
    std::istringstream words(line);
    std::string folder, allowed;
    words >> folder;
    while (words >> allowed) layers[folder].insert(allowed);
  }
  return layers;
}

// A use is a folder (with its subfolders) or one header.
bool allowed(const std::set<std::string>& uses, const std::string& header) {
  for (const auto& use : uses)
    if (header == use || header.starts_with(use + "/")) return true;
  return false;
}

TEST(Layers, NoSourceIncludesAHeaderOfAFolderAboveItsOwn) {
  const fs::path root = PYM_SOURCE_DIR;
  const auto layers = read_layers(root / "tests/layers/layers.txt");
  ASSERT_FALSE(layers.empty());
  std::set<std::string> project_folders;
  for (const auto& [folder, uses] : layers) project_folders.insert(folder);
  const std::regex include(R"(^\s*#\s*include\s+"([A-Za-z0-9_]+/[^"]+)\")");
  std::vector<std::string> faults;
  std::size_t sources = 0;
  for (const auto& [folder, uses] : layers) {
    if (!fs::is_directory(root / folder)) continue;
    for (const auto& entry : fs::recursive_directory_iterator(root / folder)) {
      const auto extension = entry.path().extension();
      if (!entry.is_regular_file() || (extension != ".h" && extension != ".cpp" && extension != ".c"))
        continue;
      ++sources;
      std::ifstream in(entry.path());
      std::string line;
      for (int number = 1; std::getline(in, line); ++number) {
        std::smatch match;
        if (!std::regex_search(line, match, include)) continue;
        const std::string header = match[1];
        // Headers of other projects (<...> or a folder that is not a layer) are not ours.
        if (!project_folders.count(header.substr(0, header.find('/')))) continue;
        if (!allowed(uses, header))
          faults.push_back(fs::relative(entry.path(), root).string() + ":" +
                           std::to_string(number) + " includes " + header);
      }
    }
  }
  EXPECT_GT(sources, 100u);
  for (const auto& fault : faults) ADD_FAILURE() << fault;
}

}  // namespace
