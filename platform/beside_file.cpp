/*
 * Writes a file under a temporary name beside its target and renames it into place once complete,
 * so readers see the old content or the new, not half of it. A call to open must be followed by
 * finish to keep the result or abandon to drop it. Devices and pipes are written directly; an
 * empty temp_ marks that case throughout.
 */
#include "platform/beside_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <climits>
#include <cstdlib>

namespace pym::platform {

namespace {

std::string folder_of(const std::string& path) {
  const std::size_t slash = path.rfind('/');
  if (slash == std::string::npos) return ".";
  // "/a" gives "/", "/x/a" gives "/x" and a bare "a" gives ".".
  return slash == 0 ? "/" : path.substr(0, slash);
}

std::string name_of(const std::string& path) {
  const std::size_t slash = path.rfind('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

// A name of its own per attempt: the process id and a counter, retried on a clash.
int create_beside(const std::string& target, mode_t mode, std::string& temp) {
  static std::atomic<unsigned> counter{0};
  const std::string folder = folder_of(target);
  const std::string base = name_of(target);
  for (int attempt = 0; attempt < 100; ++attempt) {
    // The same folder keeps both names on one file system, which rename requires.
    temp = folder + "/." + base + "." + std::to_string(::getpid()) + "-" + std::to_string(counter++) + ".part";
    const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode);
    if (fd >= 0 || errno != EEXIST) return fd;
  }
  errno = EEXIST;
  return -1;
}

}  // namespace

int BesideFile::open(const std::string& path, mode_t mode) {
  abandon();
  if (path.empty()) return ENOENT;
  target_ = path;
  struct stat st {};
  if (::lstat(path.c_str(), &st) == 0 && S_ISLNK(st.st_mode)) {
    char resolved[PATH_MAX];
    // Renaming onto a symbolic link would replace the link, so the file it leads to becomes the
    // target.
    if (::realpath(path.c_str(), resolved)) target_ = resolved;
  }
  if (::stat(target_.c_str(), &st) == 0) {
    if (S_ISDIR(st.st_mode)) return EISDIR;
    if (!S_ISREG(st.st_mode)) {
      fd_ = ::open(target_.c_str(), O_WRONLY | O_TRUNC | O_CLOEXEC);
      return fd_ >= 0 ? 0 : errno;
    }
  }
  fd_ = create_beside(target_, mode, temp_);
  if (fd_ >= 0) return 0;
  // Saved at once, as later calls may change errno.
  const int failure = errno;
  temp_.clear();
  return failure;
}

std::FILE* BesideFile::stream() {
  if (!stream_ && fd_ >= 0) stream_ = ::fdopen(fd_, "wb");
  return stream_;
}

int BesideFile::close(bool sync) {
  int failure = 0;
  if (stream_) {
    // ferror sets no errno; the callers clear it beforehand, so a zero here becomes EIO.
    if (std::ferror(stream_) || std::fflush(stream_) != 0) failure = errno ? errno : EIO;
  }
  // A device or pipe has nothing to sync (and refuses fsync).
  if (sync && !failure && !temp_.empty() && ::fsync(fd_) != 0) failure = errno;
  // fclose also closes the descriptor, so only one of the two may run.
  const int closed = stream_ ? std::fclose(stream_) : ::close(fd_);
  if (closed != 0 && !failure) failure = errno ? errno : EIO;
  stream_ = nullptr;
  fd_ = -1;
  return failure;
}

int BesideFile::finish() {
  if (fd_ < 0) return EBADF;
  errno = 0;
  int failure = close(true);
  if (!temp_.empty()) {
    // Only a file that was flushed, synced and closed without failure replaces the target;
    // otherwise the temporary is removed and the target stays.
    if (!failure && ::rename(temp_.c_str(), target_.c_str()) != 0) failure = errno;
    if (failure) ::unlink(temp_.c_str());
    temp_.clear();
  }
  target_.clear();
  return failure;
}

int BesideFile::abandon() {
  errno = 0;
  const int failure = fd_ >= 0 ? close(false) : 0;
  if (!temp_.empty()) ::unlink(temp_.c_str());
  temp_.clear();
  target_.clear();
  return failure;
}

}  // namespace pym::platform
