#pragma once
// The one application object of a widget test, made on first use.
#include <QApplication>

namespace viewertest {

inline QApplication& app() {
  static int argc = 1;
  static char name[] = "viewer_test";
  static char* argv[] = {name, nullptr};
  static QApplication application(argc, argv);
  return application;
}

}  // namespace viewertest
