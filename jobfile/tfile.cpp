#include "jobfile/tfile.h"

int TFile::Open(const char* path, unsigned write) {
  Close();
  if (!path) return 0;
  file_ = std::fopen(path, write ? "wb" : "rb");
  return file_ ? 1 : 0;
}

void TFile::Close() {
  if (file_) std::fclose(file_);
  file_ = nullptr;
}

std::size_t TFile::Read(void* buffer, std::size_t n) {
  return file_ && n ? std::fread(buffer, 1, n, file_) : 0;
}

std::size_t TFile::Write(const void* data, std::size_t n) {
  return file_ && n ? std::fwrite(data, 1, n, file_) : 0;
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
