/*
 * Decides whether a name in the cache folder is a finished job that may be taken over, and hands
 * back an open descriptor for it. The check looks at the name first, then at the file without
 * opening it, then at the opened file, so that the answer describes the file the descriptor reads.
 * The device and inode numbers it records later tell whether the name still leads to the same
 * file, which removal requires.
 */
#include "viewer/cache_acceptance.h"

#include <fcntl.h>
#include <pwd.h>
#include <sys/stat.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <sstream>

namespace pym::viewer {
namespace {

// Only the last path component counts, and a leading dot starts no extension: "/a.b/job" and
// ".ovk6" give an empty text, "x.OVK6E" gives "ovk6e".
std::string lower_extension(const std::string& path) {
  const auto slash = path.find_last_of('/');
  const std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
  const auto dot = name.find_last_of('.');
  if (dot == std::string::npos || dot == 0) return {};
  std::string ext = name.substr(dot + 1);
  std::transform(ext.begin(), ext.end(), ext.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return ext;
}

std::string mode_text(mode_t mode) {
  char buffer[8];
  std::snprintf(buffer, sizeof buffer, "%04o", static_cast<unsigned>(mode & 07777));
  return buffer;
}

}  // namespace

// The set-id and sticky bits count too: 0644 and 04777 are both unfinished.
bool is_finished_mode(mode_t mode) {
  const mode_t bits = mode & 07777;
  return bits == 0777 || bits == 0444;
}

bool is_cache_job_name(const std::string& name) {
  const std::string ext = lower_extension(name);
  return ext == "ovk6e" || ext == "ovk6";
}

bool is_job_extension(const std::string& path) {
  const std::string ext = lower_extension(path);
  return ext == "ovk6e" || ext == "ovk6" || ext == "ovkp" || ext == "ovk4";
}

uid_t print_system_uid(const std::string& config) {
  std::string user = "lp";
  std::ifstream in(config);
  std::string line;
  while (in && std::getline(in, line)) {
    std::istringstream words(line);
    std::string key, value;
    // The first User line with a value wins; in "#User lp" the key is "#User", so the line is
    // passed over.
    if (words >> key >> value && key == "User") {
      user = value;
      break;
    }
  }
  // The scheduler also takes a numeric user.
  if (!user.empty() && user.size() < 10 && std::all_of(user.begin(), user.end(), ::isdigit))
    return static_cast<uid_t>(std::stoul(user));
  passwd entry{};
  passwd* found = nullptr;
  char buffer[4096];
  if (::getpwnam_r(user.c_str(), &entry, buffer, sizeof buffer, &found) != 0 || !found)
    return static_cast<uid_t>(-1);
  return found->pw_uid;
}

std::string CheckedFile::readPath() const { return "/proc/self/fd/" + std::to_string(fd.get()); }

CacheChecker::CacheChecker(std::vector<uid_t> trusted, std::uint64_t sizeLimit)
    : trusted_(std::move(trusted)), sizeLimit_(sizeLimit) {}

std::vector<uid_t> CacheChecker::default_owners() {
  std::vector<uid_t> owners{0, ::getuid()};
  const uid_t print = print_system_uid();
  if (print != static_cast<uid_t>(-1)) owners.push_back(print);
  return owners;
}

Acceptance CacheChecker::check(const std::shared_ptr<UniqueFd>& folder, const std::string& name) const {
  Acceptance out;
  if (!folder || !folder->valid() || name.empty() || name.find('/') != std::string::npos ||
      !is_cache_job_name(name))
    return out;
  // Until the mode is known to be a finished one, every exit returns the default Ignored, so a
  // file still being written at 0644 gives no reason text.
  struct stat before {};
  if (::fstatat(folder->get(), name.c_str(), &before, AT_SYMLINK_NOFOLLOW) != 0) return out;
  // A link reports 0777 of its own: the file-type test below refuses it.
  if (!is_finished_mode(before.st_mode)) return out;
  const auto refuse = [&out](std::string reason) {
    out.kind = Acceptance::Refused;
    out.reason = std::move(reason);
    return std::move(out);
  };
  if (!S_ISREG(before.st_mode)) return refuse("not a regular file");
  if (std::find(trusted_.begin(), trusted_.end(), before.st_uid) == trusted_.end())
    return refuse("owner " + std::to_string(before.st_uid) + " is not trusted");
  if (static_cast<std::uint64_t>(before.st_size) > sizeLimit_)
    return refuse("size " + std::to_string(before.st_size) + " exceeds the limit of " +
                  std::to_string(sizeLimit_) + " bytes");

  // If the name has become a FIFO since the first look, O_NONBLOCK keeps the open from waiting for
  // a writer; if it has become a link, O_NOFOLLOW makes the open fail.
  UniqueFd fd(::openat(folder->get(), name.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
  if (!fd.valid()) return refuse(std::string("cannot be opened: ") + std::strerror(errno));
  struct stat opened {};
  if (::fstat(fd.get(), &opened) != 0) return refuse("cannot be examined");
  // The name may have been given to another file between fstatat and openat; a different device or
  // inode shows it.
  if (opened.st_dev != before.st_dev || opened.st_ino != before.st_ino)
    return refuse("replaced while it was checked");
  if (!S_ISREG(opened.st_mode)) return refuse("not a regular file");
  // Owner, mode and size can change while the inode stays the same, so they are tested again on
  // the open descriptor.
  if (std::find(trusted_.begin(), trusted_.end(), opened.st_uid) == trusted_.end())
    return refuse("owner " + std::to_string(opened.st_uid) + " is not trusted");
  if (!is_finished_mode(opened.st_mode)) return refuse("mode " + mode_text(opened.st_mode) + " changed");
  if (static_cast<std::uint64_t>(opened.st_size) > sizeLimit_)
    return refuse("size " + std::to_string(opened.st_size) + " exceeds the limit of " +
                  std::to_string(sizeLimit_) + " bytes");
  // Reads block as usual from here on.
  ::fcntl(fd.get(), F_SETFL, ::fcntl(fd.get(), F_GETFL) & ~O_NONBLOCK);

  out.kind = Acceptance::Accepted;
  out.file.folder = folder;
  out.file.name = name;
  out.file.device = opened.st_dev;
  out.file.inode = opened.st_ino;
  out.file.fd = std::move(fd);
  return out;
}

// A missing name gives false, as another file does. Both numbers are compared because an inode
// number is unique only within its filesystem.
bool still_names(int folder, const std::string& name, dev_t device, ino_t inode) {
  struct stat now {};
  return ::fstatat(folder, name.c_str(), &now, AT_SYMLINK_NOFOLLOW) == 0 && now.st_dev == device &&
         now.st_ino == inode;
}

bool remove_checked(int folder, const std::string& name, dev_t device, ino_t inode) {
  if (!still_names(folder, name, device, inode)) return false;
  return ::unlinkat(folder, name.c_str(), 0) == 0;
}

}  // namespace pym::viewer
