// Sending a document's job: the queues that take it found on a worker, the chooser when
// there are several, the file sent on a worker.
#include "viewer/document.h"

#include <sys/stat.h>

#include <QFutureWatcher>
#include <QHeaderView>
#include <QPushButton>
#include <QTableView>
#include <QtConcurrent/QtConcurrentRun>

#include "platform/qt/texts.h"
#include "viewer/alerts.h"
#include "viewer/send_queue.h"

namespace pym::viewer {

using pym::qt::text;

// One row per name, in the order of `printers`; sendCandidatesArrived relies on this when it turns
// the selected row back into a queue name.
void PrnSource::setTable(QTableView* table, const std::vector<std::string>& printers) {
  names_ = printers;
  QStringList shown;
  for (const std::string& name : printers) shown << QString::fromUtf8(name);
  setStringList(shown);
  if (table) table->setModel(this);
}

// Does nothing when the path is empty, gone or a directory; stat follows links, so a link to a job
// passes. The button goes off before the search starts, so a second click cannot start another,
// and sendCandidatesArrived or printerSendFile turns it on again on each way out.
void Document::pushSend() {
  struct stat st {};
  if (file_.empty() || ::stat(file_.c_str(), &st) != 0 || S_ISDIR(st.st_mode)) return;
  buttonSend_->setEnabled(false);
  buttonSend_->setText(text("IDS_BUTTON_SENDING"));
  const std::uint32_t mask = send_mask(file_);
  auto* watcher = new QFutureWatcher<std::vector<std::string>>(this);
  // Connected before setFuture, so that even a search that ends at once is reported. The document
  // is both parent and context: if it goes first, the result is dropped.
  connect(watcher, &QFutureWatcherBase::finished, this, [this, watcher] {
    watcher->deleteLater();
    sendCandidatesArrived(watcher->result());
  });
  watcher->setFuture(QtConcurrent::run([mask] { return send_candidates(mask); }));
}

void Document::sendCandidatesArrived(const std::vector<std::string>& names) {
  const auto idle = [this] {
    buttonSend_->setText(text("IDS_BUTTON_PRINTFILE"));
    buttonSend_->setEnabled(true);
  };
  if (names.empty()) {
    idle();
    return show_alert(this, text("IDS_ERR_OFFLINE"));
  }
  // Exactly kMaxQueues names still reach the chooser.
  if (names.size() > kMaxQueues) {
    idle();
    return show_alert(this, text("IDS_ERR_TOOMANY"));
  }
  if (names.size() == 1) return printerSendFile(names.front());
  prnSource_->setTable(tableSelect_, names);
  tableSelect_->horizontalHeader()->hide();
  // The panel is used again for each send, so a row left selected earlier must not count as this
  // answer.
  tableSelect_->clearSelection();
  tableSelect_->setCurrentIndex({});
  tableSelect_->scrollToTop();
  const QRect frame = geometry();
  panelSelect_->move(frame.x() + frame.width() / 2 - panelSelect_->width() / 2,
                     frame.y() + frame.height() / 2 - panelSelect_->height() / 2);
  panelSelect_->raise();
  const int code = panelSelect_->exec();
  // Any code but kOk, such as the 1 of the panel's Cancel button, ends without sending.
  if (code != SelectPanel::kOk) return idle();
  const QModelIndexList rows = tableSelect_->selectionModel()
                                   ? tableSelect_->selectionModel()->selectedRows()
                                   : QModelIndexList{};
  if (rows.isEmpty()) {
    idle();
    return show_alert(this, text("IDS_NOT_SELECTED"));
  }
  printerSendFile(names.at(static_cast<std::size_t>(rows.front().row())));
}

// The worker gets its own copies of the queue and the path and touches nothing of the document.
// Only a negative result raises an alert, after the button is back on.
void Document::printerSendFile(const std::string& queue) {
  buttonSend_->setEnabled(false);
  buttonSend_->setText(text("IDS_BUTTON_SENDING"));
  auto* watcher = new QFutureWatcher<int>(this);
  connect(watcher, &QFutureWatcherBase::finished, this, [this, watcher] {
    watcher->deleteLater();
    const int result = watcher->result();
    buttonSend_->setText(text("IDS_BUTTON_PRINTFILE"));
    buttonSend_->setEnabled(true);
    if (result < 0)
      show_alert(this, text("IDS_ERR_SEND") + QLatin1Char('\n') +
                           QString::asprintf("Error code : %d", result));
  });
  // The path goes as the bytes it came as.
  const std::string path = file_;
  watcher->setFuture(QtConcurrent::run([queue, path] { return send_file(queue, path); }));
}

}  // namespace pym::viewer
