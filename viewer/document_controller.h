#pragma once
// The viewer's documents: the Open command, drops, and the job files that file-output
// queues finish in the cache folder, opened at launch and as they are finished.
#include <QDeadlineTimer>
#include <QObject>
#include <QStringList>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "viewer/cache_acceptance.h"
#include "viewer/cache_watcher.h"
#include "viewer/document.h"

namespace pym::viewer {

class DocumentController : public QObject, public DocumentHost {
 public:
  // `folder` ends in "/".
  explicit DocumentController(std::string folder, CacheChecker checker = CacheChecker(CacheChecker::default_owners()),
                              QObject* parent = nullptr);
  ~DocumentController() override;

  // Opens what waits in the cache folder (making the folder when missing), then watches it.
  void applicationDidFinishLaunching();
  void applicationWillTerminate();
  void openFilesWithPath();
  bool startObserving();
  void stopObserving();
  // One name of the cache folder, as an event or the launch scan hands it over.
  void openFileOutput(const std::string& name);

  // A document from a file: the window that already shows that file comes to the front.
  // Null when the file is not a job.
  Document* openDocument(const std::string& path);

  const std::vector<std::unique_ptr<Document>>& documents() const { return documents_; }
  const std::string& folder() const { return folder_; }
  CacheChecker& checker() { return checker_; }
  bool watching() const { return watcher_.watching(); }

  // DocumentHost
  void runOpenCommand() override;
  void openDropped(const QStringList& paths) override;
  void ownChange(const std::string& folderPath, const std::string& name) override;
  void documentClosed(Document* document) override;

 private:
  Document* shown(dev_t device, ino_t inode) const;
  void show(Document* document);
  bool ownChangePending(const std::string& name);

  std::string folder_;
  CacheChecker checker_;
  std::shared_ptr<UniqueFd> folderFd_;
  CacheWatcher watcher_;
  std::vector<std::unique_ptr<Document>> documents_;
  std::map<std::string, QDeadlineTimer> ownChanges_;
};

}  // namespace pym::viewer
