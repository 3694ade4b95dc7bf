#pragma once
// Outlets of the adjustment pages: every control a child named as its outlet.
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>
#include <string>
#include <vector>

namespace pym::maintenance {

// One step (or panel) and its column of controls.
class OutletColumn {
 public:
  explicit OutletColumn(QWidget* widget);
  QWidget* widget() const { return widget_; }
  QLabel* label(const QString& name);
  // A picture frame: empty until its picture is set.
  QLabel* image(const QString& name);
  QCheckBox* check(const QString& name);
  QPushButton* button(const QString& name);
  QComboBox* popup(const QString& name, const std::vector<std::string>& items);
  void stretch() { layout_->addStretch(1); }
  QVBoxLayout* layout() const { return layout_; }

 private:
  QWidget* widget_;
  QVBoxLayout* layout_;
};

// Cells of one choice, each with its index as id; none checked at first. Owned by the
// column's widget.
class RadioMatrix : public QObject {
 public:
  // Cells one below the other, each with an optional done label beside it.
  RadioMatrix(OutletColumn& column, const QString& name, const std::vector<QString>& cells,
              const std::vector<QString>& labels = {});
  // Cells side by side (Yes, No).
  RadioMatrix(OutletColumn& column, const QString& name, const std::vector<QString>& cells, bool row);
  QButtonGroup* group() const { return group_; }
  QRadioButton* cell(int index) const { return cells_[static_cast<std::size_t>(index)]; }
  QLabel* doneLabel(int index) const { return labels_.empty() ? nullptr : labels_[static_cast<std::size_t>(index)]; }
  int count() const { return static_cast<int>(cells_.size()); }
  int selected() const { return group_->checkedId(); }
  void select(int index);  // -1 clears
  // A cell the model has not: hidden in its place and disabled, its label hidden.
  void offer(int index, bool offered);

 private:
  QButtonGroup* group_;
  std::vector<QRadioButton*> cells_;
  std::vector<QLabel*> labels_;
};

// An example panel: window-modal over the procedure, closed by its close button. Owned by
// `owner`.
class ExamplePanel : public QObject {
 public:
  ExamplePanel(QWidget* owner, const QString& name);
  OutletColumn& column() { return column_; }
  QDialog* dialog() const { return dialog_; }
  // Adds the close button last.
  QPushButton* closeButton(const QString& name);
  void show() { dialog_->open(); }
  void close() { dialog_->accept(); }

 private:
  QDialog* dialog_;
  OutletColumn column_;
};

}  // namespace pym::maintenance
