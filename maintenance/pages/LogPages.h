/*
 * Declares the page set behind saving the log: the user's choice of file goes through the field
 * and the browse button, and the path kept in logPath_ is handed out by logPath().
 */
#pragma once
// The printer's raw log saved into a file in a folder of the user's choice.
#include <QProgressBar>
#include <QPushButton>

#include "maintenance/pages/page_widgets.h"
#include "maintenance/wizard/NSWizardPages.h"

namespace pym::maintenance {

class LogPages : public wizard::NSWizardPages {
  Q_OBJECT

 public:
  explicit LogPages(QWidget* parent = nullptr);

  void setLanguage() override;
  void startPage(int step) override;
  wizard::Stop stopPage(int step) override;
  // Button state and button presses go straight to the Ex methods, so no step here has a button
  // rule of its own.
  void adjustWizardButton() override { adjustWizardButtonEx(); }
  void actionWizardButton(int button, int step) override { actionWizardButtonEx(button, step); }

  QString logPath() const { return logPath_; }

 protected:
  void viewDidLoad() override;

 private:
  void pushBrowse();
  void fileRefused();

  QLineEdit* text1File_ = nullptr;
  QPushButton* button1Browse_ = nullptr;
  QProgressBar* progress2Log_ = nullptr;
  QLabel* label2Message_ = nullptr;
  // The pairs hold bare pointers, so this list keeps neither the control nor the key text alive.
  std::vector<std::pair<QWidget*, const char*>> texts_;
  QString logPath_;
};

}  // namespace pym::maintenance
