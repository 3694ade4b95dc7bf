/*
 * Keeps the open documents and feeds them from two sources: paths the user opens or drops, and
 * finished jobs found in the cache folder. Launch opens the folder, goes through its names once
 * and then starts the watcher, whose names take the same way through openFileOutput. Listing,
 * checking and watching share the descriptor in folderFd_, so observing cannot start before the
 * folder has been opened. Files are recognised by device and inode, and one that is already open
 * is brought to the front instead of being opened twice.
 */
#include "viewer/document_controller.h"

#include <dirent.h>
#include <sys/stat.h>
#include <fcntl.h>
#include <unistd.h>

#include <QApplication>
#include <QFile>
#include <QFileDialog>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>

#include "api/cache_folder.h"
#include "platform/qt/texts.h"
#include "viewer/alerts.h"

namespace pym::viewer {
namespace {

// Events of the viewer's own change arrive within the gathering window; a margin on top.
constexpr int kOwnChangeWindowMs = 2000;

// Opening "." gives a descriptor with a read position of its own, so each listing starts at the
// beginning and closedir leaves the caller's folder open.
std::vector<std::string> list_names(int folder) {
  std::vector<std::string> names;
  const int fd = ::openat(folder, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return names;
  DIR* dir = ::fdopendir(fd);
  // A successful fdopendir hands fd over to closedir; after a failure it still has to be closed
  // here.
  if (!dir) {
    ::close(fd);
    return names;
  }
  while (const dirent* entry = ::readdir(dir)) {
    const std::string name = entry->d_name;
    if (name != "." && name != "..") names.push_back(name);
  }
  ::closedir(dir);
  return names;
}

}  // namespace

DocumentController::DocumentController(std::string folder, CacheChecker checker, QObject* parent)
    : QObject(parent),
      folder_(std::move(folder)),
      checker_(std::move(checker)),
      watcher_([this](const std::vector<std::string>& names) {
        for (const std::string& name : names) openFileOutput(name);
      }) {
  // File names are appended to the folder directly, and ownChange compares it as text, so a
  // closing slash is made certain: "/a/b" becomes "/a/b/". An empty folder stays empty.
  if (!folder_.empty() && folder_.back() != '/') folder_ += '/';
}

DocumentController::~DocumentController() {
  stopObserving();
  // Windows closing now still clean up after themselves.
  std::vector<std::unique_ptr<Document>> open;
  // The list is emptied first, so documentClosed, called back from each close(), finds no entry
  // and releases nothing. The documents are destroyed with the local vector, after all of them
  // have closed.
  open.swap(documents_);
  for (auto& doc : open) doc->close();
}

// The order matters: startObserving needs the descriptor that openFilesWithPath opens, and returns
// false without it.
void DocumentController::applicationDidFinishLaunching() {
  openFilesWithPath();
  startObserving();
}

void DocumentController::applicationWillTerminate() { stopObserving(); }

void DocumentController::openFilesWithPath() {
  if (!folderFd_ || !folderFd_->valid()) {
    const int opened = pym::open_cache_folder(folder_);
    // errno is saved at once, before the allocation below or any other call can change it.
    const int error = errno;
    auto fd = std::make_shared<UniqueFd>(opened);
    if (!fd->valid()) {
      // One line that says what to do; no job of a file-output queue is shown meanwhile.
      if (error == ENOENT)
        std::fprintf(stderr,
                     "PYM6SPFileViewer: no cache folder %s (no jobs of file-output queues are shown): create it with "
                     "\"sudo install -d -m 0777 %s\" or set %s to a folder of your own\n",
                     folder_.c_str(), folder_.c_str(), pym::kCacheRootSetting);
      else
        std::fprintf(stderr, "PYM6SPFileViewer: the cache folder %s cannot be opened: %s\n", folder_.c_str(),
                     std::strerror(error));
      return;
    }
    // Set only on success, so after a failure the next call tries to open the folder again. Once
    // set, later calls skip the opening and just list the names anew.
    folderFd_ = std::move(fd);
  }
  for (const std::string& name : list_names(folderFd_->get())) openFileOutput(name);
}

bool DocumentController::startObserving() {
  if (watcher_.watching()) return true;
  if (!folderFd_ || !folderFd_->valid()) return false;
  // Watched by the descriptor checked above, not by a name someone may swap.
  return watcher_.start("/proc/self/fd/" + std::to_string(folderFd_->get()));
}

void DocumentController::stopObserving() { watcher_.stop(); }

// Expired entries are swept out on every query, so the map does not fill with old names and count
// sees only live ones. A hit does not use up its entry: one change can cause several events, and
// all within the time limit are passed over.
bool DocumentController::ownChangePending(const std::string& name) {
  for (auto it = ownChanges_.begin(); it != ownChanges_.end();)
    it = it->second.hasExpired() ? ownChanges_.erase(it) : std::next(it);
  return ownChanges_.count(name) != 0;
}

void DocumentController::openFileOutput(const std::string& name) {
  if (!folderFd_ || ownChangePending(name)) return;
  Acceptance found = checker_.check(folderFd_, name);
  if (found.kind == Acceptance::Ignored) return;
  if (found.kind == Acceptance::Refused) {
    std::fprintf(stderr, "PYM6SPFileViewer: %s%s left alone: %s\n", folder_.c_str(), name.c_str(),
                 found.reason.c_str());
    return;
  }
  // Compared by file and not by name: a new file under a name already on show gets a document of
  // its own, while another event for the same file only raises its window.
  if (Document* open = shown(found.file.device, found.file.inode)) {
    show(open);
    return;
  }
  // Copied now, because found.file is moved from in the next step and the removal after a failed
  // load still needs both numbers.
  const dev_t device = found.file.device;
  const ino_t inode = found.file.inode;
  auto doc = Document::temporary(std::move(found.file), folder_, this);
  if (!doc) {
    // Removed before the alert waits for its click: meanwhile more events for the name
    // would find it again.
    remove_checked(folderFd_->get(), name, device, inode);
    show_alert(nullptr, pym::qt::text("IDS_ERR_VQP_DATA"));
  } else {
    Document* raw = doc.get();
    documents_.push_back(std::move(doc));
    show(raw);
  }
}

Document* DocumentController::openDocument(const std::string& path) {
  struct stat st {};
  // A failed stat only skips the search for an open document; fromFile makes its own check and
  // gives null for a path it cannot use.
  if (::stat(path.c_str(), &st) == 0)
    if (Document* open = shown(st.st_dev, st.st_ino)) {
      show(open);
      return open;
    }
  auto doc = Document::fromFile(path, this);
  if (!doc) return nullptr;
  Document* raw = doc.get();
  documents_.push_back(std::move(doc));
  show(raw);
  return raw;
}

// Inode 0 is the value a document starts with, so it never counts as a match.
Document* DocumentController::shown(dev_t device, ino_t inode) const {
  for (const auto& doc : documents_)
    if (doc->device() == device && doc->inode() == inode && doc->inode() != 0) return doc.get();
  return nullptr;
}

void DocumentController::show(Document* document) {
  document->show();
  // A window manager may keep the focus elsewhere.
  document->raise();
  document->activateWindow();
}

void DocumentController::runOpenCommand() {
  const QString chosen = QFileDialog::getOpenFileName(
      nullptr, QString(), QString(), QStringLiteral("(*.ovk6e *.ovk6 *.ovkp *.ovk4 *.OVK6E *.OVK6 *.OVKP *.OVK4)"));
  // Cancelling the dialog gives an empty name, which is no error and shows no alert.
  if (chosen.isEmpty()) return;
  if (!openDocument(QFile::encodeName(chosen).toStdString()))
    show_alert(nullptr, pym::qt::text("IDS_ERR_VQP_DATA"));
}

void DocumentController::openDropped(const QStringList& paths) {
  // Each path is tried whatever became of the one before. A readable file that is no job is passed
  // over without an alert.
  for (const QString& path : paths) {
    const std::string bytes = QFile::encodeName(path).toStdString();
    // Only a file that cannot be read at all is reported, as after the Open command.
    if (!openDocument(bytes) && ::access(bytes.c_str(), R_OK) != 0)
      show_alert(nullptr, pym::qt::text("IDS_ERR_VQP_DATA"));
  }
}

void DocumentController::ownChange(const std::string& folderPath, const std::string& name) {
  std::string dir = folderPath;
  if (!dir.empty() && dir.back() != '/') dir += '/';
  // Only changes in the watched folder are noted. Another change to the same name starts its 2000
  // ms afresh.
  if (dir == folder_) ownChanges_[name] = QDeadlineTimer(kOwnChangeWindowMs);
}

void DocumentController::documentClosed(Document* document) {
  const auto it = std::find_if(documents_.begin(), documents_.end(),
                               [document](const auto& d) { return d.get() == document; });
  if (it == documents_.end()) return;
  // This runs inside the document's own closeEvent, so the object must outlive the call. Erasing
  // the entry while it still owned the document would delete it at once; it is released first, and
  // deleteLater frees it from the event loop.
  Document* released = it->release();
  documents_.erase(it);
  released->deleteLater();
}

}  // namespace pym::viewer
