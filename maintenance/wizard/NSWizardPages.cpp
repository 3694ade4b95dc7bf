/*
 * Moves a page set through its steps and tells the sheet which buttons fit. A forward move first
 * asks stopPage(); the move itself is passed along as a function, so it can run at once, be
 * dropped, or wait in pending_ for a device operation to answer. After a move the new button mask
 * goes out through the sheet's callback.
 */
#include "maintenance/wizard/NSWizardPages.h"

#include <QFontDatabase>
#include <QLabel>
#include <QRegularExpression>
#include <QVBoxLayout>
#include <utility>

#include "maintenance/wizard/NSWizardSheet.h"
#include "maintenance/wizard/wizard_codes.h"

namespace pym::wizard {

NSWizardPages::NSWizardPages(QWidget* parent) : QWidget(parent), tab_(new QStackedWidget(this)) {
  tab_->setObjectName(QStringLiteral("_tab"));
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(tab_);
}

NSWizardPages::~NSWizardPages() = default;

void NSWizardPages::loadView() {
  if (loaded_) return;
  // Set before viewDidLoad(), so a nested call during loading returns at once.
  loaded_ = true;
  viewDidLoad();
  // The window keeps the style's margins around every step alike.
  for (int i = 0; i < tab_->count(); ++i)
    if (QLayout* layout = tab_->widget(i)->layout()) layout->setContentsMargins(0, 0, 0, 0);
  // A step's title (the outlet label<N>Title) reads as its heading.
  static const QRegularExpression title(QStringLiteral("^label\\d+Title$"));
  QFont heading = QFontDatabase::systemFont(QFontDatabase::TitleFont);
  heading.setBold(true);
  for (QLabel* label : tab_->findChildren<QLabel*>(title)) label->setFont(heading);
}

void NSWizardPages::viewDidLoad() {
  setLanguage();
  startPage(page());
}

int NSWizardPages::addStep(QWidget* step) { return tab_->addWidget(step); }

// An empty stack has index -1, which is raised to 0 here, while pageMax() is then -1.
int NSWizardPages::page() const { return std::max(tab_->currentIndex(), 0); }
int NSWizardPages::pageMax() const { return tab_->count() - 1; }

void NSWizardPages::runCallback(long code) {
  if (sheet_ != nullptr) sheet_->runCallback(code);
}

void NSWizardPages::terminate() {
  if (sheet_ != nullptr) sheet_->terminate();
}

// The 4 added on the last step turns the 4 within 5 into the 8 of Finish. Three steps give 5, 7
// and 11; a single step gives 9.
void NSWizardPages::adjustWizardButton() {
  const int step = page();
  const int steps = tab_->count();
  runCallback(5 + 2 * (step > 0) + 4 * (step >= steps - 1));
}

void NSWizardPages::whenStopped(int step, std::function<void()> leave) {
  switch (stopPage(step)) {
    case Stop::Yes: leave(); break;
    case Stop::No: break;
    // A result cannot arrive before this assignment, because the sheet delivers it through the
    // event loop after stopPage() has returned.
    case Stop::Later: pending_ = std::move(leave); break;
  }
}

// pending_ is emptied before the call, so the move may itself ask stopPage() again and leave a new
// one pending.
void NSWizardPages::answerStop(bool leave) {
  auto pending = std::exchange(pending_, {});
  if (leave && pending) pending();
}

void NSWizardPages::actionWizardButton(int button, int step) {
  switch (button) {
    case kButtonClose: terminate(); break;
    case kButtonBack:
      // Back neither asks stopPage() nor calls startPage(), so the earlier step reappears as it
      // was left.
      tab_->setCurrentIndex(std::max(page() - 1, 0));
      adjustWizardButton();
      break;
    case kButtonNext:
      whenStopped(step, [this] {
        tab_->setCurrentIndex(std::min(page() + 1, pageMax()));
        startPage(page());
        adjustWizardButton();
      });
      break;
    case kButtonFinish: whenStopped(step, [] {}); break;
    default: break;
  }
}

// Without check the step is only shown: stopPage() is not asked and startPage() is not called.
// actionWizardButtonEx() uses that for Back.
void NSWizardPages::selectPage(int step, bool check) {
  const auto select = [this, step] {
    tab_->setCurrentIndex(step);
    startPage(page());
    adjustWizardButton();
  };
  if (check) {
    whenStopped(page(), select);
  } else {
    tab_->setCurrentIndex(step);
    adjustWizardButton();
  }
}

void NSWizardPages::adjustWizardButtonEx() { runCallback(kButtonClose | kButtonBack | kButtonNext); }

// With three steps, Next on step 1 selects step 2 and Next on step 2 leads to the main page set,
// in both cases only if stopPage() agrees. Back asks nothing, even on step 0.
void NSWizardPages::actionWizardButtonEx(int button, int step) {
  const auto toMain = [this] { runCallback(kPageMain); };
  switch (button) {
    case kButtonClose: terminate(); break;
    case kButtonBack:
      if (step > 0) selectPage(step - 1, false);
      else toMain();
      break;
    case kButtonNext:
      if (step < pageMax()) selectPage(step + 1, true);
      else whenStopped(step, toMain);
      break;
    case kButtonFinish: whenStopped(page(), toMain); break;
    default: break;
  }
}

void NSWizardPages::run(std::function<int(const SheetOperations&)> operation, std::function<void(int)> done) {
  if (sheet_ == nullptr) return;
  // Passing this as context drops `done` if the page set has been deleted meanwhile. Without a
  // sheet nothing runs and `done` is not called.
  sheet_->submit([operation = std::move(operation), device = SheetOperations::current()] { return operation(device); },
                 std::move(done), this);
}

Stop NSWizardPages::later(std::function<int(const SheetOperations&)> operation, std::function<bool(int)> answer) {
  run(std::move(operation), [this, answer = std::move(answer)](int code) { answerStop(answer(code)); });
  return Stop::Later;
}

}  // namespace pym::wizard
