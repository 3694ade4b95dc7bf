#pragma once
// Texts by message key. Each application embeds one table per language (<base>_<lang>.qm,
// compiled id-based); English holds every key and is the fallback of the others.
#include <QCoreApplication>
#include <QString>

namespace pym::qt {

// The text of a key in the user's language; a key no table holds shows as itself, so a
// label is never empty.
QString text(const char* key);
inline QString text(const QString& key) { return text(key.toUtf8().constData()); }

// Installs the tables of `base` for the first of the system's UI languages that has one,
// English beneath it. Returns false when not even the English table is embedded.
bool install_texts(QCoreApplication& app, const QString& base);

}  // namespace pym::qt
