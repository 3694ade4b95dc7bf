#pragma once
// The zoomable preview inside the scroll view, with a cross through the platen centre.
#include <QImage>
#include <QSizeF>
#include <QWidget>

class QScrollArea;

namespace pym::viewer {

class MyImageView : public QWidget {
 public:
  explicit MyImageView(QWidget* parent = nullptr);

  const QImage& image() const { return image_; }
  // Shown at the current image size and magnification.
  void setImage(const QImage& image, QSizeF size);
  QSizeF imageSize() const { return imageSize_; }
  void setImageSize(QSizeF size);
  double magnification() const { return magnification_; }
  // Keeps the image point at the centre of the visible area there.
  void setMagnification(double factor);

  void setScrollArea(QScrollArea* area) { scrollArea_ = area; }
  // The part of the scroll view that shows the image at `size`, scroll bars taken off.
  // Worked out rather than read, as a hidden window's viewport keeps its old size.
  QSize visiblePort(QSize size) const;
  QSize visiblePort() const { return visiblePort(this->size()); }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  void apply();

  QImage image_;
  QSizeF imageSize_;
  double magnification_ = 1.0;
  QScrollArea* scrollArea_ = nullptr;
};

}  // namespace pym::viewer
