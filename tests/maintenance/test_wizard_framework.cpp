// The wizard framework with small recording page sets: default and maintenance button
// rules, the step moves and their checks, masks after their hop, page-set changes, a
// check that answers after a device operation, and the alert.
#include <gtest/gtest.h>

#include <QMessageBox>
#include <QProgressBar>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QVBoxLayout>
#include <atomic>
#include <thread>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "maintenance/wizard/AppDelegate.h"
#include "maintenance/wizard/NSWizardPages.h"
#include "maintenance/wizard/NSWizardSheet.h"
#include "maintenance/wizard/wizard_codes.h"
#include "qt_app.h"

using namespace pym::wizard;

namespace {

// Records every hook call as "start 1", "stop 0"...; stopPage answers from `answers`.
class RecordingPages : public NSWizardPages {
 public:
  // Bare widgets are enough as steps, because the framework rules tested here depend on the number
  // of steps and not on their content.
  RecordingPages(int steps, bool maintenance) : maintenance_(maintenance) {
    for (int i = 0; i < steps; ++i) addStep(new QWidget(this));
  }
  void startPage(int step) override { log.push_back("start " + std::to_string(step)); }
  Stop stopPage(int step) override {
    log.push_back("stop " + std::to_string(step));
    const auto it = answers.find(step);
    // A step without an entry in `answers` says Yes, so a test sets just the refusals and delays
    // it needs.
    return it == answers.end() ? Stop::Yes : it->second;
  }
  // The flag switches the mask rule here and the button action below together. They belong to each
  // other: the maintenance mask enables Back on the first step, and the maintenance action gives
  // that press a meaning.
  void adjustWizardButton() override {
    if (maintenance_) adjustWizardButtonEx();
    else NSWizardPages::adjustWizardButton();
  }
  void actionWizardButton(int button, int step) override {
    if (maintenance_) actionWizardButtonEx(button, step);
    else NSWizardPages::actionWizardButton(button, step);
  }
  using NSWizardPages::later;

  std::vector<std::string> log;
  std::map<int, Stop> answers;

 private:
  bool maintenance_;
};

// A sheet on a bare content view that records what the page sets report.
class SheetTest : public pymtest::WithQtApp, public ::testing::Test {
 protected:
  // `view` is a QWidget and is built before this body runs, while Qt needs an application object
  // before any widget. The WithQtApp base comes first for that reason.
  SheetTest() {
    pymtest::qtApp();
    view.setLayout(new QVBoxLayout());
    WizardOptions options;
    options.terminate = [this] { ++terminated; };
    // One callback receives both button masks and page-set codes such as kPageMain, so `reported`
    // holds the two kinds in the order they were sent.
    sheet = std::make_unique<NSWizardSheet>(&view, [this](int value) { reported.push_back(value); }, options);
  }
  // Shows the page set at once, so its "start 0" and its first mask are already recorded on
  // return. Tests that look at later reports clear the records first.
  std::shared_ptr<RecordingPages> show(int steps, bool maintenance = false) {
    auto pages = std::make_shared<RecordingPages>(steps, maintenance);
    sheet->setPages(pages);
    return pages;
  }

  QWidget view;
  std::vector<int> reported;
  int terminated = 0;
  // Declared last and so destroyed first, while the view and the records its callbacks write to
  // still exist.
  std::unique_ptr<NSWizardSheet> sheet;
};

struct MaskCase {
  int steps;
  int step;
  int mask;
};

class DefaultMask : public SheetTest, public ::testing::WithParamInterface<MaskCase> {};

TEST_P(DefaultMask, FollowsTheStepAndTheNumberOfSteps) {
  auto pages = show(GetParam().steps);
  // False skips the check of the step being left, so any step can be reached directly from step 0.
  pages->selectPage(GetParam().step, false);
  EXPECT_EQ(reported.back(), GetParam().mask);
}

// The masks add up Close 1, Back 2, Next 4 and Finish 8. A single step gives 1 + 8 = 9, the first
// of several 1 + 4 = 5, a middle one 1 + 2 + 4 = 7 and the last 1 + 2 + 8 = 11.
INSTANTIATE_TEST_SUITE_P(Steps, DefaultMask,
                         ::testing::Values(MaskCase{1, 0, 9}, MaskCase{3, 0, 5}, MaskCase{3, 1, 7},
                                           MaskCase{3, 2, 11}, MaskCase{2, 1, 11}));

TEST_F(SheetTest, ShowingAPageSetStartsItsFirstStepOnce) {
  auto pages = show(2);
  EXPECT_EQ(pages->log, (std::vector<std::string>{"start 0"}));
  EXPECT_EQ(reported, (std::vector<int>{5}));
  // The local shared_ptr keeps the page set alive while the sheet lets go of it. Shown again, it
  // resumes without a second "start 0", so work done in startPage is not repeated.
  sheet->setPages(nullptr);
  sheet->setPages(pages);
  EXPECT_EQ(pages->log, (std::vector<std::string>{"start 0"}));
}

// A reported mask makes the window switch its buttons off until the mask is applied, so repeating
// the current page set must not report one.
TEST_F(SheetTest, TheSamePageSetAgainChangesNothingNotEvenTheButtons) {
  auto pages = show(2);
  reported.clear();
  sheet->setPages(pages);
  EXPECT_TRUE(reported.empty());
}

TEST_F(SheetTest, NextChecksTheStepThenStartsTheNextOne) {
  auto pages = show(3);
  sheet->actionNextButton();
  EXPECT_EQ(pages->page(), 1);
  EXPECT_EQ(pages->log, (std::vector<std::string>{"start 0", "stop 0", "start 1"}));
  EXPECT_EQ(reported.back(), 7);

  // A refusal leaves everything as it was: no move, no start of step 2 and no new mask, since the
  // buttons already fit the step.
  pages->answers[1] = Stop::No;
  reported.clear();
  sheet->actionNextButton();
  EXPECT_EQ(pages->page(), 1);
  EXPECT_TRUE(reported.empty());
}

TEST_F(SheetTest, BackMovesWithoutAnyCheckOrStart) {
  auto pages = show(3);
  sheet->actionNextButton();
  pages->log.clear();
  sheet->actionBackButton();
  EXPECT_EQ(pages->page(), 0);
  // Step 0 is neither checked nor started again on the way back; the new mask is the one thing
  // reported.
  EXPECT_TRUE(pages->log.empty());
  EXPECT_EQ(reported.back(), 5);
}

TEST_F(SheetTest, FinishOfASingleStepOnlyChecksIt) {
  auto pages = show(1);
  EXPECT_EQ(reported.back(), 9);
  reported.clear();
  sheet->actionFinishButton();
  EXPECT_EQ(pages->log, (std::vector<std::string>{"start 0", "stop 0"}));
  // In the default rules Finish changes no step and reports nothing. Leaving for the main page set
  // belongs to the maintenance rules.
  EXPECT_TRUE(reported.empty());
}

TEST_F(SheetTest, SelectPageWithACheckThatSaysNoLeavesStepAndButtons) {
  auto pages = show(3);
  pages->answers[0] = Stop::No;
  reported.clear();
  sheet->selectPage(2, true);
  EXPECT_EQ(pages->page(), 0);
  EXPECT_TRUE(reported.empty());
}

TEST_F(SheetTest, CloseTerminates) {
  show(2);
  sheet->actionCloseButton();
  EXPECT_EQ(terminated, 1);
}

TEST_F(SheetTest, CloseWaitsForTheRunningOperation) {
  auto pages = show(1);
  std::atomic<bool> release{false};
  std::vector<std::string> order;
  sheet->submit([&release] {
    while (!release) std::this_thread::yield();
    return 0;
  }, [&order](int) { order.push_back("done"); }, pages.get());
  // The timer fires only if actionCloseButton turns the event loop while it waits. A wait that
  // blocked this thread would never see the flag set, and the test would hang.
  QTimer::singleShot(0, [&release] { release = true; });  // the window keeps turning meanwhile
  sheet->actionCloseButton();
  order.push_back(terminated == 1 ? "terminated" : "not terminated");
  // The result was delivered before the close call returned, so a page set still gets its answer
  // when the user closes during an operation.
  EXPECT_EQ(order, (std::vector<std::string>{"done", "terminated"}));
}

TEST_F(SheetTest, MaintenanceBackOnTheFirstStepReturnsToTheMainPageSet) {
  auto pages = show(2, true);
  // The mask is 7 where the default rules give 5 for a first step: Back is enabled because it
  // leads out of the procedure.
  EXPECT_EQ(reported.back(), 7);
  sheet->actionBackButton();
  EXPECT_EQ(reported.back(), kPageMain);
}

TEST_F(SheetTest, MaintenanceNextOnTheLastStepReturnsOnlyWhenItsCheckSaysYes) {
  auto pages = show(2, true);
  sheet->actionNextButton();
  ASSERT_EQ(pages->page(), 1);
  pages->answers[1] = Stop::No;
  reported.clear();
  sheet->actionNextButton();
  EXPECT_TRUE(reported.empty());
  pages->answers[1] = Stop::Yes;
  sheet->actionNextButton();
  // The main page set's code is the single report. No mask is sent for the step being left.
  EXPECT_EQ(reported, (std::vector<int>{kPageMain}));
}

TEST_F(SheetTest, MaintenanceFinishReturnsAfterItsCheck) {
  // Finish is pressed on the first of two steps, so the return depends on the step's check and not
  // on being at the last step.
  auto pages = show(2, true);
  pages->answers[0] = Stop::No;
  sheet->actionFinishButton();
  EXPECT_NE(reported.back(), kPageMain);
  pages->answers[0] = Stop::Yes;
  sheet->actionFinishButton();
  EXPECT_EQ(reported.back(), kPageMain);
}

// A check that runs a device operation: Next waits for its answer, the buttons are off
// meanwhile, and the mask that stands afterwards is the page set's.
TEST_F(SheetTest, NextWaitsForACheckThatAnswersLater) {
  auto pages = show(3);
  std::atomic<bool> release{false};
  // Later means that stopPage has no answer yet. The move stays pending until answerStop is
  // called, here from the operation's result.
  pages->answers[0] = Stop::Later;
  sheet->submit([&release] {
    while (!release) std::this_thread::yield();
    return 0;
  }, [&](int) { pages->answerStop(true); }, pages.get());
  // Cleared after submit, because submitting already reports mask 0.
  reported.clear();
  sheet->actionNextButton();
  EXPECT_TRUE(pages->isStopPending());
  EXPECT_EQ(pages->page(), 0);
  EXPECT_TRUE(sheet->isBusy());
  // The flag is held until the pending state has been checked, so the answer cannot arrive too
  // early. waitUntilIdle then delivers the result, which moves to step 1 and starts it.
  release = true;
  sheet->waitUntilIdle();
  EXPECT_EQ(pages->page(), 1);
  EXPECT_EQ(pages->log.back(), "start 1");
  EXPECT_EQ(reported.back(), 7);
}

TEST_F(SheetTest, ACheckThatAnswersNoLaterRestoresTheButtons) {
  auto pages = show(3);
  pages->answers[0] = Stop::Later;
  reported.clear();
  sheet->submit([] { return 1005; }, [&](int code) { pages->answerStop(code == 0); }, pages.get());
  // Submitting switches the buttons off at once, before the operation has ended. The result needs
  // this thread's event loop, so it cannot overtake the Next below.
  EXPECT_EQ(reported, (std::vector<int>{0}));
  sheet->actionNextButton();
  sheet->waitUntilIdle();
  EXPECT_EQ(pages->page(), 0);
  // Code 1005 becomes a No. The step stays 0, but unlike an immediate refusal this one must report
  // a mask, 5, because the operation had switched the buttons off.
  EXPECT_EQ(reported, (std::vector<int>{0, 5}));
}

TEST_F(SheetTest, OperationsRunOneAtATimeInOrder) {
  auto pages = show(1);
  std::vector<int> results;
  std::atomic<int> running{0};
  std::atomic<int> most{0};
  for (int i = 0; i < 4; ++i)
    sheet->submit([&running, &most, i] {
      // Two operations running together would raise `running` to 2 and leave that in `most`. The
      // returned numbers show separately that results arrive in the order of submission.
      most = std::max(most.load(), ++running);
      --running;
      return i;
    }, [&results](int code) { results.push_back(code); }, pages.get());
  sheet->waitUntilIdle();
  EXPECT_EQ(results, (std::vector<int>{0, 1, 2, 3}));
  EXPECT_EQ(most.load(), 1);
}

TEST_F(SheetTest, AResultForAPageSetThatIsGoneIsDropped) {
  auto pages = show(1);
  bool delivered = false;
  sheet->submit([] { return 0; }, [&delivered](int) { delivered = true; }, pages.get());
  // The sheet's share goes first and the test's share next, which destroys the page set before its
  // result is delivered. The third argument of submit ties the result to that page set, so the
  // callback is dropped while the operation itself still runs.
  sheet->setPages(nullptr);
  pages.reset();
  sheet->waitUntilIdle();
  EXPECT_FALSE(delivered);
}

TEST_F(SheetTest, AlertShowsTheKeyTextAndTheCode) {
  view.show();
  // Code 0 is success and opens no alert.
  sheet->showAlertIf(0);
  pymtest::settle();
  EXPECT_EQ(view.findChild<QMessageBox*>("alert"), nullptr);
  sheet->showAlert(1009);
  // showAlert returns while the box is still open, so the test can find it by its object name and
  // must close it itself.
  auto* alert = view.findChild<QMessageBox*>("alert");
  ASSERT_NE(alert, nullptr);
  EXPECT_EQ(alert->icon(), QMessageBox::Critical);
  EXPECT_EQ(alert->text(), "IDS_ERR_USB_BUSY");  // no table installed: the key itself
  EXPECT_EQ(alert->informativeText(), "Error code : 1009");
  EXPECT_EQ(alert->windowModality(), Qt::WindowModal);
  alert->close();
}

// The application window: masks become buttons after their hop, page-set codes page sets.
class DelegateTest : public ::testing::Test {
 protected:
  // The main row is marked as kept and the V-rating row is not, which the page-set test below
  // relies on. The final settle lets the first mask arrive; before that the buttons are still off.
  DelegateTest() {
    pymtest::qtApp();
    PageSetTable table;
    table[kPageMain] = PageSetRow{[this](std::uint8_t) {
                                    ++mainMade;
                                    return std::make_shared<RecordingPages>(1, false);
                                  },
                                  true};
    table[kPageVRate] = PageSetRow{[](std::uint8_t) { return std::make_shared<RecordingPages>(2, true); }};
    delegate = std::make_unique<AppDelegate>(table, AppOptions{});
    delegate->applicationDidFinishLaunching();
    pymtest::settle();
  }
  QPushButton* button(const char* name) { return delegate->window()->findChild<QPushButton*>(name); }
  // The order is Close, Back, Next, Finish, in all the expected lists below.
  std::vector<bool> enabled() {
    return {button("btnClose")->isEnabled(), button("btnBack")->isEnabled(), button("btnNext")->isEnabled(),
            button("btnFinish")->isEnabled()};
  }

  int mainMade = 0;
  std::unique_ptr<AppDelegate> delegate;
};

TEST_F(DelegateTest, AMaskDisablesAtOnceAndAppliesAfterTheHop) {
  EXPECT_EQ(enabled(), (std::vector<bool>{true, false, false, true}));
  // The callback switches all four buttons off directly and applies the mask in a later turn of
  // the event loop. A second press in between finds no enabled button.
  delegate->wizardCallback(kButtonClose | kButtonNext);
  EXPECT_EQ(enabled(), (std::vector<bool>{false, false, false, false}));
  pymtest::settle();
  EXPECT_EQ(enabled(), (std::vector<bool>{true, false, true, false}));
}

TEST_F(DelegateTest, OfTwoMasksInARowTheSecondStands) {
  delegate->wizardCallback(kButtonClose | kButtonBack | kButtonNext);
  // The masks are not merged: Close, Back and Next from the first are gone and Finish alone is
  // enabled. A mask of 0 is applied like any other and leaves all four off.
  delegate->wizardCallback(kButtonFinish);
  pymtest::settle();
  EXPECT_EQ(enabled(), (std::vector<bool>{false, false, false, true}));
  delegate->wizardCallback(0);
  pymtest::settle();
  EXPECT_EQ(enabled(), (std::vector<bool>{false, false, false, false}));
}

TEST_F(DelegateTest, ProceduresAreFreshTheMainPageSetIsKept) {
  auto* main = delegate->sheet()->pages();
  delegate->wizardCallback(kPageVRate);
  auto* first = delegate->sheet()->pages();
  EXPECT_NE(first, main);
  delegate->wizardCallback(kPageMain);
  EXPECT_EQ(delegate->sheet()->pages(), main);
  delegate->wizardCallback(kPageVRate);
  // Compared with the main page set and not with `first`: that page set is no longer held, and a
  // new one could be given the same address.
  EXPECT_NE(delegate->sheet()->pages(), main);
  EXPECT_EQ(mainMade, 1);
}

TEST_F(DelegateTest, ACodeWithoutPageSetEmptiesTheContentView) {
  // The table has no row for this code. The old page set is taken out of the view as well, so
  // nothing of it stays on show.
  delegate->wizardCallback(-99);
  EXPECT_EQ(delegate->sheet()->pages(), nullptr);
  EXPECT_TRUE(delegate->view()->findChildren<NSWizardPages*>().isEmpty());
}

TEST_F(DelegateTest, TheBusyIndicatorTurnsWhileAnOperationRuns) {
  auto* busy = delegate->window()->findChild<QProgressBar*>("busyIndicator");
  ASSERT_NE(busy, nullptr);
  // isVisible is true only for widgets in a shown window, so the window must be shown before the
  // indicator is checked.
  delegate->window()->show();
  std::atomic<bool> release{false};
  delegate->sheet()->submit([&release] {
    while (!release) std::this_thread::yield();
    return 0;
  }, nullptr);
  EXPECT_TRUE(busy->isVisible());
  pymtest::settle();
  // The buttons stay off after the hop too, for as long as the operation runs. Its end brings back
  // the mask of the single main step, Close and Finish.
  EXPECT_EQ(enabled(), (std::vector<bool>{false, false, false, false}));
  release = true;
  delegate->sheet()->waitUntilIdle();
  pymtest::settle();
  EXPECT_FALSE(busy->isVisible());
  EXPECT_EQ(enabled(), (std::vector<bool>{true, false, false, true}));
}

TEST(FirmwareButtons, FinishTakesNextsPlace) {
  pymtest::qtApp();
  PageSetTable table;
  int made = 0;
  table[kPageMain] = PageSetRow{[&made](std::uint8_t) {
    ++made;
    return std::make_shared<RecordingPages>(3, false);
  }};
  // Adds nothing to its base. Its type alone lets the dynamic_cast below prove that makeSheet
  // built the sheet.
  struct FirmwareSheet : NSWizardSheet {
    using NSWizardSheet::NSWizardSheet;
  };
  AppOptions options;
  options.buttons = ButtonStyle::FinishReplacesNext;
  // Replaces the default choice of alert text: -231 gives the support text and any other code the
  // communication text.
  options.wizard.errorKey = [](int code) { return code == -231 ? "IDS_ERR_SUPPORT" : "IDS_ERR_COMMUNICATION"; };
  options.makeSheet = [](QWidget* view, std::function<void(int)> callback, WizardOptions wizard) {
    return std::make_unique<FirmwareSheet>(view, std::move(callback), std::move(wizard));
  };
  AppDelegate delegate(table, options);
  delegate.applicationDidFinishLaunching();
  delegate.window()->show();
  pymtest::settle();
  auto* next = delegate.window()->findChild<QPushButton*>("btnNext");
  auto* finish = delegate.window()->findChild<QPushButton*>("btnFinish");
  EXPECT_TRUE(next->isVisible() && next->isEnabled());
  EXPECT_FALSE(finish->isVisible());
  // With this style the two buttons share one place: Finish in the mask hides Next, while a mask
  // with Next, as on the first of three steps, hides Finish.
  delegate.wizardCallback(kButtonClose | kButtonBack | kButtonFinish);
  pymtest::settle();
  EXPECT_FALSE(next->isVisible());
  EXPECT_TRUE(finish->isVisible() && finish->isEnabled());
  delegate.wizardCallback(kPageMain);
  delegate.wizardCallback(kPageMain);
  // One page set from the launch and one from each callback, 1 + 2 = 3, even though the second
  // callback names the code already shown.
  EXPECT_EQ(made, 3);  // no kept page set: a new one each time

  EXPECT_NE(dynamic_cast<FirmwareSheet*>(delegate.sheet()), nullptr);
  delegate.sheet()->showAlert(-231);
  auto* alert = delegate.window()->findChild<QMessageBox*>("alert");
  ASSERT_NE(alert, nullptr);
  EXPECT_EQ(alert->text(), "IDS_ERR_SUPPORT");
  alert->close();
}

}  // namespace
