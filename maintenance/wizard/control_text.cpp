#include "maintenance/wizard/control_text.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QTextEdit>

#include "api/send_prn.h"
#include "platform/qt/texts.h"

namespace pym::wizard {

QString LocalizedText(const char* key1, const char* key2, const char* key3) {
  QString joined = pym::qt::text(key1);
  for (const char* key : {key2, key3})
    if (key != nullptr) joined += QStringLiteral("\n\n") + pym::qt::text(key);
  return joined;
}

static void Apply(QWidget* control, const QString& text) {
  if (auto* label = qobject_cast<QLabel*>(control)) label->setText(text);
  else if (auto* field = qobject_cast<QLineEdit*>(control)) field->setText(text);
  else if (auto* edit = qobject_cast<QTextEdit*>(control)) edit->setPlainText(text);
  else if (auto* plain = qobject_cast<QPlainTextEdit*>(control)) plain->setPlainText(text);
  else if (auto* button = qobject_cast<QAbstractButton*>(control)) button->setText(text);
  else if (auto* group = qobject_cast<QGroupBox*>(control)) group->setTitle(text);
  else if (control != nullptr) control->setWindowTitle(text);
}

void SetControlLocalizedText(QWidget* control, const char* key) { Apply(control, LocalizedText(key)); }

void SetControlLocalizedText2(QWidget* control, const char* key1, const char* key2) {
  Apply(control, LocalizedText(key1, key2));
}

void SetControlLocalizedText3(QWidget* control, const char* key1, const char* key2, const char* key3) {
  Apply(control, LocalizedText(key1, key2, key3));
}

static QString ResourcePath(const QString& name) {
  const QByteArray setting = qgetenv(pym::kResourceDirSetting);
  const QString folder = setting.isEmpty() ? QCoreApplication::applicationDirPath() + QStringLiteral("/Resources")
                                           : QString::fromLocal8Bit(setting);
  return folder + QLatin1Char('/') + name;
}

void SetImageViewResource(QLabel* imageView, const QString& name) {
  if (imageView == nullptr) return;
  // A name that would leave the folder is as missing as an absent file.
  QPixmap image;
  if (!name.contains(QLatin1Char('/'))) image.load(ResourcePath(name));
  if (image.isNull()) qWarning("picture %s is missing from the resource folder", qUtf8Printable(name));
  imageView->setPixmap(image);
}

}  // namespace pym::wizard
