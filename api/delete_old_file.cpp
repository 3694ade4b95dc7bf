// The clean-up of old files in the shared cache folder. Its parent may be open to other
// users (a sticky, world-writable folder), so the folder is walked by its descriptor and
// nothing is followed through a symbolic link.
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstring>
#include <memory>
#include <string_view>

#include "api/cache_folder.h"
#include "api/send_data.h"

namespace {

struct DirCloser {
  void operator()(DIR* d) const { closedir(d); }
};

bool has_extension(std::string_view name, std::string_view extension) {
  const auto dot = name.rfind('.');
  return dot != std::string_view::npos && name.substr(dot) == extension;
}

}  // namespace

namespace pym {

// The one rule of which entries the clean-up takes: the caller's own regular files with
// the extension, last changed at `limit` or before.
bool is_old_cache_file(std::string_view name, const struct stat& info, std::string_view extension,
                       long limit) {
  return S_ISREG(info.st_mode) && info.st_uid == ::geteuid() && has_extension(name, extension) &&
         info.st_mtime <= limit;
}

}  // namespace pym

void pym::api::delete_old_files(const char* folder, const char* extension, long limit,
                                const std::function<bool(const struct stat&)>& takes) {
  if (!folder || !extension) return;
  const int folderFd = pym::open_folder_nofollow(folder);
  if (folderFd < 0) return;
  // The stream owns the descriptor from here on.
  std::unique_ptr<DIR, DirCloser> dir(::fdopendir(folderFd));
  if (!dir) {
    ::close(folderFd);
    return;
  }
  while (const dirent* entry = ::readdir(dir.get())) {
    struct stat info {};
    if (::fstatat(folderFd, entry->d_name, &info, AT_SYMLINK_NOFOLLOW) != 0) continue;
    if (pym::is_old_cache_file(entry->d_name, info, extension, limit) && takes(info))
      ::unlinkat(folderFd, entry->d_name, 0);
  }
}

extern "C" void DeleteOldFile(const char* folder, const char* extension, long limit) {
  pym::api::delete_old_files(folder, extension, limit, [](const struct stat&) { return true; });
}
