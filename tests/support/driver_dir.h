#pragma once
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "temp_dir.h"

namespace pymtest {

enum class PlistFormat { Xml, Binary };

// A property list holding the dictionary {"SetupMode": setupMode}, made by libplist.
std::string setup_plist(std::int64_t setupMode, PlistFormat format = PlistFormat::Xml);

// A temporary driver folder: PYM6SP_DRIVER_DIR names it for the object's lifetime
// and gets its former value back afterwards.
class DriverDir {
 public:
  using Files = std::vector<std::pair<std::string, std::string>>;

  explicit DriverDir(const Files& files = {});
  ~DriverDir();
  DriverDir(const DriverDir&) = delete;
  DriverDir& operator=(const DriverDir&) = delete;

  const std::filesystem::path& path() const { return dir_.path(); }
  std::filesystem::path write(const std::string& name, const std::string& bytes) const {
    return dir_.write(name, bytes);
  }
  // A setup file such as "PYM6SP.plist" with the given "SetupMode".
  std::filesystem::path write_setup(const std::string& name, std::int64_t setupMode,
                                    PlistFormat format = PlistFormat::Xml) const;
  // Copies a file of tests/data (path relative to it) into the folder.
  std::filesystem::path copy_data_file(const std::string& relative, const std::string& name) const;

 private:
  TempDir dir_;
  std::optional<std::string> previous_;
};

}  // namespace pymtest
