#include "platform/old_files.h"

#include <dirent.h>
#include <fcntl.h>
#include <unistd.h>

#include <memory>

namespace pym {
namespace {

struct DirCloser {
  void operator()(DIR* d) const { closedir(d); }
};

}  // namespace

void remove_entries(std::string folder,
                    const std::function<bool(std::string_view name, const struct stat& info)>& takes) {
  // With a trailing "/" the last component would be followed even with O_NOFOLLOW.
  while (folder.size() > 1 && folder.back() == '/') folder.pop_back();
  const int folderFd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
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
    if (takes(entry->d_name, info)) ::unlinkat(folderFd, entry->d_name, 0);
  }
}

bool is_own_old_file(const struct stat& info, long limit) {
  return S_ISREG(info.st_mode) && info.st_uid == ::geteuid() && info.st_mtime <= limit;
}

}  // namespace pym
