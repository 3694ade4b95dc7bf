/*
 * Creates the named widgets that panels are assembled from. The object names are the contract:
 * PDEBaseView finds outlets by them, so a misspelt name leaves a control without text, value or
 * connection.
 */
#include "pde/panel_layout.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QSlider>

#include "platform/qt/shown_field.h"

namespace pde {

std::vector<std::string> keysOf(const std::vector<OptionRow>& rows) {
  std::vector<std::string> keys;
  for (const OptionRow& row : rows) keys.emplace_back(row.key);
  return keys;
}

QLabel* makeLabel(const char* name, QWidget* parent) {
  auto* field = new QLabel(parent);
  field->setObjectName(QString::fromLatin1(name));
  return field;
}

QCheckBox* makeCheckBox(const char* name, QWidget* parent) {
  auto* box = new QCheckBox(parent);
  box->setObjectName(QString::fromLatin1(name));
  return box;
}

QLineEdit* makeTextField(const char* name, QWidget* parent) {
  auto* field = new QLineEdit(parent);
  field->setObjectName(QString::fromLatin1(name));
  pym::qt::make_shown_only(field);
  return field;
}

// Fills three columns from `column` on, so a second row of outlets beside it starts at column + 3.
// Only the slider is returned; the two labels are reached by name, and PDEBaseView swaps "slider"
// for "text" to find the value field.
QSlider* addSliderRow(QGridLayout* grid, int row, const char* suffix, QWidget* parent, int column) {
  const QString name = QString::fromLatin1(suffix);
  auto* label = new QLabel(parent);
  label->setObjectName(QStringLiteral("label") + name);
  auto* slider = new QSlider(Qt::Horizontal, parent);
  slider->setObjectName(QStringLiteral("slider") + name);
  slider->setTickPosition(QSlider::TicksBelow);
  // A page key or a click in the groove moves one unit; Qt's default would jump by 10.
  slider->setPageStep(1);
  slider->setMinimumWidth(180);
  auto* value = new QLabel(parent);
  value->setObjectName(QStringLiteral("text") + name);
  value->setMinimumWidth(28);
  grid->addWidget(label, row, column, Qt::AlignRight);
  grid->addWidget(slider, row, column + 1);
  grid->addWidget(value, row, column + 2);
  return slider;
}

}  // namespace pde
