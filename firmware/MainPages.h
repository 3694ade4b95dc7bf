#pragma once
// The firmware updater's one page set: choose a file, see its version, choose the
// printer, see what will be updated and send it, confirm the printer's restart, finish.
#include <QString>

#include "maintenance/wizard/NSWizardPages.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace pym::firmware {

class MainPages : public wizard::NSWizardPages {
  Q_OBJECT

 public:
  explicit MainPages(QWidget* parent = nullptr);

  void setLanguage() override;
  void startPage(int step) override;
  wizard::Stop stopPage(int step) override;
  void adjustWizardButton() override;
  void actionWizardButton(int button, int step) override;

  void push1Browse();
  void push3Search();
  void push5Confirm();
  // The finish page with the key's text; `next` allows a new run (a restart of the printer).
  void setFinishInfo(const char* key, bool next);

 private:
  void startPage2();
  void startPage3();
  void startPage4();
  void startPage5();
  void startPage6();
  wizard::Stop stopPage1();
  wizard::Stop stopPage3();
  wizard::Stop stopPage4();
  wizard::Stop stopPage5();
  // Alerts an operation failure (the step can be tried again) or ends the run on the
  // finish page for a communication failure; true when the code is neither.
  bool passed(int code);

  QLabel* label1A_;
  QLineEdit* text1File_;
  QPushButton* button1Browse_;
  QLabel *label2A_, *label2B_, *label2C_, *label2D_;
  QLabel *label3A_, *label3B_, *label3C_;
  QComboBox* popup3Printer_;
  QPushButton* button3Search_;
  QLabel *label4A_, *label4B_, *label4C_, *label4List_, *label4Vers_;
  QLabel *label5A_, *label5B_, *label5C_, *label5D_;
  QCheckBox* check5Confirm_;
  QLabel* label6A_;
};

// The file chosen in the open panel, starting in `folder`; empty when none was chosen.
// Tests replace it to answer without a panel.
using FirmwareFileChooser = QString (*)(QWidget* parent, const QString& folder);
void setFirmwareFileChooser(FirmwareFileChooser chooser);

}  // namespace pym::firmware
