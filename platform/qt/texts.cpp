#include "platform/qt/texts.h"

#include <QLocale>
#include <QTranslator>

namespace pym::qt {

QString text(const char* key) {
  QString found = qtTrId(key);
  return found.isEmpty() ? QString::fromUtf8(key) : found;
}

static bool load(QCoreApplication& app, const QString& base, const QString& language) {
  auto translator = new QTranslator(&app);  // owned by the application
  if (!translator->load(QStringLiteral(":/texts/%1_%2.qm").arg(base, language))) {
    delete translator;
    return false;
  }
  QCoreApplication::installTranslator(translator);
  return true;
}

bool install_texts(QCoreApplication& app, const QString& base) {
  // Translators installed later are asked first: English goes in first as the fallback.
  const bool english = load(app, base, QStringLiteral("en"));
  for (QString language : QLocale::system().uiLanguages()) {
    language.replace(QLatin1Char('-'), QLatin1Char('_'));
    const QString primary = language.section(QLatin1Char('_'), 0, 0);
    if (primary == QLatin1String("en")) break;
    if (load(app, base, language) || load(app, base, primary)) break;
  }
  return english;
}

}  // namespace pym::qt
