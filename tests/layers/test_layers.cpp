// The layer guard: no source includes a header of a folder above its own layer, so the
// applications stay on the library's public interfaces and the library on its own floor.
// The table says no more than the code needs, and every folder of sources has its row.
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

using LayerTable = std::map<std::string, std::set<std::string>>;

// folder -> what it may include: folder names, or single headers ("bidi/zrbidi.h").
LayerTable read_layers(const fs::path& table) {
  LayerTable layers;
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
bool covers(const std::string& use, const std::string& header) {
  return header == use || header.starts_with(use + "/");
}

bool allowed(const std::set<std::string>& uses, const std::string& header) {
  for (const auto& use : uses)
    if (covers(use, header)) return true;
  return false;
}

struct Include {
  std::string source;  // relative to the root
  int line;
  std::string header;
};

// The project headers that the sources below `folder` include; `sources` counts the files.
std::vector<Include> includes_below(const fs::path& root, const std::string& folder,
                                    const std::set<std::string>& project_folders,
                                    std::size_t* sources = nullptr) {
  static const std::regex include(R"(^\s*#\s*include\s+"([A-Za-z0-9_]+/[^"]+)\")");
  std::vector<Include> found;
  for (const auto& entry : fs::recursive_directory_iterator(root / folder)) {
    const auto extension = entry.path().extension();
    if (!entry.is_regular_file() || (extension != ".h" && extension != ".cpp" && extension != ".c"))
      continue;
    if (sources) ++*sources;
    std::ifstream in(entry.path());
    std::string line;
    for (int number = 1; std::getline(in, line); ++number) {
      std::smatch match;
      if (!std::regex_search(line, match, include)) continue;
      const std::string header = match[1];
      // Headers of other projects (<...> or a folder that is not a layer) are not ours.
      if (!project_folders.count(header.substr(0, header.find('/')))) continue;
      found.push_back({fs::relative(entry.path(), root).string(), number, header});
    }
  }
  return found;
}

class Layers : public ::testing::Test {
 protected:
  Layers() : root_(PYM_SOURCE_DIR), layers_(read_layers(root_ / "tests/layers/layers.txt")) {
    for (const auto& [folder, uses] : layers_) project_folders_.insert(folder.substr(0, folder.find('/')));
  }
  std::vector<Include> includes_of(const std::string& folder, std::size_t* sources = nullptr) const {
    return includes_below(root_, folder, project_folders_, sources);
  }
  const fs::path root_;
  const LayerTable layers_;
  std::set<std::string> project_folders_;
};

TEST_F(Layers, NoSourceIncludesAHeaderOfAFolderAboveItsOwn) {
  ASSERT_FALSE(layers_.empty());
  std::size_t sources = 0;
  for (const auto& [folder, uses] : layers_) {
    ASSERT_TRUE(fs::is_directory(root_ / folder)) << folder << " has a row but no folder";
    for (const Include& use : includes_of(folder, &sources)) {
      if (!allowed(uses, use.header))
        ADD_FAILURE() << use.source << ":" << use.line << " includes " << use.header;
    }
  }
  EXPECT_GT(sources, 100u);
}

// A row that allows more than its sources include hides the architecture: it lets a
// folder start using a layer that it has never needed.
TEST_F(Layers, EveryUseOfARowIsNeededBySomeSource) {
  for (const auto& [folder, uses] : layers_) {
    const std::vector<Include> includes = includes_of(folder);
    for (const auto& use : uses) {
      bool needed = false;
      for (const Include& include : includes) needed = needed || covers(use, include.header);
      EXPECT_TRUE(needed) << folder << " may use " << use << " but includes nothing of it";
    }
  }
}

// A folder of sources without a row escapes the guard: each subsystem of the library and
// each folder the build enters (beside the tests) has one.
TEST_F(Layers, EveryFolderOfTheBuildHasARow) {
  std::set<std::string> folders;
  for (const auto& entry : fs::directory_iterator(root_))
    if (entry.is_directory() && fs::exists(entry.path() / "CMakeLists.txt") &&
        entry.path().filename() != "tests")
      folders.insert(entry.path().filename().string());
  std::ifstream top(root_ / "CMakeLists.txt");
  const std::string text((std::istreambuf_iterator<char>(top)), std::istreambuf_iterator<char>());
  static const std::regex subsystem(R"(pym_subsystem\(\s*\S+\s+DIR\s+([A-Za-z0-9_]+))");
  for (std::sregex_iterator it(text.begin(), text.end(), subsystem), end; it != end; ++it)
    folders.insert((*it)[1]);
  EXPECT_GT(folders.size(), 10u);
  for (const auto& folder : folders) EXPECT_TRUE(layers_.count(folder)) << folder << " has no row";
}

}  // namespace
