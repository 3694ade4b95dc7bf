/*
 * Declares the page set that lets the operator enable or disable the circulation schedule and,
 * when enabled, enter its times beside a running clock.
 */
#pragma once
// The white ink's daily circulation times with their long mark (or no schedule).
#include <QCheckBox>
#include <array>
#include <memory>

#include "maintenance/pages/page_widgets.h"
#include "maintenance/pages/time_entry.h"
#include "maintenance/wizard/NSWizardPages.h"

namespace pym::maintenance {

class CircPages : public wizard::NSWizardPages {
  Q_OBJECT

 public:
  explicit CircPages(QWidget* parent = nullptr);
  ~CircPages() override;

  void setLanguage() override;
  void startPage(int step) override;
  wizard::Stop stopPage(int step) override;
  void adjustWizardButton() override { adjustWizardButtonEx(); }
  void actionWizardButton(int button, int step) override;

  // This and isObservingTyping report whether page 1's activity is on; both are false after
  // leaveTimes.
  bool isClockRunning() const { return clock_.isRunning(); }
  bool isObservingTyping() const { return typing_.isBound(); }

 private:
  // Read afresh from the radio rows at each call, so the route follows the current choice.
  bool disabling() const { return schedule_->selectedRow() == 1; }
  void setTimeTable(int count, const std::array<int, 8>& times, const std::array<bool, 8>& longs);
  std::vector<CirculationField> fields() const;
  void showFields(const std::vector<CirculationField>& fields);
  void textDidChange(QLineEdit* field);
  void editText2(QLineEdit* field);
  void leaveTimes();

  // AryTime[i] and matrix2Long[i] form row i of the timetable.
  std::array<QLineEdit*, 8> AryTime{};
  std::array<QCheckBox*, 8> matrix2Long{};
  std::unique_ptr<RadioRows> schedule_;
  // Controls with fixed text keys, which setLanguage applies again; the two labels below get
  // theirs in startPage.
  std::vector<std::pair<QWidget*, const char*>> texts_;
  QLabel* label3Step_ = nullptr;
  QLabel* label3Message_ = nullptr;
  ClockField clock_;
  TypingObserver typing_;
};

}  // namespace pym::maintenance
