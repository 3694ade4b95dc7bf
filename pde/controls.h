#pragma once
// The controls the panels are made of beyond Qt's own: a matrix of exclusive buttons that
// carry choice keywords, a colour well on the shared colour panel, and the disabled look
// of labels.
#include <QButtonGroup>
#include <QColor>
#include <QPushButton>
#include <QRadioButton>
#include <QWidget>

#include <string>
#include <vector>

class QColorDialog;
class QLabel;

namespace pde {

// The keyword a matrix cell or pop-up item stands for.
inline constexpr const char* kRepresentedObject = "representedObject";

class ButtonMatrix : public QWidget {
  Q_OBJECT
 public:
  // Cells row by row; each cell's tag is its position unless `tags` says otherwise.
  ButtonMatrix(const QString& name, int rows, int columns, const std::vector<int>& tags = {},
               QWidget* parent = nullptr);
  const std::vector<QRadioButton*>& cells() const { return cells_; }
  QRadioButton* selectedCell() const;
  QRadioButton* cellWithTag(int tag) const;
  int tagOf(const QAbstractButton* cell) const { return group_.id(const_cast<QAbstractButton*>(cell)); }

 signals:
  void cellClicked(QRadioButton* cell);

 private:
  QButtonGroup group_;
  std::vector<QRadioButton*> cells_;
};

// Shows its colour; a click opens the process's one colour panel on it.
class ColorWell : public QPushButton {
  Q_OBJECT
 public:
  explicit ColorWell(const QString& name, QWidget* parent = nullptr);
  QColor color() const { return color_; }
  void setColor(const QColor& color);

 signals:
  void colorChanged();

 private:
  void openPanel();
  QColor color_ = Qt::white;
};

// The shared colour panel, made on first use unless `create` is false.
QColorDialog* sharedColorPanel(bool create);
void closeSharedColorPanel();

// Enables or disables a label and gives its text the matching colour.
void setFieldEnabled(QWidget* field, bool enabled);

}  // namespace pde
