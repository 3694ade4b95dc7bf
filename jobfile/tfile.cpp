#include "jobfile/tfile.h"

#include <sys/stat.h>

int TFile::Open(const char* path, unsigned write) {
  Close();
  failed_ = discard_ = false;
  if (!path) return 0;
  if (write) {
    if (written_.open(path) != 0) return 0;
    file_ = written_.stream();
    if (!file_) written_.abandon();
    return file_ ? 1 : 0;
  }
  file_ = std::fopen(path, "rb");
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
