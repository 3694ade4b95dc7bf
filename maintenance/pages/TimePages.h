/*
 * Declares the two-page set that drives a ClockField over the time field. The step methods start
 * and stop the clock, and isClockRunning() reports its state.
 */
#pragma once
// The printer clock set to the computer's time.
#include "maintenance/pages/page_widgets.h"
#include "maintenance/wizard/NSWizardPages.h"

namespace pym::maintenance {

class TimePages : public wizard::NSWizardPages {
  Q_OBJECT

 public:
  explicit TimePages(QWidget* parent = nullptr);
  ~TimePages() override;

  void setLanguage() override;
  void startPage(int step) override;
  wizard::Stop stopPage(int step) override;
  void adjustWizardButton() override { adjustWizardButtonEx(); }
  void actionWizardButton(int button, int step) override;

  bool isClockRunning() const { return clock_.isRunning(); }

 private:
  QLabel* label1Step_ = nullptr;
  QLabel* label1Title_ = nullptr;
  QLabel* label1Time_ = nullptr;
  // The widget pointers are filled by the constructor and are not deleted by this class.
  QLineEdit* text1Time_ = nullptr;
  QLabel* label1Note_ = nullptr;
  QLabel* label1Message_ = nullptr;
  QLabel* label2Step_ = nullptr;
  QLabel* label2Title_ = nullptr;
  QLabel* label2Message_ = nullptr;
  // Declared last, so it is the first member destroyed.
  ClockField clock_;
};

}  // namespace pym::maintenance
