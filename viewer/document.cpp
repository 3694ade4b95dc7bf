#include "viewer/document.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QFrame>
#include <QFutureWatcher>
#include <QHeaderView>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QShortcut>
#include <QSlider>
#include <QTableView>
#include <QThreadPool>
#include <QVBoxLayout>
#include <QtConcurrent/QtConcurrentRun>

#include <cerrno>

#include "platform/qt/texts.h"
#include "viewer/alerts.h"
#include "viewer/color_well.h"
#include "viewer/my_image_view.h"
#include "viewer/my_window_view.h"
#include "viewer/preview_layout.h"
#include "viewer/render_gate.h"
#include "viewer/send_queue.h"

namespace pym::viewer {

using pym::qt::text;

namespace {

constexpr int kChooserOk = 0;
constexpr QSize kWindowSize{1000, 720};
constexpr QSize kRulerLabel{44, 16};
constexpr QSize kZoomLabel{44, 16};

QLabel* make_label(QWidget* parent, const char* name, const QString& shown = {}) {
  auto* label = new QLabel(shown, parent);
  label->setObjectName(name);
  return label;
}

Size size_of(const QWidget* w) { return {double(w->width()), double(w->height())}; }

void place(QWidget* w, Point origin, double parentHeight) {
  w->move(to_qt({origin.x, origin.y, double(w->width()), double(w->height())}, parentHeight).topLeft());
}

// Copies the whole of `from` into a new file beside `target` and renames it there.
// 0, or the errno of the step that failed (the new file is then removed).
int replace_with_copy(int from, const std::string& target) {
  const auto slash = target.find_last_of('/');
  const std::string dir = slash == std::string::npos ? "." : target.substr(0, slash + 1);
  const std::string base = slash == std::string::npos ? target : target.substr(slash + 1);
  int out = -1;
  std::string temp;
  for (int attempt = 0; attempt < 100 && out < 0; ++attempt) {
    temp = dir + "." + base + "." + std::to_string(::getpid()) + "." + std::to_string(attempt);
    // The process's mask decides the mode, as for any file the user saves.
    out = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
    if (out < 0 && errno != EEXIST) return errno;
  }
  if (out < 0) return EEXIST;
  int failure = 0;
  char buffer[1 << 16];
  off_t offset = 0;
  for (;;) {
    const ssize_t got = ::pread(from, buffer, sizeof buffer, offset);
    if (got < 0) {
      if (errno == EINTR) continue;
      failure = errno;
      break;
    }
    if (got == 0) break;
    for (ssize_t done = 0; done < got;) {
      const ssize_t put = ::write(out, buffer + done, static_cast<std::size_t>(got - done));
      if (put < 0) {
        if (errno == EINTR) continue;
        failure = errno;
        break;
      }
      done += put;
    }
    if (failure) break;
    offset += got;
  }
  if (!failure && ::fsync(out) != 0) failure = errno;
  if (::close(out) != 0 && !failure) failure = errno;
  if (!failure && ::rename(temp.c_str(), target.c_str()) != 0) failure = errno;
  if (failure) ::unlink(temp.c_str());
  return failure;
}

}  // namespace

void PrnSource::setTable(QTableView* table, const std::vector<std::string>& printers) {
  names_ = printers;
  QStringList shown;
  for (const std::string& name : printers) shown << QString::fromUtf8(name);
  setStringList(shown);
  if (table) table->setModel(this);
}

Document::Document(DocumentHost* host) : QWidget(nullptr), host_(host) {
  setObjectName("Document");
  setAttribute(Qt::WA_DeleteOnClose, false);
}

Document::~Document() = default;

std::unique_ptr<Document> Document::fromFile(const std::string& path, DocumentHost* host) {
  std::unique_ptr<Document> doc(new Document(host));
  doc->file_ = path;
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
  doc->file_ = folderPath + file.name;
  doc->device_ = file.device;
  doc->inode_ = file.inode;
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

void Document::build() {
  resize(kWindowSize);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  view_ = new MyWindowView(this);
  layout->addWidget(view_);
  view_->resize(kWindowSize);

  const auto button = [this](const char* name) {
    auto* b = new QPushButton(view_);
    b->setObjectName(name);
    b->resize(120, 28);
    return b;
  };
  buttonDetail_ = button("buttonDetail");
  buttonSend_ = button("buttonSend");
  buttonFile_ = button("buttonFile");
  buttonCancel_ = button("buttonCancel");
  for (auto [label, name] : {std::pair{&labelMinX_, "labelMinX"}, {&labelMaxX_, "labelMaxX"},
                             {&labelMinY_, "labelMinY"}, {&labelMaxY_, "labelMaxY"},
                             {&labelZeroX_, "labelZeroX"}, {&labelZeroY_, "labelZeroY"}}) {
    *label = make_label(view_, name, QStringLiteral("0.0"));
    (*label)->resize(kRulerLabel);
    (*label)->setAlignment(Qt::AlignCenter);
  }
  labelMinY_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  labelMaxY_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  labelZeroY_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  scrollView_ = new QScrollArea(view_);
  scrollView_->setObjectName("scrollView");
  scrollView_->setFrameShape(QFrame::NoFrame);
  scrollView_->setWidgetResizable(false);
  imageView_ = new MyImageView;
  imageView_->setScrollArea(scrollView_);
  scrollView_->setWidget(imageView_);
  labelZoomMin_ = make_label(view_, "labelZoomMin");
  labelZoomMax_ = make_label(view_, "labelZoomMax");
  labelZoomMin_->resize(kZoomLabel);
  labelZoomMax_->resize(kZoomLabel);
  labelZoomMin_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  sliderZoom_ = new QSlider(Qt::Horizontal, view_);
  sliderZoom_->setObjectName("sliderZoom");
  // The value is the magnification in per cent.
  sliderZoom_->setRange(100, 600);
  sliderZoom_->setValue(100);
  labelLayer_ = make_label(view_, "labelLayer");
  labelLayer_->resize(135, 18);
  buttonLayer_ = new QComboBox(view_);
  buttonLayer_->setObjectName("buttonLayer");
  buttonLayer_->resize(145, 26);
  labelBackground_ = make_label(view_, "labelBackground");
  labelBackground_->resize(135, 18);
  colorBackground_ = new ColorWell(view_);
  colorBackground_->setObjectName("colorBackground");
  colorBackground_->resize(60, 24);
  checkWhite_ = new QCheckBox(view_);
  checkWhite_->setObjectName("checkWhite");
  checkWhite_->resize(220, 20);
  checkSpecial_ = new QCheckBox(view_);
  checkSpecial_->setObjectName("checkSpecial");
  checkSpecial_->resize(220, 20);

  panelDetail_ = new QDialog(this);
  panelDetail_->setObjectName("panelDetail");
  panelDetail_->resize(460, 640);
  tableScroll_ = new QFrame(panelDetail_);
  tableScroll_->setObjectName("tableScroll");
  auto* tableLayout = new QVBoxLayout(tableScroll_);
  tableLayout->setContentsMargins(0, 0, 0, 0);
  tableStatus_ = new QTableView(tableScroll_);
  tableStatus_->setObjectName("tableStatus");
  tableStatus_->verticalHeader()->hide();
  tableStatus_->horizontalHeader()->setStretchLastSection(true);
  tableStatus_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  tableLayout->addWidget(tableStatus_);
  buttonClose_ = new QPushButton(panelDetail_);
  buttonClose_->setObjectName("buttonClose");
  buttonClose_->resize(100, 28);
  panelDetail_->installEventFilter(this);

  panelSelect_ = new SelectPanel(this);
  panelSelect_->setObjectName("panelSelect");
  auto* selectLayout = new QVBoxLayout(panelSelect_);
  tableSelect_ = new QTableView(panelSelect_);
  tableSelect_->setObjectName("tableSelect");
  tableSelect_->setSelectionBehavior(QAbstractItemView::SelectRows);
  tableSelect_->setSelectionMode(QAbstractItemView::SingleSelection);
  tableSelect_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  tableSelect_->verticalHeader()->hide();
  tableSelect_->horizontalHeader()->setStretchLastSection(true);
  selectLayout->addWidget(tableSelect_);
  auto* selectButtons = new QHBoxLayout;
  buttonNotselect_ = new QPushButton(text("IDS_BUTTON_CANCEL"), panelSelect_);
  buttonNotselect_->setObjectName("buttonNotselect");
  buttonSelect_ = new QPushButton(panelSelect_);
  buttonSelect_->setObjectName("buttonSelect");
  buttonSelect_->setDefault(true);
  selectButtons->addStretch();
  selectButtons->addWidget(buttonNotselect_);
  selectButtons->addWidget(buttonSelect_);
  selectLayout->addLayout(selectButtons);
  panelSelect_->resize(360, 300);

  connect(buttonLayer_, &QComboBox::activated, this, [this] { changeLayer(); });
  connect(checkWhite_, &QCheckBox::clicked, this, [this] { changeView(); });
  connect(checkSpecial_, &QCheckBox::clicked, this, [this] { changeView(); });
  colorBackground_->setChangeHandler([this] { changeBackground(); });
  connect(sliderZoom_, &QSlider::valueChanged, this, [this] { changeZoom(); });
  connect(buttonDetail_, &QPushButton::clicked, this, [this] { pushDetails(); });
  connect(buttonClose_, &QPushButton::clicked, this, [this] { pushClose(); });
  connect(buttonSend_, &QPushButton::clicked, this, [this] { pushSend(); });
  connect(buttonFile_, &QPushButton::clicked, this, [this] { pushBrowse(); });
  connect(buttonCancel_, &QPushButton::clicked, this, [this] { pushCancel(); });
  connect(buttonSelect_, &QPushButton::clicked, panelSelect_, [this] { panelSelect_->done(kChooserOk); });
  connect(buttonNotselect_, &QPushButton::clicked, panelSelect_, [this] { panelSelect_->done(1); });
  connect(scrollView_->horizontalScrollBar(), &QScrollBar::valueChanged, this, [this] { setScale(); });
  connect(scrollView_->verticalScrollBar(), &QScrollBar::valueChanged, this, [this] { setScale(); });
  view_->setDropHandler([this](const QStringList& paths) {
    if (host_) host_->openDropped(paths);
  });

  buttonLayer_->clear();
  setWindow();
  setResize();
  setLayer();
  setImage();
  setScale();
  setStatus();
  setDetail();
  view_->setResizeHandler([this] {
    setResize();
    setScale();
  });
}

void Document::setWindow() {
  view_->setPlatenSize({vqpString_->platenX(), vqpString_->platenY()});
  QPushButton* returnTarget = buttonSend_;
  if (!isTemporary()) {
    buttonSend_->setText(text("IDS_BUTTON_PRINTFILE"));
    buttonFile_->setText(text("IDS_BUTTON_LOADFILE"));
  } else {
    buttonSend_->hide();
    buttonFile_->setText(text("IDS_BUTTON_SAVE"));
    returnTarget = buttonFile_;
  }
  for (auto key : {Qt::Key_Return, Qt::Key_Enter}) {
    auto* shortcut = new QShortcut(QKeySequence(key), this);
    connect(shortcut, &QShortcut::activated, returnTarget, [returnTarget] {
      if (returnTarget->isVisible() && returnTarget->isEnabled()) returnTarget->click();
    });
  }
  buttonCancel_->setText(text("IDS_BUTTON_CANCEL"));
  buttonDetail_->setText(text("IDS_BUTTON_DETAIL"));
  labelLayer_->setText(text("IDS_STATIC_LAYER"));
  labelBackground_->setText(text("IDS_STATIC_UNDER"));
  checkWhite_->setText(text("IDS_CHECK_VIEW_W"));
  checkSpecial_->setText(text("IDS_CHECK_VIEW_SP"));
  panelSelect_->setWindowTitle(text("IDS_SELECTPRINTER"));
  buttonSelect_->setText(text("IDS_BUTTON_OK"));
  panelDetail_->setWindowTitle(text("IDS_DETAIL_TITLE"));
  buttonClose_->setText(text("IDS_BUTTON_CLOSE"));
  colorBackground_->closeChooser();
  labelZoomMin_->setText(VqpString::formatInteger(text("IDS_EDIT_MAX"), 100));
  labelZoomMax_->setText(VqpString::formatInteger(text("IDS_EDIT_MAX"), 600));
  const QString name = vqpString_->JobName();
  setWindowTitle(!name.isEmpty() ? name : QFileInfo(QFile::decodeName(file_.c_str())).fileName());
}

void Document::placeFixed(QWidget* widget, double x, double y) {
  place(widget, {x, y}, view_->height());
}

void Document::layoutButtons() {
  // Send, Load/Save and Cancel along the bottom of the status column.
  const int y = view_->height() - 44;
  buttonSend_->move(20, y);
  buttonFile_->move(145, y);
  buttonCancel_->move(270, y);
}

void Document::setResize() {
  const double height = view_->height();
  LayoutInput in;
  in.frame = {0, 0, double(view_->width()), height};
  in.platenX = vqpString_->platenX();
  in.platenY = vqpString_->platenY();
  in.minX = size_of(labelMinX_);
  in.maxX = size_of(labelMaxX_);
  in.minY = size_of(labelMinY_);
  in.maxY = size_of(labelMaxY_);
  in.zoomMin = size_of(labelZoomMin_);
  in.zoomMax = size_of(labelZoomMax_);
  const Layout out = lay_out(in);
  view_->setImageRect(out.preview);
  imageView_->setImageSize({out.preview.w, out.preview.h});
  scrollView_->setGeometry(to_qt(out.preview, height));
  place(labelMinX_, out.minX, height);
  place(labelMaxX_, out.maxX, height);
  place(labelMinY_, out.minY, height);
  place(labelMaxY_, out.maxY, height);
  place(labelZoomMin_, out.zoomMin, height);
  place(labelZoomMax_, out.zoomMax, height);
  sliderZoom_->setGeometry(to_qt(out.slider, height));
  placeFixed(labelBackground_, kBackgroundLabel.x, kBackgroundLabel.y);
  placeFixed(colorBackground_, kColourWell.x, kColourWell.y);
  placeFixed(labelLayer_, kLayerLabel.x, kLayerLabel.y);
  placeFixed(buttonLayer_, kLayerPopup.x, kLayerPopup.y);
  placeFixed(checkWhite_, kWhiteCheck.x, kWhiteCheck.y);
  placeFixed(checkSpecial_, kSpecialCheck.x, kSpecialCheck.y);
  layoutButtons();
  // The status list keeps its distance to the top by itself (Qt's y runs down).
}

void Document::setScale() {
  const double height = view_->height();
  ScaleInput in;
  in.scroll = from_qt(scrollView_->geometry(), height);
  const double iw = imageView_->width(), ih = imageView_->height();
  const QSize port = imageView_->visiblePort();
  // The viewport stands at the top left of the frameless scroll view.
  in.content = {0, in.scroll.h - port.height()};
  const double vw = port.width(), vh = port.height();
  const double top = scrollView_->verticalScrollBar()->value();
  in.visible = {double(scrollView_->horizontalScrollBar()->value()), ih - top - vh, vw, vh};
  in.image = {iw, ih};
  in.imageHeight = imageView_->imageSize().height() * imageView_->magnification();
  in.platenY = vqpString_->platenY();
  in.minX = size_of(labelMinX_);
  in.maxX = size_of(labelMaxX_);
  in.minY = size_of(labelMinY_);
  in.maxY = size_of(labelMaxY_);
  in.zeroX = size_of(labelZeroX_);
  in.zeroY = size_of(labelZeroY_);
  const Scale out = scale_rulers(in);
  view_->setImageCenter(out.center);
  view_->setimageRate(out.rate);
  labelMinX_->setText(out.minX);
  labelMaxX_->setText(out.maxX);
  labelMinY_->setText(out.minY);
  labelMaxY_->setText(out.maxY);
  labelZeroX_->setText(QStringLiteral("0"));
  labelZeroY_->setText(QStringLiteral("0"));
  place(labelZeroX_, out.zeroX, height);
  place(labelZeroY_, out.zeroY, height);
  labelZeroX_->setVisible(out.zeroXShown);
  labelZeroY_->setVisible(out.zeroYShown);
  labelMinX_->setVisible(out.minXShown);
  labelMaxX_->setVisible(out.maxXShown);
  labelMinY_->setVisible(out.minYShown);
  labelMaxY_->setVisible(out.maxYShown);
  view_->update(to_qt(out.topStrip, height));
  view_->update(to_qt(out.leftStrip, height));
}

void Document::changeZoom() {
  imageView_->setMagnification(sliderZoom_->value() / 100.0);
  setScale();
}

void Document::setLayer() {
  const bool white = vqpString_->useWhiteInk();
  for (QWidget* w : {static_cast<QWidget*>(labelLayer_), static_cast<QWidget*>(labelBackground_),
                     static_cast<QWidget*>(buttonLayer_), static_cast<QWidget*>(colorBackground_),
                     static_cast<QWidget*>(checkWhite_)})
    w->setVisible(white);
  checkSpecial_->hide();
  vqpLayer_ = vqpString_->getLayer();
  const std::size_t n = vqpLayer_.size();
  for (std::size_t i = 0; i + 1 < n; ++i) {
    const int code = vqpLayer_[i];
    QString title = QString::asprintf("%d ", int(i + 1));
    switch (code & 0x0F) {
      case 1: title += QLatin1String("CMYK"); break;
      case 2: title += QLatin1String("W"); break;
      case 3: title += QLatin1String("W+CMYK"); break;
      default: break;
    }
    if ((code >> 4) == 2) title += QLatin1String("OG");
    if ((code >> 4) == 3) title += QLatin1String("PY");
    buttonLayer_->addItem(title);
  }
  if (n > 2) buttonLayer_->addItem(text("IDS_EDIT_TOTAL"));
  buttonLayer_->setCurrentIndex(buttonLayer_->count() - 1);
  checkWhite_->setChecked(!vqpString_->useColorInk());
  checkWhite_->setEnabled(vqpString_->useColorInk());
  colorBackground_->setColorSilently(vqpString_->getColorUnder());
  buttonSend_->setEnabled(vqpString_->inkCount() > 0);
}

void Document::setImage() {
  const QColor colour = colorBackground_->color();
  const int layer = buttonLayer_->currentIndex();
  const bool white = checkWhite_->isChecked(), special = checkSpecial_->isChecked();
  RenderGuard guard;
  const QImage image = vqpString_->getImage(colour, layer, white, special);
  const std::vector<DroppedRender> dropped = guard.leave();
  ++renderCount_;
  imageView_->setImage(image, scrollView_->size());
  retry_dropped(dropped, this);
}

void Document::changeLayer() {
  const int index = buttonLayer_->currentIndex();
  const int code = index >= 0 && index < int(vqpLayer_.size()) ? vqpLayer_[index] : 0;
  checkWhite_->setChecked((code & 1) == 0);
  checkWhite_->setEnabled((code & 3) == 3);
  checkSpecial_->setChecked(false);
  checkSpecial_->setEnabled((code >> 4) != 0);
  setImage();
}

void Document::changeView() {
  checkSpecial_->setEnabled(!checkWhite_->isChecked());
  setImage();
}

void Document::changeBackground() {
  const QColor colour = colorBackground_->color();
  const int layer = buttonLayer_->currentIndex();
  const bool white = checkWhite_->isChecked(), special = checkSpecial_->isChecked();
  std::shared_ptr<VqpString> job = vqpString_;  // outlives the window if need be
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
    std::vector<DroppedRender> dropped = leave_render();
    QMetaObject::invokeMethod(
        qApp,
        [self, owner, image, colour, dropped = std::move(dropped)] {
          if (self) self->showBackgroundRender(image, colour);
          retry_dropped(dropped, owner);
        },
        Qt::QueuedConnection);
  });
}

void Document::showBackgroundRender(const QImage& image, const QColor& colour) {
  ++renderCount_;
  backgroundRenders_.push_back(colour);
  imageView_->setImage(image, scrollView_->size());
  if (colorBackground_->color() != colour) changeBackground();
}

int Document::addItem(const char* key, const QString& value) {
  posStatus_ += vqpString_->useWhiteInk() ? 21 : 28;
  auto* label = new QLabel(text(key), view_);
  label->setObjectName(QStringLiteral("status:%1").arg(QLatin1String(key)));
  label->setGeometry(20, posStatus_ - 18, 205, 18);
  auto* shown = new QLabel(value, view_);
  shown->setObjectName(QStringLiteral("value:%1").arg(QLatin1String(key)));
  shown->setGeometry(225, posStatus_ - 18, 165, 18);
  for (QLabel* l : {label, shown}) {
    l->setTextInteractionFlags(Qt::NoTextInteraction);
    l->show();
    statusWidgets_.push_back(l);
  }
  return 2;
}

int Document::addSeparator() {
  posStatus_ += 12;
  auto* line = new QFrame(view_);
  line->setFrameShape(QFrame::HLine);
  line->setFrameShadow(QFrame::Sunken);
  line->setGeometry(20, posStatus_ - 5, 370, 1);
  line->show();
  statusWidgets_.push_back(line);
  return 1;
}

int Document::addButton() {
  posStatus_ += 28;
  buttonDetail_->move(20, posStatus_ + 6 - buttonDetail_->height());
  return 1;
}

void Document::setStatus() {
  const VqpString& j = *vqpString_;
  posStatus_ = 20;
  addItem("IDS_STATIC_JOBNAME", j.JobName());
  addItem("IDS_STATIC_DATE", j.Date());
  addSeparator();
  addItem("IDS_STATIC_PLATEN", j.PlatenSize());
  addItem("IDS_STATIC_RESOLUTION", j.Resolution());
  addSeparator();
  addItem("IDS_STATIC_INKSET", j.InkSet());
  addItem("IDS_STATIC_SPECIAL", j.SpecialInkSet());
  if (j.useWhiteInk()) {
    addItem("IDS_STATIC_WHITENESS", j.Highlight());
    addItem("IDS_STATIC_CURVE", j.Mask());
    addItem("IDS_STATIC_TIME", j.PrintTime());
    addItem("IDS_STATIC_MAX", j.WhiteMax());
    addItem("IDS_STATIC_BLACKINK", j.BlackInk());
  } else {
    addItem("IDS_STATIC_COLOR", j.ColorVolume());
    addItem("IDS_STATIC_GROWBLACK", j.EnhanceBlack());
  }
  addItem("IDS_STATIC_MULTIPASS", j.MultiPass());
  addButton();
  addSeparator();
  addItem("IDS_STATIC_INK_CMYK", j.ColorInk());
  if (j.useWhiteInk()) addItem("IDS_STATIC_INK_W", j.WhiteInk());
  addItem("IDS_STATIC_PRINT", j.PrintNumber());
  addSeparator();
}

void Document::setDetail() {
  vqpSource_->setTable(tableStatus_, vqpString_.get());
  tableStatus_->resizeColumnToContents(0);
}

void Document::pushDetails() {
  tableStatus_->scrollToTop();
  const QRect frame = geometry();
  panelDetail_->setGeometry(frame.x(), frame.y(), panelDetail_->width(), frame.height());
  panelDetail_->raise();
  panelDetail_->exec();
}

void Document::pushClose() { panelDetail_->done(0); }

void Document::panelDidResize() {
  const double h = panelDetail_->height();
  tableScroll_->setGeometry(to_qt({20, 56, panelDetail_->width() - 40.0, h - 98}, h));
  place(buttonClose_, {14, 12}, h);
  panelDetail_->update();
}

bool Document::eventFilter(QObject* watched, QEvent* event) {
  if (watched == panelDetail_ && event->type() == QEvent::Resize) panelDidResize();
  return QWidget::eventFilter(watched, event);
}

void Document::pushSend() {
  struct stat st {};
  if (file_.empty() || ::stat(file_.c_str(), &st) != 0 || S_ISDIR(st.st_mode)) return;
  buttonSend_->setEnabled(false);
  buttonSend_->setText(text("IDS_BUTTON_SENDING"));
  const std::uint32_t mask = send_mask(file_);
  auto* watcher = new QFutureWatcher<std::vector<std::string>>(this);
  connect(watcher, &QFutureWatcherBase::finished, this, [this, watcher] {
    watcher->deleteLater();
    sendCandidatesArrived(watcher->result());
  });
  watcher->setFuture(QtConcurrent::run([mask] { return send_candidates(mask); }));
}

void Document::sendCandidatesArrived(const std::vector<std::string>& names) {
  const auto idle = [this] {
    buttonSend_->setText(text("IDS_BUTTON_PRINTFILE"));
    buttonSend_->setEnabled(true);
  };
  if (names.empty()) {
    idle();
    return show_alert(this, text("IDS_ERR_OFFLINE"));
  }
  if (names.size() > kMaxQueues) {
    idle();
    return show_alert(this, text("IDS_ERR_TOOMANY"));
  }
  if (names.size() == 1) return printerSendFile(names.front());
  prnSource_->setTable(tableSelect_, names);
  tableSelect_->horizontalHeader()->hide();
  tableSelect_->clearSelection();
  tableSelect_->setCurrentIndex({});
  tableSelect_->scrollToTop();
  const QRect frame = geometry();
  panelSelect_->move(frame.x() + frame.width() / 2 - panelSelect_->width() / 2,
                     frame.y() + frame.height() / 2 - panelSelect_->height() / 2);
  panelSelect_->raise();
  const int code = panelSelect_->exec();
  if (code != kChooserOk) return idle();
  const QModelIndexList rows = tableSelect_->selectionModel()
                                   ? tableSelect_->selectionModel()->selectedRows()
                                   : QModelIndexList{};
  if (rows.isEmpty()) {
    idle();
    return show_alert(this, text("IDS_NOT_SELECTED"));
  }
  printerSendFile(names.at(static_cast<std::size_t>(rows.front().row())));
}

void Document::printerSendFile(const std::string& queue) {
  buttonSend_->setEnabled(false);
  buttonSend_->setText(text("IDS_BUTTON_SENDING"));
  auto* watcher = new QFutureWatcher<int>(this);
  connect(watcher, &QFutureWatcherBase::finished, this, [this, watcher] {
    watcher->deleteLater();
    const int result = watcher->result();
    buttonSend_->setText(text("IDS_BUTTON_PRINTFILE"));
    buttonSend_->setEnabled(true);
    if (result < 0)
      show_alert(this, text("IDS_ERR_SEND") + QLatin1Char('\n') +
                           QString::asprintf("Error code : %d", result));
  });
  // The path goes as the bytes it came as.
  const std::string path = file_;
  watcher->setFuture(QtConcurrent::run([queue, path] { return send_file(queue, path); }));
}

QString Document::saveExtension() const {
  return vqpString_->useSpecialInk() ? QStringLiteral("ovk6e") : QStringLiteral("ovk6");
}

void Document::pushBrowse() {
  if (!isTemporary()) {
    if (host_) host_->runOpenCommand();
    return;
  }
  const QString extension = saveExtension();
  QString proposed = vqpString_->JobName();
  if (!proposed.isEmpty()) proposed += QLatin1Char('.') + extension;
  QFileDialog dialog(this);
  dialog.setAcceptMode(QFileDialog::AcceptSave);
  dialog.setNameFilter(QStringLiteral("*.%1").arg(extension));
  dialog.setDefaultSuffix(extension);
  if (!proposed.isEmpty()) dialog.selectFile(proposed);
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return;
  saveTo(dialog.selectedFiles().front());
}

bool Document::saveTo(const QString& chosen) {
  if (!temporary_) return false;
  const std::string target = QFile::encodeName(chosen).toStdString();
  struct stat st {};
  if (::lstat(target.c_str(), &st) == 0) {
    if (S_ISDIR(st.st_mode)) {
      show_alert(this, text("IDS_ERR_SAVEFOLDER"));
      return false;
    }
    if (!S_ISREG(st.st_mode)) {
      show_alert(this, text("IDS_ERR_SAVE") + QLatin1Char('\n') +
                           QString::asprintf("Error code : %d", EEXIST));
      return false;
    }
  }
  const auto slash = target.find_last_of('/');
  const std::string name = slash == std::string::npos ? target : target.substr(slash + 1);
  const std::string dir = slash == std::string::npos ? std::string() : target.substr(0, slash + 1);
  if (host_) host_->ownChange(dir, name);
  if (const int failure = replace_with_copy(temporary_->fd.get(), target); failure != 0) {
    show_alert(this, text("IDS_ERR_SAVE") + QLatin1Char('\n') +
                         QString::asprintf("Error code : %d", failure));
    return false;
  }
  // Saved over its own name, the name now leads to the copy, which stays.
  remove_checked(temporary_->folder->get(), temporary_->name, temporary_->device, temporary_->inode);
  saved_ = true;
  close();
  return true;
}

void Document::pushCancel() { close(); }

void Document::closeEvent(QCloseEvent* event) {
  colorBackground_->closeChooser();
  if (temporary_ && !saved_) {
    // Not marked as an own change: a writer may reuse the name at once, and a removed
    // name finds nothing anyway.
    remove_checked(temporary_->folder->get(), temporary_->name, temporary_->device, temporary_->inode);
  }
  temporary_.reset();
  event->accept();
  if (host_) host_->documentClosed(this);
}

}  // namespace pym::viewer
