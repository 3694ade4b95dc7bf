#include "maintenance/wizard/mainte_text.h"

#include <QLocale>

namespace pym::wizard {

std::uint32_t versionValue(const QString& text) {
  std::uint32_t value = 0;
  for (const QChar c : text) {
    if (c == QLatin1Char('.')) continue;
    bool isHex = false;
    const int digit = QString(c).toInt(&isHex, 16);
    if (!isHex) break;  // reading stops at the first character that is no digit
    value = (value << 4) | static_cast<std::uint32_t>(digit);
  }
  return value;
}

bool scanCharSet(const QString& text, const QString& allowed) {
  for (const QChar c : text)
    if (!allowed.contains(c)) return false;
  return true;
}

QString stringWithFormat(const QDateTime& date, const QString& format) {
  return QLocale::c().toString(date.toLocalTime(), format);
}

}  // namespace pym::wizard
