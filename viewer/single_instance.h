#pragma once
// One viewer per session: the first takes a name on the session bus, a second hands its
// files to the first and ends, so no job is opened, and deleted, by two viewers.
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
  explicit ViewerBus(Opener opener, QObject* parent = nullptr);

  enum class Start { First, HandedOver, NoBus, Unanswered };
  // Takes the name, or hands `paths` (absolute) to the viewer that has it.
  Start claim(const QStringList& paths);

 public slots:
  void openFiles(const QStringList& paths);

 private:
  Opener opener_;
};

}  // namespace pym::viewer
