#pragma once
// An adjustment procedure in the maintenance window, driven through its outlets, against
// the printer simulator behind a print queue of a private scheduler: the control requests
// the printer received and the check patterns at its raw job port.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QComboBox>
#include <QLabel>
#include <QMessageBox>
#include <QTest>
#include <chrono>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "api/online_test_seam.h"
#include "bidi/commands/command_catalogue.h"
#include "bidi/zrbidi.h"
#include "maintenance/procedures.h"
#include "maintenance/wizard/AppDelegate.h"
#include "maintenance/wizard/NSWizardPages.h"
#include "maintenance/wizard/ZrBidiWrap.h"
#include "maintenance/wizard/sheet_state.h"
#include "maintenance/wizard/wizard_codes.h"
#include "platform/qt/texts.h"
#include "qt_app.h"
#include "support/private_cupsd.h"
#include "tools/printer_simulator/printer_simulator.h"

namespace pymtest {

namespace catalogue = ZrBidi::commands::catalogue;

inline constexpr char kAdjustQueue[] = "ZR_Adjust";
inline constexpr char kAdjustModel[] = "Tessary PYM-6 Extra Colors ORGR";
inline const std::string kPatternFolder = std::string(PYM_BINARY_DIR) + "/maintenance/Resources";

inline std::string PatternFile(const std::string& name) {
  std::ifstream in(kPatternFolder + "/" + name + ".ovk6", std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

class AdjustProcedure : public WithQtApp, public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    sim_ = new pym::simulator::PrinterSimulator();
    // The raw port goes in the queue's address: the standard one may be taken on this machine.
    const std::string uri = "socket://" + sim_->address() + ":" + std::to_string(sim_->raw_jobs().port());
    cupsd_ = new PrivateCupsd({{kAdjustQueue, kAdjustModel, false, {}, uri}});
    setenv("PYM6SP_RESOURCE_DIR", kPatternFolder.c_str(), 1);
  }
  static void TearDownTestSuite() {
    unsetenv("PYM6SP_RESOURCE_DIR");
    delete cupsd_;
    delete sim_;
  }

  void SetUp() override {
    if (!cupsd_->available()) GTEST_SKIP() << cupsd_->skip_reason();
    static const bool texts = pym::qt::install_texts(qtApp(), QStringLiteral("maintenance"));
    (void)texts;
    pym::wizard::sheet_state::resetForTesting();
    pym::wizard::AppOptions options;
    options.windowTitleKey = QStringLiteral("IDS_APP_TITLE");
    options.wizard.terminate = [this] { ++terminated; };
    delegate = std::make_unique<pym::wizard::AppDelegate>(pym::maintenance::procedureTable(), options);
    delegate->applicationDidFinishLaunching();
    delegate->window()->show();
    idle();
    for (std::uint16_t id : resultCodesSet_) sim_->set_result_code(id, 0);
    resultCodesSet_.clear();
    controlMark_ = sim_->received_jobs().size();
    rawMark_ = sim_->raw_jobs().jobs().size();
  }
  void TearDown() override {
    if (delegate) {
      closeAlerts();
      delegate->sheet()->waitUntilIdle();
      delegate.reset();
    }
    pym::wizard::sheet_state::resetForTesting();
  }

  // The procedure `code` on the chosen printer, of the special-ink model or not.
  void open(int code, bool special, bool demo = false) {
    namespace state = pym::wizard::sheet_state;
    state::setPrinter(std::string(kAdjustQueue));
    state::setMachineType(special ? 0x10 : 0x08);
    if (demo) state::setDemoMode(true);
    delegate->setWizardPages(code);
    idle();
  }

  template <typename Widget = QWidget>
  Widget* outlet(const char* name) const {
    auto* found = delegate->window()->findChild<Widget*>(QString::fromLatin1(name));
    EXPECT_NE(found, nullptr) << name;
    return found;
  }
  QString text(const char* name) const {
    if (auto* label = delegate->window()->findChild<QLabel*>(QString::fromLatin1(name))) return label->text();
    return outlet<QAbstractButton>(name)->text();
  }
  static QString key(const char* id) { return pym::qt::text(id); }

  pym::wizard::NSWizardPages* pages() const { return delegate->sheet()->pages(); }
  int page() const { return pages()->page(); }

  void idle() {
    delegate->sheet()->waitUntilIdle();
    settle();
  }
  void click(const char* name) {
    idle();
    QAbstractButton* button = outlet<QAbstractButton>(name);
    ASSERT_TRUE(button->isEnabled()) << name;
    QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(std::min(10, button->width() / 2), button->height() / 2));
    idle();
  }
  void next() { click("btnNext"); }
  void back() { click("btnBack"); }
  void choose(const char* popup, int index) {
    idle();
    outlet<QComboBox>(popup)->setCurrentIndex(index);
  }
  // Close, Back, Next as bits 1, 2, 4.
  int buttons() {
    idle();
    int mask = 0;
    const char* names[] = {"btnClose", "btnBack", "btnNext", "btnFinish"};
    for (int i = 0; i < 4; ++i)
      if (outlet<QAbstractButton>(names[i])->isEnabled()) mask |= 1 << i;
    return mask;
  }
  bool shown(const char* name) const { return !outlet(name)->isHidden(); }

  // The informative text of the alert shown ("Error code : -220"), closed; empty for none.
  QString takeAlert() {
    idle();
    auto* alert = delegate->window()->findChild<QMessageBox*>(QStringLiteral("alert"));
    if (alert == nullptr) return {};
    const QString code = alert->informativeText();
    alert->setObjectName(QString());
    alert->close();
    settle();
    return code;
  }
  // For an operation that takes as long as the printer's silence: the alert once it comes.
  QString waitForAlert(std::chrono::seconds limit = std::chrono::seconds(30)) {
    const auto deadline = std::chrono::steady_clock::now() + limit;
    while (delegate->window()->findChild<QMessageBox*>(QStringLiteral("alert")) == nullptr &&
           std::chrono::steady_clock::now() < deadline)
      QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents, 50);
    return takeAlert();
  }
  void closeAlerts() {
    while (!takeAlert().isEmpty()) {
    }
  }

  // The request of every control job since the last look.
  std::vector<ZrBidi::Command> requests() {
    const auto jobs = sim_->received_jobs();
    std::vector<ZrBidi::Command> found;
    for (std::size_t i = controlMark_; i < jobs.size(); ++i)
      if (!jobs[i].commands.empty()) found.push_back(jobs[i].commands.back());
    controlMark_ = jobs.size();
    return found;
  }
  // What the library call sends, for comparing payloads.
  ZrBidi::Command reference(const std::function<void(zrbidi_printer_tag*, zrbidi_error_tag*)>& call) {
    requests();
    zrbidi_error_tag err{};
    zrbidi_printer_tag* direct = zrbidi_open_network_printer(sim_->address().c_str(), &err);
    call(direct, &err);
    zrbidi_close_printer(direct);
    EXPECT_EQ(err.code, 0);
    const auto sent = requests();
    return sent.empty() ? ZrBidi::Command{} : sent.back();
  }

  // Whether the check pattern arrived at the raw job port, byte for byte, since the last look.
  bool patternArrived(const std::string& name) {
    const std::string expected = PatternFile(name);
    if (expected.empty()) return false;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (std::chrono::steady_clock::now() < deadline) {
      const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
      const auto jobs = sim_->raw_jobs().wait_for_jobs(rawMark_ + 1, left);
      for (; rawMark_ < jobs.size(); ++rawMark_)
        if (std::string(jobs[rawMark_].begin(), jobs[rawMark_].end()) == expected) {
          ++rawMark_;
          return true;
        }
    }
    return false;
  }
  // Nothing more arrives at the raw port once the print system has emptied its queue.
  std::size_t rawJobsSinceMark() const { return sim_->raw_jobs().jobs().size() - rawMark_; }

  void failRequest(std::uint16_t requestId, std::uint32_t code) {
    sim_->set_result_code(requestId, code);
    resultCodesSet_.push_back(requestId);
  }

  std::unique_ptr<pym::wizard::AppDelegate> delegate;
  int terminated = 0;

  static pym::simulator::PrinterSimulator* sim_;
  static PrivateCupsd* cupsd_;

 private:
  std::size_t controlMark_ = 0;
  std::size_t rawMark_ = 0;
  std::vector<std::uint16_t> resultCodesSet_;
  pym::api::ScopedOnlineTest online_{[](std::string_view, std::string_view) { return true; }};
};

inline pym::simulator::PrinterSimulator* AdjustProcedure::sim_ = nullptr;
inline PrivateCupsd* AdjustProcedure::cupsd_ = nullptr;

}  // namespace pymtest
