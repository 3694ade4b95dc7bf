#include "viewer/single_instance.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>

namespace pym::viewer {

ViewerBus::ViewerBus(Opener opener, QObject* parent) : QObject(parent), opener_(std::move(opener)) {}

ViewerBus::Start ViewerBus::claim(const QStringList& paths) {
  QDBusConnection bus = QDBusConnection::sessionBus();
  if (!bus.isConnected()) return Start::NoBus;
  if (bus.registerService(QString::fromLatin1(kBusService))) {
    bus.registerObject(QString::fromLatin1(kBusPath), this, QDBusConnection::ExportAllSlots);
    return Start::First;
  }
  QDBusMessage call = QDBusMessage::createMethodCall(QString::fromLatin1(kBusService),
                                                     QString::fromLatin1(kBusPath),
                                                     QString::fromLatin1(kBusInterface),
                                                     QStringLiteral("openFiles"));
  call << paths;
  const QDBusMessage reply = bus.call(call, QDBus::Block, 10000);
  // A second watcher of the folder would open, and delete, the same jobs: better none.
  return reply.type() == QDBusMessage::ReplyMessage ? Start::HandedOver : Start::Unanswered;
}

void ViewerBus::openFiles(const QStringList& paths) {
  if (opener_) opener_(paths);
}

}  // namespace pym::viewer
