#pragma once
// Watches one folder for changes of file permissions (inotify, on the main loop) and hands
// over the names changed within each 0.2-second window, each name once. When the kernel's
// queue overflowed, every name of the folder is handed over instead.
#include <QObject>
#include <QSocketNotifier>
#include <QStringList>
#include <QTimer>

#include <functional>
#include <set>
#include <string>
#include <vector>

#include "viewer/unique_fd.h"

namespace pym::viewer {

class CacheWatcher : public QObject {
 public:
  using Handler = std::function<void(const std::vector<std::string>& names)>;
  explicit CacheWatcher(Handler handler, QObject* parent = nullptr);

  // False when the folder cannot be watched. A second start changes nothing.
  bool start(const std::string& folder);
  void stop();
  bool watching() const { return inotify_.valid(); }

 private:
  void readEvents();
  void deliver();
  std::vector<std::string> folderNames() const;

  Handler handler_;
  UniqueFd inotify_;
  QSocketNotifier* notifier_ = nullptr;
  QTimer gather_;
  std::vector<std::string> pending_;
  std::set<std::string> seen_;
  std::string folder_;
  bool overflowed_ = false;
};

}  // namespace pym::viewer
