// The firmware updater's wizard, driven through its outlets against the printer
// simulator: the file, the support check, the component list, the transfer the
// simulator receives, and the check after the restart.
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QLayout>
#include <QStackedWidget>
#include <QStyle>
#include <QTest>
#include <algorithm>
#include <cstring>
#include <filesystem>
#include <memory>

#include <gtest/gtest.h>

#include "api/online_test_seam.h"
#include "bidi/commands/command_catalogue.h"
#include "firmware/FirmwareSheet.h"
#include "firmware/MainPages.h"
#include "firmware/firmware_app.h"
#include "platform/byte_order.h"
#include "maintenance/device_fixture.h"
#include "maintenance/qt_app.h"
#include "maintenance/wizard/sheet_state.h"
#include "platform/qt/texts.h"
#include "support/temp_dir.h"
#include "tools/firmware_file/synthetic_firmware.h"

namespace {

namespace catalogue = ZrBidi::commands::catalogue;
using pym::firmware::SyntheticFirmware;
using Bytes = std::vector<std::uint8_t>;

// The printer's version reply: one 16-byte entry per component id.
Bytes VersionReply(std::uint32_t main, std::uint32_t actuator, std::uint32_t message, std::uint32_t test,
                   std::uint32_t head, std::uint32_t lcd) {
  // The entry order matters as much as the values: HeadsThatDisagreeSendTheHeadFirmwareAgain
  // patches entry 9, which is 0x0602, by its offset. Three ids share the actuator version and six
  // share the head version.
  const std::pair<std::uint16_t, std::uint32_t> entries[] = {
      {0x0100, main},   {0x0200, actuator}, {0x0201, actuator}, {0x0202, actuator}, {0x0300, message},
      {0x0400, 1},      {0x0500, test},     {0x0600, head},     {0x0601, head},     {0x0602, head},
      {0x0603, head},   {0x0604, head},     {0x0605, head},     {0x0700, lcd}};
  // Four zero bytes precede the entries, so entry n starts at 4 + 16 * n and the whole reply is 4
  // + 14 * 16 = 228 bytes.
  Bytes payload(4, 0);
  for (const auto& [id, version] : entries) {
    const std::size_t at = payload.size();
    payload.resize(at + 16, 0);
    pym::store_be16(payload.data() + at, id);
    // Both fields are big-endian, the id at the start of the entry and the version four bytes in;
    // the rest of the 16 bytes stays zero from the resize.
    pym::store_be32(payload.data() + at + 4, version);
  }
  return payload;
}

Bytes IdentifierReply(const char* digits) {
  Bytes payload(64, 0);
  // At most 18 characters go in from offset 4, without a terminator. A shorter text leaves zeros
  // behind it, because the payload starts zeroed.
  std::memcpy(payload.data() + 4, digits, std::min<std::size_t>(18, std::strlen(digits)));
  return payload;
}

pym::platform::PrintQueue ModelQueue(const std::string& name, const std::string& address) {
  pym::platform::PrintQueue queue = pymtest::SimQueue(name, "socket://" + address);
  queue.options["printer-make-and-model"] = "Tessary PYM-6 Extra Colors ORGR";
  return queue;
}

QString g_lastFolder;
QString g_chosenFile;
// Takes the place of the file panel: it keeps the folder it was given and returns whatever the
// test put in g_chosenFile, where an empty string stands for a cancelled panel. Both globals
// outlive a single test, so a test sets them before it relies on them.
QString RecordingChooser(QWidget*, const QString& folder) {
  g_lastFolder = folder;
  return g_chosenFile;
}

class FirmwareWizard : public pymtest::WithQtApp, public ::testing::Test {
 protected:
  // The simulator, its queue, its replies and the firmware file are all in place before the
  // application launches, and the window is shown last because the tests check the visibility of
  // its buttons.
  void SetUp() override {
    // The static makes the installation happen once per process; each later test only checks the
    // remembered result.
    static const bool texts = pym::qt::install_texts(pymtest::qtApp(), QStringLiteral("firmware"));
    ASSERT_TRUE(texts);
    printer_ = std::make_unique<pymtest::SimulatedPrinter>();
    // The queue as the print system lists it for this model; reachability is not tested here.
    queues_ = std::make_unique<pym::platform::ScopedPrintQueues>(
        std::vector<pym::platform::PrintQueue>{ModelQueue(pymtest::kSimQueue, printer_->sim.address())});
    // The chosen printer lives in state outside the sheet object, so it is cleared here to keep
    // one test's choice from reaching the next.
    pym::wizard::sheet_state::setPrinter(std::nullopt);
    if (simulatorDefaults_) {
      // The file of the README's try-out: make_firmware --main 1.02.0003 --lcd 1.00.0005:4096.
      firmware_.versions = {0x01020003, 0, 0, 0, 0, 0x01000005};
      firmware_.sizes = {64, 64, 64, 64, 64, 4096};
    } else {
      // The printer starts at 1.00.0000 throughout. Against the versions set below, slots 0, 3 and
      // 5 of the file are newer (1.02.0003, 1.00.0001 and 1.00.0005) and the other three are
      // equal, so a normal run sends three images.
      setVersions(VersionReply(0x01000000, 0x01000000, 0x01000000, 0x01000000, 0x01000000, 0x01000000));
      printer_->sim.set_reply(catalogue::FetchIdentifiers.requestId,
                              {catalogue::FetchIdentifiers.responseId, IdentifierReply("qzr60sbj2000042ABC")});
      firmware_.versions = {0x01020003, 0x01000000, 0x01000000, 0x01000001, 0x01000000, 0x01000005};
      // The sizes all differ, so an image sent with another slot's length shows up in the transfer
      // test.
      firmware_.sizes = {100, 50, 60, 70, 80, 90};
    }
    writeFile(firmware_);
    // Installed before the application is built, so that Browse calls the recorder and no real
    // panel opens and waits for a user.
    pym::firmware::setFirmwareFileChooser(&RecordingChooser);
    delegate_ = std::make_unique<pym::wizard::AppDelegate>(pym::firmware::pageSetTable(),
                                                           pym::firmware::appOptions());
    delegate_->applicationDidFinishLaunching();
    delegate_->window()->resize(640, 420);
    delegate_->window()->show();
    pymtest::settle();
  }
  void TearDown() override {
    // Work still running in the sheet uses the simulator and the queues, so it has to end before
    // the delegate goes. The delegate then goes before the queue list and the chooser it was
    // launched with.
    delegate_->sheet()->waitUntilIdle();
    delegate_.reset();
    queues_.reset();
    pym::firmware::setFirmwareFileChooser(nullptr);
  }

  // Replaces the answer to the version query. Called in the middle of a test, it plays the part of
  // a restart: the next query sees the new versions.
  void setVersions(Bytes reply) {
    printer_->sim.set_reply(catalogue::FetchFirmwareVersion.requestId,
                            {catalogue::FetchFirmwareVersion.responseId, std::move(reply)});
  }
  // Also sets path_, which the tests type into the file field; a test that writes its own file has
  // to update path_ itself.
  void writeFile(const SyntheticFirmware& firmware) {
    const Bytes bytes = firmware.build();
    path_ = folder_.write("update.qwf", std::string(bytes.begin(), bytes.end()));
  }

  template <typename W>
  W* outlet(const char* name) {
    // Widgets are found by object name. The check is an EXPECT because a fatal ASSERT can only be
    // used in a function returning void; the name is added to the message to show which outlet is
    // absent.
    auto* widget = delegate_->window()->findChild<W*>(QString::fromLatin1(name));
    EXPECT_NE(widget, nullptr) << name;
    return widget;
  }
  int step() { return delegate_->sheet()->pages()->page(); }
  QPushButton* button(const char* name) { return outlet<QPushButton>(name); }
  // Waits for the work the click started and then lets the pending events run, so a test can read
  // the step, the labels and the simulator's jobs straight afterwards.
  void press(const char* name) {
    QTest::mouseClick(button(name), Qt::LeftButton);
    delegate_->sheet()->waitUntilIdle();
    pymtest::settle();
  }
  // On the box itself: a stretched check box takes clicks on its box and label only.
  void tick(const char* name) {
    auto* box = outlet<QCheckBox>(name);
    QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(6, box->height() / 2));
  }
  // Returns null when no alert is up, so tests use it both to require an alert and to require that
  // there is none.
  QMessageBox* alert() { return delegate_->window()->findChild<QMessageBox*>("alert"); }
  void closeAlert() {
    if (auto* box = alert()) {
      box->close();
      // Deleted at once, not only closed, so that a later alert() cannot find the old box and take
      // it for a new one.
      delete box;
    }
  }
  // Steps 0 to 2: the file, its version, the simulator's queue.
  void toPrinterStep() {
    // An ASSERT that fails in this helper leaves only the helper, not the test that called it. The
    // tests therefore check the step again after their next press.
    outlet<QLineEdit>("text1File")->setText(QString::fromStdString(path_.string()));
    press("btnNext");
    ASSERT_EQ(step(), 1);
    press("btnNext");
    ASSERT_EQ(step(), 2);
    ASSERT_EQ(outlet<QComboBox>("popup3Printer")->currentText(), pymtest::kSimQueue);
  }
  // Gathers the image commands over all jobs since the simulator started, in the order received.
  // The list is cumulative: a test that tries the transfer twice sees the images of both attempts.
  std::vector<ZrBidi::Command> firmwareCommands() {
    std::vector<ZrBidi::Command> images;
    for (const auto& job : printer_->sim.received_jobs())
      for (const auto& command : job.commands)
        if (command.id == catalogue::UpdateFirmwarePymCommand.requestId) images.push_back(command);
    return images;
  }
  // Looks through every job received so far, so a false result means that the version query was
  // not sent at any point of the test.
  bool askedForVersions() {
    for (const auto& job : printer_->sim.received_jobs())
      for (const auto& command : job.commands)
        if (command.id == catalogue::FetchFirmwareVersion.requestId) return true;
    return false;
  }

  bool simulatorDefaults_ = false;  // no reply set: the simulator as it starts
  pymtest::TempDir folder_;
  std::filesystem::path path_;
  SyntheticFirmware firmware_;
  // Declared before queues_ and delegate_, so it is destroyed after them: members go in reverse
  // order, and the simulator outlives what talks to it.
  std::unique_ptr<pymtest::SimulatedPrinter> printer_;
  std::unique_ptr<pym::platform::ScopedPrintQueues> queues_;
  // Every online check is answered with true for the life of the fixture, so a queue is not held
  // back by whether its address can be reached.
  pym::api::ScopedOnlineTest online_{[](std::string_view, std::string_view) { return true; }};
  std::unique_ptr<pym::wizard::AppDelegate> delegate_;
};

TEST_F(FirmwareWizard, UpdatesTheNewerComponentsAndSucceedsAfterTheRestart) {
  // The delegate builds its sheet from the page set table and options passed in SetUp; the cast
  // shows that they lead to the firmware sheet.
  EXPECT_NE(dynamic_cast<pym::firmware::FirmwareSheet*>(delegate_->sheet()), nullptr);
  EXPECT_TRUE(button("btnNext")->isEnabled());
  toPrinterStep();
  // The version word 0x01020003 is shown in three parts, 1, 02 and 0003, with the leading zeros of
  // the last two kept.
  EXPECT_EQ(outlet<QLabel>("label2A")->text(), pym::qt::text("IDS_FIRST_1").arg("1").arg("02").arg("0003"));
  press("btnNext");
  ASSERT_EQ(step(), 3);
  const QString names = outlet<QLabel>("label4List")->text();
  EXPECT_TRUE(names.startsWith(pym::qt::text("IDS_1TIME_2")));
  EXPECT_TRUE(names.contains(pym::qt::text("IDS_FIRM_LCD")));
  EXPECT_TRUE(names.contains(pym::qt::text("IDS_1TIME_3")));
  // Each line reads installed version, arrow, version in the file; here the main firmware goes
  // from 1.00.0000 to 1.02.0003.
  EXPECT_TRUE(outlet<QLabel>("label4Vers")->text().contains("1.00.0000 -> 1.02.0003"));
  delegate_->window()->grab().save(QString::fromLatin1(PYM_SCREENSHOT_DIR "/FirmwareUpdater.png"));

  press("btnNext");
  ASSERT_EQ(step(), 4);
  // The transfer: main, test print and LCD in slot order, each with the main version.
  const auto images = firmwareCommands();
  // These are slot numbers, used below to index kSlots, the sizes and the byte pattern alike.
  // Slots 1, 2 and 4 are equal on both sides and must not be sent.
  const std::size_t sent[] = {0, 3, 5};
  ASSERT_EQ(images.size(), 3u);
  for (std::size_t i = 0; i < 3; ++i) {
    const Bytes& p = images[i].payload;
    // Twelve bytes of header and four after the data make 16, the least an image can have; the
    // fixed offsets below are read only once this holds.
    ASSERT_GE(p.size(), 16u);
    EXPECT_EQ(p[0], pym::firmware::kSlots[sent[i]].kind);
    EXPECT_EQ(pym::load_be32(p.data() + 4), firmware_.sizes[sent[i]]);
    EXPECT_EQ(pym::load_be32(p.data() + 8), 0x01020003u);
    // Header, data and four closing bytes: the main image is 12 + 100 + 4 = 116 bytes, test print
    // 86 and LCD 106.
    ASSERT_EQ(p.size(), 12u + firmware_.sizes[sent[i]] + 4u);
    // The expected byte depends on the slot and the position, so data from another component or
    // shifted by a byte is noticed.
    for (std::size_t b = 0; b < firmware_.sizes[sent[i]]; ++b)
      ASSERT_EQ(p[12 + b], pym::firmware::component_byte(sent[i], b));
  }

  // Every button stays off until the restart is confirmed.
  for (const char* name : {"btnClose", "btnBack", "btnNext"}) EXPECT_FALSE(button(name)->isEnabled()) << name;
  // The printer now reports exactly the versions of the file. The reply has to be in place before
  // Next, which reads the versions again for the final check.
  setVersions(VersionReply(0x01020003, 0x01000000, 0x01000000, 0x01000001, 0x01000000, 0x01000005));
  tick("check5Confirm");
  pymtest::settle();
  EXPECT_TRUE(button("btnNext")->isEnabled());
  press("btnNext");
  ASSERT_EQ(step(), 5);
  EXPECT_EQ(outlet<QLabel>("label6A")->text(), pym::qt::text("IDS_SUCCESS"));
  EXPECT_TRUE(button("btnFinish")->isVisible());
  EXPECT_FALSE(button("btnNext")->isVisible());
}

TEST_F(FirmwareWizard, ComponentsStillOlderAfterTheRestartEndOnFailedWithARestartAllowed) {
  toPrinterStep();
  press("btnNext");
  press("btnNext");
  ASSERT_EQ(step(), 4);
  // The printer came back with its old firmware.
  setVersions(VersionReply(0x01000000, 0x01000000, 0x01000000, 0x01000000, 0x01000000, 0x01000000));
  tick("check5Confirm");
  pymtest::settle();
  press("btnNext");
  ASSERT_EQ(step(), 5);
  EXPECT_EQ(outlet<QLabel>("label6A")->text(), pym::qt::text("IDS_FAILED"));
  // After a failure Next stays on offer, whereas after success it is hidden and Finish is shown.
  EXPECT_TRUE(button("btnNext")->isVisible());
  EXPECT_TRUE(button("btnNext")->isEnabled());
  // Next starts a new run on step 0 with the same file.
  press("btnNext");
  EXPECT_EQ(step(), 0);
  EXPECT_EQ(outlet<QLineEdit>("text1File")->text(), QString::fromStdString(path_.string()));
}

TEST_F(FirmwareWizard, AnotherModelIsRefusedBeforeAnyVersionIsRead) {
  // Differs from the fixture's accepted identifier in the case of its letters and in its digits,
  // 43 in place of 42.
  printer_->sim.set_reply(catalogue::FetchIdentifiers.requestId,
                          {catalogue::FetchIdentifiers.responseId, IdentifierReply("QZR60SBJ2000043ABC")});
  toPrinterStep();
  press("btnNext");
  EXPECT_EQ(step(), 2);
  ASSERT_NE(alert(), nullptr);
  EXPECT_EQ(alert()->text(), pym::qt::text("IDS_ERR_SUPPORT"));
  EXPECT_EQ(alert()->informativeText(), "Error code : -231");
  // The support check comes first: a refused model must not even be asked for its versions.
  EXPECT_FALSE(askedForVersions());
  closeAlert();
}

TEST_F(FirmwareWizard, NothingNewerEndsOnAlreadyUpToDateWithFinishOnly) {
  // With every installed version equal to the file's, the wizard goes from step 2 straight to step
  // 5 and skips the list and the transfer.
  setVersions(VersionReply(0x01020003, 0x01000000, 0x01000000, 0x01000001, 0x01000000, 0x01000005));
  toPrinterStep();
  press("btnNext");
  ASSERT_EQ(step(), 5);
  EXPECT_EQ(outlet<QLabel>("label6A")->text(), pym::qt::text("IDS_ALREADY400"));
  EXPECT_TRUE(button("btnFinish")->isVisible());
  EXPECT_FALSE(button("btnNext")->isVisible());
  EXPECT_FALSE(button("btnBack")->isEnabled());
}

TEST_F(FirmwareWizard, HeadsThatDisagreeSendTheHeadFirmwareAgain) {
  // Starts from a printer that is fully up to date, so the one changed head is the only reason for
  // an update.
  Bytes reply = VersionReply(0x01020003, 0x01000000, 0x01000000, 0x01000001, 0x01000000, 0x01000005);
  // The offset is the 4-byte prefix, nine entries of 16 bytes and the version field 4 bytes in: 4
  // + 144 + 4 = 152.
  pym::store_be32(reply.data() + 4 + 16 * 9 + 4, 0x01000001);  // white head b
  setVersions(reply);
  toPrinterStep();
  press("btnNext");
  ASSERT_EQ(step(), 3);
  EXPECT_TRUE(outlet<QLabel>("label4List")->text().contains(pym::qt::text("IDS_FIRM_HEAD")));
  // Heads with different versions are shown as 0.00.0000, which makes the file's 1.00.0000 newer
  // although five of the six heads already have it.
  EXPECT_TRUE(outlet<QLabel>("label4Vers")->text().contains("0.00.0000 -> 1.00.0000"));
}

TEST_F(FirmwareWizard, MaintenanceModeRefusedIsAlertedAndTheStepCanBeTriedAgain) {
  // A result code other than 0 makes the simulator refuse the command; setting it back to 0
  // further down lets the same step pass.
  printer_->sim.set_result_code(catalogue::ExecuteMaintenanceMode.requestId, 1);
  toPrinterStep();
  press("btnNext");
  ASSERT_EQ(step(), 3);
  press("btnNext");
  EXPECT_EQ(step(), 3);
  ASSERT_NE(alert(), nullptr);
  EXPECT_EQ(alert()->text(), pym::qt::text("IDS_ERR_MAINTE"));
  // No image may be sent before the printer has accepted maintenance mode.
  EXPECT_TRUE(firmwareCommands().empty());
  closeAlert();
  printer_->sim.set_result_code(catalogue::ExecuteMaintenanceMode.requestId, 0);
  press("btnNext");
  EXPECT_EQ(step(), 4);
  // Exactly three images, so the refused attempt left nothing behind and the second one sent the
  // full set.
  EXPECT_EQ(firmwareCommands().size(), 3u);
}

TEST_F(FirmwareWizard, ADamagedFileIsRefusedOnTheFirstStep) {
  Bytes bytes = firmware_.build();
  // Flipping all bits of the last byte is certain to change it, whatever its value, while the
  // length and the start of the file stay as they were.
  bytes.back() ^= 0xFF;
  path_ = folder_.write("damaged.qwf", std::string(bytes.begin(), bytes.end()));
  outlet<QLineEdit>("text1File")->setText(QString::fromStdString(path_.string()));
  press("btnNext");
  EXPECT_EQ(step(), 0);
  ASSERT_NE(alert(), nullptr);
  EXPECT_EQ(alert()->text(), pym::qt::text("IDS_ERR_NOTQWF"));
  EXPECT_EQ(alert()->informativeText(), "Error code : -211");
  closeAlert();
}

TEST_F(FirmwareWizard, BrowseStartsInTheFoldersOfThePathAndBackRefreshesThePrinters) {
  outlet<QLineEdit>("text1File")->setText(QString::fromStdString(path_.string()));
  // The file need not exist: Browse only puts the path in the field, and the file is opened on
  // Next.
  g_chosenFile = QStringLiteral("/elsewhere/other.qwf");
  QTest::mouseClick(button("button1Browse"), Qt::LeftButton);
  EXPECT_EQ(g_lastFolder, QString::fromStdString(folder_.path().string()));
  EXPECT_EQ(outlet<QLineEdit>("text1File")->text(), g_chosenFile);
  g_chosenFile.clear();  // a cancelled panel keeps the path
  QTest::mouseClick(button("button1Browse"), Qt::LeftButton);
  EXPECT_EQ(outlet<QLineEdit>("text1File")->text(), "/elsewhere/other.qwf");

  // Puts the real path back in the field, in place of the one the chooser returned.
  toPrinterStep();
  press("btnNext");
  ASSERT_EQ(step(), 3);
  // A queue that appears meanwhile is offered when Back returns to the printer step.
  pym::platform::ScopedPrintQueues more(
      {ModelQueue(pymtest::kSimQueue, printer_->sim.address()), ModelQueue("Second", "127.0.0.1")});
  // Going back reads the queue list again but keeps the selection: two entries, with the
  // simulator's queue still current.
  press("btnBack");
  EXPECT_EQ(step(), 2);
  EXPECT_EQ(outlet<QComboBox>("popup3Printer")->count(), 2);
  EXPECT_EQ(outlet<QComboBox>("popup3Printer")->currentText(), pymtest::kSimQueue);
}

TEST_F(FirmwareWizard, DemoModeRunsToTheEndWithoutAPrinter) {
  // toPrinterStep is not used in this test because it expects the simulator's queue on step 2, and
  // demo mode offers only the virtual printer.
  pym::wizard::sheet_state::setDemoMode(true);
  outlet<QLineEdit>("text1File")->setText(QString::fromStdString(path_.string()));
  press("btnNext");
  press("btnNext");
  ASSERT_EQ(step(), 2);
  ASSERT_EQ(outlet<QComboBox>("popup3Printer")->count(), 1);
  EXPECT_EQ(outlet<QComboBox>("popup3Printer")->currentText(), "Virtual Printer");
  press("btnNext");
  ASSERT_EQ(step(), 3);
  // The virtual printer reads 0.01.0000 everywhere: every component of the file is newer.
  EXPECT_EQ(outlet<QLabel>("label4Vers")->text().count("0.01.0000 ->"), 6);
  press("btnNext");
  ASSERT_EQ(step(), 4);
  tick("check5Confirm");
  pymtest::settle();
  press("btnNext");
  ASSERT_EQ(step(), 5);
  EXPECT_EQ(outlet<QLabel>("label6A")->text(), pym::qt::text("IDS_SUCCESS"));
  // The simulator is running and its queue is listed, so an empty job list shows that demo mode
  // sent it nothing.
  EXPECT_TRUE(printer_->sim.received_jobs().empty());
}

// The README's try-out: the simulator as it starts, the file make_firmware writes there.
class FirmwareOnSimulatorDefaults : public FirmwareWizard {
 protected:
  // Set in the constructor because SetUp reads the flag, and GoogleTest calls SetUp only after the
  // fixture is constructed.
  FirmwareOnSimulatorDefaults() { simulatorDefaults_ = true; }
};

TEST_F(FirmwareOnSimulatorDefaults, TheUpdateTakesAndTheRestartCheckSucceeds) {
  toPrinterStep();
  press("btnNext");
  // The streamed part is evaluated only when the assertion fails, so alert() is not null where it
  // is dereferenced.
  ASSERT_EQ(alert(), nullptr) << alert()->informativeText().toStdString();
  ASSERT_EQ(step(), 3);
  EXPECT_TRUE(outlet<QLabel>("label4Vers")->text().contains("1.00.0001 -> 1.02.0003"));
  press("btnNext");
  ASSERT_EQ(step(), 4);
  // The four slots with version 0 in this file are not newer than what the simulator reports, so
  // they are not sent.
  EXPECT_EQ(firmwareCommands().size(), 2u) << "main and LCD";
  // No version reply is set in this test, so the result depends on what the simulator itself
  // reports after taking the images.
  tick("check5Confirm");
  pymtest::settle();
  press("btnNext");
  ASSERT_EQ(step(), 5);
  EXPECT_EQ(outlet<QLabel>("label6A")->text(), pym::qt::text("IDS_SUCCESS"));
}

}  // namespace

namespace {

// Enter walks the steps as Next does, and every step's content starts at the style's margins.
TEST_F(FirmwareWizard, EnterMovesOnAndEveryStepSitsInTheSameMargins) {
  QWidget* window = delegate_->window();
  outlet<QLineEdit>("text1File")->setText(QString::fromStdString(path_.string()));
  for (int expected : {1, 2}) {
    // The key goes to a label, which does not handle it, so it travels up through the parents as
    // it would with no button in focus.
    QTest::keyClick(outlet<QLabel>("label1A"), Qt::Key_Return);
    delegate_->sheet()->waitUntilIdle();
    pymtest::settle();
    ASSERT_EQ(step(), expected);
  }
  const QPoint margins(window->style()->pixelMetric(QStyle::PM_LayoutLeftMargin),
                       window->style()->pixelMetric(QStyle::PM_LayoutTopMargin));
  QStackedWidget* steps = delegate_->sheet()->pages()->_tab();
  for (int i = 0; i < steps->count(); ++i) {
    // Switches the stack directly, without the wizard's own navigation, so every step can be
    // measured without a file or a printer.
    steps->setCurrentIndex(i);
    window->layout()->activate();
    QWidget* shown = steps->widget(i);
    // A page's layout may not have been applied yet when it has just been switched to; activating
    // the window's and then the page's makes the geometry current before it is measured.
    shown->layout()->activate();
    EXPECT_EQ(shown->mapTo(window, shown->layout()->contentsRect().topLeft()), margins) << "step " << i;
  }
}

}  // namespace
