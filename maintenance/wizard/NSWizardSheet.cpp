/*
 * Owns the current page set and serialises device operations. submit() queues a job, startNext()
 * hands it to the single worker thread, and finished() runs its result handler on the main thread
 * and starts the next. busy_ covers the whole queue and running_ just the job on the worker; both,
 * like the queue, are touched on the main thread only. Masks reported while busy wait in
 * standingMask_ until the queue is empty.
 */
#include "maintenance/wizard/NSWizardSheet.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QEventLoop>
#include <QLayout>
#include <QMessageBox>

#include "maintenance/wizard/NSWizardPages.h"
#include "maintenance/wizard/ZrBidiWrap.h"
#include "maintenance/wizard/sheet_state.h"
#include "maintenance/wizard/wizard_codes.h"
#include "platform/qt/texts.h"

namespace pym::wizard {

NSWizardSheet::NSWizardSheet(QWidget* view, std::function<void(int)> callback, WizardOptions options)
    : view_(view), callback_(std::move(callback)), options_(std::move(options)) {
  if (!options_.errorKey) options_.errorKey = &ZrBidiWrap::getErrMsg;
  worker_.setMaxThreadCount(1);
}

// Queued jobs are dropped and only the running one is waited for, since it uses this object. The
// page set is then taken out of the view, which as its parent would otherwise delete a widget that
// the shared pointer owns.
NSWizardSheet::~NSWizardSheet() {
  queue_.clear();
  worker_.waitForDone();
  if (pages_) pages_->setParent(nullptr);
}

void NSWizardSheet::report(int code) {
  if (callback_) callback_(code);
}

// Only masks are held back; a page-set code goes through even while an operation runs.
void NSWizardSheet::runCallback(long code) {
  const int value = static_cast<int>(code);
  if (value >= 0) {
    standingMask_ = value;
    if (busy_) return;
  }
  report(value);
}

// Showing the page set already shown does nothing, not even viewWillAppear(). Removing the old one
// from the view leaves its lifetime to the shared pointers, so a kept page set survives.
void NSWizardSheet::setPages(std::shared_ptr<NSWizardPages> pages) {
  if (pages == pages_) return;
  if (pages_) {
    pages_->hide();
    pages_->setParent(nullptr);
  }
  pages_ = std::move(pages);
  if (pages_) {
    // Has to precede loadView(): the first startPage() may call run(), which does nothing without
    // a sheet.
    pages_->setSheet(this);
    pages_->loadView();
    pages_->setParent(view_);
    if (view_ != nullptr && view_->layout() != nullptr) view_->layout()->addWidget(pages_.get());
    pages_->viewWillAppear();
    pages_->show();
    // If loading has submitted an operation, this mask is only kept and takes effect when the
    // sheet is idle.
    pages_->adjustWizardButton();
  }
}

void NSWizardSheet::selectPage(long step, bool check) {
  if (pages_) pages_->selectPage(static_cast<int>(step), check);
}

void NSWizardSheet::actionBackButton() {
  if (pages_) pages_->actionWizardButton(kButtonBack, pages_->page());
}
void NSWizardSheet::actionNextButton() {
  if (pages_) pages_->actionWizardButton(kButtonNext, pages_->page());
}
void NSWizardSheet::actionFinishButton() {
  if (pages_) pages_->actionWizardButton(kButtonFinish, pages_->page());
}
void NSWizardSheet::actionCloseButton() {
  if (pages_) pages_->actionWizardButton(kButtonClose, pages_->page());
  else terminate();
}

void NSWizardSheet::showAlert(long code) {
  const int value = static_cast<int>(code);
  const char* key = options_.errorKey(value);
  QWidget* window = view_ != nullptr ? view_->window() : nullptr;
  // A code without a message key still gets an alert, with empty text and the number below it.
  // open() returns at once, so callers continue while the alert is showing.
  auto* alert = new QMessageBox(QMessageBox::Critical, QGuiApplication::applicationDisplayName(),
                                key != nullptr ? pym::qt::text(key) : QString(), QMessageBox::Ok, window);
  alert->setObjectName(QStringLiteral("alert"));
  alert->setInformativeText(QStringLiteral("Error code : %1").arg(value));
  alert->setWindowModality(Qt::WindowModal);
  alert->setAttribute(Qt::WA_DeleteOnClose);
  alert->open();
}

void NSWizardSheet::showAlertIf(long code) {
  if (static_cast<int>(code) != 0) showAlert(code);
}

void NSWizardSheet::submit(std::function<int()> operation, std::function<void(int)> done, QObject* context) {
  // The flag is stored separately because a null QPointer alone cannot tell a deleted context from
  // one never given.
  queue_.push_back(Job{std::move(operation), std::move(done), context, context != nullptr});
  if (!busy_) {
    busy_ = true;
    // Sent by report() and not runCallback(), so the 0 does not overwrite the mask to be restored
    // afterwards.
    report(0);
    emit busyChanged(true);
  }
  startNext();
}

void NSWizardSheet::startNext() {
  if (running_ || queue_.empty()) return;
  running_ = true;
  // Copied, because the job stays at the front of the queue until finished() takes its `done` from
  // there.
  auto operation = queue_.front().operation;
  worker_.start([this, operation = std::move(operation)] {
    const int code = operation();
    QMetaObject::invokeMethod(this, [this, code] { finished(code); }, Qt::QueuedConnection);
  });
}

void NSWizardSheet::finished(int code) {
  // The job leaves the queue before `done` runs, so `done` may submit a follow-up. busy_ is still
  // true then, and the two operations form one busy period without the buttons coming back in
  // between.
  Job job = std::move(queue_.front());
  queue_.pop_front();
  running_ = false;
  if (job.done && (!job.hasContext || job.context)) job.done(code);
  if (!queue_.empty()) {
    startNext();
    return;
  }
  busy_ = false;
  stopRequested_ = false;
  emit busyChanged(false);
  report(standingMask_);
}

void NSWizardSheet::waitUntilIdle() {
  if (!busy_) return;
  // A nested event loop is needed because results reach finished() as queued calls on this thread;
  // simply blocking would never let the queue empty.
  QEventLoop loop;
  connect(this, &NSWizardSheet::busyChanged, &loop, [&loop](bool busy) {
    if (!busy) loop.quit();
  });
  loop.exec();
}

// Running and queued operations are completed first, with their results delivered.
void NSWizardSheet::terminate() {
  waitUntilIdle();
  if (options_.terminate) options_.terminate();
  else QCoreApplication::quit();
}

PrinterList NSWizardSheet::getPrinterList() {
  if (sheet_state::getDemoMode()) return {{kVirtualPrinter, kVirtualPrinterType}};
  return ZrPrinter::getList();
}

}  // namespace pym::wizard
