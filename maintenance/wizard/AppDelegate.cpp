#include "maintenance/wizard/AppDelegate.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QProgressBar>
#include <QPushButton>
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
  buildWindow();
}

AppDelegate::~AppDelegate() = default;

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
  if (!options_.windowTitleKey.isEmpty()) window_->setWindowTitle(pym::qt::text(options_.windowTitleKey));
  window_->resize(options_.windowSize);
  auto* layout = new QVBoxLayout(window_.get());

  view_ = new QWidget(window_.get());
  view_->setObjectName(QStringLiteral("view"));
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

void AppDelegate::applicationDidFinishLaunching() {
  auto callback = [this](int value) { wizardCallback(value); };
  sheet_ = options_.makeSheet ? options_.makeSheet(view_, callback, options_.wizard)
                              : std::make_unique<NSWizardSheet>(view_, callback, options_.wizard);
  connect(sheet_.get(), &NSWizardSheet::busyChanged, busyIndicator_, &QWidget::setVisible);
  for (const auto& [code, row] : table_)
    if (row.keep) kept_[code] = row.create(0);
  setWizardPages(kPageMain);
}

void AppDelegate::pushClose() { sheet_->actionCloseButton(); }
void AppDelegate::pushBack() { sheet_->actionBackButton(); }
void AppDelegate::pushNext() { sheet_->actionNextButton(); }
void AppDelegate::pushFinish() { sheet_->actionFinishButton(); }

void AppDelegate::wizardCallback(int value) {
  if (value < 0) {
    setWizardPages(value);
    return;
  }
  // Disabled at once; the mask itself after the events already queued, in report order.
  setWizardButton(0);
  QMetaObject::invokeMethod(this, [this, value] { setWizardButton(value); }, Qt::QueuedConnection);
}

std::shared_ptr<NSWizardPages> AppDelegate::kept(int code) const {
  const auto it = kept_.find(code);
  return it == kept_.end() ? nullptr : it->second;
}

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
  auto assign = std::make_shared<std::uint8_t>(0);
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
    return;
  }
  const bool finish = mask & kButtonFinish;
  btnFinish_->setVisible(finish);
  btnNext_->setVisible(!finish);
  if (!finish) btnNext_->setEnabled(mask & kButtonNext);
}

}  // namespace pym::wizard
