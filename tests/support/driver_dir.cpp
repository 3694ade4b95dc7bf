/*
 * Makes setup property lists and a temporary driver folder that the code under test finds through
 * an environment variable. The variable belongs to the whole process, so folders that overlap in
 * time must be destroyed in reverse order for the first value to return.
 */
#include "driver_dir.h"

#include <plist/plist.h>

#include <cstdlib>
#include <memory>
#include <stdexcept>

namespace pymtest {

std::string setup_plist(std::int64_t setupMode, PlistFormat format) {
  plist_t dict = plist_new_dict();
  // A negative mode goes in as its two's complement bits.
  plist_dict_set_item(dict, "SetupMode", plist_new_uint(static_cast<std::uint64_t>(setupMode)));
  char* data = nullptr;
  std::uint32_t length = 0;
  if (format == PlistFormat::Xml)
    plist_to_xml(dict, &data, &length);
  else
    plist_to_bin(dict, &data, &length);
  plist_free(dict);
  // libplist allocates the buffer with malloc; the owner frees it even if the string copy throws.
  std::unique_ptr<char, decltype(&std::free)> owner(data, &std::free);
  if (!data) throw std::runtime_error("cannot make a property list");
  return std::string(data, length);
}

DriverDir::DriverDir(const Files& files) {
  // Copied before setenv(), which may invalidate the pointer that getenv() returned.
  if (const char* current = std::getenv("PYM6SP_DRIVER_DIR")) previous_ = current;
  setenv("PYM6SP_DRIVER_DIR", dir_.path().c_str(), 1);
  for (const auto& [name, bytes] : files) dir_.write(name, bytes);
}

DriverDir::~DriverDir() {
  // A variable that was unset is removed again rather than left empty.
  if (previous_)
    setenv("PYM6SP_DRIVER_DIR", previous_->c_str(), 1);
  else
    unsetenv("PYM6SP_DRIVER_DIR");
}

std::filesystem::path DriverDir::write_setup(const std::string& name, std::int64_t setupMode,
                                             PlistFormat format) const {
  return dir_.write(name, setup_plist(setupMode, format));
}

std::filesystem::path DriverDir::copy_data_file(const std::string& relative,
                                                const std::string& name) const {
  return dir_.write(name, read_file(std::filesystem::path(PYM_TEST_DATA_DIR) / relative));
}

}  // namespace pymtest
