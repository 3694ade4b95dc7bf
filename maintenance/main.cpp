// MaintenanceTool: the wizard of the maintenance procedures.
#include <QApplication>
#include <QCommandLineParser>

#include "maintenance/procedures.h"
#include "platform/qt/command_line.h"
#include "platform/qt/texts.h"

int main(int argc, char** argv) {
  QCommandLineParser parser;
  parser.setApplicationDescription(QStringLiteral(
      "The operator's wizard for the maintenance procedures of the PYM-6 Extra Colors ORGR printers:\n"
      "adjustments with their check patterns, schedules, printer clock, IP address, printer log\n"
      "and head serial numbers, on a printer chosen among the print system's queues."));
  // The command line is handled before the QApplication exists, so a status returned here ends the
  // process without opening a window or connecting to a display.
  if (const auto status = pym::qt::parse_command_line(parser, QStringLiteral("MaintenanceTool"), argc, argv))
    return *status;

  QApplication app(argc, argv);
  QApplication::setApplicationName(QStringLiteral("MaintenanceTool"));
  pym::qt::install_texts(app, QStringLiteral("maintenance"));
  pym::wizard::AppOptions options;
  options.windowTitleKey = QStringLiteral("IDS_APP_TITLE");
  pym::wizard::AppDelegate delegate(pym::maintenance::procedureTable(), options);
  delegate.applicationDidFinishLaunching();
  delegate.window()->show();
  const int status = QApplication::exec();
  // The event loop has ended, but the delegate and the application object still exist; they are
  // destroyed when main returns, so the wait has to come first. The loop's status is already
  // stored, so the wait does not change the exit code.
  delegate.sheet()->waitUntilIdle();
  return status;
}
