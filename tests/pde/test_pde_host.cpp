// PdeHost on queues of a scheduler of the test's own, made from the driver's PPD and
// RasterFilter: Save writes the user's defaults (lpoptions in the test's folder), Print
// sends a page whose job file carries the panels' choices.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QTreeWidget>
#include <QSlider>
#include <QTest>
#include <QTabWidget>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <thread>

#include "api/print_handle.h"
#include "api/send_data.h"
#include "filter/filter_fixture.h"
#include "jobfile/reader/vqp_file.h"
#include "pde/controls.h"
#include "pde/host/pde_host_window.h"
#include "panel_actions.h"
#include "qt_test_app.h"
#include "support/driver_dir.h"
#include "support/filter_wrapper.h"
#include "support/named_process.h"
#include "support/private_cupsd.h"

namespace pymtest::pde {
namespace {

namespace fs = std::filesystem;
using namespace ::pde;

constexpr const char* kQueue = "PYM6SP";
// Both queues are set up with the same model and PPD, so the name alone makes the panels ask for a
// running viewer on this one.
constexpr const char* kFileOutputQueue = "PYM6SP_FileOutput";

// libcups reads HOME and CUPS_SERVERROOT once, so they point into one folder of this
// process before its first call; each test starts with no saved options.
class UserFolders : public ::testing::Environment {
 public:
  // GoogleTest runs this before the first test's SetUp, so the variables are set before any
  // fixture touches libcups.
  void SetUp() override {
    ::setenv("HOME", (dir_ / "home").c_str(), 1);
    ::setenv("CUPS_SERVERROOT", (dir_ / "serverroot").c_str(), 1);
    fs::create_directories(dir_ / "home");
    fs::create_directories(dir_ / "serverroot");
  }
  // The user's own defaults, where libcups writes them (root's too, with HOME set).
  static fs::path lpoptions() { return folder() / "home/.cups/lpoptions"; }
  // Called at the start of each test, as saved options would otherwise become the next test's
  // defaults. The error code overload is used because the files are often absent and that must not
  // throw.
  static void clear() {
    std::error_code error;
    fs::remove(folder() / "serverroot/lpoptions", error);
    fs::remove(folder() / "home/.cups/lpoptions", error);
  }
  static const fs::path& folder() { return instance->dir_.path(); }
  // Set while the environment is registered below. folder() and everything built on it dereference
  // this pointer, so they may be called only after that.
  static inline UserFolders* instance = nullptr;

 private:
  TempDir dir_;
};

// The registration has to happen before the tests start, so it is done by a variable's
// initialiser; nothing reads the variable itself. GoogleTest takes ownership of the environment,
// which keeps the folder until the end of the run.
[[maybe_unused]] const auto* const kUserFolders = ::testing::AddGlobalTestEnvironment(
    UserFolders::instance = new UserFolders);

// The tabs follow the order of the plugin's panels: 1 is the ink panel, 2 the advanced one.
void show_tab(const QWidget& window, int index) { outlet<QTabWidget>(window, "tabPanels")->setCurrentIndex(index); }

// Returns what the command writes to standard output. A command that cannot be started gives an
// empty string, and its exit status is dropped, so callers have to judge by the text.
std::string command_output(const std::string& command) {
  std::string out;
  if (FILE* pipe = ::popen(command.c_str(), "r")) {
    char buffer[4096];
    while (std::size_t n = std::fread(buffer, 1, sizeof buffer, pipe)) out.append(buffer, n);
    ::pclose(pipe);
  }
  return out;
}

class PdeHost : public ::testing::Test {
 protected:
  void SetUp() override {
    application();
    UserFolders::clear();
    // GTEST_SKIP leaves SetUp at once and the test body is not run, so a machine without the cups
    // tools or a usable scheduler skips these tests and does not fail them.
    if (std::system("command -v lpoptions >/dev/null") != 0) GTEST_SKIP() << "lpoptions (cups-client) missing";
    const std::string model = "Tessary PYM-6 Extra Colors ORGR";
    cupsd_ = std::make_unique<PrivateCupsd>(std::vector<CupsQueue>{
        CupsQueue{kQueue, model, false, filter_.ppd(), ""},
        CupsQueue{kFileOutputQueue, model, false, filter_.ppd(), ""}});
    if (!cupsd_->available()) GTEST_SKIP() << cupsd_->skip_reason();
    // Lets processes under another account enter the folder and read the page, as the print system
    // may not run as the user who starts the tests.
    fs::permissions(dir_.path(), fs::perms::owner_all | fs::perms::others_read | fs::perms::others_exec);
    raster_ = dir_ / "page.ras";
    filter::write_raster(raster_, {filter::RasterPage{}});
  }

  // A timeout is recorded as a failure together with the scheduler's log, and the empty result is
  // still returned. The caller has to assert on it before using the job.
  std::optional<std::string> next_job(const char* queue) {
    std::optional<std::string> job = cupsd_->wait_for_job(queue, std::chrono::seconds(60));
    EXPECT_TRUE(job) << scheduler_job_log(*cupsd_);
    return job;
  }

  DriverDir driver_;  // the panels' setup flags: none
  FilterWrapper filter_;
  // Declared after filter_, so it is destroyed first: the scheduler goes before the wrapper whose
  // PPD its queues were made from.
  std::unique_ptr<PrivateCupsd> cupsd_;
  TempDir dir_;
  fs::path raster_;
};

TEST_F(PdeHost, SaveWritesTheChoicesAsTheQueuesDefaults) {
  // An option of the user's that the panels do not know survives the save.
  fs::create_directories(UserFolders::lpoptions().parent_path());
  // The temporary stream is closed at the end of the statement, so the line is in the file before
  // QueueHost reads the defaults.
  std::ofstream(UserFolders::lpoptions()) << "Dest " << kQueue << " number-up=2\n";
  {
    // The block ends the first host and window before the file is examined, so the second host
    // below has nothing but the saved defaults to go by.
    QueueHost host(kQueue);
    ASSERT_TRUE(host.ok()) << host.error();
    PdeHostWindow window(host, "");
    // The window was given no file, so there is nothing to print; saving works all the same.
    EXPECT_FALSE(outlet(window, "buttonPrint")->isEnabled());
    choose(outlet<QComboBox>(window, "popupPageSize"), "10x12");
    choose(outlet<QComboBox>(window, "popupInk"), "ColorOnly");
    cell(window, "matrixResolution", "1206dpi")->click();
    show_tab(window, 1);
    outlet<QSlider>(window, "sliderInkVolume")->setValue(7);
    outlet<QPushButton>(window, "buttonSave")->click();
    EXPECT_EQ(outlet<QLabel>(window, "labelStatus")->text(), pym::qt::text("Saved"));
  }
  // The ink volume must appear twice, as the PPD option VqVolumeInk and as the panel's own
  // setting. Options never touched here, such as VqPlatenHeight, are written with their present
  // values too.
  const std::string saved = read_file(UserFolders::lpoptions());
  for (const char* option : {"number-up=2", "PageSize=10x12", "VqInk=ColorOnly", "VqResolution=1206dpi",
                             "VqVolumeInk=7", "com.tessary.pym6sp.settings.K7K_InkVolume=7",
                             "VqPlatenHeight=None", "VqTransparent=False"})
    EXPECT_NE(saved.find(option), std::string::npos) << option << " in\n" << saved;
  // Asks the cups tool as well, to show that the saved line is one that other programs understand
  // and not just text that this host can read back.
  const std::string listed = command_output(std::string("lpoptions -p ") + kQueue);
  for (const char* option : {"VqInk=ColorOnly", "VqResolution=1206dpi", "PageSize=10x12"})
    EXPECT_NE(listed.find(option), std::string::npos) << option << " in\n" << listed;

  QueueHost again(kQueue);
  ASSERT_TRUE(again.ok()) << again.error();
  PdeHostWindow window(again, "");
  EXPECT_EQ(outlet<QComboBox>(window, "popupPageSize")->currentData().toString(), "10x12");
  EXPECT_EQ(outlet<QComboBox>(window, "popupInk")->currentData().toString(), "ColorOnly");
  EXPECT_TRUE(cell(window, "matrixResolution", "1206dpi")->isChecked());
  show_tab(window, 1);
  EXPECT_EQ(outlet<QSlider>(window, "sliderInkVolume")->value(), 7);
  // ColorOnly was restored before the ink panel was shown, so the highlight, which belongs to the
  // white ink, is hidden.
  EXPECT_TRUE(outlet(window, "sliderHighlight")->isHidden());
}

TEST_F(PdeHost, PrintSendsAPageWhoseJobFileCarriesTheChoices) {
  QueueHost host(kQueue);
  ASSERT_TRUE(host.ok()) << host.error();
  PdeHostWindow window(host, raster_.string());
  window.show();
  choose(outlet<QComboBox>(window, "popupPageSize"), "7x8");
  choose(outlet<QComboBox>(window, "popupInk"), "WhiteColor");
  cell(window, "matrixResolution", "1209dpi")->click();
  show_tab(window, 2);
  // The well takes a colour while the box is off; checking the box then makes it count.
  outlet<ColorWell>(window, "colorTransparent")->setColor(QColor(0, 0, 255));
  outlet<QCheckBox>(window, "checkTransparent")->click();
  show_tab(window, 1);
  // 2 lies within the limit of 3 that 1209dpi sets, so it must reach the job file unchanged.
  outlet<QSlider>(window, "sliderHighlight")->setValue(2);

  // The picture of the ink panel for the documentation.
  const fs::path shots = PYM_SCREENSHOT_DIR;
  fs::create_directories(shots);
  // Taken after the choices and with the ink tab in front, so the picture shows that panel with
  // the values set above.
  EXPECT_TRUE(window.grab().save(QString::fromStdString((shots / "PdeHost.png").string())));

  outlet<QPushButton>(window, "buttonPrint")->click();
  // lastJob stays 0 until a job has been sent, so a refused or failed print stops the test here
  // and not after a minute of waiting.
  ASSERT_GT(window.lastJob(), 0) << host.error();
  const std::optional<std::string> job = next_job(kQueue);
  ASSERT_TRUE(job);
  // The job arrives as a string of bytes while CVqpFile reads from a path, so it is written to a
  // file first.
  CVqpFile file(dir_.write("job.ovk6", *job).c_str());
  char message[CVqpFile::kMessageSize] = {};
  ASSERT_EQ(file.LoadData(message, 0, nullptr, true, false), 0) << message;
  EXPECT_EQ(file.GetJobMode(), 0x14) << "white and colour";
  EXPECT_EQ(file.GetResolutionIndex(), PYM6SP_RES_1209);
  EXPECT_EQ(file.GetHighlight(), 2);
  EXPECT_EQ(file.HasTransparentColor(), 1);
  // Blue is the high byte in the job file as in the panel's option: (0, 0, 255) is 0xFF0000.
  EXPECT_EQ(file.GetTransparentColor(), 0xFF0000u);
  EXPECT_STREQ(file.GetPlatenName(), "7 x 8");
}

TEST_F(PdeHost, FileOutputQueuePrintsOnlyWhileAViewerRuns) {
  QueueHost host(kFileOutputQueue);
  ASSERT_TRUE(host.ok()) << host.error();
  PdeHostWindow window(host, raster_.string());
  choose(outlet<QComboBox>(window, "popupPageSize"), "7x8");
  choose(outlet<QComboBox>(window, "popupInk"), "ColorOnly");
  {
    // Limited to this block, so that the viewer started below is found again. The refusal must
    // also send nothing, which lastJob at 0 shows.
    pymtest::NoProcessRuns noViewer;
    EXPECT_EQ(answerMessageBox([&] { outlet<QPushButton>(window, "buttonPrint")->click(); }),
              pym::qt::text("ErrorFileViewer"));
    EXPECT_EQ(window.lastJob(), 0);
  }

  NamedProcess viewer(PRINT_FILE_VIEWER_NAME);
  ASSERT_TRUE(viewer.running());
  outlet<QPushButton>(window, "buttonPrint")->click();
  ASSERT_GT(window.lastJob(), 0) << host.error();
  // The result of this queue is a job file picked up from the filter wrapper, not a job received
  // by the scheduler's side as in the test above.
  const std::optional<fs::path> written = filter_.wait_for_job_file(std::chrono::seconds(60));
  ASSERT_TRUE(written) << scheduler_job_log(*cupsd_);
  CVqpFile file(written->c_str());
  char message[CVqpFile::kMessageSize] = {};
  ASSERT_EQ(file.LoadData(message, 0, nullptr, true, false), 0) << message;
  // The same field is 0x14 when white is printed with the colours.
  EXPECT_EQ(file.GetJobMode(), 0x10) << "colour only";
}

TEST_F(PdeHost, APaperThePpdDoesNotOfferIsRefused) {
  fs::create_directories(UserFolders::lpoptions().parent_path());
  // A default that is valid for lpoptions but not among this PPD's papers. The popup must then
  // select nothing; falling back to another paper would print on a size that the user never chose.
  std::ofstream(UserFolders::lpoptions()) << "Dest " << kQueue << " PageSize=A4\n";
  QueueHost host(kQueue);
  ASSERT_TRUE(host.ok()) << host.error();
  PdeHostWindow window(host, raster_.string());
  EXPECT_EQ(outlet<QComboBox>(window, "popupPageSize")->currentIndex(), -1);
  EXPECT_EQ(answerMessageBox([&] { outlet<QPushButton>(window, "buttonPrint")->click(); }),
            pym::qt::text("ErrorPageSize"));
  EXPECT_EQ(window.lastJob(), 0);
  choose(outlet<QComboBox>(window, "popupPageSize"), "7x8");
  EXPECT_EQ(answerMessageBox([] {}), QString());
}

TEST_F(PdeHost, HelpStartsTheHelpLauncherWhenItIsInstalled) {
  QueueHost host(kQueue);
  ASSERT_TRUE(host.ok()) << host.error();
  PdeHostWindow window(host, "");
  const fs::path bin = dir_ / "bin";
  const fs::path started = dir_ / "started";
  fs::create_directories(bin);
  std::ofstream(bin / "UsefulLauncher") << "#!/bin/sh\ntouch '" << started.string() << "'\n";
  fs::permissions(bin / "UsefulLauncher", fs::perms::owner_all);
  // getenv returns null for an unset variable, and a string must not be built from null. The old
  // value is kept because the change is meant for the click alone; the new folder goes in front,
  // so this launcher is found first.
  const std::string path = std::getenv("PATH") ? std::getenv("PATH") : "";
  ::setenv("PATH", (bin.string() + ":" + path).c_str(), 1);
  outlet<QPushButton>(window, "buttonHelp")->click();
  ::setenv("PATH", path.c_str(), 1);
  // The launcher is a process of its own and may finish after click() has returned, so the test
  // polls for its file for up to 20 seconds.
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
  while (!fs::exists(started) && std::chrono::steady_clock::now() < deadline)
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  EXPECT_TRUE(fs::exists(started));
}

TEST_F(PdeHost, HelpWithoutTheHelpLauncherSaysSo) {
  QueueHost host(kQueue);
  ASSERT_TRUE(host.ok()) << host.error();
  PdeHostWindow window(host, "");
  // PATH is replaced by this empty folder alone, so a launcher installed on the machine cannot be
  // found.
  const fs::path empty = dir_ / "empty-bin";
  fs::create_directories(empty);
  const std::string path = std::getenv("PATH") ? std::getenv("PATH") : "";
  ::setenv("PATH", empty.c_str(), 1);
  outlet<QPushButton>(window, "buttonHelp")->click();
  ::setenv("PATH", path.c_str(), 1);
  // The alert is still open after click() has returned, so it does not block as the print refusals
  // do. It is looked up by its object name and closed by hand.
  auto* alert = window.findChild<QMessageBox*>("alert");
  ASSERT_NE(alert, nullptr);
  EXPECT_EQ(alert->text(), pym::qt::text("HelpMissing"));
  alert->close();
}

TEST_F(PdeHost, TheFileIsNamedAndPrintStaysOffWhenItDoesNotExist) {
  struct Case {
    std::string file;
    bool printable;
    const char* key;
  };
  // The folder in the last row does exist but is no file to print, so it has to be treated like a
  // missing one.
  for (const Case& row : {Case{raster_.string(), true, "PrintFile"},
                          Case{(dir_ / "missing.ras").string(), false, "PrintFileMissing"},
                          Case{dir_.path().string(), false, "PrintFileMissing"}}) {
    QueueHost host(kQueue);
    ASSERT_TRUE(host.ok()) << host.error();
    PdeHostWindow window(host, row.file);
    EXPECT_EQ(outlet(window, "buttonPrint")->isEnabled(), row.printable) << row.file;
    // Both texts have a place for the path, so the user sees which file is meant even when it is
    // missing.
    EXPECT_EQ(outlet<QLabel>(window, "labelFile")->text(),
              pym::qt::text(row.key).arg(QString::fromStdString(row.file)));
  }
  QueueHost host(kQueue);
  PdeHostWindow window(host, "");
  // Without a file the label is hidden and does not report a missing one.
  EXPECT_TRUE(outlet(window, "labelFile")->isHidden());
}

TEST_F(PdeHost, TabGoesThroughThePanelThenTheSummaryThenTheButtons) {
  QueueHost host(kQueue);
  ASSERT_TRUE(host.ok()) << host.error();
  // An existing page is passed because Print would otherwise be disabled and drop out of the order
  // collected below.
  PdeHostWindow window(host, raster_.string());
  window.show();
  // The order Tab visits: the focus chain, as far as Tab stops there.
  std::vector<QWidget*> order;
  // The focus chain is a ring that leads back to the window, which ends the loop. The window has
  // to be shown first, as isVisible is false for all its children until then.
  for (QWidget* at = window.nextInFocusChain(); at != &window; at = at->nextInFocusChain())
    if (at->isVisible() && at->isEnabled() && (at->focusPolicy() & Qt::TabFocus)) order.push_back(at);
  // A widget that Tab never reaches gets order.size(), a place after all the others. The assertion
  // on the summary below relies on this to show that it is in the order at all.
  const auto place = [&order](const QWidget* widget) {
    return std::find(order.begin(), order.end(), widget) - order.begin();
  };
  const QWidget* panel = outlet<QTabWidget>(window, "tabPanels")->currentWidget();
  const auto summary = place(outlet(window, "treeSummary"));
  ASSERT_LT(summary, static_cast<long>(order.size()));
  int panelControls = 0;
  for (QWidget* widget : order)
    if (panel->isAncestorOf(widget)) {
      ++panelControls;
      EXPECT_LT(place(widget), summary) << widget->objectName().toStdString();
    }
  // Without this count the loop above would pass even if no control of the panel could be reached
  // by Tab.
  EXPECT_GT(panelControls, 3);
  // Moves along from button to button, so each has to come after the one before it and not merely
  // after the summary.
  long last = summary;
  for (const char* name : {"buttonHelp", "buttonCancel", "buttonSave", "buttonPrint"}) {
    const long at = place(outlet(window, name));
    EXPECT_GT(at, last) << name;
    last = at;
  }
}

TEST_F(PdeHost, TheEstimatesAreShownOnlyAndRefuseTyping) {
  QueueHost host(kQueue);
  ASSERT_TRUE(host.ok()) << host.error();
  PdeHostWindow window(host, "");
  window.show();
  show_tab(window, 1);
  for (const char* name : {"textPrintTime", "textWhiteness"}) {
    auto* field = outlet<QLineEdit>(window, name);
    const QString shown = field->text();
    // The field is given the focus and the keys directly, so unchanged text shows that it refuses
    // typing, not that the keys went elsewhere.
    field->setFocus();
    QTest::keyClicks(field, "12");
    EXPECT_EQ(field->text(), shown) << name;
    EXPECT_FALSE(field->hasFrame()) << name;
    EXPECT_FALSE(field->focusPolicy() & Qt::TabFocus) << name;
  }
}

// Needs no scheduler, so it stands outside the fixture and also runs where the others are skipped.
// It has a suite name of its own because GoogleTest does not allow TEST and TEST_F to share one.
TEST(PdeHostQueue, AnUnknownQueueHasNoPpd) {
  application();
  QueueHost host("NoSuchQueue");
  EXPECT_FALSE(host.ok());
  EXPECT_FALSE(host.error().empty());
}

}  // namespace
}  // namespace pymtest::pde
