#pragma once
// The one application object of a widget test, made on first use.
#include <QApplication>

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

}  // namespace viewertest
