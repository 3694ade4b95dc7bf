// Sending a document's job: the queues its extension allows, the chooser, the alerts of
// no, too many and failed sends, and one real send through a print system of the test's
// own to the printer simulator's raw job port.
#include <gtest/gtest.h>

#include <QHeaderView>
#include <QPushButton>
#include <QTableView>
#include <QTimer>

#include <algorithm>
#include <chrono>
#include <fstream>
#include <functional>

#include "api/online_test_seam.h"
#include "platform/print_queues.h"
#include "platform/qt/texts.h"
#include "qt_app.h"
#include "support/job_records.h"
#include "support/private_cupsd.h"
#include "support/temp_dir.h"
#include "tools/printer_simulator/printer_simulator.h"
#include "viewer/alerts.h"
#include "viewer/document.h"
#include "viewer/send_queue.h"
#include "viewer_jobs.h"

namespace {

using namespace viewertest;
using pym::platform::PrintQueue;
using pym::qt::text;

// Drives the Send button of a document window from the choice of queues to the bytes that reach a
// printer. The mask and candidate tests check which queues an extension allows. The SendTest cases
// replace the queue list and the online test, click Send, answer the modal chooser from a timer
// and read the captured alerts. The last test replaces neither: it sends through a private print
// system to the simulator and compares the records received with those in the file.
constexpr const char* kOrgr = "Tessary PYM-6 Extra Colors ORGR";

// The defaults make a queue that each extension tried here accepts, so a test names only what it
// varies.
PrintQueue queue(const std::string& name, const std::string& model = kOrgr,
                 const std::string& uri = "usb://Tessary/printer") {
  return PrintQueue{name, {{"device-uri", uri}, {"printer-make-and-model", model}}};
}

// Names count from Shop0, so row 9 of a list of ten is Shop9.
std::vector<PrintQueue> queues(int count) {
  std::vector<PrintQueue> list;
  for (int i = 0; i < count; ++i) list.push_back(queue("Shop" + std::to_string(i)));
  return list;
}

// Runs `action` on the widget as soon as it shows: a modal run blocks the test's own loop.
void when_shown(QWidget* widget, std::function<void()> action) {
  // The timer is polled by the modal dialog's own event loop, so it must be started before the
  // click that opens the dialog.
  auto* timer = new QTimer;
  timer->setInterval(10);
  QObject::connect(timer, &QTimer::timeout, [timer, widget, action] {
    if (!widget->isVisible()) return;
    // Stopped before the action runs, so that an action which enters an event loop can't be
    // started a second time. The timer is in its own signal here, hence deleteLater and not
    // delete.
    timer->stop();
    timer->deleteLater();
    action();
  });
  timer->start();
}

TEST(SendMask, ChosenByExtensionWithoutCase) {
  struct Case {
    const char* path;
    std::uint32_t mask;
  };
  // Upper and lower case give the same mask. The last row has its dot in the folder's name, which
  // doesn't count as an extension, and gets the mask that ovk6E has.
  for (const Case& c : {Case{"/a/job.ovkp", 0x6000001C}, Case{"/a/job.OVK4", 0x6000001E},
                        Case{"/a/job.ovk6", 0x6000001C}, Case{"/a/job.ovk6E", 0x60000010},
                        Case{"/a.ovk4/job", 0x60000010}})
    EXPECT_EQ(pym::viewer::send_mask(c.path), c.mask) << c.path;
}

TEST(SendCandidates, ModelsOfTheExtensionAndNeverFileOutput) {
  pym::platform::ScopedPrintQueues list({
      queue("Four", "Tessary PYM-4"),
      queue("Pro", "Tessary PYM pro"),
      queue("Six", "Tessary PYM-6"),
      queue("Special", kOrgr),
      queue("Special_FileOutput", kOrgr, ""),
      queue("Other", "Someone Else 3000"),
  });
  // Each queue answers as online, so only the queue's own attributes and name decide the lists
  // below.
  pym::api::ScopedOnlineTest online([](std::string_view, std::string_view) { return true; });
  using V = std::vector<std::string>;
  // The lists widen with the masks: 0x60000010 takes only Special, 0x6000001C adds Pro and Six,
  // and 0x6000001E adds Four. Special_FileOutput has Special's model and is still left out.
  EXPECT_EQ(pym::viewer::send_candidates(pym::viewer::send_mask("j.ovk6e")), (V{"Special"}));
  EXPECT_EQ(pym::viewer::send_candidates(pym::viewer::send_mask("j.ovk6")), (V{"Pro", "Six", "Special"}));
  EXPECT_EQ(pym::viewer::send_candidates(pym::viewer::send_mask("j.ovk4")),
            (V{"Four", "Pro", "Six", "Special"}));
}

// Opens one document on a fresh job file, with alerts captured and queues reported online. The
// application must exist before the document, which is a widget. Members are destroyed in reverse
// order, so the document goes first, while the capture, the online test and its folder are still
// there.
class SendTest : public ::testing::Test {
 protected:
  SendTest() {
    app();
    const auto path = dir / "job.ovk6";
    write_job(path, {{"ink", kWhiteColour}});
    doc = pym::viewer::Document::fromFile(path.string(), nullptr);
  }
  QPushButton* send() { return doc->findChild<QPushButton*>("buttonSend"); }
  // Clicks Send and waits until the button is back.
  bool click_send() {
    send()->click();
    // The click may return with the send still running. The button is disabled and renamed
    // meanwhile, so both its state and its text must be back.
    return wait_for([&] { return send()->isEnabled() && send()->text() == text("IDS_BUTTON_PRINTFILE"); });
  }

  pymtest::TempDir dir;
  pym::viewer::ScopedAlertCapture alerts;
  pym::api::ScopedOnlineTest online{[](std::string_view, std::string_view) { return true; }};
  std::unique_ptr<pym::viewer::Document> doc;
};

TEST_F(SendTest, NoneOrTooManyQueuesAreReported) {
  struct Case {
    int queues;
    const char* key;
  };
  // Eleven is the first count the chooser refuses; ten is still listed, as the next test shows.
  // Alerts are cleared for each row so that the second sees only its own.
  for (const Case& c : {Case{0, "IDS_ERR_OFFLINE"}, Case{11, "IDS_ERR_TOOMANY"}}) {
    pym::platform::ScopedPrintQueues list(queues(c.queues));
    alerts.clear();
    ASSERT_TRUE(click_send());
    EXPECT_EQ(alerts.messages(), QStringList{text(c.key)}) << c.queues;
  }
}

TEST_F(SendTest, TheChooserListsTenAndCancelSendsNothing) {
  pym::platform::ScopedPrintQueues list(queues(10));
  auto* panel = doc->findChild<QDialog*>("panelSelect");
  auto* table = doc->findChild<QTableView*>("tableSelect");
  int rows = 0;
  when_shown(panel, [&] {
    // Read while the panel is open. If it never opened, rows would stay 0 and the check after the
    // click would fail.
    rows = table->model()->rowCount();
    EXPECT_EQ(table->model()->index(9, 0).data().toString(), "Shop9");
    EXPECT_TRUE(table->horizontalHeader()->isHidden());
    doc->findChild<QPushButton*>("buttonNotselect")->click();
  });
  ASSERT_TRUE(click_send());
  EXPECT_EQ(rows, 10);
  EXPECT_TRUE(alerts.messages().isEmpty());
}

TEST_F(SendTest, OkWithoutARowSendsNothing) {
  pym::platform::ScopedPrintQueues list(queues(2));
  auto* panel = doc->findChild<QDialog*>("panelSelect");
  int shown = 0;
  when_shown(panel, [&] {
    ++shown;
    doc->findChild<QPushButton*>("buttonSelect")->click();
  });
  ASSERT_TRUE(click_send());
  EXPECT_EQ(alerts.messages(), QStringList{text("IDS_NOT_SELECTED")});
  // The alert ends the attempt: the chooser isn't opened again for another try.
  EXPECT_EQ(shown, 1);
  EXPECT_FALSE(panel->isVisible());
}

TEST_F(SendTest, AFailedSendIsReported) {
  // A queue the platform lists but no print system knows.
  pym::platform::ScopedPrintQueues list({queue("PYM6SP_Nowhere_" + std::to_string(::getpid()))});
  ASSERT_TRUE(click_send());
  ASSERT_EQ(alerts.messages().size(), 1);
  EXPECT_TRUE(alerts.messages().front().startsWith(text("IDS_ERR_SEND")));
  // The minus sign is part of the check: the code shown is negative.
  EXPECT_TRUE(alerts.messages().front().contains("Error code : -"));
}

TEST_F(SendTest, AMovedFileSendsNothing) {
  pym::platform::ScopedPrintQueues list(queues(1));
  std::filesystem::remove(doc->file());
  send()->click();
  // Checked straight after the click with no wait, so the missing file must be noticed before a
  // send is started.
  EXPECT_TRUE(send()->isEnabled());
  EXPECT_EQ(send()->text(), text("IDS_BUTTON_PRINTFILE"));
  EXPECT_TRUE(alerts.messages().isEmpty());
}

std::vector<std::uint16_t> codes_of(const std::string& job) {
  std::vector<std::uint16_t> codes =
      pymtest::record_codes(pymtest::split_job(std::vector<std::uint8_t>(job.begin(), job.end())));
  // Zero codes are dropped from both jobs before they are compared, so the comparison covers the
  // nonzero codes and their order.
  codes.erase(std::remove(codes.begin(), codes.end(), 0), codes.end());
  return codes;
}

TEST(SendThroughPrintSystem, OneQueueGetsTheJobWithItsRecordsUnderItsOwnName) {
  app();
  pym::simulator::PrinterSimulator printer;
  const std::string uri = "socket://" + printer.address() + ":" + std::to_string(printer.raw_jobs().port());
  pymtest::PrivateCupsd cupsd({{"Shop", kOrgr, false, {}, uri}});
  if (!cupsd.available()) GTEST_SKIP() << cupsd.skip_reason();
  pym::viewer::ScopedAlertCapture alerts;
  pymtest::TempDir dir;
  // A name in decomposed form ("e" and a combining accent): no other form names this file.
  const std::string name = "Cafe\xCC\x81.ovk6";
  const auto path = dir / name;
  write_job(path, {{"ink", kWhiteColour}});
  const std::string job = pymtest::read_file(path);
  auto doc = pym::viewer::Document::fromFile(path.string(), nullptr);
  ASSERT_NE(doc, nullptr);
  auto* send = doc->findChild<QPushButton*>("buttonSend");
  send->click();
  // The click returns while the job is being sent, and the button shows that at once.
  EXPECT_EQ(send->text(), text("IDS_BUTTON_SENDING"));
  EXPECT_FALSE(send->isEnabled());
  ASSERT_TRUE(wait_for([&] { return send->isEnabled(); }, 30000));
  EXPECT_TRUE(alerts.messages().isEmpty()) << alerts.messages().join("; ").toStdString();
  const auto jobs = printer.raw_jobs().wait_for_jobs(1, std::chrono::seconds(20));
  ASSERT_EQ(jobs.size(), 1u);
  const std::string received(jobs[0].begin(), jobs[0].end());
  // A byte search, so a name turned into the composed form, with C3 A9 for the accented letter,
  // wouldn't be found.
  EXPECT_NE(received.find(name), std::string::npos);
  // The job as it was, with the file name and environment records behind the job name.
  std::vector<std::uint16_t> wanted = codes_of(job);
  const auto jobName = std::find(wanted.begin(), wanted.end(), 0x0022);
  ASSERT_NE(jobName, wanted.end());
  // A file with 0x0022 followed by X must arrive as 0x0022, 0x0021, 0x0075, X. The insertion may
  // invalidate jobName, which isn't used after it.
  wanted.insert(jobName + 1, {0x0021, 0x0075});
  EXPECT_EQ(codes_of(received), wanted);
}

}  // namespace
