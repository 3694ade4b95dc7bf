#pragma once
// TFile: one C stdio file of bytes, closed by its destructor.
//
// A file opened for writing is a new file beside the named one (platform/beside_file.h);
// Close syncs it and puts it in place with a rename, so a failed or cut-short write never
// replaces what was there. Devices and pipes are written directly.
#include <cstddef>
#include <cstdio>

#include "platform/beside_file.h"

class TFile {
 public:
  TFile() = default;
  ~TFile() { Close(); }
  TFile(const TFile&) = delete;
  TFile& operator=(const TFile&) = delete;

  // 1 when opened ("wb" when write is non-zero, else "rb"), 0 otherwise. A folder is never
  // opened for writing.
  int Open(const char* path, unsigned write);
  // False when a write, the flush, the close or the rename failed (the new file is then
  // removed and the named one left as it was).
  bool Close();
  // The next Close removes the new file instead of putting it in place.
  void Discard() { discard_ = true; }
  bool IsOpen() const { return file_ != nullptr; }
  // True when the file opened for reading is a regular file; a pipe or device could
  // block or never end, so readers refuse anything else.
  bool IsRegular() const { return regular_; }
  // True when Close puts a new file in place (false for a device or pipe written directly).
  bool ReplacesTarget() const { return written_.replacesTarget(); }
  // True once a write of this file came short.
  bool Failed() const { return failed_; }
  // True when `path` names this open file (also through another name or a link).
  bool IsSameFile(const char* path) const;
  std::size_t Read(void* buffer, std::size_t n);
  std::size_t Write(const void* data, std::size_t n);
  // The new position, or -1.
  long Seek(long offset, unsigned whence);
  long GetPosition() const;
  // The file's length; the position is kept.
  long GetLength() const;

 private:
  std::FILE* file_ = nullptr;  // read, or written through written_
  pym::platform::BesideFile written_;
  bool failed_ = false;
  bool discard_ = false;
  bool regular_ = false;
};
