#include "platform/qt/shown_field.h"

#include <QLineEdit>
#include <QPalette>

namespace pym::qt {

void make_shown_only(QLineEdit* field) {
  field->setReadOnly(true);
  field->setFrame(false);
  QPalette palette = field->palette();
  palette.setBrush(QPalette::Base, Qt::transparent);
  field->setPalette(palette);
  // Tab passes it by; the value can still be selected and copied with the mouse.
  field->setFocusPolicy(Qt::NoFocus);
}

}  // namespace pym::qt
