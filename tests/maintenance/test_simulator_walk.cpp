// Every procedure of MaintenanceTool walked to its completion page against the printer
// simulator as it starts, with no reply set by the test: what the README's one simulator
// command offers a new user. The operator only confirms (the preparation box, "Yes" on
// each result page) and takes what each page proposes; no alert may come on the way.
#include <QAbstractButton>
#include <QRegularExpression>

#include "adjust_fixture.h"
#include "maintenance/wizard/sheet_state.h"
#include "procedure_fixture.h"
#include "support/temp_dir.h"

using namespace pym::wizard;
using pymtest::AdjustProcedure;
using pymtest::ProcedureApp;

namespace {

constexpr int kMaxPresses = 80;

// The confirmations a page waits for before Next: the preparation box and "Yes".
void Confirm(QWidget* window) {
  static const QRegularExpression kConfirmations(QStringLiteral("^(check\\d+Finish|radio\\d+Yes)$"));
  for (QAbstractButton* button : window->findChildren<QAbstractButton*>(kConfirmations))
    if (button->isVisibleTo(window) && button->isEnabled() && !button->isChecked()) button->click();
}

struct AdjustCase {
  const char* name;
  int pageSet;
  int completionPage;
  std::int32_t (*done)();  // null: the procedure keeps no done marks
  int allDone;             // every head of the special-ink model
};

class SimulatorWalkAdjust : public AdjustProcedure, public ::testing::WithParamInterface<AdjustCase> {};

TEST_P(SimulatorWalkAdjust, ReachesTheCompletionPage) {
  const AdjustCase& c = GetParam();
  open(c.pageSet, true);
  int last = -1;
  for (int presses = 0; pages() != delegate->kept(kPageMain).get(); ++presses) {
    ASSERT_LT(presses, kMaxPresses) << "still on step " << page();
    const QString alert = takeAlert();
    ASSERT_TRUE(alert.isEmpty()) << alert.toStdString() << " on step " << page();
    Confirm(delegate->window());
    last = page();
    next();
  }
  EXPECT_EQ(last, c.completionPage);
  if (c.done) {
    EXPECT_EQ(c.done(), c.allDone);
  }
  EXPECT_FALSE(requests().empty()) << "the corrections reached the printer";
  // The print system hands the check patterns on in its own time.
  const std::size_t before = sim_->raw_jobs().jobs().size() - rawJobsSinceMark();
  sim_->raw_jobs().wait_for_jobs(before + 1, std::chrono::seconds(30));
  EXPECT_GT(rawJobsSinceMark(), 0u) << "the check patterns reached the printer";
}

INSTANTIATE_TEST_SUITE_P(
    Procedures, SimulatorWalkAdjust,
    ::testing::Values(AdjustCase{"colour", kPageColor, 7, &sheet_state::getColorDone, 5},
                      AdjustCase{"firing", kPageFire, 7, &sheet_state::getFireDone, 63},
                      AdjustCase{"same_heads", kPageSame, 7, &sheet_state::getSameDone, 7},
                      AdjustCase{"position", kPagePos, 7, &sheet_state::getPosDone, 5},
                      AdjustCase{"feeding", kPageFeed, 9, nullptr, 0}),
    [](const auto& info) { return std::string(info.param.name); });

// The head serial numbers come from the heads' labels, not from the printer: typed.
void TypeHeadSerial(ProcedureApp& app) {
  if (app.step() != 1 || !app.text("text2Number").isEmpty()) return;
  const bool white = app.outlet<QAbstractButton>("radio1White1")->isChecked() ||
                     app.outlet<QAbstractButton>("radio1White2")->isChecked();
  app.type("text2Number", white ? QStringLiteral("6WA1234") : QStringLiteral("6CA1234"));
}

struct PlainCase {
  const char* name;
  const char* radio;  // null: chosen by its menu index, as a remote selection does
  int menuIndex;
  int presses;
  void (*typed)(ProcedureApp&) = nullptr;  // what the operator types on a step
};

class SimulatorWalk : public ::testing::TestWithParam<PlainCase> {
 protected:
  ProcedureApp app;
};

TEST_P(SimulatorWalk, ReachesTheEnd) {
  const PlainCase& c = GetParam();
  pymtest::TempDir folder;
  if (c.radio)
    app.open(c.radio);
  else
    app.openByMenu(c.menuIndex);
  // The log goes into a folder of the test's own, not the proposed Documents.
  if (QLineEdit* file = app.delegate->window()->findChild<QLineEdit*>(QStringLiteral("text1File")))
    file->setText(QString::fromStdString(folder.path().string()));
  int presses = 0;
  while (!app.onMain() && presses < kMaxPresses) {
    const ProcedureApp::Alert alert = app.takeAlert();
    ASSERT_FALSE(alert.shown) << alert.text.toStdString() << " " << alert.informative.toStdString() << " on step "
                              << app.step();
    Confirm(app.delegate->window());
    if (c.typed) c.typed(app);
    app.next();
    ++presses;
  }
  EXPECT_TRUE(app.onMain());
  EXPECT_EQ(presses, c.presses);
  EXPECT_FALSE(app.sim.received_jobs().empty());
}

INSTANTIATE_TEST_SUITE_P(Procedures, SimulatorWalk,
                         ::testing::Values(PlainCase{"humidifier", "radioHumid", 0, 4},
                                           PlainCase{"circulation", "radioCirc", 0, 3},
                                           PlainCase{"clock", "radioTime", 0, 2},
                                           PlainCase{"ip_address", nullptr, 6, 3},
                                           PlainCase{"log", "radioLog", 0, 2},
                                           PlainCase{"head_serials_and_v_ratings", "radioVRate", 0, 6 * 2 + 1, &TypeHeadSerial}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
