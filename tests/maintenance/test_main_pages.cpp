// The main page as a user and another program drive it: the printer list and its
// refresh, the IP procedure for network printers, Next and the done marks, demo mode,
// and every case of the remote selection over a session bus of the test's own.
#include <gtest/gtest.h>

#include <QDBusConnection>
#include <QDBusMessage>
#include <QSignalSpy>

#include "app_fixture.h"
#include "maintenance/remote_selection.h"

using namespace pym::wizard;
using pymtest::ModelQueue;
using pymtest::settle;

namespace {

// One queue over USB and one over the network for the model the page serves, and a third of
// another model that must not be listed.
const auto kUsb = ModelQueue("ZR_Usb", "usb://Tessary/PYM-6?serial=1");
const auto kNet = ModelQueue("ZR_Net", "socket://127.0.0.2");
const auto kOtherModel = ModelQueue("ZR_Old", "usb://Tessary/PYM-4?serial=2", "Tessary PYM-4");

class MainPage : public ::testing::Test {
 protected:
  // The order matters: ZR_Usb is index 0 and ZR_Net index 1 in the list, and the tests select by
  // these indices.
  pymtest::MaintenanceApp app{{kUsb, kNet, kOtherModel}};
  QRadioButton* radio(const char* name) { return app.outlet<QRadioButton>(name); }
};

TEST_F(MainPage, ListsTheQueuesOfThisModelAndChoosesTheFirst) {
  EXPECT_EQ(app.listed(), (std::vector<std::string>{"ZR_Usb", "ZR_Net"}));
  EXPECT_EQ(app.selected(), "ZR_Usb");
  // Each entry carries the machine type as its data. It differs with the connection: 0x40000010
  // for the USB queue here, 0x20000010 for the network queue further down.
  EXPECT_EQ(app.printers()->currentData().toUInt(), 0x40000010u);
  EXPECT_EQ(app.buttons(), (std::vector<bool>{true, false, true, false}));
}

// Three refreshes in turn: the chosen queue is still there and stays chosen, it has gone and the
// first one takes its place, and no queue is left, which empties the choice and turns Next off.
TEST_F(MainPage, RefreshKeepsTheChosenPrinterWhileItIsListed) {
  app.printers()->setCurrentIndex(1);
  app.click("buttonSearch");
  EXPECT_EQ(app.selected(), "ZR_Net");
  app.setQueues({kUsb});
  app.click("buttonSearch");
  EXPECT_EQ(app.selected(), "ZR_Usb");
  app.setQueues({});
  app.click("buttonSearch");
  EXPECT_EQ(app.printers()->currentIndex(), -1);
  EXPECT_EQ(app.buttons(), (std::vector<bool>{true, false, false, false}));
}

// The IP procedure is not offered for a network printer. If it was the chosen one, the choice
// moves on to radioVRate, so that a disabled button is not left checked. Going back to the USB
// printer enables it again.
TEST_F(MainPage, ANetworkPrinterMovesTheIpChoiceToVRating) {
  app.click("radioIp");
  EXPECT_TRUE(radio("radioIp")->isChecked());
  app.printers()->setCurrentIndex(1);
  settle();
  EXPECT_FALSE(radio("radioIp")->isEnabled());
  EXPECT_FALSE(app.outlet("labelIp")->isEnabled());
  EXPECT_TRUE(radio("radioVRate")->isChecked());
  EXPECT_EQ(app.main()->getWizPage(), kPageVRate);
  app.printers()->setCurrentIndex(0);
  EXPECT_TRUE(radio("radioIp")->isEnabled());
}

// Next stores the printer and its machine type in sheet_state. The marks set by hand below stand
// for work done in a procedure: a second Next with ZR_Usb keeps them, a Next with ZR_Net resets
// them to 0.
TEST_F(MainPage, NextOpensTheProcedureAndOnlyAnotherPrinterClearsTheDoneMarks) {
  app.click("radioFire");
  app.click("btnNext");
  EXPECT_NE(app.delegate->sheet()->pages(), app.main());
  EXPECT_EQ(sheet_state::getPrinter(), "ZR_Usb");
  EXPECT_EQ(sheet_state::getMachineType(), 0x40000010u);
  sheet_state::setFireDone(3);
  sheet_state::setPosBack(1);

  app.delegate->wizardCallback(kPageMain);
  settle();
  app.click("btnNext");
  EXPECT_EQ(sheet_state::getFireDone(), 3);

  app.delegate->wizardCallback(kPageMain);
  settle();
  app.printers()->setCurrentIndex(1);
  app.click("btnNext");
  EXPECT_EQ(sheet_state::getPrinter(), "ZR_Net");
  EXPECT_EQ(sheet_state::getMachineType(), 0x20000010u);
  EXPECT_EQ(sheet_state::getFireDone(), 0);
  EXPECT_EQ(sheet_state::getPosBack(), 0);
}

// No radio button is checked at the start, so Next has nowhere to go: the main page stays and its
// buttons keep their state.
TEST_F(MainPage, NextWithoutAProcedureLeavesTheButtons) {
  app.click("btnNext");
  EXPECT_EQ(app.delegate->sheet()->pages(), app.main());
  EXPECT_EQ(app.buttons(), (std::vector<bool>{true, false, true, false}));
}

// Shift alone is an ordinary search. With Control added, the list is replaced by a single virtual
// printer that has the USB machine type.
TEST_F(MainPage, SearchWithShiftAndControlEntersDemoMode) {
  app.click("buttonSearch", Qt::ShiftModifier);
  EXPECT_FALSE(sheet_state::getDemoMode());
  app.click("buttonSearch", Qt::ShiftModifier | Qt::ControlModifier);
  EXPECT_TRUE(sheet_state::getDemoMode());
  EXPECT_EQ(app.listed(), (std::vector<std::string>{"Virtual Printer"}));
  EXPECT_EQ(app.printers()->currentData().toUInt(), 0x40000010u);
}

TEST_F(MainPage, CloseEndsTheApplication) {
  app.click("btnClose");
  EXPECT_EQ(app.terminated, 1);
}

// Another program on the session bus: sends a selection and counts the echoes.
class OtherProgram : public QObject {
 public:
  // A connection under its own name is separate from the application's, so the texts really travel
  // over the bus. The empty service name accepts signals from any sender. The destructor must use
  // the same name to close it.
  OtherProgram() : bus_(QDBusConnection::connectToBus(QDBusConnection::SessionBus, "other program")) {
    bus_.connect(QString(), pym::maintenance::kSelectionPath, pym::maintenance::kSelectionInterface,
                 pym::maintenance::kSelectionMember, this, SLOT(onSignal(QString)));
  }
  ~OtherProgram() override { QDBusConnection::disconnectFromBus("other program"); }
  bool connected() const { return bus_.isConnected(); }

  // Sends `text` and waits for its echo.
  bool select(const QString& text) {
    // Counted before sending, so an echo that answered an earlier text cannot be taken for the
    // answer to this one.
    const int before = echoes;
    QDBusMessage message = QDBusMessage::createSignal(pym::maintenance::kSelectionPath,
                                                      pym::maintenance::kSelectionInterface,
                                                      pym::maintenance::kSelectionMember);
    message << text;
    if (!bus_.send(message)) return false;
    return pymtest::MaintenanceApp::waitFor([&] { return echoes > before; }, 10000);
  }

  int echoes = 0;

 private:
  Q_OBJECT
 private slots:
  // Selections and echoes use the same path, interface and member, so other texts may arrive here
  // too. Counting just the word echo keeps them apart.
  void onSignal(const QString& text) {
    if (text == "echo") ++echoes;
  }

 private:
  QDBusConnection bus_;
};

// Without a session bus there is nobody to talk to, so the tests are skipped in SetUp, before
// their bodies run, and not reported as failures.
class RemoteSelection : public MainPage {
 protected:
  void SetUp() override {
    if (!other.connected()) GTEST_SKIP() << "no session bus";
  }
  OtherProgram other;
};

// One text sent to the main page and the state expected after its echo. Each case starts from a
// new page, with ZR_Usb chosen and no radio button on.
struct SelectionCase {
  const char* name;
  const char* text;
  const char* printer;  // "" for none
  const char* radio;    // the radio on afterwards, "" for none
};

// The fixture already derives from a test class, so just the parameter interface is added and not
// a second test base.
class SelectionCases : public RemoteSelection, public ::testing::WithParamInterface<SelectionCase> {};

TEST_P(SelectionCases, ChooseAndAreAnswered) {
  ASSERT_TRUE(other.select(QString::fromLatin1(GetParam().text)));
  EXPECT_EQ(app.selected(), GetParam().printer);
  // Looks through the known procedures for the one whose radio button is on, and gives an empty
  // string if there is none, which is how the cases write it.
  const std::string radioOn = [this] {
    for (const auto& p : pym::maintenance::kProcedures)
      if (radio(p.radio)->isChecked()) return std::string(p.radio);
    return std::string();
  }();
  EXPECT_EQ(radioOn, GetParam().radio);
}

// Menu numbers up to 10 choose a procedure; 11, -1 and a word choose none. Elements without an
// equals sign and unknown keys are passed over while the rest of the text still counts. In the
// last case menu 6 leaves radioIp on for a network printer, where choosing that printer by hand
// would have moved the choice.
INSTANTIATE_TEST_SUITE_P(
    Texts, SelectionCases,
    ::testing::Values(SelectionCase{"printer_then_menu", "printer=ZR_Net&menu=3", "ZR_Net", "radioSame"},
                      SelectionCase{"menu_only", "menu=10", "ZR_Usb", "radioHumid"},
                      SelectionCase{"menu_too_high", "menu=11", "ZR_Usb", ""},
                      SelectionCase{"menu_negative", "menu=-1", "ZR_Usb", ""},
                      SelectionCase{"menu_not_a_number", "menu=two", "ZR_Usb", ""},
                      SelectionCase{"element_without_equals", "printer&menu=2", "ZR_Usb", "radioFire"},
                      SelectionCase{"other_keys", "colour=red&menu=1", "ZR_Usb", "radioColor"},
                      SelectionCase{"ip_for_a_network_printer_stays", "printer=ZR_Net&menu=6", "ZR_Net", "radioIp"}),
    [](const auto& info) { return std::string(info.param.name); });

// An unknown name clears the choice instead of falling back to the first printer, as a refresh
// would. Just the first button, Close, stays on.
TEST_F(RemoteSelection, AnUnknownPrinterLeavesNoneChosenAndOnlyClose) {
  ASSERT_TRUE(other.select("printer=Nowhere"));
  EXPECT_EQ(app.printers()->currentIndex(), -1);
  EXPECT_EQ(app.buttons(), (std::vector<bool>{true, false, false, false}));
}

// Naming the virtual printer has the same effect as the search with Shift and Control, and the
// menu in the same text is still applied afterwards: 7 is the log page.
TEST_F(RemoteSelection, TheVirtualPrinterSwitchesDemoModeOn) {
  ASSERT_TRUE(other.select("printer=Virtual Printer&menu=7"));
  EXPECT_TRUE(sheet_state::getDemoMode());
  EXPECT_EQ(app.listed(), (std::vector<std::string>{"Virtual Printer"}));
  EXPECT_EQ(app.selected(), "Virtual Printer");
  EXPECT_EQ(app.main()->getWizPage(), kPageLog);
  EXPECT_EQ(app.buttons(), (std::vector<bool>{true, false, true, false}));
}

// The echo still comes, so the sender does not wait in vain, but the text is dropped and not kept
// for later: on return the main page has its old printer and procedure.
TEST_F(RemoteSelection, WhileAProcedureIsShownTheTextIsOnlyAnswered) {
  app.click("radioFire");
  app.click("btnNext");
  ASSERT_NE(app.delegate->sheet()->pages(), app.main());
  ASSERT_TRUE(other.select("printer=ZR_Net&menu=3"));
  app.delegate->wizardCallback(kPageMain);
  settle();
  EXPECT_EQ(app.selected(), "ZR_Usb");
  EXPECT_EQ(app.main()->getWizPage(), kPageFire);
}

// Answering an echo would make two programs answer each other without end. The echo is handed to
// the page directly; an answer to it would have reached the bus before the one for menu=1 and
// raised the count to 2.
TEST_F(RemoteSelection, AnEchoIsNotAnswered) {
  app.main()->notified("echo");
  ASSERT_TRUE(other.select("menu=1"));
  EXPECT_EQ(other.echoes, 1);
}

}  // namespace

#include "test_main_pages.moc"
