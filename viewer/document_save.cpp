// Saving a temporary document: a copy of its job put in place beside the chosen name,
// then the cache folder's file removed.
#include "viewer/document.h"

#include <sys/stat.h>
#include <unistd.h>

#include <QFile>
#include <QFileDialog>

#include <cerrno>

#include "platform/beside_file.h"
#include "platform/qt/texts.h"
#include "viewer/alerts.h"

namespace pym::viewer {

using pym::qt::text;

namespace {

// Copies the whole of `from` into a new file beside `target` and renames it there.
// 0, or the errno of the step that failed (the new file is then removed).
int replace_with_copy(int from, const std::string& target) {
  pym::platform::BesideFile out;
  if (const int failure = out.open(target); failure != 0) return failure;
  char buffer[1 << 16];
  off_t offset = 0;
  for (;;) {
    const ssize_t got = ::pread(from, buffer, sizeof buffer, offset);
    if (got < 0) {
      if (errno == EINTR) continue;
      return errno;
    }
    if (got == 0) break;
    for (ssize_t done = 0; done < got;) {
      const ssize_t put = ::write(out.fd(), buffer + done, static_cast<std::size_t>(got - done));
      if (put < 0) {
        if (errno == EINTR) continue;
        return errno;
      }
      done += put;
    }
    offset += got;
  }
  return out.finish();
}

}  // namespace

QString Document::saveExtension() const {
  return vqpString_->useSpecialInk() ? QStringLiteral("ovk6e") : QStringLiteral("ovk6");
}

void Document::pushBrowse() {
  if (!isTemporary()) {
    if (host_) host_->runOpenCommand();
    return;
  }
  const QString extension = saveExtension();
  QString proposed = vqpString_->JobName();
  if (!proposed.isEmpty()) proposed += QLatin1Char('.') + extension;
  QFileDialog dialog(this);
  dialog.setAcceptMode(QFileDialog::AcceptSave);
  dialog.setNameFilter(QStringLiteral("*.%1").arg(extension));
  dialog.setDefaultSuffix(extension);
  if (!proposed.isEmpty()) dialog.selectFile(proposed);
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return;
  saveTo(dialog.selectedFiles().front());
}

bool Document::saveTo(const QString& chosen) {
  if (!temporary_) return false;
  const std::string target = QFile::encodeName(chosen).toStdString();
  struct stat st {};
  if (::lstat(target.c_str(), &st) == 0) {
    if (S_ISDIR(st.st_mode)) {
      show_alert(this, text("IDS_ERR_SAVEFOLDER"));
      return false;
    }
    if (!S_ISREG(st.st_mode)) {
      show_alert(this, text("IDS_ERR_SAVE") + QLatin1Char('\n') +
                           QString::asprintf("Error code : %d", EEXIST));
      return false;
    }
  }
  const auto slash = target.find_last_of('/');
  const std::string name = slash == std::string::npos ? target : target.substr(slash + 1);
  const std::string dir = slash == std::string::npos ? std::string() : target.substr(0, slash + 1);
  if (host_) host_->ownChange(dir, name);
  if (const int failure = replace_with_copy(temporary_->fd.get(), target); failure != 0) {
    show_alert(this, text("IDS_ERR_SAVE") + QLatin1Char('\n') +
                         QString::asprintf("Error code : %d", failure));
    return false;
  }
  // Saved over its own name, the name now leads to the copy, which stays.
  remove_checked(temporary_->folder->get(), temporary_->name, temporary_->device, temporary_->inode);
  saved_ = true;
  close();
  return true;
}

}  // namespace pym::viewer
