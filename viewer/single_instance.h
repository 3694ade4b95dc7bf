#pragma once
// One viewer per session: the first takes a name on the session bus, a second hands its
// files to the first and ends, so no job is opened, and deleted, by two viewers; a second
// start without files asks the first to show its window.
#include <QObject>
#include <QStringList>

#include <functional>

namespace pym::viewer {

inline constexpr const char* kBusService = "com.tessary.pym6sp.FileViewer";
inline constexpr const char* kBusPath = "/FileViewer";
inline constexpr const char* kBusInterface = "com.tessary.pym6sp.FileViewer";

class ViewerBus : public QObject {
  Q_OBJECT
  Q_CLASSINFO("D-Bus Interface", "com.tessary.pym6sp.FileViewer")

 public:
  using Opener = std::function<void(const QStringList& paths)>;
  using Shower = std::function<void()>;
  explicit ViewerBus(Opener opener, Shower shower = {}, QObject* parent = nullptr);

  enum class Start { First, HandedOver, NoBus, Unanswered };
  // Takes the name, or hands `paths` (absolute) to the viewer that has it; without paths
  // and with `show` that viewer shows its own window.
  Start claim(const QStringList& paths, bool show = false);

 public slots:
  void openFiles(const QStringList& paths);
  void showWindow();

 private:
  Opener opener_;
  Shower shower_;
};

}  // namespace pym::viewer
