/*
 * Builds the wizard window and connects it to the sheet in both directions. A button click goes
 * through the sheet to the current page set, whose answer comes back to wizardCallback() as a
 * number: negative codes change the page set, the others are button masks. Closing the window and
 * pressing Enter are caught in an application-wide event filter, so that a close can wait for a
 * running device operation. The sheet exists only after applicationDidFinishLaunching(), which has
 * to run before any button can be used.
 */
#include "maintenance/wizard/AppDelegate.h"

#include <QApplication>
#include <QCloseEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>
#include <QWidget>

#include "maintenance/wizard/NSWizardPages.h"
#include "maintenance/wizard/control_text.h"
#include "maintenance/wizard/sheet_operations.h"
#include "maintenance/wizard/wizard_codes.h"
#include "platform/qt/texts.h"

namespace pym::wizard {

AppDelegate::AppDelegate(PageSetTable table, AppOptions options)
    : table_(std::move(table)), options_(std::move(options)) {
  // The window's own texts come with the library, whichever application shows it.
  static const bool texts = QCoreApplication::instance() != nullptr &&
                            pym::qt::install_texts(*QCoreApplication::instance(), QStringLiteral("wizard"));
  (void)texts;
  // Window titles, alerts and panels all read the one name.
  if (!options_.windowTitleKey.isEmpty())
    QGuiApplication::setApplicationDisplayName(pym::qt::text(options_.windowTitleKey));
  // Comes after the texts and the display name are installed, because the labels and the window
  // title are read while the window is built.
  buildWindow();
}

AppDelegate::~AppDelegate() = default;

// The button starts disabled: a click goes straight to sheet_, which is null until launch has
// finished, and the first mask enables what the page set allows.
static QPushButton* MakeButton(QWidget* parent, const char* name, const char* key) {
  auto* button = new QPushButton(parent);
  button->setObjectName(QString::fromLatin1(name));
  SetControlLocalizedText(button, key);
  button->setEnabled(false);
  return button;
}

void AppDelegate::buildWindow() {
  window_ = std::make_unique<QWidget>();
  window_->setObjectName(QStringLiteral("window"));
  if (!options_.windowTitleKey.isEmpty()) window_->setWindowTitle(QGuiApplication::applicationDisplayName());
  window_->resize(options_.windowSize);
  // The window's close and Enter; Enter also where it was typed, which only the
  // application's filter sees.
  QCoreApplication::instance()->installEventFilter(this);
  auto* layout = new QVBoxLayout(window_.get());
  // The style's margins around every page; the pages themselves add none.
  const QStyle* style = window_->style();
  layout->setContentsMargins(style->pixelMetric(QStyle::PM_LayoutLeftMargin), style->pixelMetric(QStyle::PM_LayoutTopMargin),
                             style->pixelMetric(QStyle::PM_LayoutRightMargin),
                             style->pixelMetric(QStyle::PM_LayoutBottomMargin));

  view_ = new QWidget(window_.get());
  view_->setObjectName(QStringLiteral("view"));
  // NSWizardSheet::setPages() adds the page set to this layout; without one the page would be a
  // child of the view but not resized with it.
  auto* viewLayout = new QVBoxLayout(view_);
  viewLayout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(view_, 1);

  auto* row = new QHBoxLayout();
  busyIndicator_ = new QProgressBar(window_.get());
  busyIndicator_->setObjectName(QStringLiteral("busyIndicator"));
  busyIndicator_->setRange(0, 0);  // turning, no amount
  busyIndicator_->setTextVisible(false);
  busyIndicator_->setMaximumWidth(120);
  busyIndicator_->setVisible(false);
  row->addWidget(busyIndicator_);
  waitLabel_ = new QLabel(window_.get());
  waitLabel_->setObjectName(QStringLiteral("waitLabel"));
  waitLabel_->setText(pym::qt::text("IDS_WAIT_PRINTER"));
  waitLabel_->setVisible(false);
  row->addWidget(waitLabel_);
  row->addStretch(1);
  btnClose_ = MakeButton(window_.get(), "btnClose", "IDS_BTN_CLOSE");
  btnBack_ = MakeButton(window_.get(), "btnBack", "IDS_BTN_BACK");
  btnNext_ = MakeButton(window_.get(), "btnNext", "IDS_BTN_NEXT");
  btnFinish_ = MakeButton(window_.get(), "btnFinish", "IDS_BTN_FINISH");
  for (QPushButton* button : {btnClose_, btnBack_, btnNext_, btnFinish_}) row->addWidget(button);
  if (options_.buttons == ButtonStyle::FinishReplacesNext) {
    // Finish only shows or hides there; it is never disabled.
    btnFinish_->setEnabled(true);
    btnFinish_->setVisible(false);
  }
  layout->addLayout(row);

  connect(btnClose_, &QPushButton::clicked, this, &AppDelegate::pushClose);
  connect(btnBack_, &QPushButton::clicked, this, &AppDelegate::pushBack);
  connect(btnNext_, &QPushButton::clicked, this, &AppDelegate::pushNext);
  connect(btnFinish_, &QPushButton::clicked, this, &AppDelegate::pushFinish);
}

// The order matters: the kept page sets and the first setWizardPages() both need what is made
// before them, the latter the sheet and the kept main page set.
void AppDelegate::applicationDidFinishLaunching() {
  auto callback = [this](int value) { wizardCallback(value); };
  sheet_ = options_.makeSheet ? options_.makeSheet(view_, callback, options_.wizard)
                              : std::make_unique<NSWizardSheet>(view_, callback, options_.wizard);
  connect(sheet_.get(), &NSWizardSheet::busyChanged, busyIndicator_, &QWidget::setVisible);
  // The signal is emitted from inside NSWizardSheet::finished(), which still has a mask to report,
  // so the close is queued. When it arrives the sheet is idle, holdClose() returns false and the
  // window really closes.
  connect(sheet_.get(), &NSWizardSheet::busyChanged, this, [this](bool busy) {
    // After the operation's own results and masks have been handled.
    if (!busy && closeWhenIdle_)
      QMetaObject::invokeMethod(window_.get(), [this] { window_->close(); }, Qt::QueuedConnection);
  });
  // Kept rows are created with assign 0, since no printer has been asked at this point.
  for (const auto& [code, row] : table_)
    if (row.keep) kept_[code] = row.create(0);
  setWizardPages(kPageMain);
}

void AppDelegate::pushClose() { sheet_->actionCloseButton(); }
void AppDelegate::pushBack() { sheet_->actionBackButton(); }
void AppDelegate::pushNext() { sheet_->actionNextButton(); }
void AppDelegate::pushFinish() { sheet_->actionFinishButton(); }

// Each mask is applied in two stages. If 0 and then 5 are reported, the buttons go off twice at
// once, then the queued 0 and the queued 5 are applied in that order and 5 remains.
void AppDelegate::wizardCallback(int value) {
  if (value < 0) {
    setWizardPages(value);
    return;
  }
  // Disabled at once; the mask itself after the events already queued, in report order.
  setWizardButton(0);
  QMetaObject::invokeMethod(this, [this, value] { setWizardButton(value); }, Qt::QueuedConnection);
}

// Null for a code whose row is not marked keep, as well as for an unknown code.
std::shared_ptr<NSWizardPages> AppDelegate::kept(int code) const {
  const auto it = kept_.find(code);
  return it == kept_.end() ? nullptr : it->second;
}

// A code without a row takes the current page set away and shows none. For a known code keep is
// tested before asksAssign, so a kept row never asks the printer.
void AppDelegate::setWizardPages(int code) {
  const auto row = table_.find(code);
  if (row == table_.end()) {
    sheet_->setPages(nullptr);
    return;
  }
  if (row->second.keep) {
    sheet_->setPages(kept(code));
    return;
  }
  if (!row->second.asksAssign) {
    sheet_->setPages(row->second.create(0));
    return;
  }
  // Shared by both lambdas because this function returns before either has run. The worker writes
  // the byte and the main thread reads it only after the operation has finished, so it needs no
  // lock.
  auto assign = std::make_shared<std::uint8_t>(0);
  // Taken here on the main thread, so the worker uses the state as it was when the page set was
  // requested.
  const SheetOperations device = SheetOperations::current();
  sheet_->submit([device, assign] { return device.getAssign(*assign); },
                 [this, create = row->second.create, assign](int result) {
                   if (result != 0) sheet_->showAlert(result);
                   else sheet_->setPages(create(*assign));
                 },
                 this);
}

void AppDelegate::setWizardButton(int mask) {
  btnClose_->setEnabled(mask & kButtonClose);
  btnBack_->setEnabled(mask & kButtonBack);
  if (options_.buttons == ButtonStyle::Each) {
    btnNext_->setEnabled(mask & kButtonNext);
    btnFinish_->setEnabled(mask & kButtonFinish);
  } else {
    // Finish wins when both bits are set. Mask 0 has no Finish bit, so while an operation runs a
    // disabled Next stands in Finish's place.
    const bool finish = mask & kButtonFinish;
    btnFinish_->setVisible(finish);
    btnNext_->setVisible(!finish);
    if (!finish) btnNext_->setEnabled(mask & kButtonNext);
  }
  // Enter follows the mask: Next when its bit is set, else Finish when its bit is set.
  const bool next = (mask & kButtonNext) && btnNext_->isVisibleTo(window_.get());
  // isVisibleTo() ignores whether the window itself is shown yet; isVisible() would be false for
  // the first mask, applied before the window appears.
  btnNext_->setDefault(next);
  btnFinish_->setDefault(!next && (mask & kButtonFinish));
}

// The default flag alone is not enough: holdClose() disables the buttons without clearing it, and
// Enter must then press nothing.
QPushButton* AppDelegate::defaultButton() const {
  for (QPushButton* button : {btnNext_, btnFinish_})
    if (button->isDefault() && button->isEnabled() && button->isVisibleTo(window_.get())) return button;
  return nullptr;
}

// Returns true when the close has to wait. The flag stays set, so the busyChanged handler closes
// the window once the whole queue is done, not just the running operation.
bool AppDelegate::holdClose() {
  if (!sheet_ || !sheet_->isBusy()) return false;
  closeWhenIdle_ = true;
  // A log download stops at its next piece; other operations run to their end.
  sheet_->requestStop();
  // With the view and the buttons disabled the user cannot submit further operations that would
  // postpone the close.
  view_->setEnabled(false);
  for (QPushButton* button : {btnClose_, btnBack_, btnNext_, btnFinish_}) button->setEnabled(false);
  waitLabel_->setVisible(true);
  return true;
}

bool AppDelegate::eventFilter(QObject* watched, QEvent* event) {
  if (watched == window_.get() && event->type() == QEvent::Close) {
    if (holdClose()) {
      // Ignoring the event keeps the window open, and returning true keeps the event from reaching
      // the window at all.
      event->ignore();
      return true;
    }
    return false;
  }
  if (event->type() != QEvent::KeyPress) return false;
  const auto* key = static_cast<QKeyEvent*>(event);
  if (key->key() != Qt::Key_Return && key->key() != Qt::Key_Enter) return false;
  // Seen first at the widget it was typed in, then at each parent it is handed on to.
  if (watched != window_.get()) {
    const auto* widget = qobject_cast<const QWidget*>(watched);
    // Only noted here; returning false lets the field handle its Enter, and the note is used if
    // the same event then reaches the window.
    if (widget != nullptr && widget->window() == window_.get() && widget->property(kEnterRunsAction).toBool())
      fieldEnter_ = FieldEnter{event, key->timestamp()};
    return false;
  }
  // A field with an Enter action of its own (a time field) has run it already.
  const bool field = fieldEnter_.event == event && fieldEnter_.timestamp == key->timestamp();
  // Cleared after each Enter that reaches the window. The timestamp is compared as well because a
  // later event can be allocated at the same address.
  fieldEnter_ = {};
  if (!field)
    if (QPushButton* button = defaultButton()) button->click();
  return true;
}

}  // namespace pym::wizard
