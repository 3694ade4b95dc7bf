#pragma once
// Where the printer's log is saved.
#include <QDateTime>
#include <QString>

namespace pym::maintenance {

// The last four of the serial's first eight characters, each character other than an
// ASCII letter or digit written "_" (the serial comes from the printer and must not
// make a path or carry control bytes into the name).
QString logSerialPart(const QString& serial);
// "PYM6E_xxxx<serial part>_<yyMMdd_HHmm of `when` in UTC>.log".
QString logFileName(const QString& serial, const QDateTime& when);
// The folder the log page proposes: the user's Documents folder, or the home folder where
// there is no Documents folder (a folder that is not there would only be refused).
QString logFolder(const QString& documents, const QString& home);
// Opens the path for writing, creating or emptying the file, and closes it again.
bool isCreateFile(const QString& path);

inline constexpr int kLogProgressMax = 42001;

}  // namespace pym::maintenance
