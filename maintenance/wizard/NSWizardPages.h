#pragma once
// The base of every page set: a widget holding a stack of steps (the `_tab` outlet),
// which decides the step shown, what entering and leaving a step does and which buttons
// are enabled, and reports both through the sheet's callback.
#include <QStackedWidget>
#include <QWidget>
#include <functional>

#include "maintenance/wizard/sheet_operations.h"

namespace pym::wizard {

class NSWizardSheet;

// The answer of stopPage. Later: the step's check runs a device operation; the framework
// holds the Next, Finish or selectPage that asked until the page calls answerStop (later()
// does so with its answer's result).
enum class Stop { No, Yes, Later };

class NSWizardPages : public QWidget {
  Q_OBJECT

 public:
  explicit NSWizardPages(QWidget* parent = nullptr);
  ~NSWizardPages() override;

  // First use only: the texts, then the current step's startPage.
  void loadView();
  bool isViewLoaded() const { return loaded_; }

  void setSheet(NSWizardSheet* sheet) { sheet_ = sheet; }
  NSWizardSheet* sheet() const { return sheet_; }
  QStackedWidget* _tab() const { return tab_; }

  int page() const;     // the current step
  int pageMax() const;  // number of steps - 1

  virtual void setLanguage() {}
  virtual void startPage(int step) { (void)step; }
  virtual Stop stopPage(int step) {
    (void)step;
    return Stop::Yes;
  }
  virtual void adjustWizardButton();
  virtual void actionWizardButton(int button, int step);
  // Each time the page set is placed in the window again.
  virtual void viewWillAppear() {}

  // check: leave the current step only when its stopPage says yes, then start the new one.
  void selectPage(int step, bool check);

  // The maintenance procedures: Back on the first step and Next or Finish on the last
  // step go back to the main page set.
  void adjustWizardButtonEx();
  void actionWizardButtonEx(int button, int step);

  // Resolves the stopPage that answered Later; without one pending it does nothing.
  void answerStop(bool leave);
  bool isStopPending() const { return static_cast<bool>(pending_); }

  // Runs `operation` on the sheet's worker with the process-wide state of now, then
  // `done` with its code on the main thread (not at all when the page set is gone).
  void run(std::function<int(const SheetOperations&)> operation, std::function<void(int)> done);
  // For stopPage: runs `operation` and leaves the step when `answer` of its code is true.
  Stop later(std::function<int(const SheetOperations&)> operation, std::function<bool(int)> answer);

 protected:
  // After the texts are set, before the first step starts; MainPages registers here.
  virtual void viewDidLoad();
  // Adds a step (a tab); steps are numbered from 0 in the order added.
  int addStep(QWidget* step);
  void runCallback(long code);

 private:
  // Calls stopPage(step) and `leave` once it said yes.
  void whenStopped(int step, std::function<void()> leave);
  void terminate();

  NSWizardSheet* sheet_ = nullptr;
  QStackedWidget* tab_;
  bool loaded_ = false;
  std::function<void()> pending_;
};

}  // namespace pym::wizard
