#pragma once
// The viewer's own small window, shown when it is started without files: the cache folder
// it watches, whether it waits for jobs, Open... and Quit. Closing it leaves the viewer
// running; only Quit ends it.
#include <QWidget>

#include <functional>

class QLabel;
class QPushButton;

namespace pym::viewer {

class StartWindow : public QWidget {
  Q_OBJECT

 public:
  StartWindow(const QString& folder, std::function<void()> open, QWidget* parent = nullptr);

  void setWaiting(bool waiting);

 private:
  QLabel* labelFolder_;
  QLabel* labelWaiting_;
  QPushButton* buttonOpen_;
  QPushButton* buttonQuit_;
};

}  // namespace pym::viewer
