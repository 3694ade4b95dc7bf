/*
 * Claims a name on the session bus or, when another viewer has it, sends that viewer this start's
 * request. The first viewer exports its slots, so such a call arrives in openFiles or showWindow,
 * which pass it to the callbacks given at construction.
 */
#include "viewer/single_instance.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>

namespace pym::viewer {

ViewerBus::ViewerBus(Opener opener, Shower shower, QObject* parent)
    : QObject(parent), opener_(std::move(opener)), shower_(std::move(shower)) {}

ViewerBus::Start ViewerBus::claim(const QStringList& paths, bool show) {
  QDBusConnection bus = QDBusConnection::sessionBus();
  if (!bus.isConnected()) return Start::NoBus;
  if (bus.registerService(QString::fromLatin1(kBusService))) {
    bus.registerObject(QString::fromLatin1(kBusPath), this, QDBusConnection::ExportAllSlots);
    return Start::First;
  }
  // Files take precedence over showing the window. With neither, openFiles goes out with an empty
  // list, which still finds out whether the other viewer answers.
  const bool showing = show && paths.isEmpty();
  QDBusMessage call = QDBusMessage::createMethodCall(QString::fromLatin1(kBusService),
                                                     QString::fromLatin1(kBusPath),
                                                     QString::fromLatin1(kBusInterface),
                                                     showing ? QStringLiteral("showWindow") : QStringLiteral("openFiles"));
  if (!showing) call << paths;
  // Blocks for up to ten seconds; an error or a timeout counts as unanswered.
  const QDBusMessage reply = bus.call(call, QDBus::Block, 10000);
  // A second watcher of the folder would open, and delete, the same jobs: better none.
  return reply.type() == QDBusMessage::ReplyMessage ? Start::HandedOver : Start::Unanswered;
}

void ViewerBus::openFiles(const QStringList& paths) {
  if (opener_) opener_(paths);
}

void ViewerBus::showWindow() {
  if (shower_) shower_();
}

}  // namespace pym::viewer
