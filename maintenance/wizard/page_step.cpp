#include "maintenance/wizard/page_step.h"

#include <QHBoxLayout>

#include "maintenance/wizard/NSWizardPages.h"
#include "platform/qt/shown_field.h"

namespace pym::wizard {

PageStep::PageStep(NSWizardPages* pages) : widget(new QWidget(pages)), layout(new QVBoxLayout(widget)) {
  layout->setContentsMargins(0, 0, 0, 0);  // the window keeps the margins
}

QLabel* PageStep::label(const char* name, bool wrap) {
  auto* label = add<QLabel>(name);
  label->setWordWrap(wrap);
  return label;
}

QLineEdit* PageStep::field(const char* name, bool readOnly) {
  auto* field = add<QLineEdit>(name);
  if (readOnly) pym::qt::make_shown_only(field);
  return field;
}

void PageStep::addRow(std::initializer_list<std::pair<QWidget*, int>> controls) {
  auto* row = new QHBoxLayout;
  for (const auto& [control, stretch] : controls) row->addWidget(control, stretch);
  layout->addLayout(row);
}

}  // namespace pym::wizard
