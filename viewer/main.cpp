// PYM6SPFileViewer [--background] [FILE...]: shows job files, sends them to a printer and
// opens the jobs that file-output queues finish in the cache folder.
#include <QApplication>
#include <QCommandLineParser>
#include <QFileInfo>

#include "api/cache_folder.h"
#include "platform/qt/command_line.h"
#include "platform/qt/texts.h"
#include "viewer/viewer_start.h"

namespace {

void describe_command_line(QCommandLineParser& parser) {
  parser.setApplicationDescription(QStringLiteral(
      "Shows job files (.ovk6e, .ovk6, .ovkp, .ovk4), sends them to a print queue and opens the jobs\n"
      "that file-output queues finish in the cache folder, which it keeps watching. Started without\n"
      "files it shows a small window of its own; a second start in the same session hands its files\n"
      "to the running viewer, or asks it to show that window."));
  parser.addPositionalArgument(QStringLiteral("FILE"), QStringLiteral("job files to show"),
                               QStringLiteral("[FILE...]"));
  parser.addOption({QStringLiteral("background"),
                    QStringLiteral("Start without any window and watch the cache folder (for a start at login).")});
}

}  // namespace

int main(int argc, char** argv) {
  QCommandLineParser parser;
  describe_command_line(parser);
  // Parsing comes before the QApplication, the object that connects to the display, so a start
  // that ends here does not depend on one.
  if (const auto status = pym::qt::parse_command_line(parser, QStringLiteral("PYM6SPFileViewer"), argc, argv))
    return *status;

  QApplication app(argc, argv);
  // These names must be set before launch(), because the QSettings it builds without arguments
  // finds its store by them.
  QApplication::setApplicationName(QStringLiteral("PYM6SPFileViewer"));
  QApplication::setOrganizationDomain(QStringLiteral("tessary.com"));
  QApplication::setDesktopFileName(QStringLiteral("com.tessary.pym6sp.FileViewer"));
  pym::qt::install_texts(app, QStringLiteral("viewer"));
  // The title is looked up after install_texts has run; StartWindow later copies this display name
  // into its own title.
  QApplication::setApplicationDisplayName(pym::qt::text("IDS_APP_TITLE"));
  // It keeps watching the cache folder while no window is open; only Quit ends it.
  QApplication::setQuitOnLastWindowClosed(false);

  pym::viewer::StartArguments arguments;
  arguments.background = parser.isSet(QStringLiteral("background"));
  // A running viewer may get these paths over the bus and have another working directory, so they
  // are made absolute here: job.ovkp given in /home/a becomes /home/a/job.ovkp.
  for (const QString& argument : parser.positionalArguments())
    arguments.paths << QFileInfo(argument).absoluteFilePath();
  // Declared after app, so it is destroyed first and its windows go while the QApplication still
  // exists.
  pym::viewer::ViewerStart start(std::move(arguments), pym::cache_folder("pym6sp"));
  // A status means this start is over, and the event loop is not entered.
  if (const auto status = start.launch()) return *status;
  return app.exec();
}
