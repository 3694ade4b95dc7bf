// The window as a user meets it: every text in English (never empty, never a key), the
// screenshot of the main page, and a printer that does not answer, which ends in the
// communication alert while the window goes on answering.
#include <gtest/gtest.h>

#include <QDir>
#include <QLabel>
#include <QProgressBar>
#include <QTimer>

#include "app_fixture.h"
#include "device_fixture.h"
#include "maintenance/wizard/ZrBidiWrap.h"

using namespace pym::wizard;
using pymtest::ModelQueue;

namespace {

// Blank text, spaces included, and text that still begins with IDS_ both count as unreadable.
bool IsKeyOrEmpty(const QString& text) { return text.trimmed().isEmpty() || text.startsWith(QLatin1String("IDS_")); }

TEST(EnglishTexts, EveryVisibleTextIsReadable) {
  pymtest::MaintenanceApp app({ModelQueue("ZR_Shop", "usb://Tessary/PYM-6?serial=1")});
  QWidget* window = app.delegate->window();
  EXPECT_FALSE(IsKeyOrEmpty(window->windowTitle()));
  int checked = 0;
  for (QWidget* widget : window->findChildren<QWidget*>()) {
    // isVisibleTo asks whether the widget would show if the window did, so the result doesn't
    // depend on the window being on screen, and widgets on hidden pages are passed over.
    if (!widget->isVisibleTo(window)) continue;
    QString text;
    if (auto* label = qobject_cast<QLabel*>(widget)) text = label->text();
    else if (auto* button = qobject_cast<QAbstractButton*>(widget)) text = button->text();
    else continue;
    EXPECT_FALSE(IsKeyOrEmpty(text)) << widget->objectName().toStdString() << ": " << text.toStdString();
    ++checked;
  }
  // Without a floor the loop would also pass if it found no labels or buttons at all.
  EXPECT_GE(checked, 30);
}

TEST(EnglishTexts, EveryMessageKeyHasItsText) {
  pymtest::MaintenanceApp app({});
  for (int code : {1, 6, 7, 12, 13, 19, 1001, 1005, 1009, -210, -211, -220, -221, -222, -223, -224, -225, -226,
                   -227, -228, 2}) {
    const char* key = ZrBidiWrap::getErrMsg(code);
    // Getting the key itself back means that no text was found for it, so equality is the failure.
    EXPECT_NE(pym::qt::text(key), QString::fromLatin1(key)) << key;
  }
  for (const auto& procedure : pym::maintenance::kProcedures)
    for (const char* key : {procedure.radioKey, procedure.labelKey})
      EXPECT_NE(pym::qt::text(key), QString::fromLatin1(key)) << key;
}

TEST(Screenshot, MainPageWithTwoPrinters) {
  pymtest::MaintenanceApp app({ModelQueue("PYM6SP_Shop_USB", "usb://Tessary/PYM-6?serial=1"),
                               ModelQueue("PYM6SP_Shop_LAN", "socket://192.168.0.40")});
  app.click("radioColor");
  const QImage shot = app.delegate->window()->grab().toImage();
  ASSERT_FALSE(shot.isNull());
  const QString folder = QStringLiteral(PYM_BINARY_DIR "/screenshots");
  // mkpath also succeeds when the folder is already there, so repeated runs pass.
  ASSERT_TRUE(QDir().mkpath(folder));
  EXPECT_TRUE(shot.save(folder + QStringLiteral("/MaintenanceTool.png")));
}

TEST(SilentPrinter, TheCommunicationAlertComesWhileTheWindowAnswers) {
  pym::simulator::SimulatorOptions options;
  options.jobFault = pym::simulator::JobFault::Silence;
  pym::simulator::PrinterSimulator sim(options);
  pymtest::MaintenanceApp app({ModelQueue("ZR_Silent", "socket://" + sim.address())});
  ASSERT_EQ(app.selected(), "ZR_Silent");
  app.click("radioVRate");
  app.click("btnNext");
  // What a procedure's step does: read the V-ratings, alert a failure.
  NSWizardPages* pages = app.delegate->sheet()->pages();
  // Next has replaced the main page by the procedure's own pages; run below must start from those.
  ASSERT_NE(pages, app.main());
  // The array is shared because run returns while the read is still under way; the operation's
  // copy of the pointer keeps the six values alive even if the test leaves early.
  auto heads = std::make_shared<std::array<int, 6>>();
  pages->run([heads](const SheetOperations& device) { return device.getVRate(*heads); },
             [pages](int code) { pages->sheet()->showAlertIf(code); });

  auto* busy = app.outlet<QProgressBar>("busyIndicator");
  EXPECT_TRUE(busy->isVisible());
  EXPECT_EQ(app.buttons(), (std::vector<bool>{false, false, false, false}));
  // Ticks are due every 100 ms and half of them are enough: a wait of 10 s expects about 100 and
  // passes from 50. A blocked event loop would deliver hardly any.
  int ticks = 0;
  QTimer ticker;
  QObject::connect(&ticker, &QTimer::timeout, [&ticks] { ++ticks; });
  ticker.start(100);
  QElapsedTimer clock;
  clock.start();
  QMessageBox* alert = nullptr;
  // The alert is looked up afresh on each poll, as it doesn't exist until the read has failed.
  // ASSERT is needed because the lines below dereference it.
  ASSERT_TRUE(pymtest::MaintenanceApp::waitFor([&] {
    alert = app.delegate->window()->findChild<QMessageBox*>("alert");
    return alert != nullptr;
  }, 30000));
  // The window went on handling events for the whole wait.
  EXPECT_GE(ticks, static_cast<int>(clock.elapsed() / 100) / 2);
  EXPECT_EQ(alert->text(), pym::qt::text("IDS_EER_COMMUNICATION"));
  EXPECT_EQ(alert->informativeText(), "Error code : 1005");
  EXPECT_EQ(app.delegate->sheet()->pages(), pages);  // the step stays
  EXPECT_FALSE(busy->isVisible());
  // The same four buttons were all off during the read; the first three come back once it has
  // failed.
  EXPECT_EQ(app.buttons(), (std::vector<bool>{true, true, true, false}));
  alert->close();
}

}  // namespace
