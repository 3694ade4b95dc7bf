#include "jobfile/tfile.h"

#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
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

constexpr std::string_view kPartSuffix = ".part";

bool all_digits(std::string_view text) {
  return !text.empty() && std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// ".<name>.<pid>-<counter>.part", as the beside writer names them.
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

}  // namespace

int TFile::Open(const char* path, unsigned write) {
  Close();
  failed_ = discard_ = false;
  if (!path) return 0;
  regular_ = false;
  if (write) {
    remove_old_new_files(folder_of(path));
    if (written_.open(path) != 0) return 0;
    file_ = written_.stream();
    if (!file_) written_.abandon();
    return file_ ? 1 : 0;
  }
  file_ = pym::open_for_reading(path, regular_);
  return file_ ? 1 : 0;
}

bool TFile::Close() {
  if (!file_) return !failed_;
  bool ok = !failed_;
  if (!written_.isOpen()) {
    const bool clean = std::ferror(file_) == 0;
    ok = std::fclose(file_) == 0 && clean && ok;
  } else if (!ok || discard_) {
    ok = written_.abandon() == 0 && ok;
  } else {
    ok = written_.finish() == 0;
  }
  file_ = nullptr;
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
