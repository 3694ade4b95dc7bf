// PYM6SPFileViewer: shows job files, sends them to a printer and opens the jobs that
// file-output queues finish in the cache folder.
#include <QApplication>
#include <QCommandLineParser>
#include <QFile>
#include <QFileInfo>
#include <QSettings>

#include <cstdio>

#include "api/cache_folder.h"
#include "platform/qt/command_line.h"
#include "platform/qt/texts.h"
#include "viewer/document_controller.h"
#include "viewer/single_instance.h"

namespace {

void describe_command_line(QCommandLineParser& parser) {
  parser.setApplicationDescription(QStringLiteral(
      "Shows job files (.ovk6e, .ovk6, .ovkp, .ovk4), sends them to a print queue and opens the jobs\n"
      "that file-output queues finish in the cache folder, which it keeps watching without a window.\n"
      "A second start in the same session hands its files to the running viewer."));
  parser.addPositionalArgument(QStringLiteral("FILE"), QStringLiteral("job files to show"),
                               QStringLiteral("[FILE...]"));
  parser.addOption({QStringLiteral("background"),
                    QStringLiteral("Start without a window and watch the cache folder (as without files).")});
}

}  // namespace

int main(int argc, char** argv) {
  QCommandLineParser parser;
  describe_command_line(parser);
  if (const auto status = pym::qt::parse_command_line(parser, QStringLiteral("PYM6SPFileViewer"), argc, argv))
    return *status;

  QApplication app(argc, argv);
  QApplication::setApplicationName(QStringLiteral("PYM6SPFileViewer"));
  QApplication::setOrganizationDomain(QStringLiteral("tessary.com"));
  QApplication::setDesktopFileName(QStringLiteral("com.tessary.pym6sp.FileViewer"));
  pym::qt::install_texts(app, QStringLiteral("viewer"));
  QApplication::setApplicationDisplayName(pym::qt::text("IDS_APP_TITLE"));
  // It keeps watching the cache folder while no job is shown.
  QApplication::setQuitOnLastWindowClosed(false);

  QStringList paths;
  for (const QString& argument : parser.positionalArguments())
    paths << QFileInfo(argument).absoluteFilePath();

  pym::viewer::DocumentController* controller = nullptr;
  pym::viewer::ViewerBus bus([&controller](const QStringList& handed) {
    if (!controller) return;
    for (const QString& path : handed) {
      const std::string bytes = QFile::encodeName(path).toStdString();
      if (!controller->openDocument(bytes))
        std::fprintf(stderr, "PYM6SPFileViewer: %s: not a job file that can be shown\n", bytes.c_str());
    }
  });
  switch (bus.claim(paths)) {
    case pym::viewer::ViewerBus::Start::HandedOver:
      return 0;
    case pym::viewer::ViewerBus::Start::Unanswered:
      std::fprintf(stderr, "PYM6SPFileViewer: another viewer runs in this session but does not answer\n");
      return 1;
    case pym::viewer::ViewerBus::Start::First:
    case pym::viewer::ViewerBus::Start::NoBus:
      break;
  }

  const QSettings settings;
  const auto limit = settings.value(QStringLiteral("cacheFileSizeLimit"),
                                    QVariant::fromValue<qulonglong>(pym::viewer::kDefaultSizeLimit))
                         .toULongLong();
  pym::viewer::DocumentController documents(pym::cache_folder("pym6sp"));
  documents.checker().setSizeLimit(limit);
  controller = &documents;
  documents.applicationDidFinishLaunching();
  for (const QString& path : paths) {
    const std::string bytes = QFile::encodeName(path).toStdString();
    if (!documents.openDocument(bytes))
      std::fprintf(stderr, "PYM6SPFileViewer: %s: not a job file that can be shown\n", bytes.c_str());
  }
  QObject::connect(&app, &QCoreApplication::aboutToQuit, [&documents] { documents.applicationWillTerminate(); });
  return app.exec();
}
