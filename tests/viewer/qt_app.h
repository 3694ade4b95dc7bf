#pragma once
// The one application object of a widget test, made on first use.
#include <QApplication>
#include <QTest>

namespace viewertest {

inline QApplication& app() {
  // Widget tests draw offscreen, also when run outside CTest.
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  static int argc = 1;
  static char name[] = "viewer_test";
  static char* argv[] = {name, nullptr};
  // Kept to the end: destroyed among the other statics, it would outlive Qt's own.
  static QApplication* application = new QApplication(argc, argv);
  return *application;
}

// Runs the event loop until `done` holds, 10 seconds at most.
template <typename Predicate>
bool wait_for(Predicate done, int milliseconds = 10000) {
  return QTest::qWaitFor(done, milliseconds);
}

}  // namespace viewertest
