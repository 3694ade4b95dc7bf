#pragma once
// How a start of the viewer goes: files on the command line open as documents; without
// files it shows its own window, and with --background none (an autostart at login, so
// that file-output queues find a viewer). A viewer already running in the session gets
// the files, or shows its window, and this start ends.
#include <QObject>
#include <QStringList>

#include <memory>
#include <optional>
#include <string>

namespace pym::viewer {

class DocumentController;
class StartWindow;
class ViewerBus;

struct StartArguments {
  bool background = false;
  QStringList paths;  // absolute
};
// The arguments after the program's name.
StartArguments parse_arguments(const QStringList& arguments);

class ViewerStart : public QObject {
 public:
  // `folder`: the cache folder. Without `useBus` no other viewer is looked for (tests).
  ViewerStart(StartArguments arguments, std::string folder, bool useBus = true);
  ~ViewerStart() override;

  // The exit status when this start ends at once, else nothing: the event loop runs.
  std::optional<int> launch();

  DocumentController* documents() const { return documents_.get(); }
  // Null until first shown.
  StartWindow* startWindow() const { return window_.get(); }
  void showStartWindow();

 private:
  void open(const QStringList& paths);

  StartArguments arguments_;
  std::string folder_;
  bool useBus_;
  std::unique_ptr<ViewerBus> bus_;
  std::unique_ptr<DocumentController> documents_;
  std::unique_ptr<StartWindow> window_;
};

}  // namespace pym::viewer
