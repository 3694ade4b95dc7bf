#pragma once
// TFile: one C stdio file of bytes, closed by its destructor.
#include <cstddef>
#include <cstdio>

class TFile {
 public:
  TFile() = default;
  ~TFile() { Close(); }
  TFile(const TFile&) = delete;
  TFile& operator=(const TFile&) = delete;

  // 1 when opened ("wb" when write is non-zero, else "rb"), 0 otherwise.
  int Open(const char* path, unsigned write);
  void Close();
  bool IsOpen() const { return file_ != nullptr; }
  std::size_t Read(void* buffer, std::size_t n);
  std::size_t Write(const void* data, std::size_t n);
  // The new position, or -1.
  long Seek(long offset, unsigned whence);
  long GetPosition() const;
  // The file's length; the position is kept.
  long GetLength() const;

 private:
  std::FILE* file_ = nullptr;
};
