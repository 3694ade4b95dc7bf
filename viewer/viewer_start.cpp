/*
 * Decides whether this start becomes a viewer or hands its request to a running one and ends.
 * launch() settles that on the bus first, then sets up the documents, opens the files and shows
 * the start window if wanted. Later calls from other starts come in through the same open() and
 * showStartWindow(), which do nothing until documents_ exists.
 */
#include "viewer/viewer_start.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QSettings>

#include <cstdio>

#include "viewer/document_controller.h"
#include "viewer/single_instance.h"
#include "viewer/start_window.h"

namespace pym::viewer {

StartArguments parse_arguments(const QStringList& arguments) {
  StartArguments parsed;
  for (const QString& argument : arguments) {
    // Only this exact word is an option, at any position; everything else is taken as a path.
    if (argument == QLatin1String("--background")) parsed.background = true;
    else parsed.paths << QFileInfo(argument).absoluteFilePath();
  }
  return parsed;
}

ViewerStart::ViewerStart(StartArguments arguments, std::string folder, bool useBus)
    : arguments_(std::move(arguments)), folder_(std::move(folder)), useBus_(useBus) {}

// Defined here because the header only declares the types its unique_ptr members must delete.
ViewerStart::~ViewerStart() = default;

std::optional<int> ViewerStart::launch() {
  if (useBus_) {
    bus_ = std::make_unique<ViewerBus>([this](const QStringList& handed) { open(handed); },
                                       [this] { showStartWindow(); });
    switch (bus_->claim(arguments_.paths, !arguments_.background)) {
      case ViewerBus::Start::HandedOver:
        return 0;
      case ViewerBus::Start::Unanswered:
        std::fprintf(stderr, "PYM6SPFileViewer: another viewer runs in this session but does not answer\n");
        return 1;
      case ViewerBus::Start::First:
      // Without a bus no other viewer can be found, so this start carries on as if it were the
      // first.
      case ViewerBus::Start::NoBus:
        break;
    }
  }

  const QSettings settings;
  const auto limit = settings.value(QStringLiteral("cacheFileSizeLimit"),
                                    QVariant::fromValue<qulonglong>(kDefaultSizeLimit))
                         .toULongLong();
  documents_ = std::make_unique<DocumentController>(folder_);
  // Set before applicationDidFinishLaunching(), so the checker has the limit when that work
  // starts.
  documents_->checker().setSizeLimit(limit);
  documents_->applicationDidFinishLaunching();
  open(arguments_.paths);
  if (arguments_.paths.isEmpty() && !arguments_.background) showStartWindow();
  // Runs the documents' own ending while they still exist, before the event loop returns and the
  // members are destroyed.
  connect(QCoreApplication::instance(), &QCoreApplication::aboutToQuit, this, [this] {
    if (documents_) documents_->applicationWillTerminate();
  });
  return std::nullopt;
}

void ViewerStart::open(const QStringList& paths) {
  if (!documents_) return;
  for (const QString& path : paths) {
    // Turns the path into the bytes the file system uses. A file that fails is reported and the
    // loop goes on to the next.
    const std::string bytes = QFile::encodeName(path).toStdString();
    if (!documents_->openDocument(bytes))
      std::fprintf(stderr, "PYM6SPFileViewer: %s: not a job file that can be shown\n", bytes.c_str());
  }
}

void ViewerStart::showStartWindow() {
  if (!documents_) return;
  // Built at the first showing and reused afterwards; the waiting text is refreshed each time, as
  // watching may have changed since.
  if (!window_)
    window_ = std::make_unique<StartWindow>(QString::fromStdString(documents_->folder()),
                                            [this] { documents_->runOpenCommand(); });
  window_->setWaiting(documents_->watching());
  window_->show();
  window_->raise();
  window_->activateWindow();
}

}  // namespace pym::viewer
