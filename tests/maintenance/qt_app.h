#pragma once
// One QApplication for a test executable (offscreen), made on first use.
#include <QApplication>
#include <QCoreApplication>
#include <QEventLoop>

namespace pymtest {

inline QApplication& qtApp() {
  static int argc = 1;
  static char name[] = "maintenance_test";
  static char* argv[] = {name, nullptr};
  static QApplication* app = new QApplication(argc, argv);  // lives until exit
  return *app;
}

// First base of a fixture whose members are widgets.
struct WithQtApp {
  WithQtApp() { qtApp(); }
};

// Runs what is queued on the main thread: masks after their hop, finished operations.
inline void settle() {
  for (int i = 0; i < 3; ++i) {
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents(QEventLoop::AllEvents);
  }
}

}  // namespace pymtest
