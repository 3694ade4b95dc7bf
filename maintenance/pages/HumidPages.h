/*
 * Declares the page set together with the widget arrays and printer values its steps share. Slot i
 * means the same weekday in the box, start and stop arrays, and in the tables exchanged with the
 * printer.
 */
#pragma once
// The humidifier's weekly schedule (or none) and its extension level.
#include <QCheckBox>
#include <array>
#include <memory>

#include "maintenance/pages/page_widgets.h"
#include "maintenance/pages/time_entry.h"
#include "maintenance/wizard/NSWizardPages.h"

namespace pym::maintenance {

class HumidPages : public wizard::NSWizardPages {
  Q_OBJECT

 public:
  explicit HumidPages(QWidget* parent = nullptr);
  ~HumidPages() override;

  void setLanguage() override;
  void startPage(int step) override;
  wizard::Stop stopPage(int step) override;
  void adjustWizardButton() override;
  void actionWizardButton(int button, int step) override;

  bool isClockRunning() const { return clock_.isRunning(); }
  bool isObservingTyping() const { return typing_.isBound(); }

 private:
  // Reads the radio row live, so the route follows the current choice and not the printer's state.
  bool disabling() const { return schedule_->selectedRow() == 1; }
  void pushDay2(QCheckBox* box);
  bool isCheckedAnyDays() const;
  void setTimeTable(int count, const std::array<int, 7>& start, const std::array<int, 7>& stop);
  std::array<DaySlot, 7> days() const;
  void showDays(const std::array<DaySlot, 7>& days);
  void textDidChange(QLineEdit* field);
  void editText2(QLineEdit* field);
  void leaveTimes();

  std::array<QCheckBox*, 7> AryCheck{};
  std::array<QLineEdit*, 7> AryStart{};
  std::array<QLineEdit*, 7> AryStop{};
  std::unique_ptr<RadioRows> schedule_;
  std::unique_ptr<RadioRows> extension_rows_;
  QLineEdit* text2Time_ = nullptr;
  // Control and text key pairs that setLanguage() walks; the keys are string literals, so the bare
  // pointers stay valid.
  std::vector<std::pair<QWidget*, const char*>> texts_;
  QLabel* label3Step_ = nullptr;
  QLabel* label4Step_ = nullptr;
  ClockField clock_;
  TypingObserver typing_;
  // 1 to 3, or 0 while no level has been read.
  std::uint8_t extension_ = 0;
  int count = 0;
};

}  // namespace pym::maintenance
