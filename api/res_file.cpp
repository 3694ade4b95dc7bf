#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

#include "api/send_prn.h"

namespace {

namespace fs = std::filesystem;

fs::path resource_folder() {
  if (const char* setting = std::getenv(pym::kResourceDirSetting); setting && *setting)
    return setting;
  std::error_code error;
  const fs::path program = fs::read_symlink("/proc/self/exe", error);
  return error ? fs::path("Resources") : program.parent_path() / "Resources";
}

// A resource name names a file in the folder, never a path out of it.
bool is_plain_name(std::string_view name) {
  return !name.empty() && name != "." && name != ".." &&
         name.find('/') == std::string_view::npos;
}

}  // namespace

struct CResFile::Impl {
  std::vector<unsigned char> data;
  std::size_t position = 0;
};

CResFile::CResFile() : impl_(std::make_unique<Impl>()) {}
CResFile::~CResFile() = default;

int CResFile::Open(const char* name) {
  if (!name || !is_plain_name(name)) return -1;
  const fs::path path = resource_folder() / (std::string(name) + pym::kResourceExtension);
  std::ifstream in(path, std::ios::binary);
  if (!in) return -1;
  std::vector<unsigned char> data{std::istreambuf_iterator<char>(in),
                                  std::istreambuf_iterator<char>()};
  if (in.bad()) return -1;
  impl_->data = std::move(data);
  impl_->position = 0;
  return 0;
}

std::size_t CResFile::Size() const { return impl_->data.size(); }

std::size_t CResFile::Read(unsigned char* destination, unsigned int capacity) {
  const std::size_t count = std::min<std::size_t>(capacity, impl_->data.size() - impl_->position);
  if (count == 0 || !destination) return 0;
  std::memcpy(destination, impl_->data.data() + impl_->position, count);
  impl_->position += count;
  return count;
}

int CResFile::Close() { return 0; }
