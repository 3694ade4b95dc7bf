/*
 * Builds the panels' custom controls and manages the one colour dialog they share. A ButtonMatrix
 * maps its radio buttons to integer tags through a QButtonGroup and forwards clicks as
 * cellClicked. A ColorWell opens the shared dialog on its own colour, follows it live and emits
 * colorChanged at each change. The dialog is created on demand, hidden rather than destroyed on
 * closing, and deleted when the application shuts down.
 */
#include "pde/controls.h"

#include <QApplication>
#include <QColorDialog>
#include <QCoreApplication>
#include <QGridLayout>
#include <QLabel>
#include <QPointer>

namespace pde {

ButtonMatrix::ButtonMatrix(const QString& name, int rows, int columns, const std::vector<int>& tags,
                           QWidget* parent)
    : QWidget(parent) {
  setObjectName(name);
  auto* grid = new QGridLayout(this);
  grid->setContentsMargins(0, 0, 0, 0);
  for (int row = 0; row < rows; ++row) {
    for (int column = 0; column < columns; ++column) {
      const int index = row * columns + column;
      auto* cell = new QRadioButton(this);
      cell->setObjectName(QStringLiteral("%1.%2").arg(name).arg(index));
      // Cells beyond the end of tags fall back to their position: three cells with tags {5, 3} get
      // 5, 3 and 2. QButtonGroup treats an id of -1 as a request to pick one itself, so -1 cannot
      // serve as a tag.
      group_.addButton(cell, index < static_cast<int>(tags.size()) ? tags[index] : index);
      grid->addWidget(cell, row, column);
      cells_.push_back(cell);
    }
  }
  // buttonClicked follows user clicks and not setChecked, so selecting a cell from code does not
  // emit cellClicked. The cast holds because the constructor adds only radio buttons to the group.
  connect(&group_, &QButtonGroup::buttonClicked, this,
          [this](QAbstractButton* cell) { emit cellClicked(static_cast<QRadioButton*>(cell)); });
}

// Null while no cell is checked.
QRadioButton* ButtonMatrix::selectedCell() const {
  return static_cast<QRadioButton*>(group_.checkedButton());
}

QRadioButton* ButtonMatrix::cellWithTag(int tag) const {
  return static_cast<QRadioButton*>(group_.button(tag));
}

ColorWell::ColorWell(const QString& name, QWidget* parent) : QPushButton(parent) {
  setObjectName(name);
  setMinimumWidth(48);
  setColor(color_);
  connect(this, &QPushButton::clicked, this, &ColorWell::openPanel);
}

void ColorWell::setColor(const QColor& color) {
  color_ = color;
  setStyleSheet(QStringLiteral("background-color: %1;").arg(color.name()));
}

void ColorWell::openPanel() {
  QColorDialog* panel = sharedColorPanel(true);
  // Drops this well's connection from an earlier opening. Otherwise setCurrentColor would report a
  // change nobody made, and each reopening would add another colorChanged per change.
  panel->disconnect(this);
  panel->setCurrentColor(color_);
  connect(panel, &QColorDialog::currentColorChanged, this, [this](const QColor& color) {
    setColor(color);
    emit colorChanged();
  });
  panel->show();
  panel->raise();
}

namespace {

// Owned by no window: it outlives the panels that use it, as the platform's own does,
// and goes with the application.
QPointer<QColorDialog>& colorPanel() {
  static QPointer<QColorDialog> panel;
  return panel;
}

void deleteColorPanel() { delete colorPanel().data(); }

}  // namespace

QColorDialog* sharedColorPanel(bool create) {
  QPointer<QColorDialog>& panel = colorPanel();
  if (!panel && create) {
    panel = new QColorDialog();
    // Post routines run while the application object is being destroyed. The QPointer is null if
    // the dialog has already gone, and deleting null does nothing.
    qAddPostRoutine(deleteColorPanel);
    panel->setObjectName(QStringLiteral("sharedColorPanel"));
    panel->setAttribute(Qt::WA_DeleteOnClose, false);
  }
  return panel;
}

void closeSharedColorPanel() {
  if (QColorDialog* panel = sharedColorPanel(false)) panel->close();
}

void setFieldEnabled(QWidget* field, bool enabled) {
  if (!field) return;
  if (qobject_cast<QLabel*>(field)) {
    // The colours come from the style's palette, as the label's own is changed here.
    const QPalette style = QApplication::palette(field);
    QPalette palette = field->palette();
    const QPalette::ColorGroup group = enabled ? QPalette::Active : QPalette::Disabled;
    // Without a group argument setColor writes the role for all colour groups, so the chosen
    // colour shows whichever group the label is drawn with.
    palette.setColor(QPalette::WindowText, style.color(group, QPalette::WindowText));
    field->setPalette(palette);
  }
  field->setEnabled(enabled);
}

}  // namespace pde
