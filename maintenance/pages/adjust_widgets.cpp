/*
 * Creates the named Qt controls that the adjustment steps are made of and lays them out.
 * OutletColumn appends single controls to the vertical layout of one widget, RadioMatrix adds a
 * group of radio buttons to such a column, and ExamplePanel puts a column inside a dialog. All
 * objects get a Qt parent, which deletes them, so callers hold plain pointers.
 */
#include "maintenance/pages/adjust_widgets.h"

#include <QGridLayout>
#include <QHBoxLayout>

namespace pym::maintenance {

namespace {

// Returns the pointer with its own type, so a new control can be named and kept in one expression.
template <typename Widget>
Widget* Named(Widget* widget, const QString& name) {
  widget->setObjectName(name);
  return widget;
}

}  // namespace

// The layout is installed on the widget, which therefore must not have one already.
OutletColumn::OutletColumn(QWidget* widget) : widget_(widget), layout_(new QVBoxLayout(widget)) {}

QLabel* OutletColumn::label(const QString& name) {
  auto* label = Named(new QLabel(widget_), name);
  label->setWordWrap(true);
  layout_->addWidget(label);
  return label;
}

QLabel* OutletColumn::image(const QString& name) {
  auto* image = Named(new QLabel(widget_), name);
  image->setFrameShape(QFrame::Box);
  image->setMinimumSize(320, 200);
  image->setAlignment(Qt::AlignCenter);
  layout_->addWidget(image, 0, Qt::AlignHCenter);
  return image;
}

QCheckBox* OutletColumn::check(const QString& name) {
  auto* box = Named(new QCheckBox(widget_), name);
  layout_->addWidget(box);
  return box;
}

QPushButton* OutletColumn::button(const QString& name) {
  auto* button = Named(new QPushButton(widget_), name);
  // Push buttons inside a dialog are auto-default otherwise, and Enter could press one the user
  // never aimed at.
  button->setAutoDefault(false);
  layout_->addWidget(button, 0, Qt::AlignLeft);
  return button;
}

QComboBox* OutletColumn::popup(const QString& name, const std::vector<std::string>& items) {
  auto* popup = Named(new QComboBox(widget_), name);
  for (const auto& item : items) popup->addItem(QString::fromStdString(item));
  layout_->addWidget(popup, 0, Qt::AlignLeft);
  return popup;
}

// The row serves as group id, so selected() returns it directly and gives -1 while nothing is
// checked. Labels may be left out altogether; otherwise there must be one for each cell, since
// doneLabel indexes them without a range check.
RadioMatrix::RadioMatrix(OutletColumn& column, const QString& name, const std::vector<QString>& cells,
                         const std::vector<QString>& labels)
    : QObject(column.widget()), group_(new QButtonGroup(column.widget())) {
  group_->setObjectName(name);
  auto* grid = new QGridLayout();
  int row = 0;
  for (const QString& cell : cells) {
    auto* button = Named(new QRadioButton(column.widget()), cell);
    button->setProperty("tag", row);
    group_->addButton(button, row);
    grid->addWidget(button, row, 0);
    cells_.push_back(button);
    ++row;
  }
  row = 0;
  for (const QString& label : labels) {
    auto* done = Named(new QLabel(column.widget()), label);
    grid->addWidget(done, row++, 1);
    labels_.push_back(done);
  }
  column.layout()->addLayout(grid);
}

// The bool only selects this overload and its value is not read. No labels are made, so doneLabel
// returns null for these cells.
RadioMatrix::RadioMatrix(OutletColumn& column, const QString& name, const std::vector<QString>& cells, bool)
    : QObject(column.widget()), group_(new QButtonGroup(column.widget())) {
  group_->setObjectName(name);
  auto* line = new QHBoxLayout();
  int index = 0;
  for (const QString& cell : cells) {
    auto* button = Named(new QRadioButton(column.widget()), cell);
    button->setProperty("tag", index);
    group_->addButton(button, index++);
    line->addWidget(button);
    cells_.push_back(button);
  }
  line->addStretch(1);
  column.layout()->addLayout(line);
}

void RadioMatrix::select(int index) {
  if (index >= 0 && index < count()) {
    cell(index)->setChecked(true);
    return;
  }
  // An exclusive group keeps one cell on: let go of it for a moment.
  group_->setExclusive(false);
  for (auto* cell : cells_) cell->setChecked(false);
  group_->setExclusive(true);
}

// Keeping the size of hidden widgets stops the other rows from moving up. The index must be in
// range. The checked state is left alone, so a withdrawn cell that was selected stays selected
// until select() is called.
void RadioMatrix::offer(int index, bool offered) {
  QRadioButton* c = cell(index);
  QSizePolicy policy = c->sizePolicy();
  policy.setRetainSizeWhenHidden(true);
  c->setSizePolicy(policy);
  c->setVisible(offered);
  c->setEnabled(offered);
  if (QLabel* label = doneLabel(index)) {
    QSizePolicy kept = label->sizePolicy();
    kept.setRetainSizeWhenHidden(true);
    label->setSizePolicy(kept);
    label->setVisible(offered);
  }
}

// The column is built on the dialog, so dialog_ must stay declared before column_ in the class.
ExamplePanel::ExamplePanel(QWidget* owner, const QString& name)
    : QObject(owner), dialog_(Named(new QDialog(owner), name)), column_(dialog_) {
  dialog_->setWindowModality(Qt::WindowModal);
}

QPushButton* ExamplePanel::closeButton(const QString& name) {
  QPushButton* button = column_.button(name);
  // Accepting only hides the dialog, so the same panel can be shown again.
  QObject::connect(button, &QPushButton::clicked, dialog_, &QDialog::accept);
  return button;
}

}  // namespace pym::maintenance
