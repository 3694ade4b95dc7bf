#pragma once
// The document window's content: inch ticks around the preview, and the drop target for
// job files.
#include <QStringList>
#include <QWidget>

#include <functional>

#include "viewer/preview_layout.h"

namespace pym::viewer {

// True when every path has one of the job extensions.
bool accepts_drop(const QStringList& paths);

class MyWindowView : public QWidget {
 public:
  explicit MyWindowView(QWidget* parent = nullptr);

  QSize platenSize() const { return platen_; }
  void setPlatenSize(QSize inches) { platen_ = inches; }
  Box imageRect() const { return rect_; }
  void setImageRect(const Box& box) {
    rect_ = box;
    update();
  }
  double imageRate() const { return rate_; }
  void setimageRate(double rate) { rate_ = rate; }
  Point imageCenter() const { return center_; }
  void setImageCenter(Point centre) { center_ = centre; }

  // Gets the dropped paths (local file names as bytes).
  void setDropHandler(std::function<void(const QStringList&)> handler) { onDrop_ = std::move(handler); }
  // Gets every resize.
  void setResizeHandler(std::function<void()> handler) { onResize_ = std::move(handler); }

 protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void dragEnterEvent(QDragEnterEvent* event) override;
  void dropEvent(QDropEvent* event) override;

 private:
  QSize platen_{14, 16};
  Box rect_;
  double rate_ = 0;
  Point center_;
  std::function<void(const QStringList&)> onDrop_;
  std::function<void()> onResize_;
};

}  // namespace pym::viewer
