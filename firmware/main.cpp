// FirmwareUpdater: checks a firmware file, sends the components newer than the printer's
// and tells after the printer's restart whether the update took.
#include <sys/socket.h>
#include <unistd.h>

#include <QApplication>
#include <QCommandLineParser>
#include <QSocketNotifier>
#include <csignal>

#include "firmware/firmware_app.h"
#include "platform/qt/command_line.h"
#include "platform/qt/texts.h"

namespace {

int g_signalPipe[2] = {-1, -1};

void OnTerminate(int) {
  const char byte = 1;
  [[maybe_unused]] const ssize_t written = ::write(g_signalPipe[1], &byte, 1);
}

}  // namespace

int main(int argc, char** argv) {
  QCommandLineParser parser;
  parser.setApplicationDescription(QStringLiteral(
      "Checks a firmware file (.qwf), sends the components newer than the printer's to the printer\n"
      "chosen among the print system's queues and tells after its restart whether the update took."));
  if (const auto status = pym::qt::parse_command_line(parser, QStringLiteral("FirmwareUpdater"), argc, argv))
    return *status;

  QApplication app(argc, argv);
  QApplication::setApplicationName(QStringLiteral("FirmwareUpdater"));
  pym::qt::install_texts(app, QStringLiteral("firmware"));
  pym::wizard::AppDelegate delegate(pym::firmware::pageSetTable(), pym::firmware::appOptions());
  delegate.applicationDidFinishLaunching();

  // SIGTERM ends the event loop like quitting does; a firmware transfer that runs is
  // still waited for below, so the printer never gets half an image from us.
  if (::socketpair(AF_UNIX, SOCK_STREAM, 0, g_signalPipe) == 0) {
    auto* notifier = new QSocketNotifier(g_signalPipe[0], QSocketNotifier::Read, &app);
    QObject::connect(notifier, &QSocketNotifier::activated, &app, [] { QCoreApplication::quit(); });
    struct sigaction action {};
    action.sa_handler = OnTerminate;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    sigaction(SIGTERM, &action, nullptr);
  }
  delegate.window()->show();
  const int status = QApplication::exec();
  delegate.sheet()->waitUntilIdle();
  return status;
}
