// The document window's controls and where they go: the preview, rulers and view controls
// at the places the window's geometry gives, the status list from the top, the Send, Load
// and Cancel row in a layout along the bottom.
#include "viewer/document.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QFileInfo>
#include <QFrame>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QShortcut>
#include <QSlider>
#include <QTableView>
#include <QVBoxLayout>

#include <algorithm>

#include "platform/qt/texts.h"
#include "viewer/color_well.h"
#include "viewer/my_image_view.h"
#include "viewer/my_window_view.h"
#include "viewer/preview_layout.h"
#include "viewer/status_rows.h"

namespace pym::viewer {

using pym::qt::text;

namespace {

constexpr QSize kWindowSize{1000, 720};
constexpr QSize kRulerLabel{44, 16};
constexpr QSize kZoomLabel{44, 16};
// The bottom row's distance to the window's left and bottom edges.
constexpr int kRowLeft = 20, kRowBottom = 16;
// Room for a preview of two inches beside the status column and above the bottom controls
// (lay_out keeps 465 and 158 points for them).
constexpr QSize kPreviewRoom{465 + 144, 158 + 144};

QLabel* make_label(QWidget* parent, const char* name, const QString& shown = {}) {
  auto* label = new QLabel(shown, parent);
  label->setObjectName(name);
  return label;
}

// Widget sizes go to the layout calculations as doubles, so a label's size must be set before
// setResize or setScale reads it.
Size size_of(const QWidget* w) { return {double(w->width()), double(w->height())}; }

// Moves a widget without resizing it. `origin` is its lower left corner with y running up from the
// parent's bottom edge, and to_qt turns that into Qt's top left. A widget 28 high at y 12 in a
// parent 640 high gets its top at 640 - 12 - 28 = 600.
void place(QWidget* w, Point origin, double parentHeight) {
  w->move(to_qt({origin.x, origin.y, double(w->width()), double(w->height())}, parentHeight).topLeft());
}

}  // namespace

// Creates the controls, connects them, then fills and places them. The order of the set calls at
// the end matters: setScale reads the scroll area and image size that setResize gives, and
// minimumWindowSize needs the positions from setResize and the column height from setStatus.
void Document::build() {
  resize(kWindowSize);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  view_ = new MyWindowView(this);
  layout->addWidget(view_);
  // The layout has not run yet at this point, and setResize below measures from the view's own
  // height, so the view gets its size by hand.
  view_->resize(kWindowSize);

  // The size given here lasts only for the Detail button, which addButton places by hand using its
  // height. The other three go into the row layout, which sets their geometry.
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
  // Only the bottom row is laid out; the other controls keep their places in the view.
  auto* viewLayout = new QVBoxLayout(view_);
  viewLayout->setContentsMargins(kRowLeft, 0, 0, kRowBottom);
  // The stretch takes all spare height and so holds the row at the bottom; the one at the row's
  // end keeps the buttons to the left.
  viewLayout->addStretch();
  auto* row = new QHBoxLayout;
  row->setSpacing(5);
  // As wide as the status column above them, whatever their titles.
  for (QPushButton* b : {buttonSend_, buttonFile_, buttonCancel_}) {
    b->setFixedWidth(120);
    row->addWidget(b);
  }
  row->addStretch();
  viewLayout->addLayout(row);
  // Each pair holds the address of a member, so the loop fills the fields themselves. The fixed
  // size matters more than the text: setResize and setScale compute positions from it, and
  // setScale replaces the "0.0".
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
  // The image view keeps its own size instead of being fitted to the viewport, so a magnified
  // image can be larger than the area and scroll.
  scrollView_->setWidgetResizable(false);
  // Made without a parent because setWidget below hands it to the scroll area, which then owns it.
  imageView_ = new MyImageView;
  imageView_->setScrollArea(scrollView_);
  scrollView_->setWidget(imageView_);
  labelZoomMin_ = make_label(view_, "labelZoomMin");
  labelZoomMax_ = make_label(view_, "labelZoomMax");
  labelZoomMin_->resize(kZoomLabel);
  labelZoomMax_->resize(kZoomLabel);
  labelZoomMin_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  // Range and value are set before valueChanged is connected further down, so this setup does not
  // run changeZoom. setWindow writes the same two limits into the labels beside the slider; change
  // them together.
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

  // The dialog has no layout of its own: panelDidResize places the table frame and the Close
  // button by hand. The event filter at the end of this block lets the document see the dialog's
  // events, its resizes among them.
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
  // Whole rows and one at a time: sendCandidatesArrived takes the front of selectedRows as the one
  // queue chosen.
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

  // `activated` and `clicked` come from the user's actions only, so code that fills the chooser or
  // sets a check box does not call back into changeLayer or changeView. The slider's valueChanged
  // is different: it also fires when code moves the slider.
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
  // sendCandidatesArrived waits in exec for these codes; kOk goes on to the selected row, while
  // the 1 below ends without sending.
  connect(buttonSelect_, &QPushButton::clicked, panelSelect_, [this] { panelSelect_->done(SelectPanel::kOk); });
  connect(buttonNotselect_, &QPushButton::clicked, panelSelect_, [this] { panelSelect_->done(1); });
  // The rulers show the visible part of the image, so a scroll in either direction needs them
  // computed again.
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
  // Comes after setStatus and setResize, since the minimum is taken from where they left the
  // controls.
  setMinimumSize(minimumWindowSize());
  // Installed last, so that no resize during the steps above runs the handler on controls not yet
  // filled. Within it setResize goes first, because setScale measures what it has just placed.
  view_->setResizeHandler([this] {
    setResize();
    setScale();
  });
}

// Sets the texts and decides which button is the main one. A temporary document cannot be sent:
// its Send button is hidden, the file button saves instead of loading, as pushBrowse does for such
// a document, and the Return key follows it there.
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
  // Return and the keypad's Enter are separate keys in Qt, so each gets a shortcut. The check on
  // the target makes them do nothing while a send has the button disabled.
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
  // These are the ends of the slider's range, 100 and 600, set in build.
  labelZoomMin_->setText(VqpString::formatInteger(text("IDS_EDIT_MAX"), 100));
  labelZoomMax_->setText(VqpString::formatInteger(text("IDS_EDIT_MAX"), 600));
  const QString name = vqpString_->JobName();
  // Without a job name the title is the last part of the path, decoded from the file system's
  // bytes.
  setWindowTitle(!name.isEmpty() ? name : QFileInfo(QFile::decodeName(file_.c_str())).fileName());
}

// x and y count from the view's lower left corner, so these controls keep their distance to the
// bottom edge when the window grows, while the status list stays with the top.
void Document::placeFixed(QWidget* widget, double x, double y) {
  place(widget, {x, y}, view_->height());
}

// Hands the view's size, the platen and the label sizes to lay_out and applies the places it
// returns. The two zero labels are left out: where they stand depends on the scroll position, so
// setScale places them.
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
  // This is the image's size before magnification; setScale multiplies its height by the
  // magnification.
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
  // The status list keeps its distance to the top by itself (Qt's y runs down).
}

// Works out the rulers for the part of the image now in view. It changes no geometry of the
// preview itself, only the ruler labels and what the view draws, so it can run on every scroll
// step.
void Document::setScale() {
  const double height = view_->height();
  ScaleInput in;
  in.scroll = from_qt(scrollView_->geometry(), height);
  const double iw = imageView_->width(), ih = imageView_->height();
  // The port can be lower than the scroll area. With an area 400 high and a port of 385, the
  // content starts at y 15, since y runs up here and the port is at the top.
  const QSize port = imageView_->visiblePort();
  // The viewport stands at the top left of the frameless scroll view.
  in.content = {0, in.scroll.h - port.height()};
  const double vw = port.width(), vh = port.height();
  // The scroll bar counts from the image's top, but the visible rectangle below needs its lower
  // edge counted from the image's bottom, hence ih - top - vh. For an image 1200 high in a port of
  // 400, scrolled to the top gives 800 and scrolled to the end, at 800, gives 0.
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
  // Only the two ruler strips are repainted here, not the whole view.
  view_->update(to_qt(out.topStrip, height));
  view_->update(to_qt(out.leftStrip, height));
}

// posStatus_ is the running lower edge of the status list, counted down from the view's top. A row
// takes 28, or 21 when the job uses white ink, and its labels fill the 18 above the new edge: from
// 20 the first row ends at 48 and spans 30 to 48, or with white ink ends at 41 and spans 23 to 41.
// Returns the number of widgets placed.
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
    // A child added to a parent that is already visible stays hidden until it is shown.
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

// Moves the one Detail button that build made, so nothing is added to statusWidgets_. Its lower
// edge goes 6 below the new posStatus_: from 60 the edge becomes 88, and a button 28 high spans 66
// to 94.
int Document::addButton() {
  posStatus_ += 28;
  buttonDetail_->move(20, posStatus_ + 6 - buttonDetail_->height());
  return 1;
}

// Starts the column at 20 and leaves posStatus_ at its end, where minimumWindowSize picks it up.
void Document::setStatus() {
  posStatus_ = 20;
  for (const StatusRow& row : status_rows(*vqpString_)) {
    switch (row.kind) {
      case StatusRow::Kind::Item: addItem(row.key, row.value); break;
      case StatusRow::Kind::Separator: addSeparator(); break;
      case StatusRow::Kind::Details: addButton(); break;
    }
  }
}

// The smallest size at which the fixed controls, the status column and a small preview all have
// room. It reads the widgets' present positions, so setResize and setStatus must have run.
QSize Document::minimumWindowSize() const {
  int right = 0;
  for (const QWidget* w : std::initializer_list<const QWidget*>{labelBackground_, colorBackground_, labelLayer_,
                                                                buttonLayer_, checkWhite_, checkSpecial_})
    right = std::max(right, w->x() + w->width());
  int row = 0;
  // Size hints are used because the row's layout may not have given the buttons their real heights
  // yet.
  for (const QPushButton* b : {buttonSend_, buttonFile_, buttonCancel_}) row = std::max(row, b->sizeHint().height());
  // The status list from the top, a separator's gap, then the bottom row.
  const int statusColumn = posStatus_ + 12 + row + kRowBottom;
  // The preview sets a floor of 609 by 302. With posStatus_ at 500 and a row 30 high, the column
  // asks for 500 + 12 + 30 + 16 = 558, which then wins over 302.
  return QSize(std::max(right + kRowLeft, kPreviewRoom.width()), std::max(statusColumn, kPreviewRoom.height()));
}
// The table keeps 20 at each side, 56 below for the Close button and 42 above, which is why 98
// comes off the height. At 460 by 640 it is 420 by 542, with its top at 42.
void Document::panelDidResize() {
  const double h = panelDetail_->height();
  tableScroll_->setGeometry(to_qt({20, 56, panelDetail_->width() - 40.0, h - 98}, h));
  place(buttonClose_, {14, 12}, h);
  panelDetail_->update();
}

}  // namespace pym::viewer
