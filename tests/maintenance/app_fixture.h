/*
 * Runs the maintenance wizard's window inside a test and gives short calls to click its widgets
 * and read their state. The constructor hands the test's queues to the print queue layer, resets
 * the sheet state, then builds and shows the window; the destructor waits for the sheet to be
 * idle, drops the window and resets the state again. That state lives outside the object, so two
 * instances at once would disturb each other.
 */
#pragma once
// The maintenance application's window as MaintenanceTool builds it, over a print system
// of the test's own queues, with the English texts, shown offscreen.
#include <QAbstractButton>
#include <QComboBox>
#include <QElapsedTimer>
#include <QMessageBox>
#include <QRadioButton>
#include <QTest>
#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "api/online_test_seam.h"
#include "maintenance/MainPages.h"
#include "maintenance/procedures.h"
#include "maintenance/wizard/AppDelegate.h"
#include "maintenance/wizard/sheet_state.h"
#include "maintenance/wizard/wizard_codes.h"
#include "platform/print_queues.h"
#include "platform/qt/texts.h"
#include "qt_app.h"

namespace pymtest {

inline constexpr char kModel[] = "Tessary PYM-6 Extra Colors ORGR";

inline pym::platform::PrintQueue ModelQueue(const std::string& name, const std::string& uri,
                                            const std::string& model = kModel) {
  pym::platform::PrintQueue queue;
  queue.name = name;
  queue.options["device-uri"] = uri;
  queue.options["printer-make-and-model"] = model;
  return queue;
}

class MaintenanceApp : public WithQtApp {
 public:
  // The callback reads queues_ through this on each call, so what setQueues stores is seen at the
  // next look; the object must stay where it was built.
  explicit MaintenanceApp(std::vector<pym::platform::PrintQueue> queues)
      : queues_(queues), printers_([this] { return queues_; }) {
    // A function's static, so the texts are installed once per process however many windows the
    // tests build.
    static const bool texts = pym::qt::install_texts(qtApp(), QStringLiteral("maintenance"));
    (void)texts;
    pym::wizard::sheet_state::resetForTesting();
    pym::wizard::AppOptions options;
    options.windowTitleKey = QStringLiteral("IDS_APP_TITLE");
    options.wizard.terminate = [this] { ++terminated; };
    delegate = std::make_unique<pym::wizard::AppDelegate>(pym::maintenance::procedureTable(), options);
    delegate->applicationDidFinishLaunching();
    delegate->window()->show();
    settle();
  }
  ~MaintenanceApp() {
    delegate->sheet()->waitUntilIdle();
    // Dropped by hand while printers_ and online_ still exist: as the first member declared,
    // delegate would otherwise be destroyed after them.
    delegate.reset();
    pym::wizard::sheet_state::resetForTesting();
  }

  void setQueues(std::vector<pym::platform::PrintQueue> queues) { queues_ = std::move(queues); }

  pym::maintenance::MainPages* main() const {
    return static_cast<pym::maintenance::MainPages*>(delegate->kept(pym::wizard::kPageMain).get());
  }
  template <typename Widget = QWidget>
  Widget* outlet(const char* name) const {
    // Null when no widget has this name and type; click and buttons use the result directly, so
    // they need names that exist.
    return delegate->window()->findChild<Widget*>(QString::fromLatin1(name));
  }
  QComboBox* printers() const { return outlet<QComboBox>("popupPrinter"); }
  std::vector<std::string> listed() const {
    std::vector<std::string> names;
    for (int i = 0; i < printers()->count(); ++i) names.push_back(printers()->itemText(i).toStdString());
    return names;
  }
  std::string selected() const { return printers()->currentText().toStdString(); }
  // Close, Back, Next, Finish, after the masks' hop.
  std::vector<bool> buttons() const {
    settle();
    std::vector<bool> on;
    for (const char* name : {"btnClose", "btnBack", "btnNext", "btnFinish"})
      on.push_back(outlet<QAbstractButton>(name)->isEnabled());
    return on;
  }
  void click(const char* name, Qt::KeyboardModifiers modifiers = {}) {
    settle();  // buttons as the user sees them
    // Near the left edge, where a radio button's indicator and text are.
    QAbstractButton* button = outlet<QAbstractButton>(name);
    // Half the size keeps the point inside a small button: 12 pixels wide gives x 6, 200 wide
    // gives x 10.
    QTest::mouseClick(button, Qt::LeftButton, modifiers, QPoint(std::min(10, button->width() / 2), button->height() / 2));
    settle();
  }
  // Turns the event loop until `done` or the deadline.
  static bool waitFor(const std::function<bool()>& done, int milliseconds = 30000) {
    QElapsedTimer clock;
    clock.start();
    // The condition is tested before the clock, so a result that comes in during the last turn
    // still counts, even past the deadline.
    while (!done()) {
      if (clock.elapsed() > milliseconds) return false;
      QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents, 50);
    }
    return true;
  }

  std::unique_ptr<pym::wizard::AppDelegate> delegate;
  int terminated = 0;

 private:
  std::vector<pym::platform::PrintQueue> queues_;
  pym::platform::ScopedPrintQueues printers_;
  // Every queue answers: the list is about types, not about reachability.
  pym::api::ScopedOnlineTest online_{[](std::string_view, std::string_view) { return true; }};
};

}  // namespace pymtest
