/*
 * A button painted in its colour, which passes each choice made in the colour dialog on to a
 * change handler while the dialog is still open.
 */
#include "viewer/color_well.h"

#include <QColorDialog>

namespace pym::viewer {

ColorWell::ColorWell(QWidget* parent) : QPushButton(parent) {
  paint();
  connect(this, &QPushButton::clicked, this, [this] {
    // The dialog deletes itself on closing, which clears the QPointer; the next click then builds
    // a new one from the current colour.
    if (!chooser_) {
      chooser_ = new QColorDialog(colour_, this);
      chooser_->setAttribute(Qt::WA_DeleteOnClose);
      connect(chooser_, &QColorDialog::currentColorChanged, this, [this](const QColor& c) { setColor(c); });
    }
    chooser_->show();
    chooser_->raise();
  });
}

void ColorWell::setColor(const QColor& colour) {
  if (colour == colour_) return;
  colour_ = colour;
  paint();
  if (onChange_) onChange_();
}

void ColorWell::setColorSilently(const QColor& colour) {
  colour_ = colour;
  paint();
}

void ColorWell::closeChooser() {
  if (chooser_) chooser_->close();
}

void ColorWell::paint() {
  setStyleSheet(QStringLiteral("QPushButton { background-color: %1; border: 1px solid gray; }")
                    .arg(colour_.name()));
}

}  // namespace pym::viewer
