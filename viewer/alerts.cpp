/*
 * Shows a modal warning or, while a capture lives, appends the message to the newest one; captures
 * nest and must end in reverse order, since each restores its predecessor.
 */
#include "viewer/alerts.h"

#include <QGuiApplication>
#include <QMessageBox>

namespace pym::viewer {
namespace {
ScopedAlertCapture* capture = nullptr;
}

ScopedAlertCapture::ScopedAlertCapture() : previous_(capture) { capture = this; }
ScopedAlertCapture::~ScopedAlertCapture() { capture = previous_; }

void show_alert(QWidget* parent, const QString& message) {
  if (capture) {
    capture->messages_.append(message);
    return;
  }
  QMessageBox box(QMessageBox::Warning, QGuiApplication::applicationDisplayName(), message, QMessageBox::Ok, parent);
  box.exec();
}

}  // namespace pym::viewer
