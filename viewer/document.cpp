// The document's reading, its layer choice and renders, the detail panel and closing; the
// window's layout, saving and sending are in document_window.cpp, document_save.cpp and
// document_send.cpp.
#include "viewer/document.h"

#include <sys/stat.h>

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QScrollArea>
#include <QSlider>
#include <QTableView>
#include <QThreadPool>

#include "platform/qt/texts.h"
#include "viewer/color_well.h"
#include "viewer/my_image_view.h"
#include "viewer/render_gate.h"

namespace pym::viewer {

using pym::qt::text;

// Deletion on close is off because a unique_ptr holds the document; the host is told of the close
// and lets go of it then.
Document::Document(DocumentHost* host) : QWidget(nullptr), host_(host) {
  setObjectName("Document");
  setAttribute(Qt::WA_DeleteOnClose, false);
}

Document::~Document() = default;

std::unique_ptr<Document> Document::fromFile(const std::string& path, DocumentHost* host) {
  std::unique_ptr<Document> doc(new Document(host));
  doc->file_ = path;
  // stat follows links, so a link to a regular file can be opened here.
  struct stat st {};
  // A FIFO or a device would hold the reader (and the window) for ever.
  if (::stat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return nullptr;
  doc->device_ = st.st_dev;
  doc->inode_ = st.st_ino;
  if (!doc->readFromFile(path)) return nullptr;
  doc->build();
  return doc;
}

std::unique_ptr<Document> Document::temporary(CheckedFile file, const std::string& folderPath,
                                              DocumentHost* host) {
  std::unique_ptr<Document> doc(new Document(host));
  // folderPath must end in a slash, since the name is appended as it stands.
  doc->file_ = folderPath + file.name;
  doc->device_ = file.device;
  doc->inode_ = file.inode;
  // Taken before file is moved from. It leads to the open descriptor, so the reader gets the
  // checked file even if the name has since been given to another; file_ keeps the real path.
  const std::string readPath = file.readPath();
  doc->temporary_.emplace(std::move(file));
  if (!doc->readFromFile(readPath)) {
    // The caller decides what becomes of a file that is no job.
    doc->temporary_.reset();
    return nullptr;
  }
  doc->build();
  return doc;
}

bool Document::readFromFile(const std::string& readPath) {
  vqpString_ = std::make_shared<VqpString>(readPath);
  if (vqpString_->loadData() < 0) return false;
  vqpSource_ = new VqpSource(this);
  prnSource_ = new PrnSource(this);
  return true;
}

void Document::changeZoom() {
  // The slider counts in percent: 150 gives a magnification of 1.5.
  imageView_->setMagnification(sliderZoom_->value() / 100.0);
  setScale();
}

void Document::setLayer() {
  // Only a job with white ink shows the layer, background and white controls.
  const bool white = vqpString_->useWhiteInk();
  for (QWidget* w : {static_cast<QWidget*>(labelLayer_), static_cast<QWidget*>(labelBackground_),
                     static_cast<QWidget*>(buttonLayer_), static_cast<QWidget*>(colorBackground_),
                     static_cast<QWidget*>(checkWhite_)})
    w->setVisible(white);
  checkSpecial_->hide();
  layers_ = JobLayers(vqpString_->getLayer());
  buttonLayer_->addItems(layers_.titles(text("IDS_EDIT_TOTAL")));
  buttonLayer_->setCurrentIndex(buttonLayer_->count() - 1);
  // Without colour ink the white box is checked and locked; with it, the box starts clear and can
  // be changed.
  checkWhite_->setChecked(!vqpString_->useColorInk());
  checkWhite_->setEnabled(vqpString_->useColorInk());
  colorBackground_->setColorSilently(vqpString_->getColorUnder());
  buttonSend_->setEnabled(vqpString_->inkCount() > 0);
}

void Document::setImage() {
  const QColor colour = colorBackground_->color();
  const int layer = buttonLayer_->currentIndex();
  const bool white = checkWhite_->isChecked(), special = checkSpecial_->isChecked();
  // The guard spans the render alone. Background renders turned away meanwhile come back from
  // leave() and are retried once the new picture is in place.
  RenderGuard guard;
  const QImage image = vqpString_->getImage(colour, layer, white, special);
  const std::vector<DroppedRender> dropped = guard.leave();
  ++renderCount_;
  imageView_->setImage(image, scrollView_->size());
  retry_dropped(dropped, this);
}

// The code of the chosen layer decides which boxes can be used. The special box is cleared on each
// change of layer, so its mark does not carry over to the next one.
void Document::changeLayer() {
  const LayerView view = layer_view(layers_.code(buttonLayer_->currentIndex()));
  checkWhite_->setChecked(view.whiteOnly);
  checkWhite_->setEnabled(view.whiteChoice);
  checkSpecial_->setChecked(false);
  checkSpecial_->setEnabled(view.specialChoice);
  setImage();
}

void Document::changeView() {
  // The special box can be used only while white is unchecked; disabling it leaves its check mark
  // as it was.
  checkSpecial_->setEnabled(!checkWhite_->isChecked());
  setImage();
}

// The controls are read here, on the calling thread, and the worker gets copies, because widgets
// may be touched only on the main thread. The worker renders, leaves the gate and queues the
// picture back to the main loop.
void Document::changeBackground() {
  const QColor colour = colorBackground_->color();
  const int layer = buttonLayer_->currentIndex();
  const bool white = checkWhite_->isChecked(), special = checkSpecial_->isChecked();
  std::shared_ptr<VqpString> job = vqpString_;  // outlives the window if need be
  // self turns null when the document is destroyed, which can happen before the render ends; owner
  // stays behind as a mere address for the gate.
  QPointer<Document> self(this);
  const void* owner = this;
  QThreadPool::globalInstance()->start([job, colour, layer, white, special, self, owner] {
    // Dropped while a render runs: it comes back for the latest colour when it ends.
    if (!try_enter_render(owner, [self] {
          if (self) self->changeBackground();
        }))
      return;
    run_render_hook();
    QImage image;
    try {
      image = job->getImage(colour, layer, white, special);
    } catch (...) {
      // No picture this time; the gate must open all the same.
    }
    // Reached after an exception too, with image still null.
    std::vector<DroppedRender> dropped = leave_render();
    // Queued to qApp and not to the document, which may be gone by then: the dropped renders must
    // be retried even when there is no window left for this picture.
    QMetaObject::invokeMethod(
        qApp,
        [self, owner, image, colour, dropped = std::move(dropped)] {
          if (self) self->showBackgroundRender(image, colour);
          retry_dropped(dropped, owner);
        },
        Qt::QueuedConnection);
  });
}

// The well may have changed while the picture was made. If red was rendered and the well now holds
// blue, red is shown first and a render for blue starts; this repeats until the two agree.
void Document::showBackgroundRender(const QImage& image, const QColor& colour) {
  ++renderCount_;
  backgroundRenders_.push_back(colour);
  imageView_->setImage(image, scrollView_->size());
  if (colorBackground_->color() != colour) changeBackground();
}

void Document::setDetail() {
  vqpSource_->setTable(tableStatus_, vqpString_.get());
  tableStatus_->resizeColumnToContents(0);
}

void Document::pushDetails() {
  tableStatus_->scrollToTop();
  // The panel takes the window's position and height but keeps its own width.
  const QRect frame = geometry();
  panelDetail_->setGeometry(frame.x(), frame.y(), panelDetail_->width(), frame.height());
  panelDetail_->raise();
  // exec runs its own event loop and returns when the panel ends, for example through pushClose.
  panelDetail_->exec();
}

void Document::pushClose() { panelDetail_->done(0); }

bool Document::eventFilter(QObject* watched, QEvent* event) {
  // The resize is only observed; the base class still decides whether the event goes on to the
  // panel.
  if (watched == panelDetail_ && event->type() == QEvent::Resize) panelDidResize();
  return QWidget::eventFilter(watched, event);
}

void Document::pushCancel() { close(); }

void Document::closeEvent(QCloseEvent* event) {
  colorBackground_->closeChooser();
  // This must come before the reset below, which gives up the folder descriptor, name and numbers
  // that the removal needs. A saved document skips it.
  if (temporary_ && !saved_) {
    // Not marked as an own change: a writer may reuse the name at once, and a removed
    // name finds nothing anyway.
    remove_checked(temporary_->folder->get(), temporary_->name, temporary_->device, temporary_->inode);
  }
  // From here on the document is no longer temporary, so a second close event removes nothing. The
  // host is told last, as it gives up its hold on the document in that call.
  temporary_.reset();
  event->accept();
  if (host_) host_->documentClosed(this);
}

}  // namespace pym::viewer
