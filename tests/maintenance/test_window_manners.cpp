// The wizard window behaves as desktop programs do: Enter presses the button the mask
// makes the default, a time field's Enter runs only its own action, Escape never closes
// the wizard, every page sits in the same margins, alerts carry the application's name,
// shown-only fields refuse typing, and a close while the printer works waits for it.
#include <gtest/gtest.h>

#include <QLabel>
#include <QLineEdit>
#include <QRegularExpression>
#include <QStackedWidget>
#include <QStyle>
#include <QVBoxLayout>
#include <atomic>
#include <thread>

#include "app_fixture.h"
#include "maintenance/wizard/NSWizardPages.h"

using namespace pym::wizard;
using pymtest::ModelQueue;
using pymtest::settle;

namespace {

// A page set of `count` steps; step 0 holds a field whose Enter has an action of its own.
class Steps : public NSWizardPages {
 public:
  explicit Steps(int count) {
    for (int i = 0; i < count; ++i) {
      auto* step = new QWidget(this);
      auto* layout = new QVBoxLayout(step);
      layout->addWidget(new QLabel(QStringLiteral("step %1").arg(i), step));
      if (i == 0) {
        field = new QLineEdit(step);
        // This property tells the window that Enter belongs to the field. Without it the same key
        // would press the default button as well.
        field->setProperty(kEnterRunsAction, true);
        connect(field, &QLineEdit::editingFinished, this, [this] { ++fieldActions; });
        layout->addWidget(field);
      }
      addStep(step);
    }
  }
  // Counts the checks, which shows whether Next or Finish was really pressed even when the step
  // shown does not change.
  Stop stopPage(int step) override {
    ++stops;
    (void)step;
    return Stop::Yes;
  }
  QLineEdit* field = nullptr;
  int stops = 0;
  int fieldActions = 0;
};

// A window showing one Steps page set.
struct StepsWindow : pymtest::WithQtApp {
  explicit StepsWindow(int count, ButtonStyle style = ButtonStyle::Each) {
    // The static makes the installation happen once per process, however many windows the tests
    // build.
    static const bool texts = pym::qt::install_texts(pymtest::qtApp(), QStringLiteral("maintenance"));
    (void)texts;
    AppOptions options;
    options.windowTitleKey = QStringLiteral("IDS_APP_TITLE");
    options.buttons = style;
    // Replaces the end of the application with a counter, so a test can see an unwanted
    // termination and still go on.
    options.wizard.terminate = [this] { ++terminated; };
    delegate = std::make_unique<AppDelegate>(
        PageSetTable{{kPageMain, PageSetRow{[this, count](std::uint8_t) {
                        auto made = std::make_shared<Steps>(count);
                        // The tests keep a plain pointer that owns nothing; the returned
                        // shared_ptr keeps the page set alive. The row is not marked as kept, so a
                        // page set made later replaces this pointer.
                        pages = made.get();
                        return made;
                      }}}},
        options);
    delegate->applicationDidFinishLaunching();
    delegate->window()->show();
    settle();
  }
  // Without a target the key goes to the step's widget and not to a button, so a button reacts
  // only if the window passes Enter on to its default.
  void press(int key, QWidget* at = nullptr) {
    QTest::keyClick(at != nullptr ? at : pages->_tab()->currentWidget(), static_cast<Qt::Key>(key));
    settle();
  }
  std::unique_ptr<AppDelegate> delegate;
  Steps* pages = nullptr;
  int terminated = 0;
};

struct EnterCase {
  int steps;
  ButtonStyle style;
  int stepAfter;  // the step shown after Enter
  int stopsAfter;
};

TEST(Enter, PressesTheButtonTheMaskMakesTheDefault) {
  // One Enter must cause exactly one check in each row. With a single step the button is Finish:
  // its check runs, the step stays 0 and the application is not terminated.
  for (const EnterCase& row : {EnterCase{3, ButtonStyle::Each, 1, 1},                // Next
                               EnterCase{1, ButtonStyle::Each, 0, 1},                // Finish
                               EnterCase{1, ButtonStyle::FinishReplacesNext, 0, 1},  // the Finish shown
                               EnterCase{2, ButtonStyle::FinishReplacesNext, 1, 1}}) {
    StepsWindow window(row.steps, row.style);
    window.press(Qt::Key_Return);
    EXPECT_EQ(window.pages->page(), row.stepAfter) << row.steps;
    EXPECT_EQ(window.pages->stops, row.stopsAfter) << row.steps;
    EXPECT_EQ(window.terminated, 0);
  }
}

TEST(Enter, DoesNothingWhileNoButtonIsEnabled) {
  StepsWindow window(3);
  // Close and Back are enabled here, but neither may become the default, so Enter has nothing to
  // press. Adding Next to the mask gives Enter its effect back.
  window.delegate->setWizardButton(kButtonClose | kButtonBack);
  window.press(Qt::Key_Enter);
  EXPECT_EQ(window.pages->page(), 0);
  EXPECT_EQ(window.delegate->defaultButton(), nullptr);
  window.delegate->setWizardButton(kButtonClose | kButtonNext);
  window.press(Qt::Key_Enter);
  EXPECT_EQ(window.pages->page(), 1);
}

TEST(Enter, InATimeFieldRunsOnlyTheFieldsAction) {
  StepsWindow window(3);
  QTest::keyClicks(window.pages->field, QStringLiteral("0930"));
  window.press(Qt::Key_Return, window.pages->field);
  EXPECT_EQ(window.pages->fieldActions, 1);
  EXPECT_EQ(window.pages->page(), 0);
  // No check ran, so the key did not reach Next after the field had used it.
  EXPECT_EQ(window.pages->stops, 0);
}

TEST(Escape, NeverClosesTheWizard) {
  StepsWindow window(2);
  window.press(Qt::Key_Escape);
  EXPECT_TRUE(window.delegate->window()->isVisible());
  EXPECT_EQ(window.terminated, 0);
}

TEST(Alerts, CarryTheApplicationsDisplayName) {
  StepsWindow window(1);
  const QString name = pym::qt::text("IDS_APP_TITLE");
  // A missing text comes back as its own key. Without this check the comparisons below could pass
  // on the raw key in all three places.
  ASSERT_NE(name, QStringLiteral("IDS_APP_TITLE"));
  EXPECT_EQ(QGuiApplication::applicationDisplayName(), name);
  EXPECT_EQ(window.delegate->window()->windowTitle(), name);
  window.delegate->sheet()->showAlert(1009);
  auto* alert = window.delegate->window()->findChild<QMessageBox*>(QStringLiteral("alert"));
  ASSERT_NE(alert, nullptr);
  EXPECT_EQ(alert->windowTitle(), name);
  alert->close();
}

// Where the content of each step starts, in window coordinates.
QPoint ContentOrigin(QWidget* window, QWidget* step) {
  window->layout()->activate();
  if (step->layout() != nullptr) step->layout()->activate();
  const QRect content = step->layout() != nullptr ? step->layout()->contentsRect() : step->rect();
  return step->mapTo(window, content.topLeft());
}

TEST(Margins, EveryStepOfEveryProcedureStartsAtTheStylesMarginsUnderItsHeading) {
  pymtest::MaintenanceApp app({ModelQueue("ZR_Shop", "usb://Tessary/PYM-6?serial=1")});
  sheet_state::setDemoMode(true);  // the steps' operations answer at once
  QWidget* window = app.delegate->window();
  const QPoint expected(window->style()->pixelMetric(QStyle::PM_LayoutLeftMargin),
                        window->style()->pixelMetric(QStyle::PM_LayoutTopMargin));
  const auto table = pym::maintenance::procedureTable();
  for (const auto& [code, row] : table) {
    // Kept page sets are passed over; the loop covers the procedures, which are created anew.
    if (row.keep) continue;
    auto pages = row.create(0);
    app.delegate->sheet()->setPages(pages);
    // A page set may start an operation when it is shown; its result must be in before the steps
    // are measured.
    app.delegate->sheet()->waitUntilIdle();
    QStackedWidget* steps = pages->_tab();
    for (int i = 0; i < steps->count(); ++i) {
      // Turns the stack directly instead of through Next, so no step's check can hold the loop
      // back.
      steps->setCurrentIndex(i);
      EXPECT_EQ(ContentOrigin(window, steps->widget(i)), expected) << "page set " << code << ", step " << i;
    }
    // Each step's title is its heading.
    const auto titles = steps->findChildren<QLabel*>(QRegularExpression(QStringLiteral("^label\\d+Title$")));
    // The loop below would pass without checking anything if no title matched the pattern.
    EXPECT_FALSE(titles.isEmpty()) << "page set " << code;
    for (const QLabel* title : titles) EXPECT_TRUE(title->font().bold()) << title->objectName().toStdString();
  }
  app.delegate->sheet()->setPages(app.delegate->kept(kPageMain));
}

TEST(ShownFields, ThePrinterClockRefusesTyping) {
  pymtest::MaintenanceApp app({ModelQueue("ZR_Shop", "usb://Tessary/PYM-6?serial=1")});
  app.delegate->setWizardPages(kPageTime);
  auto* clock = app.outlet<QLineEdit>("text1Time");
  ASSERT_NE(clock, nullptr);
  const QString shown = clock->text();
  clock->setFocus();
  QTest::keyClicks(clock, QStringLiteral("99"));
  EXPECT_EQ(clock->text(), shown);
  EXPECT_TRUE(clock->isReadOnly());
  EXPECT_FALSE(clock->hasFrame());
}

TEST(CloseWhileBusy, TheWindowWaitsGreyedForTheOperationThenCloses) {
  StepsWindow window(2);
  QWidget* shown = window.delegate->window();
  // Captured by value, so the operation holds its own share of the flag.
  auto release = std::make_shared<std::atomic<bool>>(false);
  window.delegate->sheet()->submit(
      [release] {
        while (!*release) std::this_thread::yield();
        return 0;
      },
      {});
  settle();
  // The close is put off, not dropped: the window stays visible with its view disabled and a stop
  // is requested. Once the operation ends, the window closes without a second close().
  shown->close();
  settle();
  EXPECT_TRUE(shown->isVisible());
  EXPECT_FALSE(window.delegate->view()->isEnabled());
  EXPECT_TRUE(window.delegate->sheet()->stopRequested());
  auto* waiting = shown->findChild<QLabel*>(QStringLiteral("waitLabel"));
  ASSERT_NE(waiting, nullptr);
  EXPECT_TRUE(waiting->isVisible());
  EXPECT_EQ(waiting->text(), pym::qt::text("IDS_WAIT_PRINTER"));
  *release = true;
  EXPECT_TRUE(pymtest::MaintenanceApp::waitFor([shown] { return !shown->isVisible(); }));
}

TEST(CloseWhileBusy, AnIdleWindowClosesAtOnce) {
  StepsWindow window(2);
  window.delegate->window()->close();
  // Checked without turning the event loop, so an idle window may not defer its closing.
  EXPECT_FALSE(window.delegate->window()->isVisible());
}

}  // namespace
