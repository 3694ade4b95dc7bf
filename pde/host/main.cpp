// PdeHost QUEUE [FILE]: the driver's print-dialog panels for a queue; saves the options as
// the queue's defaults or prints FILE with them.
#include <QApplication>
#include <QCommandLineParser>

#include <cstdio>

#include "pde/host/pde_host_window.h"
#include "platform/qt/command_line.h"
#include "platform/qt/texts.h"

// Exits with 2 for a wrong number of arguments, 1 when the queue cannot be opened, and otherwise
// with the event loop's result.
int main(int argc, char** argv) {
  QCommandLineParser parser;
  parser.setApplicationDescription(QStringLiteral(
      "Shows the driver's print-dialog panels for QUEUE, a print queue of this driver: Save keeps\n"
      "the choices as your default options of the queue, Print sends FILE with them."));
  parser.addPositionalArgument(QStringLiteral("QUEUE"), QStringLiteral("the print queue"));
  parser.addPositionalArgument(QStringLiteral("FILE"), QStringLiteral("a file to print"), QStringLiteral("[FILE]"));
  // A status from the parser ends the program before the QApplication below is constructed.
  if (const auto status = pym::qt::parse_command_line(parser, QStringLiteral("PdeHost"), argc, argv)) return *status;

  QApplication app(argc, argv);
  QApplication::setApplicationName(QStringLiteral("PdeHost"));
  // Comes before the text() calls below, which look up the display name and the error messages.
  pym::qt::install_texts(app, QStringLiteral("pde"));
  QApplication::setApplicationDisplayName(pym::qt::text("PdeHostName"));
  const QStringList arguments = parser.positionalArguments();
  if (arguments.isEmpty() || arguments.size() > 2) {
    std::fprintf(stderr, "%s\n", qPrintable(pym::qt::text("PdeHostUsage")));
    return 2;
  }
  // Declared before the window, so it is destroyed after it. The window keeps a reference to the
  // host, and its panels still use it while they are being destroyed.
  pde::QueueHost host(arguments[0].toStdString());
  if (!host.ok()) {
    std::fprintf(stderr, "%s\n",
                 qPrintable(pym::qt::text("ErrorQueue").arg(arguments[0], QString::fromStdString(host.error()))));
    return 1;
  }
  // An empty string stands for no FILE, and the window then offers saving only.
  pde::PdeHostWindow window(host, arguments.size() == 2 ? arguments[1].toStdString() : std::string());
  window.show();
  return app.exec();
}
