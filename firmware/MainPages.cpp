#include "firmware/MainPages.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <memory>

#include "firmware/FirmwareSheet.h"
#include "firmware/firm_errors.h"
#include "maintenance/wizard/NSWizardSheet.h"
#include "maintenance/wizard/control_text.h"
#include "maintenance/wizard/page_step.h"
#include "maintenance/wizard/sheet_state.h"
#include "maintenance/wizard/wizard_codes.h"
#include "platform/qt/texts.h"

namespace pym::firmware {

using wizard::Named;
using wizard::PageStep;
using wizard::SetControlLocalizedText;
using wizard::SheetOperations;
using wizard::Stop;

namespace {

QString ChooseInPanel(QWidget* parent, const QString& folder) {
  return QFileDialog::getOpenFileName(parent, QString(), folder, QStringLiteral("*.qwf"));
}
FirmwareFileChooser g_chooser = &ChooseInPanel;

// The updater's steps keep their controls at the top.
PageStep Step(MainPages* pages) {
  PageStep step(pages);
  step.layout->setAlignment(Qt::AlignTop);
  return step;
}

constexpr int kSteps = 6;

}  // namespace

void setFirmwareFileChooser(FirmwareFileChooser chooser) { g_chooser = chooser ? chooser : &ChooseInPanel; }

MainPages::MainPages(QWidget* parent) : NSWizardPages(parent) {
  PageStep step = Step(this);
  label1A_ = step.label("label1A");
  text1File_ = Named(new QLineEdit(step.widget), "text1File");
  button1Browse_ = Named(new QPushButton(step.widget), "button1Browse");
  step.addRow({{text1File_, 1}, {button1Browse_, 0}});
  addStep(step.widget);

  step = Step(this);
  label2A_ = step.label("label2A");
  label2B_ = step.label("label2B");
  label2C_ = step.label("label2C");
  label2D_ = step.label("label2D");
  addStep(step.widget);

  step = Step(this);
  label3A_ = step.label("label3A");
  label3B_ = step.label("label3B");
  popup3Printer_ = Named(new QComboBox(step.widget), "popup3Printer");
  button3Search_ = Named(new QPushButton(step.widget), "button3Search");
  step.addRow({{popup3Printer_, 1}, {button3Search_, 0}});
  label3C_ = step.label("label3C");
  addStep(step.widget);

  step = Step(this);
  label4A_ = step.label("label4A");
  label4List_ = Named(new QLabel(step.widget), "label4List");
  label4Vers_ = Named(new QLabel(step.widget), "label4Vers");
  for (QLabel* list : {label4List_, label4Vers_}) list->setAlignment(Qt::AlignTop | Qt::AlignLeft);
  step.addRow({{label4List_, 0}, {label4Vers_, 1}});
  label4B_ = step.label("label4B");
  label4C_ = step.label("label4C");
  addStep(step.widget);

  step = Step(this);
  label5A_ = step.label("label5A");
  label5B_ = step.label("label5B");
  label5C_ = step.label("label5C");
  label5D_ = step.label("label5D");
  check5Confirm_ = step.add<QCheckBox>("check5Confirm");
  addStep(step.widget);

  step = Step(this);
  label6A_ = step.label("label6A");
  addStep(step.widget);

  connect(button1Browse_, &QPushButton::clicked, this, &MainPages::push1Browse);
  connect(button3Search_, &QPushButton::clicked, this, &MainPages::push3Search);
  connect(popup3Printer_, &QComboBox::activated, this, [this] { adjustWizardButton(); });
  connect(check5Confirm_, &QCheckBox::clicked, this, &MainPages::push5Confirm);
}

void MainPages::setLanguage() {
  SetControlLocalizedText(label1A_, "IDS_FSEL_1");
  SetControlLocalizedText(button1Browse_, "IDS_FSEL_FILE");
  SetControlLocalizedText(label2B_, "IDS_FIRST_3");
  SetControlLocalizedText(label2C_, "IDS_FIRST_4");
  wizard::SetControlLocalizedText3(label2D_, "IDS_FIRST_5", "IDS_FIRST_6", "IDS_FIRST_8");
  SetControlLocalizedText(label3A_, "IDS_PSEL_1");
  SetControlLocalizedText(label3B_, "IDS_PSEL_2");
  SetControlLocalizedText(label3C_, "IDS_PSEL_3");
  SetControlLocalizedText(button3Search_, "IDS_BTN_RESCAN");
  SetControlLocalizedText(label4A_, "IDS_1TIME_1");
  SetControlLocalizedText(label4B_, "IDS_RESTART_MANUAL");
  SetControlLocalizedText(label4C_, "IDS_NOTE_XP");
  SetControlLocalizedText(label5A_, "IDS_FIRMUP3_1");
  SetControlLocalizedText(label5B_, "IDS_FIRMUP3_2");
  SetControlLocalizedText(label5C_, "IDS_FIRMUP3_3");
  SetControlLocalizedText(label5D_, "IDS_FIRMUP3_4");
  SetControlLocalizedText(check5Confirm_, "IDS_CHECK_DONE");
}

void MainPages::startPage(int step) {
  switch (step) {
    case 1: startPage2(); break;
    case 2: startPage3(); break;
    case 3: startPage4(); break;
    case 4: startPage5(); break;
    case 5: startPage6(); break;
    default: break;
  }
}

Stop MainPages::stopPage(int step) {
  switch (step) {
    case 0: return stopPage1();
    case 2: return stopPage3();
    case 3: return stopPage4();
    case 4: return stopPage5();
    default: return Stop::Yes;
  }
}

void MainPages::push1Browse() {
  const QString current = text1File_->text();
  const QString folder = current.isEmpty() ? QString() : QFileInfo(current).absolutePath();
  const QString chosen = g_chooser(this, folder);
  if (!chosen.isEmpty()) text1File_->setText(chosen);
}

Stop MainPages::stopPage1() {
  const std::string path = text1File_->text().toStdString();
  FirmwareSheet::setFirmFile(path);
  // A large file takes a while to read and check: never on the window's thread.
  auto contents = std::make_shared<std::vector<std::uint8_t>>();
  return later([path, contents](const SheetOperations&) { return FirmwareSheet::checkFile(path, *contents); },
               [this, contents](int code) {
                 FirmwareSheet::setContents(std::move(*contents));
                 if (code == 0) return true;
                 sheet()->showAlert(kNotFirmwareFile);
                 return false;
               });
}

void MainPages::startPage2() {
  const std::uint32_t version = FirmwareSheet::getFileVersion();
  const auto hex = [](std::uint32_t value, int digits) {
    return QString::number(value, 16).rightJustified(digits, QLatin1Char('0')).toUpper();
  };
  label2A_->setText(pym::qt::text("IDS_FIRST_1")
                        .arg(hex((version >> 24) & 0xF, 1), hex((version >> 16) & 0xFF, 2), hex(version & 0xFFFF, 4)));
}

void MainPages::startPage3() { push3Search(); }

void MainPages::push3Search() {
  const Qt::KeyboardModifiers held = QGuiApplication::queryKeyboardModifiers();
  if ((held & Qt::ShiftModifier) && (held & Qt::ControlModifier)) wizard::sheet_state::setDemoMode(true);
  const QString remembered = popup3Printer_->currentText();
  popup3Printer_->clear();
  for (const auto& [name, type] : wizard::NSWizardSheet::getPrinterList())
    popup3Printer_->addItem(QString::fromStdString(name), QVariant::fromValue<quint32>(type));
  const int again = popup3Printer_->findText(remembered);
  popup3Printer_->setCurrentIndex(again >= 0 ? again : (popup3Printer_->count() > 0 ? 0 : -1));
  adjustWizardButton();
}

Stop MainPages::stopPage3() {
  wizard::sheet_state::setPrinter(popup3Printer_->currentText().toStdString());
  auto folded = std::make_shared<Versions>(FirmwareSheet::printerVersions());
  return later(
      [folded](const SheetOperations& device) {
        const int code = FirmwareSheet::checkPymSuppert(device);
        return code != 0 ? code : FirmwareSheet::getFirmVersion(device, *folded);
      },
      [this, folded](int code) {
        if (code == 0) FirmwareSheet::setPrinterVersions(*folded);
        if (code == kUnsupportedPrinter) {
          sheet()->showAlert(code);
          return false;
        }
        if (!passed(code)) return false;
        if (!FirmwareSheet::checkFirmVersion()) {
          setFinishInfo("IDS_ALREADY400", false);
          return false;
        }
        return true;
      });
}

bool MainPages::passed(int code) {
  if (operation_error_key(code) != nullptr) {
    sheet()->showAlert(code);
    return false;
  }
  if (const char* key = communication_error_key(code)) {
    setFinishInfo(key, true);
    return false;
  }
  return true;
}

void MainPages::startPage4() {
  QString names, versions;
  const auto add = [&](const std::vector<ListEntry>& list) {
    for (const ListEntry& entry : list) {
      names += QStringLiteral("\n    ") + pym::qt::text(entry.nameKey);
      versions += QStringLiteral("\n") + QString::fromStdString(entry.versions);
    }
  };
  const auto update = FirmwareSheet::getUpdateFirm();
  if (!update.empty()) {
    names += pym::qt::text("IDS_1TIME_2");
    add(update);
  }
  const auto reserve = FirmwareSheet::getReserveFirm();
  if (!reserve.empty()) {
    names += QStringLiteral("\n\n");
    versions += QStringLiteral("\n\n");
    names += pym::qt::text("IDS_1TIME_3");
    add(reserve);
  }
  label4List_->setText(names);
  label4Vers_->setText(versions);
}

Stop MainPages::stopPage4() {
  return later(
      [contents = FirmwareSheet::contents(), file = FirmwareSheet::fileVersions(),
       printer = FirmwareSheet::printerVersions()](const SheetOperations& device) {
        return FirmwareSheet::updateFirm(device, contents, file, printer);
      },
      [this](int code) { return passed(code); });
}

void MainPages::startPage5() { check5Confirm_->setChecked(false); }

void MainPages::push5Confirm() { adjustWizardButton(); }

Stop MainPages::stopPage5() {
  if (wizard::sheet_state::getDemoMode()) return Stop::Yes;
  auto folded = std::make_shared<Versions>(FirmwareSheet::printerVersions());
  return later([folded](const SheetOperations& device) { return FirmwareSheet::getFirmVersion(device, *folded); },
               [this, folded](int code) {
                 if (code == 0) FirmwareSheet::setPrinterVersions(*folded);
                 if (operation_error_key(code) != nullptr) {
                   sheet()->showAlert(code);
                   return false;
                 }
                 if (code == 0 && !FirmwareSheet::checkFirmVersion()) return true;
                 setFinishInfo("IDS_FAILED", true);
                 return false;
               });
}

void MainPages::startPage6() { SetControlLocalizedText(label6A_, "IDS_SUCCESS"); }

void MainPages::setFinishInfo(const char* key, bool next) {
  SetControlLocalizedText(label6A_, key);
  selectPage(kSteps - 1, false);
  if (next) runCallback(wizard::kButtonClose | wizard::kButtonNext);
}

void MainPages::adjustWizardButton() {
  switch (page()) {
    case 2:
      runCallback(popup3Printer_->count() > 0 ? wizard::kButtonClose | wizard::kButtonBack | wizard::kButtonNext
                                              : wizard::kButtonClose | wizard::kButtonBack);
      break;
    case 4: runCallback(check5Confirm_->isChecked() ? wizard::kButtonClose | wizard::kButtonNext : 0); break;
    case 5: runCallback(wizard::kButtonFinish); break;
    default: NSWizardPages::adjustWizardButton(); break;
  }
}

void MainPages::actionWizardButton(int button, int step) {
  if (button == wizard::kButtonBack && step == 3) {
    push3Search();
    NSWizardPages::actionWizardButton(button, step);
    return;
  }
  if (button == wizard::kButtonNext && step == kSteps - 1) {
    selectPage(0, false);
    return;
  }
  if (button == wizard::kButtonFinish) {
    NSWizardPages::actionWizardButton(wizard::kButtonClose, step);
    return;
  }
  NSWizardPages::actionWizardButton(button, step);
}

}  // namespace pym::firmware
