#pragma once
// The application the panel tests run in (offscreen, the panels' texts installed), and a
// user's answer to the message box that an action opens.
#include <QApplication>
#include <QMessageBox>
#include <QTimer>

#include <functional>

#include "platform/qt/texts.h"

namespace pymtest::pde {

inline QApplication& application() {
  // No display in the tests, wherever they are started from.
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  static int argc = 1;
  static char name[] = "pde_test";
  static char* argv[] = {name, nullptr};
  // Lives to the end of the process: Qt cannot be taken down from the exit handlers.
  static QApplication* app = new QApplication(argc, argv);
  static const bool texts = pym::qt::install_texts(*app, QStringLiteral("pde"));
  (void)texts;
  return *app;
}

// Runs the action; the message box it opens is read and dismissed. Empty when none opened.
inline QString answerMessageBox(const std::function<void()>& action) {
  QString seen;
  QTimer poll;
  poll.setInterval(5);
  QObject::connect(&poll, &QTimer::timeout, [&seen] {
    if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
      seen = box->text();
      box->accept();
    }
  });
  poll.start();
  action();
  return seen;
}

}  // namespace pymtest::pde
