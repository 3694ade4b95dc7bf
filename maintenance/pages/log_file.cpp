/*
 * Makes the name and the folder for a saved printer log and tests whether the file can be written.
 */
#include "maintenance/pages/log_file.h"

#include <QFile>
#include <QFileInfo>
#include <QLocale>

namespace pym::maintenance {

QString logSerialPart(const QString& serial) {
  // "ABCD1234XY" is cut to "ABCD1234" and then to "1234"; a shorter serial such as "AB" gives just
  // "AB".
  const QString first = serial.left(8);
  QString part = first.right(4);
  for (QChar& c : part) {
    const char16_t u = c.unicode();
    const bool plain = (u >= '0' && u <= '9') || (u >= 'A' && u <= 'Z') || (u >= 'a' && u <= 'z');
    if (!plain) c = QLatin1Char('_');
  }
  return part;
}

QString logFileName(const QString& serial, const QDateTime& when) {
  return QStringLiteral("PYM6E_xxxx%1_%2.log")
      .arg(logSerialPart(serial), QLocale::c().toString(when.toUTC(), QStringLiteral("yyMMdd_HHmm")));
}

QString logFolder(const QString& documents, const QString& home) {
  return !documents.isEmpty() && QFileInfo(documents).isDir() ? documents : home;
}

bool isCreateFile(const QString& path) {
  QFile file(path);
  // Truncate empties an existing file as soon as the test succeeds.
  if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) return false;
  file.close();
  return true;
}

}  // namespace pym::maintenance
