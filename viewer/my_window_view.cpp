/*
 * Paints the ruler ticks and passes resizes and dropped files on to handlers that may be unset.
 * Each paint works the ticks out afresh from the platen, rate, centre and image rectangle; of
 * their setters only the rectangle's asks for a repaint. A drag is tested on entry and its drop
 * again on release, by the same rule.
 */
#include "viewer/my_window_view.h"

#include <QDragEnterEvent>
#include <QDropEvent>
#include <QMimeData>
#include <QPainter>
#include <QUrl>

#include "viewer/cache_acceptance.h"

namespace pym::viewer {
namespace {

QStringList local_paths(const QMimeData* data) {
  QStringList paths;
  if (!data || !data->hasUrls()) return paths;
  for (const QUrl& url : data->urls()) paths << (url.isLocalFile() ? url.toLocalFile() : url.toString());
  return paths;
}

}  // namespace

bool accepts_drop(const QStringList& paths) {
  if (paths.isEmpty()) return false;
  // One path with another extension refuses the whole drop, so the handler does not get part of a
  // list.
  for (const QString& path : paths)
    if (!is_job_extension(path.toStdString())) return false;
  return true;
}

MyWindowView::MyWindowView(QWidget* parent) : QWidget(parent) {
  setObjectName("view");
  setAcceptDrops(true);
}

void MyWindowView::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.setPen(Qt::gray);
  painter.setBrush(Qt::NoBrush);
  for (const Tick& tick :
       ruler_ticks(platen_.width(), platen_.height(), rate_, center_, rect_)) {
    const QRect r = to_qt(tick.box, height());
    // A one-pixel outline covers one pixel more than the size given, so a 1 x 10 tick is drawn as
    // 0 x 9.
    painter.drawRect(r.x(), r.y(), std::max(0, r.width() - 1), std::max(0, r.height() - 1));
  }
}

void MyWindowView::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  if (onResize_) onResize_();
}

void MyWindowView::dragEnterEvent(QDragEnterEvent* event) {
  if (accepts_drop(local_paths(event->mimeData())))
    event->acceptProposedAction();
  else
    event->ignore();
}

void MyWindowView::dropEvent(QDropEvent* event) {
  const QStringList paths = local_paths(event->mimeData());
  if (!accepts_drop(paths)) return event->ignore();
  event->acceptProposedAction();
  if (onDrop_) onDrop_(paths);
  window()->raise();
  window()->activateWindow();
}

}  // namespace pym::viewer
