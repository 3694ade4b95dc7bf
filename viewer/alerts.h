#pragma once
// The viewer's modal alerts: one message, one button. Tests capture them instead.
#include <QString>
#include <QStringList>

class QWidget;

namespace pym::viewer {

void show_alert(QWidget* parent, const QString& message);

// While it lives, alerts are recorded here and not shown.
class ScopedAlertCapture {
 public:
  ScopedAlertCapture();
  ~ScopedAlertCapture();
  ScopedAlertCapture(const ScopedAlertCapture&) = delete;
  ScopedAlertCapture& operator=(const ScopedAlertCapture&) = delete;

  const QStringList& messages() const { return messages_; }
  void clear() { messages_.clear(); }

 private:
  friend void show_alert(QWidget*, const QString&);
  QStringList messages_;
  ScopedAlertCapture* previous_;
};

}  // namespace pym::viewer
