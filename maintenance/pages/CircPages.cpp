/*
 * Runs the circulation schedule as three pages: 0 chooses between a schedule and none, 1 edits up
 * to eight times, 2 reports completion. Page 0 loads the printer's schedule into the fields of
 * page 1, and leaving page 1 checks them and sends them back. Choosing no schedule resets it on
 * the printer and goes straight from page 0 to page 2. The clock and the typing observer run for
 * page 1, started by startPage and ended by leaveTimes.
 */
#include "maintenance/pages/CircPages.h"

#include <QGridLayout>

#include "maintenance/wizard/NSWizardSheet.h"
#include "maintenance/wizard/control_text.h"
#include "maintenance/wizard/wizard_codes.h"

namespace pym::maintenance {

using namespace pym::wizard;

CircPages::CircPages(QWidget* parent) : NSWizardPages(parent), clock_(this) {
  PageStep choice(this);
  texts_ = {{choice.label("label1Step"), "IDS_STEP1"},
            {choice.label("label1Title"), "IDS_CIRCULATION_SCHEDULE1_1"},
            {choice.label("label1Message"), "IDS_CIRCULATION_SCHEDULE1_2"}};
  schedule_ = std::make_unique<RadioRows>(choice.widget, choice.layout, "matrix1Schedule",
                                            std::vector<const char*>{"radio1Schedule1", "radio1Schedule2"});
  // Row 0 enables the schedule and row 1 disables it; disabling() depends on this order.
  schedule_->selectRow(0);
  texts_.push_back({schedule_->cell(0), "IDS_RADIO_CIRCULATION_SCHEDULE1_ENABLE"});
  texts_.push_back({schedule_->cell(1), "IDS_RADIO_CIRCULATION_SCHEDULE1_DISABLE"});
  choice.layout->addStretch(1);
  addStep(choice.widget);

  PageStep times(this);
  texts_.push_back({times.label("label2Step"), "IDS_STEP2"});
  texts_.push_back({times.label("label2Title"), "IDS_CIRCULATION_SCHEDULE2_1"});
  texts_.push_back({times.label("label2Message"), "IDS_CIRCULATION_SCHEDULE2_4"});
  texts_.push_back({times.label("label2Time"), "IDS_CIRCULATION_SCHEDULE2_2"});
  clock_.setField(times.field("text2Time", true));
  texts_.push_back({times.label("label2Sche"), "IDS_CIRCULATION_SCHEDULE2_3"});
  auto* grid = new QGridLayout();
  for (int i = 0; i < 8; ++i) {
    AryTime[i] = new QLineEdit(times.widget);
    AryTime[i]->setObjectName(QStringLiteral("text2Sche%1").arg(i + 1));
    AryTime[i]->setProperty("tag", i);
    matrix2Long[i] = new QCheckBox(times.widget);
    matrix2Long[i]->setObjectName(QStringLiteral("check2Long%1").arg(i + 1));
    matrix2Long[i]->setProperty("tag", i);
    grid->addWidget(AryTime[i], i, 0);
    grid->addWidget(matrix2Long[i], i, 1);
    AryTime[i]->setProperty(kEnterRunsAction, true);
    // The field pointer is captured by value, so each connection keeps its own field. This handler
    // runs when editing finishes, while textDidChange follows the typing.
    connect(AryTime[i], &QLineEdit::editingFinished, this, [this, field = AryTime[i]] { editText2(field); });
  }
  times.layout->addLayout(grid);
  texts_.push_back({times.label("label2Note"), "IDS_CIRCULATION_SCHEDULE2_5"});
  times.layout->addStretch(1);
  addStep(times.widget);

  PageStep done(this);
  // This label and label3Message_ stay out of texts_ because their wording depends on the choice;
  // startPage(2) sets them.
  label3Step_ = done.label("label3Step");
  texts_.push_back({done.label("label3Title"), "IDS_RADIO_CIRCULATION_SCHEDULE"});
  label3Message_ = done.label("label3Message");
  done.layout->addStretch(1);
  addStep(done.widget);
}

// Covers closing the wizard while page 1 is open. It also runs when that page was never started,
// so unbind and stop must accept being idle.
CircPages::~CircPages() { leaveTimes(); }

void CircPages::setLanguage() {
  for (const auto& [control, key] : texts_) SetControlLocalizedText(control, key);
}

void CircPages::startPage(int step) {
  switch (step) {
    case 0: {
      struct Read {
        int count = 0;
        std::array<int, 8> table{};
        std::array<bool, 8> longs{};
      };
      // Shared by both lambdas: the operation fills it and the handler reads it, and it has to
      // outlive this call. On a nonzero code the fields stay as they are.
      auto read = std::make_shared<Read>();
      run([read](const SheetOperations& device) { return device.getCirculationSchedule(read->count, read->table, read->longs); },
          [this, read](int code) {
            if (code == 0) setTimeTable(read->count, read->table, read->longs);
          });
      break;
    }
    case 1:
      typing_.bind({AryTime.begin(), AryTime.end()}, [this](QLineEdit* field) { textDidChange(field); });
      clock_.start();
      break;
    case 2:
      // Without a schedule page 1 is skipped, so the completion page is the second step and not
      // the third.
      SetControlLocalizedText(label3Step_, disabling() ? "IDS_STEP2" : "IDS_STEP3");
      SetControlLocalizedText(label3Message_, disabling() ? "IDS_CIRCULATION_SCHEDULE1_MESSAGEBOX"
                                                          : "IDS_CIRCULATION_SCHEDULE2_MESSAGEBOX2");
      break;
    default: break;
  }
}

Stop CircPages::stopPage(int step) {
  switch (step) {
    case 0:
      if (!disabling()) return Stop::Yes;
      return later([](const SheetOperations& device) { return device.resetCirculationSchedule(); },
                   [this](int code) {
                     sheet()->showAlertIf(code);
                     return code == 0;
                   });
    case 1: {
      std::vector<CirculationField> table = fields();
      const int checked = checkTimetable(table);
      // The table is written back before the result is looked at, so the fields show it even when
      // the check fails.
      showFields(table);
      if (checked != 0) {
        sheet()->showAlert(checked);
        return Stop::No;
      }
      auto times = std::make_shared<std::array<int, 8>>();
      std::array<bool, 8> longs{};
      const int count = getTimeTable(table, *times, longs);
      // Taken when the page is being left, not when the operation runs.
      const std::uint32_t now = secondsNow();
      return later(
          [now, count, times, longs](const SheetOperations& device) {
            // The printer's clock is set before the schedule. If that fails, the schedule is not
            // sent and the clock's code is the one reported.
            const int code = device.setLocalTime(now);
            return code != 0 ? code : device.setCirculationSchedule(count, *times, longs);
          },
          [this](int code) {
            sheet()->showAlertIf(code);
            if (code != 0) return false;
            // Done on success alone: after a failure the page stays open and still needs its clock
            // and typing observer.
            leaveTimes();
            return true;
          });
    }
    default: return Stop::Yes;
  }
}

void CircPages::actionWizardButton(int button, int step) {
  if (disabling() && button == kButtonNext && step == 0) {
    selectPage(2, true);
  } else if (disabling() && button == kButtonBack && step == 2) {
    selectPage(0, true);
  } else {
    // Next ends the page's activity in stopPage once the printer has accepted the times; Back has
    // no such step, so it is ended here.
    if (button == kButtonBack && step == 1) leaveTimes();
    actionWizardButtonEx(button, step);
  }
}

// With count 3 and kNoScheduleTime at index 1, rows 0 and 2 show their times, row 1 is empty but
// takes its long mark, and rows 3 to 7 are emptied and unchecked.
void CircPages::setTimeTable(int count, const std::array<int, 8>& times, const std::array<bool, 8>& longs) {
  for (int i = 0; i < 8; ++i) {
    const bool shown = i < count && times[i] != kNoScheduleTime;
    AryTime[i]->setText(shown ? getStringFromTime(times[i]) : QString());
    matrix2Long[i]->setChecked(i < count && longs[i]);
  }
}

std::vector<CirculationField> CircPages::fields() const {
  std::vector<CirculationField> table;
  for (int i = 0; i < 8; ++i) table.push_back({AryTime[i]->text(), matrix2Long[i]->isChecked()});
  return table;
}

void CircPages::showFields(const std::vector<CirculationField>& table) {
  for (int i = 0; i < 8; ++i) {
    // setText moves the cursor and clears the undo history, so a field whose text is unchanged is
    // left alone.
    if (AryTime[i]->text() != table[i].text) AryTime[i]->setText(table[i].text);
    matrix2Long[i]->setChecked(table[i].longMark);
  }
}

void CircPages::textDidChange(QLineEdit* field) { sheet()->showAlertIf(timeTyped(field)); }

void CircPages::editText2(QLineEdit* field) {
  // editingFinished also fires when a field loses focus, which can happen as the page changes; the
  // test drops such late signals.
  if (page() == 1) sheet()->showAlertIf(timeEdited(field));
}

void CircPages::leaveTimes() {
  typing_.unbind();
  clock_.stop();
}

}  // namespace pym::maintenance
