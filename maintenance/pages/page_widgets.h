#pragma once
// Building blocks of the procedure pages: steps with named outlets, radio matrices, the computer's
// clock and the observation of the user's typing.
#include <QButtonGroup>
#include <QLabel>
#include <QLineEdit>
#include <QMetaObject>
#include <QRadioButton>
#include <QTimer>
#include <QVBoxLayout>
#include <functional>
#include <vector>

#include "maintenance/wizard/NSWizardPages.h"
#include "maintenance/wizard/page_step.h"

namespace pym::maintenance {

using wizard::Named;
using wizard::PageStep;

// Radio rows acting as one; row r is the button of the r-th name, added to `layout`
// unless that is null.
class RadioRows {
 public:
  RadioRows(QWidget* parent, QVBoxLayout* layout, const char* name, const std::vector<const char*>& cells);
  QRadioButton* cell(int row) const { return cells_[static_cast<std::size_t>(row)]; }
  int size() const { return static_cast<int>(cells_.size()); }
  int selectedRow() const { return group_->checkedId(); }  // -1 when none is on
  // -1 (or any row outside) turns every row off.
  void selectRow(int row);
  QButtonGroup* group() const { return group_; }

 private:
  QButtonGroup* group_;
  std::vector<QRadioButton*> cells_;
};

// Shows the computer's time "HH:mm" in a field, refreshed every second while running.
class ClockField {
 public:
  explicit ClockField(QObject* owner);
  void setField(QLineEdit* field) { field_ = field; }
  void start();
  void stop() { timer_->stop(); }
  bool isRunning() const { return timer_->isActive(); }

 private:
  void show();
  QLineEdit* field_ = nullptr;
  QTimer* timer_;
};

// The user's typing in some fields (textEdited: not the page's own writes).
class TypingObserver {
 public:
  void bind(const std::vector<QLineEdit*>& fields, const std::function<void(QLineEdit*)>& changed);
  void unbind();
  bool isBound() const { return !connections_.empty(); }

 private:
  std::vector<QMetaObject::Connection> connections_;
};

// Seconds since 1970 of now, as the printer clock takes them.
std::uint32_t secondsNow();

}  // namespace pym::maintenance
