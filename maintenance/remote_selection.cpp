/*
 * Passes texts over the session bus both ways: an object subscribes for its lifetime and re-emits
 * what arrives as received(), while the static post() sends the same signal without an object.
 */
#include "maintenance/remote_selection.h"

#include <QDBusConnection>
#include <QDBusMessage>

namespace pym::maintenance {

RemoteSelection::RemoteSelection(QObject* parent) : QObject(parent) {
  // The empty service name accepts the signal from any sender; path, interface and member must
  // still match.
  listening_ = QDBusConnection::sessionBus().connect(QString(), kSelectionPath, kSelectionInterface,
                                                     kSelectionMember, this, SLOT(onSignal(QString)));
}

RemoteSelection::~RemoteSelection() {
  if (listening_)
    QDBusConnection::sessionBus().disconnect(QString(), kSelectionPath, kSelectionInterface, kSelectionMember, this,
                                             SLOT(onSignal(QString)));
}

void RemoteSelection::onSignal(const QString& text) { emit received(text); }

bool RemoteSelection::post(const QString& text) {
  QDBusMessage signal = QDBusMessage::createSignal(kSelectionPath, kSelectionInterface, kSelectionMember);
  signal << text;
  // True means the message was queued for sending, not that a program received it.
  return QDBusConnection::sessionBus().send(signal);
}

}  // namespace pym::maintenance
