#pragma once
// A maintenance procedure as the operator runs it: MaintenanceTool's window over a queue
// whose printer is the simulator, the procedure chosen on the main page, its outlets
// clicked and typed into, and what reached the printer.
#include <QLineEdit>
#include <QMessageBox>
#include <memory>
#include <string>
#include <vector>

#include "app_fixture.h"
#include "maintenance/wizard/NSWizardPages.h"
#include "maintenance/wizard/NSWizardSheet.h"
#include "tools/printer_simulator/printer_simulator.h"

namespace pymtest {

inline constexpr char kProcedureQueue[] = "ZR_Procedure";

struct SimulatorFirst {
  explicit SimulatorFirst(pym::simulator::SimulatorOptions options) : sim(std::move(options)) {}
  pym::simulator::PrinterSimulator sim;
};

class ProcedureApp : public SimulatorFirst, public MaintenanceApp {
 public:
  explicit ProcedureApp(pym::simulator::SimulatorOptions options = {})
      : SimulatorFirst(std::move(options)),
        MaintenanceApp({ModelQueue(kProcedureQueue, "socket://" + sim.address())}) {}

  // Chooses the procedure on the main page and opens it with Next.
  void open(const char* radio) {
    click(radio);
    next();
  }
  // A procedure the main page offers only for USB printers, chosen as a remote selection does.
  void openByMenu(int menuIndex) {
    main()->selectMenuIndex(menuIndex);
    next();
  }
  void next() { press("btnNext"); }
  void back() { press("btnBack"); }
  void press(const char* button) {
    click(button);
    idle();
  }
  // Until every device operation has answered and the masks are applied.
  void idle() {
    delegate->sheet()->waitUntilIdle();
    settle();
  }

  pym::wizard::NSWizardPages* pages() const { return delegate->sheet()->pages(); }
  template <typename Pages>
  Pages* pagesAs() const {
    return dynamic_cast<Pages*>(pages());
  }
  int step() const { return pages()->page(); }
  bool onMain() const { return pages() == main(); }

  QLineEdit* field(const char* name) const { return outlet<QLineEdit>(name); }
  // Types as the user does, one key after the other, into the emptied field.
  void type(const char* name, const QString& text) {
    QLineEdit* edit = field(name);
    edit->setFocus();
    edit->selectAll();
    QTest::keyClick(edit, Qt::Key_Backspace);
    for (const QChar c : text) {
      if (c.unicode() < 0x80) {
        QTest::keyClick(edit, static_cast<char>(c.unicode()));
        continue;
      }
      // Keys beyond ASCII (full-width, superscripts) carry their text alone.
      QTest::sendKeyEvent(QTest::Press, edit, Qt::Key_unknown, QString(c), Qt::NoModifier);
      QTest::sendKeyEvent(QTest::Release, edit, Qt::Key_unknown, QString(c), Qt::NoModifier);
    }
    settle();
  }
  // The user's typing replaced by a paste: one textEdited for the whole text.
  void paste(const char* name, const QString& text) {
    QLineEdit* edit = field(name);
    edit->selectAll();
    edit->insert(text);
    settle();
  }
  QString text(const char* name) const {
    if (auto* label = outlet<QLabel>(name)) return label->text();
    return field(name)->text();
  }

  // The alert shown, if any: its text and informative text; dismissed.
  struct Alert {
    bool shown = false;
    QString text;
    QString informative;
  };
  Alert takeAlert() {
    settle();
    Alert alert;
    for (QMessageBox* box : delegate->window()->findChildren<QMessageBox*>(QStringLiteral("alert"))) {
      if (alert.shown) {
        ADD_FAILURE() << "more than one alert: " << box->text().toStdString();
      }
      alert = {true, box->text(), box->informativeText()};
      delete box;
    }
    return alert;
  }
  // The alert of a result code: the code's message and "Error code : N".
  static bool IsAlertOf(const Alert& alert, const char* key, int code) {
    return alert.shown && alert.text == pym::qt::text(key) && alert.informative == QStringLiteral("Error code : %1").arg(code);
  }

  // Payloads of the request commands `id` the printer received, in order.
  std::vector<pym::simulator::Bytes> requests(std::uint16_t id) const {
    std::vector<pym::simulator::Bytes> payloads;
    for (const auto& job : sim.received_jobs())
      for (const auto& command : job.commands)
        if (command.id == id) payloads.push_back(command.payload);
    return payloads;
  }
};

}  // namespace pymtest
