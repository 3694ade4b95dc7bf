/*
 * Turns the permission events of one folder into batches of names. The socket notifier drains the
 * inotify queue into a pending list, the first event starts a single-shot timer, and its timeout
 * hands the batch to the handler. Events that arrive before the timeout join the batch without
 * restarting the timer, so a steady stream cannot put off delivery.
 */
#include "viewer/cache_watcher.h"

#include <dirent.h>
#include <sys/inotify.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace pym::viewer {

CacheWatcher::CacheWatcher(Handler handler, QObject* parent) : QObject(parent), handler_(std::move(handler)) {
  gather_.setSingleShot(true);
  gather_.setInterval(200);
  connect(&gather_, &QTimer::timeout, this, [this] { deliver(); });
}

bool CacheWatcher::start(const std::string& folder) {
  if (inotify_.valid()) return true;
  UniqueFd fd(::inotify_init1(IN_NONBLOCK | IN_CLOEXEC));
  if (!fd.valid()) return false;
  // Only a change of permissions marks a finished job; creations and writes are not.
  if (::inotify_add_watch(fd.get(), folder.c_str(), IN_ATTRIB | IN_ONLYDIR) < 0)
    return false;
  // Members change only after both inotify calls have succeeded, so after a failure watching()
  // stays false and start can be tried again.
  inotify_ = std::move(fd);
  folder_ = folder;
  notifier_ = new QSocketNotifier(inotify_.get(), QSocketNotifier::Read, this);
  connect(notifier_, &QSocketNotifier::activated, this, [this] { readEvents(); });
  return true;
}

// The notifier goes first, while the descriptor it listens on is still open. Names still waiting
// are dropped, not delivered.
void CacheWatcher::stop() {
  delete notifier_;
  notifier_ = nullptr;
  inotify_.reset();
  gather_.stop();
  pending_.clear();
  seen_.clear();
  overflowed_ = false;
}

void CacheWatcher::readEvents() {
  alignas(inotify_event) char buffer[16384];
  for (;;) {
    const ssize_t got = ::read(inotify_.get(), buffer, sizeof buffer);
    if (got <= 0) break;
    for (ssize_t at = 0; at < got;) {
      const auto* event = reinterpret_cast<const inotify_event*>(buffer + at);
      at += static_cast<ssize_t>(sizeof(inotify_event) + event->len);
      // Events were dropped: any file of the folder may have finished meanwhile.
      if (event->mask & IN_Q_OVERFLOW) overflowed_ = true;
      if (event->len == 0 || (event->mask & IN_ISDIR) || !(event->mask & IN_ATTRIB)) continue;
      // The kernel pads the name with null bytes, so len may be larger than the name itself.
      const std::string name(event->name, ::strnlen(event->name, event->len));
      if (seen_.insert(name).second) pending_.push_back(name);
    }
  }
  if ((overflowed_ || !pending_.empty()) && !gather_.isActive()) gather_.start();
}

void CacheWatcher::deliver() {
  // seen_ still holds the names already pending, so listing the folder adds only the others.
  if (overflowed_) {
    overflowed_ = false;
    for (std::string& name : folderNames())
      if (seen_.insert(name).second) pending_.push_back(std::move(name));
  }
  std::vector<std::string> names;
  // The batch is detached before the handler runs, so names that arrive during the handler start a
  // new one.
  names.swap(pending_);
  seen_.clear();
  if (!names.empty() && handler_) handler_(names);
}

std::vector<std::string> CacheWatcher::folderNames() const {
  std::vector<std::string> names;
  DIR* dir = ::opendir(folder_.c_str());
  if (!dir) return names;
  while (const dirent* entry = ::readdir(dir))
    if (entry->d_name[0] != '.') names.emplace_back(entry->d_name);
  ::closedir(dir);
  return names;
}

}  // namespace pym::viewer
