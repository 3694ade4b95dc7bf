#pragma once
// Small text helpers shared by the pages of both wizard applications.
#include <QDateTime>
#include <QString>
#include <cstdint>

namespace pym::wizard {

// The text with every "." removed, read as hexadecimal: "1.02.0003" is 0x01020003.
// Text without hexadecimal digits gives 0; digits beyond 32 bits keep the low bits.
std::uint32_t versionValue(const QString& text);

// True when every character of `text` is one of `allowed`; an empty text is true.
bool scanCharSet(const QString& text, const QString& allowed);

// `date` in the system's time zone, written with `format` in the fixed POSIX locale
// (month and day names in English whatever the user's language).
QString stringWithFormat(const QDateTime& date, const QString& format);

}  // namespace pym::wizard
