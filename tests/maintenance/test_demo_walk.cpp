// Demo mode: each of the schedule, clock, address, log and head procedures walked to
// its end on the virtual printer, with Next alone, and no alert on the way.
#include <gtest/gtest.h>

#include <QDir>
#include <QProgressBar>

#include "maintenance/pages/CircPages.h"
#include "maintenance/pages/HumidPages.h"
#include "maintenance/pages/IpPages.h"
#include "maintenance/pages/LogPages.h"
#include "maintenance/pages/TimePages.h"
#include "maintenance/pages/VRatePages.h"
#include "maintenance/pages/log_file.h"
#include "procedure_fixture.h"
#include "support/temp_dir.h"

using namespace pym::maintenance;
using pymtest::ProcedureApp;

namespace {

class Demo : public ::testing::Test {
 protected:
  Demo() {
    app.click("buttonSearch", Qt::ShiftModifier | Qt::ControlModifier);
    EXPECT_EQ(app.listed(), (std::vector<std::string>{pym::wizard::kVirtualPrinter}));
  }
  // Next until the main page is back; the number of presses it took.
  int WalkToTheEnd(const char* radio, const std::function<void()>& onFirstStep = {}) {
    app.open(radio);
    if (onFirstStep) onFirstStep();
    int presses = 0;
    while (!app.onMain() && presses < 20) {
      EXPECT_FALSE(app.takeAlert().shown) << radio << " at step " << app.step();
      app.next();
      ++presses;
    }
    EXPECT_TRUE(app.onMain()) << radio;
    return presses;
  }

  ProcedureApp app;
};

TEST_F(Demo, EveryProcedureRunsToItsEnd) {
  EXPECT_EQ(WalkToTheEnd("radioHumid"), 4);
  EXPECT_EQ(WalkToTheEnd("radioCirc"), 3);
  EXPECT_EQ(WalkToTheEnd("radioTime"), 2);
  EXPECT_EQ(WalkToTheEnd("radioIp"), 3);  // manual in demo: address, then the end
  pymtest::TempDir dir;
  EXPECT_EQ(WalkToTheEnd("radioLog", [&] { app.field("text1File")->setText(QString::fromStdString(dir.path().string())); }), 2);
  EXPECT_EQ(WalkToTheEnd("radioVRate"), 6 * 2 + 1);  // step 0 and step 1 for each of six heads, then the end
  EXPECT_TRUE(app.sim.received_jobs().empty());
}

TEST_F(Demo, TheLogProgressEndsAtItsMaximum) {
  pymtest::TempDir dir;
  app.open("radioLog");
  app.field("text1File")->setText(QString::fromStdString(dir.path().string()));
  // While the pieces come the bar moves, the window answers and every button is off.
  auto* bar = app.outlet<QProgressBar>("progress2Log");
  int moves = 0;
  bool buttonOn = false;
  QObject::connect(bar, &QProgressBar::valueChanged, [&](int value) {
    if (value <= bar->minimum() || value >= bar->maximum()) return;
    ++moves;
    for (const char* name : {"btnClose", "btnBack", "btnNext", "btnFinish"})
      buttonOn = buttonOn || app.outlet<QAbstractButton>(name)->isEnabled();
  });
  app.next();
  EXPECT_GT(moves, 0);
  EXPECT_FALSE(buttonOn);
  ASSERT_EQ(app.step(), 1);
  EXPECT_EQ(bar->value(), kLogProgressMax);
  EXPECT_EQ(app.buttons(), (std::vector<bool>{true, true, true, false}));
  EXPECT_TRUE(QFileInfo::exists(app.pagesAs<LogPages>()->logPath()));
  EXPECT_TRUE(app.pagesAs<LogPages>()->logPath().endsWith(QLatin1String(".log")));
  EXPECT_TRUE(QFileInfo(app.pagesAs<LogPages>()->logPath()).fileName().startsWith(QLatin1String("PYM6E_xxxx0000_")));
}

TEST_F(Demo, ScreenshotOfTheHumidifierWeek) {
  app.open("radioHumid");
  app.next();
  ASSERT_EQ(app.step(), 1);
  const QImage shot = app.delegate->window()->grab().toImage();
  ASSERT_FALSE(shot.isNull());
  const QString folder = QStringLiteral(PYM_BINARY_DIR "/screenshots");
  ASSERT_TRUE(QDir().mkpath(folder));
  EXPECT_TRUE(shot.save(folder + QStringLiteral("/MaintenanceTool-humidifier.png")));
}

}  // namespace
