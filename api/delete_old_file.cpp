#include <dirent.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstring>
#include <memory>
#include <string>

#include "api/send_data.h"

namespace {

constexpr std::size_t kMaxPath = 1024;

struct DirCloser {
  void operator()(DIR* d) const { closedir(d); }
};

bool has_extension(const std::string& path, const char* extension) {
  const auto dot = path.rfind('.');
  return dot != std::string::npos && path.compare(dot, std::string::npos, extension) == 0;
}

}  // namespace

void pym::api::delete_old_files(const char* folder, const char* extension, long limit,
                                const std::function<bool(const struct stat&)>& takes) {
  if (!folder || !extension) return;
  std::unique_ptr<DIR, DirCloser> dir(opendir(folder));
  if (!dir) return;
  while (const dirent* entry = readdir(dir.get())) {
    const std::string path = std::string(folder) + entry->d_name;
    if (path.size() >= kMaxPath || !has_extension(path, extension)) continue;
    struct stat info;
    if (stat(path.c_str(), &info) == 0 && info.st_mtime <= limit && takes(info)) unlink(path.c_str());
  }
}

extern "C" void DeleteOldFile(const char* folder, const char* extension, long limit) {
  pym::api::delete_old_files(folder, extension, limit, [](const struct stat&) { return true; });
}
