/*
 * Normalises typed head serials, checks them against the pattern for their row, and works out
 * which head rows are still to be done from a bit mask.
 */
#include "maintenance/pages/head_serial.h"

#include <QRegularExpression>

namespace pym::maintenance {

QString halfWidth(const QString& text) {
  QString plain = text;
  for (QChar& c : plain) {
    const char16_t u = c.unicode();
    // For example, U+FF16 less 0xFEE0 is U+0036, the plain "6".
    if (u >= 0xFF01 && u <= 0xFF5E) c = QChar(static_cast<char16_t>(u - 0xFEE0));
    else if (u == 0x3000) c = QLatin1Char(' ');
  }
  return plain;
}

QString cleanSerial(const QString& text) { return halfWidth(text).toUpper().trimmed(); }

bool isHeadSerial(const QString& serial, int row) {
  static const QRegularExpression white(QRegularExpression::anchoredPattern(QStringLiteral("[6][W][A-Z][0-9]{4,4}")));
  static const QRegularExpression other(QRegularExpression::anchoredPattern(QStringLiteral("[6][C][A-Z][0-9]{4,4}")));
  const bool isWhite = row == 2 || row == 3;
  return (isWhite ? white : other).match(serial).hasMatch();
}

int allHeadsMask(bool special) { return special ? 0x3F : 0x0F; }

int firstNotDone(int doneMask, bool special) {
  // Rows 4 and 5 count as done without special heads, so a mask of 0x0F becomes 0x3F and the
  // result is 0.
  const int done = doneMask | (special ? 0 : 0x30);
  for (int row = 0; row < kHeadRows; ++row)
    if ((done & (1 << row)) == 0) return row;
  return 0;
}

}  // namespace pym::maintenance
