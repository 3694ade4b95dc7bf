// PYM6SPFileViewer: shows job files, sends them to a printer and opens the jobs that
// file-output queues finish in the cache folder.
#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QSettings>

#include <cstdio>

#include "api/cache_folder.h"
#include "platform/qt/texts.h"
#include "viewer/document_controller.h"
#include "viewer/single_instance.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QApplication::setApplicationName(QStringLiteral("PYM6SPFileViewer"));
  QApplication::setOrganizationDomain(QStringLiteral("tessary.com"));
  QApplication::setDesktopFileName(QStringLiteral("com.tessary.pym6sp.FileViewer"));
  pym::qt::install_texts(app, QStringLiteral("viewer"));
  QApplication::setApplicationDisplayName(pym::qt::text("IDS_APP_TITLE"));
  // It keeps watching the cache folder while no job is shown.
  QApplication::setQuitOnLastWindowClosed(false);

  QStringList paths;
  for (const QString& argument : QApplication::arguments().mid(1))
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
