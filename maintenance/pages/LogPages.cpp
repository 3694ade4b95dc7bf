/*
 * Downloads the printer's log into a file, in two steps: choosing a folder, then the transfer with
 * its progress bar. Leaving step 0 asks the printer for its serial number, builds the file name
 * from it and stores the full path in logPath_ once the file check has passed. Entering step 1
 * starts the download to that path at once. The download reports from a worker, so its progress
 * reaches the bar through events queued to the main thread.
 */
#include "maintenance/pages/LogPages.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QDir>
#include <QFileDialog>
#include <QMessageBox>
#include <QStandardPaths>
#include <atomic>

#include "maintenance/pages/log_file.h"
#include "maintenance/wizard/NSWizardSheet.h"
#include "maintenance/wizard/control_text.h"
#include "platform/qt/texts.h"

namespace pym::maintenance {

using namespace pym::wizard;

namespace {

// Pieces counted on the worker; the page is told at most once per turn of its event loop.
struct Progress {
  // Total since the start of the download, not the number since the last update.
  std::atomic<int> pieces{0};
  // True while an update is queued and has not yet run.
  std::atomic<bool> posted{false};
  // Turns null when the bar is destroyed, so an update that arrives late finds nothing to set.
  QPointer<QProgressBar> bar;  // main thread only
};

}  // namespace

LogPages::LogPages(QWidget* parent) : NSWizardPages(parent) {
  PageStep folder(this);
  texts_ = {{folder.label("label1Step"), "IDS_STEP1"},
            {folder.label("label1Title"), "IDS_LOG1_1"},
            {folder.label("label1Message"), "IDS_LOG1_2"}};
  auto* row = new QHBoxLayout();
  text1File_ = Named(new QLineEdit(folder.widget), "text1File");
  button1Browse_ = Named(new QPushButton(folder.widget), "button1Browse");
  texts_.push_back({button1Browse_, "IDS_BROWSE"});
  row->addWidget(text1File_, 1);
  row->addWidget(button1Browse_);
  folder.layout->addLayout(row);
  folder.layout->addStretch(1);
  addStep(folder.widget);
  connect(button1Browse_, &QPushButton::clicked, this, [this] { pushBrowse(); });

  PageStep transfer(this);
  texts_.push_back({transfer.label("label2Step"), "IDS_STEP2"});
  texts_.push_back({transfer.label("label2Title"), "IDS_LOG2_1"});
  progress2Log_ = Named(new QProgressBar(transfer.widget), "progress2Log");
  transfer.layout->addWidget(progress2Log_);
  label2Message_ = transfer.label("label2Message");
  transfer.layout->addStretch(1);
  addStep(transfer.widget);
}

void LogPages::viewDidLoad() {
  NSWizardPages::viewDidLoad();
  progress2Log_->setRange(0, kLogProgressMax);
}

void LogPages::setLanguage() {
  for (const auto& [control, key] : texts_) SetControlLocalizedText(control, key);
}

void LogPages::startPage(int step) {
  if (step == 0) {
    // Filled in on each entry to the step, so a folder browsed to earlier is replaced by the
    // default.
    text1File_->setText(QDir::toNativeSeparators(
        logFolder(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation), QDir::homePath())));
    return;
  }
  if (step != 1) return;
  SetControlLocalizedText(label2Message_, "IDS_LOG2_2");
  progress2Log_->setValue(progress2Log_->minimum());
  // An empty button mask for the time of the transfer; adjustWizardButton() in the completion
  // works the buttons out again.
  runCallback(0);

  auto progress = std::make_shared<Progress>();
  progress->bar = progress2Log_;
  // Fetched on the main thread, so the callback on the worker has the sheet at hand without going
  // through the page.
  NSWizardSheet* receiver = sheet();
  const std::string path = QFile::encodeName(logPath_).toStdString();
  run(
      [path, progress, receiver](const SheetOperations& device) {
        return device.getLog(path, [progress, receiver](int) {
          progress->pieces.fetch_add(1, std::memory_order_relaxed);
          // Only the piece that turns posted from false to true queues an update. If 50 pieces
          // arrive before the event loop gets to it, one event is queued and it shows all 50.
          if (!progress->posted.exchange(true))
            QMetaObject::invokeMethod(
                receiver,
                [progress] {
                  // Cleared before the count is loaded. A piece that comes in after the load then
                  // queues a new update; clearing it afterwards could leave the last pieces
                  // unshown.
                  progress->posted = false;
                  if (progress->bar)
                    progress->bar->setValue(std::min(progress->bar->minimum() + progress->pieces.load(), kLogProgressMax));
                },
                Qt::QueuedConnection);
          // A close of the window ends the download here.
          return !receiver->stopRequested();
        });
      },
      [this](int code) {
        if (code != 0) {
          SetControlLocalizedText(label2Message_, "IDS_LOG2_FAILED");
          progress2Log_->setValue(progress2Log_->minimum());
        } else {
          label2Message_->setText(QStringLiteral("%1\n%2").arg(logPath_, pym::qt::text("IDS_LOG2_3")));
          // Set to the end explicitly, since the number of pieces need not reach kLogProgressMax.
          progress2Log_->setValue(progress2Log_->maximum());
        }
        adjustWizardButton();
      });
}

Stop LogPages::stopPage(int step) {
  if (step != 0) return Stop::Yes;
  // Outlives this function, as the operation fills it and the completion reads it. The other two
  // identifiers are asked for by the same call and dropped.
  auto serial = std::make_shared<std::optional<std::string>>();
  return later(
      [serial](const SheetOperations& device) {
        std::optional<std::string> digits, mac;
        return device.getIdentifiers(digits, *serial, mac);
      },
      [this, serial](int code) {
        if (code != 0) {
          sheet()->showAlert(code);
          return false;
        }
        // A printer that reports no serial number gives an empty string here; the time in the name
        // is UTC.
        const QString name = logFileName(QString::fromStdString(serial->value_or(std::string())),
                                         QDateTime::currentDateTimeUtc());
        // The field shows the platform's separators, while QDir works with forward slashes.
        const QString path = QDir(QDir::fromNativeSeparators(text1File_->text())).filePath(name);
        if (!isCreateFile(path)) {
          fileRefused();
          return false;
        }
        // Stored only after the check, as startPage(1) downloads to this path without testing it
        // again.
        logPath_ = path;
        return true;
      });
}

// open() returns at once and the choice arrives through fileSelected; cancelling leaves the field
// as it was. The panel deletes itself on closing.
void LogPages::pushBrowse() {
  auto* panel = new QFileDialog(window(), QString(), QDir::fromNativeSeparators(text1File_->text()));
  panel->setObjectName(QStringLiteral("browsePanel"));
  panel->setFileMode(QFileDialog::Directory);
  panel->setOption(QFileDialog::ShowDirsOnly, true);
  panel->setAttribute(Qt::WA_DeleteOnClose);
  connect(panel, &QFileDialog::fileSelected, this,
          [this](const QString& folder) { text1File_->setText(QDir::toNativeSeparators(folder)); });
  panel->open();
}

// Does not wait for the answer, so the completion that calls it can return false straight away and
// the folder step stays.
void LogPages::fileRefused() {
  // Only the text: no error code goes with it.
  auto* alert = new QMessageBox(QMessageBox::Critical, QGuiApplication::applicationDisplayName(),
                                pym::qt::text("IDS_LOG1_FAILED"), QMessageBox::Ok, window());
  alert->setObjectName(QStringLiteral("alert"));
  alert->setWindowModality(Qt::WindowModal);
  alert->setAttribute(Qt::WA_DeleteOnClose);
  alert->open();
}

}  // namespace pym::maintenance
