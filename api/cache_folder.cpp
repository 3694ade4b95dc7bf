#include "api/cache_folder.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>

namespace pym {
namespace {

constexpr const char* kDefaultCacheRoot = "/Library/Caches/";
constexpr mode_t kFolderMode = 0777;
constexpr mode_t kCompleteFileMode = 0777;
// Files start with what the process's file-mode mask allows.
constexpr mode_t kNewFileMode = 0666;
constexpr int kStampAttempts = 1000;

// The folder, created open to every user when missing; never a symbolic link.
int open_folder(std::string folder) {
  // With a trailing "/" the last component would be followed even with O_NOFOLLOW.
  while (folder.size() > 1 && folder.back() == '/') folder.pop_back();
  if (::mkdir(folder.c_str(), kFolderMode) == 0) {
    // The process's mask must not narrow the folder.
    const int created = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (created >= 0) ::fchmod(created, kFolderMode);
    return created;
  }
  if (errno != EEXIST) return -1;
  return ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
}

}  // namespace

int open_cache_folder(const std::string& folder) { return open_folder(folder); }

std::string cache_root() {
  const char* setting = std::getenv(kCacheRootSetting);
  std::string root = setting && *setting ? setting : kDefaultCacheRoot;
  if (root.back() != '/') root += '/';
  return root;
}

std::string cache_folder(std::string_view model) {
  return cache_root() + "com.tessary." + std::string(model) + "/";
}

CacheFile::CacheFile(Key, int folder, std::FILE* stream, std::time_t stamp, std::string name,
                     std::string path)
    : folder_(folder), stream_(stream), stamp_(stamp), name_(std::move(name)), path_(std::move(path)) {}

CacheFile::~CacheFile() {
  close_stream();
  ::close(folder_);
}

std::unique_ptr<CacheFile> CacheFile::create(const std::string& folder, std::time_t stamp,
                                             std::string_view extension) {
  const int folderFd = open_folder(folder);
  if (folderFd < 0) return nullptr;
  for (int attempt = 0; attempt < kStampAttempts; ++attempt) {
    const std::time_t candidate = stamp + attempt;
    std::string name = std::to_string(candidate) + "." + std::string(extension);
    const int fd = ::openat(folderFd, name.c_str(),
                            O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, kNewFileMode);
    if (fd < 0) {
      if (errno == EEXIST) continue;
      break;
    }
    std::FILE* stream = ::fdopen(fd, "wb");
    if (!stream) {
      ::unlinkat(folderFd, name.c_str(), 0);
      ::close(fd);
      break;
    }
    std::string path = folder + name;
    return std::make_unique<CacheFile>(Key{}, folderFd, stream, candidate, std::move(name),
                                       std::move(path));
  }
  ::close(folderFd);
  return nullptr;
}

void CacheFile::close_stream() {
  if (stream_) std::fclose(stream_);
  stream_ = nullptr;
}

bool CacheFile::finish() {
  if (!stream_) return false;
  const bool written = std::fflush(stream_) == 0;
  if (written) ::fchmod(::fileno(stream_), kCompleteFileMode);
  const bool closed = std::fclose(stream_) == 0;
  stream_ = nullptr;
  if (!written || !closed) ::unlinkat(folder_, name_.c_str(), 0);
  return written && closed;
}

void CacheFile::discard() {
  if (!stream_) return;
  close_stream();
  ::unlinkat(folder_, name_.c_str(), 0);
}

}  // namespace pym
