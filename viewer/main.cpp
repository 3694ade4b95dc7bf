// PYM6SPFileViewer [--background] [FILE...]: shows job files, sends them to a printer and
// opens the jobs that file-output queues finish in the cache folder.
#include <QApplication>

#include "api/cache_folder.h"
#include "platform/qt/texts.h"
#include "viewer/viewer_start.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QApplication::setApplicationName(QStringLiteral("PYM6SPFileViewer"));
  QApplication::setOrganizationDomain(QStringLiteral("tessary.com"));
  QApplication::setDesktopFileName(QStringLiteral("com.tessary.pym6sp.FileViewer"));
  pym::qt::install_texts(app, QStringLiteral("viewer"));
  QApplication::setApplicationDisplayName(pym::qt::text("IDS_APP_TITLE"));
  // It keeps watching the cache folder while no window is open; only Quit ends it.
  QApplication::setQuitOnLastWindowClosed(false);

  pym::viewer::ViewerStart start(pym::viewer::parse_arguments(QApplication::arguments().mid(1)),
                                 pym::cache_folder("pym6sp"));
  if (const auto status = start.launch()) return *status;
  return app.exec();
}
