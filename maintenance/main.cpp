// MaintenanceTool: the wizard of the maintenance procedures.
#include <QApplication>

#include "maintenance/procedures.h"
#include "platform/qt/texts.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QApplication::setApplicationName(QStringLiteral("MaintenanceTool"));
  pym::qt::install_texts(app, QStringLiteral("maintenance"));
  pym::wizard::AppOptions options;
  options.windowTitleKey = QStringLiteral("IDS_APP_TITLE");
  pym::wizard::AppDelegate delegate(pym::maintenance::procedureTable(), options);
  delegate.applicationDidFinishLaunching();
  delegate.window()->show();
  const int status = QApplication::exec();
  delegate.sheet()->waitUntilIdle();
  return status;
}
