#include "jobfile/tfile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <ctime>
#include <string_view>

#include "platform/old_files.h"
#include "platform/read_file.h"

namespace {

std::string folder_of(const std::string& path) {
  const std::size_t slash = path.rfind('/');
  if (slash == std::string::npos) return ".";
  return slash == 0 ? "/" : path.substr(0, slash);
}

std::string name_of(const std::string& path) {
  const std::size_t slash = path.rfind('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

constexpr std::string_view kPartSuffix = ".part";

bool all_digits(std::string_view text) {
  return !text.empty() && std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// ".<name>.<pid>-<counter>.part", as create_beside names them.
bool is_new_file_name(std::string_view name) {
  if (name.size() <= kPartSuffix.size() + 1 || name.front() != '.' || !name.ends_with(kPartSuffix)) return false;
  name.remove_suffix(kPartSuffix.size());
  const std::size_t dot = name.rfind('.');
  if (dot == 0 || dot == std::string_view::npos) return false;
  const std::string_view tag = name.substr(dot + 1);
  const std::size_t dash = tag.find('-');
  return dash != std::string_view::npos && all_digits(tag.substr(0, dash)) && all_digits(tag.substr(dash + 1));
}

// New files of a run that was killed are never put in place: the user's own day-old
// ones go when the next run writes into the folder.
void remove_old_new_files(const std::string& folder) {
  const long limit = static_cast<long>(std::time(nullptr)) - pym::kOldFileAge;
  pym::remove_entries(folder, [limit](std::string_view name, const struct stat& info) {
    return is_new_file_name(name) && pym::is_own_old_file(info, limit);
  });
}

// A name of its own per attempt: the process id and a counter, retried on a clash.
int create_beside(const std::string& target, std::string& temp) {
  static std::atomic<unsigned> counter{0};
  const std::string folder = folder_of(target);
  const std::string base = name_of(target);
  remove_old_new_files(folder);
  for (int attempt = 0; attempt < 100; ++attempt) {
    temp = folder + "/." + base + "." + std::to_string(getpid()) + "-" + std::to_string(counter++) + ".part";
    const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd >= 0 || errno != EEXIST) return fd;
  }
  return -1;
}

}  // namespace

int TFile::Open(const char* path, unsigned write) {
  Close();
  failed_ = discard_ = false;
  if (!path) return 0;
  regular_ = false;
  if (write) return OpenForWriting(path) ? 1 : 0;
  file_ = pym::open_for_reading(path, regular_);
  return file_ ? 1 : 0;
}

bool TFile::OpenForWriting(const char* path) {
  if (!*path) return false;
  target_ = path;
  struct stat st {};
  if (::lstat(path, &st) == 0 && S_ISLNK(st.st_mode)) {
    // Written through the link, as a plain open would.
    char resolved[PATH_MAX];
    if (::realpath(path, resolved)) target_ = resolved;
  }
  if (::stat(target_.c_str(), &st) == 0) {
    if (S_ISDIR(st.st_mode)) return false;
    if (!S_ISREG(st.st_mode)) {
      file_ = std::fopen(target_.c_str(), "wb");
      return file_ != nullptr;
    }
  }
  const int fd = create_beside(target_, temp_);
  if (fd < 0) {
    temp_.clear();
    return false;
  }
  file_ = ::fdopen(fd, "wb");
  if (!file_) {
    ::close(fd);
    ::unlink(temp_.c_str());
    temp_.clear();
  }
  return file_ != nullptr;
}

bool TFile::Close() {
  if (!file_) return !failed_;
  const bool written = std::ferror(file_) == 0 && std::fflush(file_) == 0;
  const bool closed = std::fclose(file_) == 0;
  file_ = nullptr;
  bool ok = written && closed && !failed_;
  if (!temp_.empty()) {
    if (ok && !discard_) ok = ::rename(temp_.c_str(), target_.c_str()) == 0;
    if (!ok || discard_) ::unlink(temp_.c_str());
    temp_.clear();
  }
  target_.clear();
  failed_ = !ok;
  return ok;
}

bool TFile::IsSameFile(const char* path) const {
  struct stat mine {}, other {};
  if (!file_ || !path || ::fstat(fileno(file_), &mine) != 0 || ::stat(path, &other) != 0) return false;
  return mine.st_dev == other.st_dev && mine.st_ino == other.st_ino;
}

std::size_t TFile::Read(void* buffer, std::size_t n) {
  return file_ && n ? std::fread(buffer, 1, n, file_) : 0;
}

std::size_t TFile::Write(const void* data, std::size_t n) {
  if (!file_ || !n) return 0;
  const std::size_t done = std::fwrite(data, 1, n, file_);
  if (done != n) failed_ = true;
  return done;
}

long TFile::Seek(long offset, unsigned whence) {
  if (!file_ || std::fseek(file_, offset, static_cast<int>(whence)) != 0) return -1;
  return std::ftell(file_);
}

long TFile::GetPosition() const { return file_ ? std::ftell(file_) : -1; }

long TFile::GetLength() const {
  if (!file_) return -1;
  const long here = std::ftell(file_);
  if (std::fseek(file_, 0, SEEK_END) != 0) return -1;
  const long length = std::ftell(file_);
  std::fseek(file_, here, SEEK_SET);
  return length;
}
