#pragma once
// BesideFile: a file replaced only when its new content is whole and on the disk.
//
// The new content goes to a file created exclusively beside the target; finish() syncs it,
// closes it and renames it over the target, so a full disk, a cut-short write or a crash
// leaves what was there. A symbolic link is written through (its target is replaced, the
// link stays); a device or pipe is written in place, since it cannot be replaced.
#include <sys/types.h>

#include <cstdio>
#include <string>

namespace pym::platform {

class BesideFile {
 public:
  BesideFile() = default;
  ~BesideFile() { abandon(); }
  BesideFile(const BesideFile&) = delete;
  BesideFile& operator=(const BesideFile&) = delete;

  // 0, or the errno that kept the file from opening (EISDIR for a folder). `mode` is masked
  // by the process's umask, as for any file a user writes.
  int open(const std::string& path, mode_t mode = 0666);
  // The descriptor to write to, -1 before open or once stream() took it.
  int fd() const { return stream_ ? -1 : fd_; }
  // The descriptor as a stdio stream owned by this file, nullptr when it cannot be made.
  std::FILE* stream();
  // False for a device or pipe written in place.
  bool replacesTarget() const { return !temp_.empty(); }
  bool isOpen() const { return fd_ >= 0; }

  // 0 when everything written is synced and in place, else the errno of the step that
  // failed (the new file is then removed and the target left as it was).
  int finish();
  // Closes and removes the new file; the target stays as it was. 0, or the errno of the
  // flush or close that failed (what a device or pipe took stays there).
  int abandon();

 private:
  int close(bool sync);

  int fd_ = -1;
  std::FILE* stream_ = nullptr;
  std::string target_;
  std::string temp_;  // empty when written in place
};

}  // namespace pym::platform
