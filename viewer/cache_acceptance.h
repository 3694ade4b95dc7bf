#pragma once
// Which files of the cache folder the viewer takes over. The folder is writable by every
// user, so a name proves nothing: a finished job is a regular file of a trusted owner,
// checked and then read through one descriptor, and removed or moved only while its name
// still leads to the file that was checked.
#include <sys/types.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "viewer/unique_fd.h"

namespace pym::viewer {

// The finished modes: the writers' 0777, and 0444 of writers that keep jobs read-only.
bool is_finished_mode(mode_t mode);
// "ovk6e" or "ovk6", any case.
bool is_cache_job_name(const std::string& name);
// "ovk6e", "ovk6", "ovkp" or "ovk4", any case: what Open and drops take.
bool is_job_extension(const std::string& path);

// The print system's user: the User line of `config` ("lp" when the file or the line is
// missing), as a user id; -1 when no such user exists.
uid_t print_system_uid(const std::string& config = "/etc/cups/cups-files.conf");

inline constexpr std::uint64_t kDefaultSizeLimit = 2ull << 30;

// One file of the folder that passed the checks, open for reading.
struct CheckedFile {
  std::shared_ptr<UniqueFd> folder;  // the folder's descriptor
  std::string name;
  dev_t device = 0;
  ino_t inode = 0;
  UniqueFd fd;
  // The path the reader opens: the descriptor itself.
  std::string readPath() const;
};

struct Acceptance {
  enum Kind {
    Ignored,   // not a finished job: no trace
    Refused,   // looks finished but is not safe to take: left alone, `reason` says why
    Accepted,
  } kind = Ignored;
  std::string reason;
  CheckedFile file;
};

class CacheChecker {
 public:
  // `trusted`: the owners whose files are taken.
  CacheChecker(std::vector<uid_t> trusted, std::uint64_t sizeLimit = kDefaultSizeLimit);
  // Root, this process's user and the print system's user.
  static std::vector<uid_t> default_owners();

  void setSizeLimit(std::uint64_t bytes) { sizeLimit_ = bytes; }
  std::uint64_t sizeLimit() const { return sizeLimit_; }

  Acceptance check(const std::shared_ptr<UniqueFd>& folder, const std::string& name) const;

 private:
  std::vector<uid_t> trusted_;
  std::uint64_t sizeLimit_;
};

// The name still leads to the checked file (no link followed).
bool still_names(int folder, const std::string& name, dev_t device, ino_t inode);
// Removes the name only while it names the checked file.
bool remove_checked(int folder, const std::string& name, dev_t device, ino_t inode);

}  // namespace pym::viewer
