// PdeHost QUEUE [FILE]: the driver's print-dialog panels for a queue; saves the options as
// the queue's defaults or prints FILE with them.
#include <QApplication>

#include <cstdio>

#include "pde/host/pde_host_window.h"
#include "platform/qt/texts.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QApplication::setApplicationName(QStringLiteral("PdeHost"));
  pym::qt::install_texts(app, QStringLiteral("pde"));
  QApplication::setApplicationDisplayName(pym::qt::text("PdeHostName"));
  const QStringList arguments = QApplication::arguments();
  if (arguments.size() < 2 || arguments.size() > 3) {
    std::fprintf(stderr, "%s\n", qPrintable(pym::qt::text("PdeHostUsage")));
    return 2;
  }
  pde::QueueHost host(arguments[1].toStdString());
  if (!host.ok()) {
    std::fprintf(stderr, "%s\n",
                 qPrintable(pym::qt::text("ErrorQueue").arg(arguments[1], QString::fromStdString(host.error()))));
    return 1;
  }
  pde::PdeHostWindow window(host, arguments.size() == 3 ? arguments[2].toStdString() : std::string());
  window.show();
  return app.exec();
}
