#pragma once
// A colour well: a button showing its colour; clicking it opens the colour chooser.
#include <QColor>
#include <QPointer>
#include <QPushButton>

#include <functional>

class QColorDialog;

namespace pym::viewer {

class ColorWell : public QPushButton {
 public:
  explicit ColorWell(QWidget* parent = nullptr);
  QColor color() const { return colour_; }
  // As a user's choice: the change handler runs when the colour differs.
  void setColor(const QColor& colour);
  // Without the handler (the document's own default).
  void setColorSilently(const QColor& colour);
  void setChangeHandler(std::function<void()> handler) { onChange_ = std::move(handler); }
  void closeChooser();

 private:
  void paint();
  QColor colour_{Qt::black};
  QPointer<QColorDialog> chooser_;
  std::function<void()> onChange_;
};

}  // namespace pym::viewer
