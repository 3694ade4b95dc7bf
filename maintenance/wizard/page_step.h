#pragma once
// A step of a page set: a widget with its column of named controls (the outlets).
#include <QLabel>
#include <QLineEdit>
#include <QString>
#include <QVBoxLayout>
#include <QWidget>

#include <initializer_list>
#include <utility>

namespace pym::wizard {

class NSWizardPages;

template <typename Widget>
Widget* Named(Widget* widget, const char* name) {
  widget->setObjectName(QString::fromLatin1(name));
  return widget;
}

struct PageStep {
  explicit PageStep(NSWizardPages* pages);
  // A new control named `name` at the foot of the column.
  template <typename Widget>
  Widget* add(const char* name) {
    auto* control = Named(new Widget(widget), name);
    layout->addWidget(control);
    return control;
  }
  QLabel* label(const char* name, bool wrap = true);
  QLineEdit* field(const char* name, bool readOnly = false);
  // Controls side by side in one line of the column, each with its stretch factor.
  void addRow(std::initializer_list<std::pair<QWidget*, int>> controls);
  QWidget* widget;
  QVBoxLayout* layout;
};

}  // namespace pym::wizard
