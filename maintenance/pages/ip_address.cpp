#include "maintenance/pages/ip_address.h"

#include <arpa/inet.h>

#include <QRegularExpression>

namespace pym::maintenance {

QString addressString(std::uint32_t value) {
  return QStringLiteral("%1.%2.%3.%4").arg(value >> 24).arg((value >> 16) & 0xFF).arg((value >> 8) & 0xFF).arg(value & 0xFF);
}

bool addressUInt(const QString& text, std::uint32_t& value) {
  value = 0;
  // A text that is not plain ASCII is no address; Latin-1 would turn it into one. inet_aton
  // stops at white space and takes what precedes it, so "10.0.0.1 x" would pass as an address.
  for (const QChar c : text)
    if (c.unicode() == 0 || c.unicode() > 0x7F || c.isSpace()) return false;
  in_addr address{};
  if (inet_aton(text.toLatin1().constData(), &address) == 0) return false;
  value = ntohl(address.s_addr);
  return true;
}

QString filterHostname(const QString& text) {
  static const QRegularExpression other(QStringLiteral("[^A-Za-z0-9.-]"));
  QString filtered = text;
  return filtered.remove(other);
}

}  // namespace pym::maintenance
