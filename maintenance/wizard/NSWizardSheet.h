#pragma once
// Holds the current page set in the window's content view and the callback that turns
// its integer into buttons or another page set; runs the device operations one at a
// time on a worker thread, with the buttons disabled and a busy indicator meanwhile.
#include <QObject>
#include <QPointer>
#include <QThreadPool>
#include <QWidget>
#include <atomic>
#include <deque>
#include <functional>
#include <memory>

#include "maintenance/wizard/ZrPrinter.h"

namespace pym::wizard {

class NSWizardPages;

// Where the two wizard applications differ.
struct WizardOptions {
  // The message key of a result code for the alert.
  std::function<const char*(int)> errorKey;
  // What Close (and quitting) does once no operation runs; the default quits the application.
  std::function<void()> terminate;
};

class NSWizardSheet : public QObject {
  Q_OBJECT

 public:
  NSWizardSheet(QWidget* view, std::function<void(int)> callback, WizardOptions options = {});
  ~NSWizardSheet() override;  // waits for a running operation

  QWidget* view() const { return view_; }
  NSWizardPages* pages() const { return pages_.get(); }

  // Below 0 a page-set code, else a button mask; while an operation runs a mask is only
  // kept, and the last one kept is reported when the runner is idle again.
  void runCallback(long code);
  void setPages(std::shared_ptr<NSWizardPages> pages);
  void selectPage(long step, bool check);
  void actionBackButton();
  void actionNextButton();
  void actionFinishButton();
  void actionCloseButton();

  // The critical alert of a result code, as a sheet on the window; showAlertIf only for
  // a code whose low 32 bits are not 0.
  void showAlert(long code);
  void showAlertIf(long code);

  // Runs `operation` on the worker after those submitted before it, then `done` with its
  // code on the main thread; `done` is dropped when `context` is gone by then.
  void submit(std::function<int()> operation, std::function<void(int)> done, QObject* context = nullptr);
  bool isBusy() const { return busy_; }
  // Waits until no operation runs or is queued, delivering their results (tests, quitting).
  void waitUntilIdle();

  void terminate();

  // Asks the running operation to stop where it can (a log download at its next piece);
  // read on the worker. Cleared when the runner is idle again.
  void requestStop() { stopRequested_ = true; }
  bool stopRequested() const { return stopRequested_; }

  // The queues offered: in demo mode only the virtual printer.
  static PrinterList getPrinterList();

 signals:
  void busyChanged(bool busy);

 private:
  struct Job {
    std::function<int()> operation;
    std::function<void(int)> done;
    QPointer<QObject> context;
    bool hasContext = false;
  };
  void startNext();
  void finished(int code);
  void report(int code);

  QWidget* view_;
  std::function<void(int)> callback_;
  WizardOptions options_;
  std::shared_ptr<NSWizardPages> pages_;

  QThreadPool worker_;
  std::deque<Job> queue_;
  bool running_ = false;
  bool busy_ = false;
  int standingMask_ = 0;
  std::atomic<bool> stopRequested_{false};
};

// Property of a field whose Enter runs its own action only (not the window's default button).
inline constexpr char kEnterRunsAction[] = "enterRunsAction";

}  // namespace pym::wizard
