/*
 * Provides radio rows, a ticking clock field and a typing observer for the procedure pages. Each
 * wraps Qt objects or connections that belong to the page's widgets.
 */
#include "maintenance/pages/page_widgets.h"

#include <QDateTime>

#include "maintenance/wizard/mainte_text.h"

namespace pym::maintenance {

// Without a layout the buttons are still created and grouped, but the caller has to place them.
RadioRows::RadioRows(QWidget* parent, QVBoxLayout* layout, const char* name,
                         const std::vector<const char*>& cells)
    : group_(new QButtonGroup(parent)) {
  group_->setObjectName(QString::fromLatin1(name));
  int row = 0;
  for (const char* cell : cells) {
    auto* button = Named(new QRadioButton(parent), cell);
    button->setProperty("tag", row);
    group_->addButton(button, row++);
    if (layout != nullptr) layout->addWidget(button);
    cells_.push_back(button);
  }
}

void RadioRows::selectRow(int row) {
  if (row >= 0 && row < size()) {
    cells_[static_cast<std::size_t>(row)]->setChecked(true);
    return;
  }
  // An exclusive group keeps one button on; let go of it for a moment.
  group_->setExclusive(false);
  for (QRadioButton* cell : cells_) cell->setChecked(false);
  group_->setExclusive(true);
}

ClockField::ClockField(QObject* owner) : timer_(new QTimer(owner)) {
  timer_->setObjectName(QStringLiteral("timer"));
  timer_->setInterval(1000);
  // The slot captures this while the timer belongs to the owner, so the ClockField must stay at
  // its address for as long as the timer can fire.
  QObject::connect(timer_, &QTimer::timeout, owner, [this] { show(); });
}

void ClockField::start() {
  // Shown at once, because the first timeout comes only after a second.
  show();
  timer_->start();
}

void ClockField::show() {
  if (field_ != nullptr) field_->setText(wizard::stringWithFormat(QDateTime::currentDateTime(), QStringLiteral("HH:mm")));
}

void TypingObserver::bind(const std::vector<QLineEdit*>& fields, const std::function<void(QLineEdit*)>& changed) {
  // Binding again replaces the earlier fields; otherwise one keystroke would be reported twice.
  // Each connection keeps its own copy of the callback.
  unbind();
  for (QLineEdit* field : fields)
    connections_.push_back(QObject::connect(field, &QLineEdit::textEdited, field, [field, changed] { changed(field); }));
}

void TypingObserver::unbind() {
  for (const auto& connection : connections_) QObject::disconnect(connection);
  connections_.clear();
}

std::uint32_t secondsNow() { return static_cast<std::uint32_t>(QDateTime::currentSecsSinceEpoch()); }

}  // namespace pym::maintenance
