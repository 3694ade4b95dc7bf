/*
 * Creates job files in the shared cache folders under names nobody has taken yet, and marks them
 * complete through their file mode. CacheFile::create opens the folder, tries the names of Names
 * in turn and returns an object that owns both the folder's descriptor and the stream. The caller
 * writes to stream() and then calls finish or discard; whichever comes first closes the stream,
 * and a later call changes nothing. Removal goes through the held descriptor, so it reaches the
 * right folder even if its path has been replaced meanwhile.
 */
#include "api/cache_folder.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <random>

#include "api/print_handle.h"
#include "platform/install_paths.h"

namespace pym {
namespace {

constexpr mode_t kFolderMode = 0777;
// Set on the descriptor, whatever the process's file-mode mask: a file being written
// never looks finished and no other user can write into it.
constexpr mode_t kNewFileMode = 0600;
constexpr int kNearbyStamps = 100;
constexpr int kSpreadStamps = 1000;
constexpr int kSuffixes = 1000;

// The folder, created open to every user when missing; never a symbolic link.
int open_folder(const std::string& folder) {
  if (::mkdir(folder.c_str(), kFolderMode) == 0) {
    // The process's mask must not narrow the folder.
    const int created = open_folder_nofollow(folder);
    if (created >= 0) ::fchmod(created, kFolderMode);
    return created;
  }
  // The existing entry may be anything; open_folder_nofollow refuses it unless it is a real
  // folder. The mode of a folder that was already there is left alone.
  if (errno != EEXIST) return -1;
  return open_folder_nofollow(folder);
}

// The name of attempt `n`.
class Names {
 public:
  Names(std::time_t stamp, std::string_view extension, TakenName taken)
      : stamp_(stamp), extension_(extension), taken_(taken) {}
  // NextStamp makes 100 ordered attempts and Suffix 1000, each followed by 1000 random ones.
  int attempts() const { return ordered() + kSpreadStamps; }
  // After the ordered names (which others can guess and plant), random ones.
  std::time_t stamp(int n) {
    if (n >= ordered()) return spread_(random_);
    return taken_ == TakenName::Suffix ? stamp_ : stamp_ + n;
  }
  std::string name(int n, std::time_t stamp) const {
    std::string base = std::to_string(stamp);
    // For stamp 500, attempt 0 is "500", attempt 1 "500-1" and attempt 999 "500-999". From attempt
    // 1000 on the stamp itself is random and takes no suffix.
    if (taken_ == TakenName::Suffix && n > 0 && n < ordered()) base += "-" + std::to_string(n);
    return base + "." + std::string(extension_);
  }

 private:
  std::time_t stamp_;
  // Refers to the caller's text without copying it, so a Names must not outlive the extension it
  // was given.
  std::string_view extension_;
  int ordered() const { return taken_ == TakenName::Suffix ? kSuffixes : kNearbyStamps; }

  TakenName taken_;
  std::mt19937 random_{std::random_device{}()};
  std::uniform_int_distribution<int> spread_{1, INT_MAX};
};

}  // namespace

int open_folder_nofollow(std::string folder) {
  // With a trailing "/" the last component would be followed even with O_NOFOLLOW.
  while (folder.size() > 1 && folder.back() == '/') folder.pop_back();
  return ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
}

// Finished files are read-only for all; 0777 is how writers finished them before.
bool is_complete_job_file(unsigned mode) {
  // Drops the file type bits, so st_mode can be passed as it comes from stat.
  const unsigned permissions = mode & 07777;
  return permissions == CACHE_JOB_MODE_COMPLETE || permissions == 0777;
}

int open_cache_folder(const std::string& folder) { return open_folder(folder); }

std::string cache_root() {
  const char* setting = std::getenv(kCacheRootSetting);
  // An empty setting counts as unset, which also keeps `root` from being empty at the back()
  // below.
  std::string root = setting && *setting ? std::string(setting) : std::string(kDefaultCacheRoot);
  if (root.back() != '/') root += '/';
  return root;
}

std::string cache_folder(std::string_view model) {
  return cache_root() + "com.tessary." + std::string(model) + "/";
}

// Takes over the descriptor and the stream. The private Key lets make_unique reach this public
// constructor while only members can call it.
CacheFile::CacheFile(Key, int folder, std::FILE* stream, std::time_t stamp, std::string name,
                     std::string path)
    : folder_(folder), stream_(stream), stamp_(stamp), name_(std::move(name)), path_(std::move(path)) {}

// Neither removes the file nor changes its mode: without finish or discard the unfinished file
// stays behind.
CacheFile::~CacheFile() {
  close_stream();
  ::close(folder_);
}

std::unique_ptr<CacheFile> CacheFile::create(const std::string& folder, std::time_t stamp,
                                             std::string_view extension, TakenName taken) {
  std::string trimmed = folder;
  while (trimmed.size() > 1 && trimmed.back() == '/') trimmed.pop_back();
  const int folderFd = open_folder(trimmed);
  if (folderFd < 0) return nullptr;
  Names names(stamp, extension, taken);
  for (int attempt = 0; attempt < names.attempts(); ++attempt) {
    const std::time_t candidate = names.stamp(attempt);
    std::string name = names.name(attempt, candidate);
    // O_EXCL makes a symbolic link at this name count as taken, even a dangling one.
    const int fd = ::openat(folderFd, name.c_str(),
                            O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, kNewFileMode);
    if (fd < 0) {
      // Only a taken name is worth another attempt; any other error ends the search.
      if (errno == EEXIST) continue;
      break;
    }
    std::FILE* stream = ::fchmod(fd, kNewFileMode) == 0 ? ::fdopen(fd, "wb") : nullptr;
    if (!stream) {
      ::unlinkat(folderFd, name.c_str(), 0);
      ::close(fd);
      break;
    }
    // No slash is added here, so `folder` must end in "/", as the result of cache_folder does.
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
  // The flush comes before the mode change, so the file looks complete only once its bytes have
  // left the stream's buffer. The mode needs the descriptor and so must be set before fclose.
  // After a failed flush the stream is still closed, and the file removed.
  const bool written = std::fflush(stream_) == 0;
  if (written) ::fchmod(::fileno(stream_), CACHE_JOB_MODE_COMPLETE);
  const bool closed = std::fclose(stream_) == 0;
  stream_ = nullptr;
  if (!written || !closed) ::unlinkat(folder_, name_.c_str(), 0);
  return written && closed;
}

void CacheFile::discard() {
  // After finish the stream is null, so a completed file is not removed.
  if (!stream_) return;
  close_stream();
  ::unlinkat(folder_, name_.c_str(), 0);
}

}  // namespace pym
