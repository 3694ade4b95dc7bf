/*
 * Draws an image stretched over a widget whose size is the image size times the magnification. The
 * setters store their value and go through apply(), which resizes the widget, moves the scroll
 * bars to keep the centre in place and asks for a repaint. Without a scroll area apply() only
 * resizes and repaints.
 */
#include "viewer/my_image_view.h"

#include <QPainter>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>

#include <cmath>

namespace pym::viewer {

MyImageView::MyImageView(QWidget* parent) : QWidget(parent) { setObjectName("imageView"); }

void MyImageView::setImage(const QImage& image, QSizeF size) {
  image_ = image;
  imageSize_ = size;
  apply();
}

void MyImageView::setImageSize(QSizeF size) {
  imageSize_ = size;
  apply();
}

void MyImageView::setMagnification(double factor) {
  magnification_ = factor;
  apply();
}

QSize MyImageView::visiblePort(QSize size) const {
  if (!scrollArea_) return size;
  const QSize most = scrollArea_->maximumViewportSize();
  const int bar = scrollArea_->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, scrollArea_);
  // With room for 400 x 300, bars of 15 and an image of 395 x 310, the vertical bar leaves a width
  // of 385, which then calls for the horizontal bar too: the result is 385 x 285.
  int w = most.width(), h = most.height();
  bool across = size.width() > w, down = size.height() > h;
  if (across) h -= bar;
  if (down) w -= bar;
  // One bar can make room short for the other.
  if (!across && size.width() > w) h -= bar;
  if (!down && size.height() > h) w -= bar;
  return {std::max(0, std::min(w, size.width())), std::max(0, std::min(h, size.height()))};
}

void MyImageView::apply() {
  const QSize target(static_cast<int>(std::lround(imageSize_.width() * magnification_)),
                     static_cast<int>(std::lround(imageSize_.height() * magnification_)));
  if (!scrollArea_) {
    resize(target);
    update();
    return;
  }
  // The port, the old size and the scroll values must be read before resize(), which can change
  // them.
  const QSize before = visiblePort();
  QScrollBar* h = scrollArea_->horizontalScrollBar();
  QScrollBar* v = scrollArea_->verticalScrollBar();
  // At least 1, as both are divisors below and the widget may still be empty.
  const double fw = std::max(1, width()), fh = std::max(1, height());
  const double vw = before.width(), vh = before.height();
  // Width 200 going to 400, port 100 and value 50 give a centre of 100 and a new value of 2 * 100
  // - 50 = 150, so the centre lands on 200, the same image point.
  const double centreX = h->value() + vw / 2, centreY = v->value() + vh / 2;
  resize(target);
  // Qt's scroll offsets run top-down; the centre-keeping formula reads the same that way.
  h->setValue(static_cast<int>(std::lround(target.width() / fw * centreX - vw / 2)));
  v->setValue(static_cast<int>(std::lround(target.height() / fh * centreY - vh / 2)));
  update();
}

void MyImageView::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  if (!image_.isNull()) painter.drawImage(rect(), image_);
  painter.setPen(Qt::lightGray);
  painter.setBrush(Qt::NoBrush);
  painter.drawRect(0, height() / 2, width() - 1, 0);
  painter.drawRect(width() / 2, 0, 0, height() - 1);
}

}  // namespace pym::viewer
