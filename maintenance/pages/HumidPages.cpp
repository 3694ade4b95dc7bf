/*
 * Leads through four steps: schedule on or off, the weekly times, the extension level, and a
 * closing page. Entering step 0 reads the printer's table into the widgets of step 1; leaving a
 * step writes its choice to the printer, and the way into step 2 also fetches the current level.
 * With the schedule turned off, step 1 is skipped in both directions and the later steps are
 * renumbered. The clock and the typing observer run while the times step is in use and are ended
 * through leaveTimes().
 */
#include "maintenance/pages/HumidPages.h"

#include <QGridLayout>

#include "maintenance/wizard/NSWizardSheet.h"
#include "maintenance/wizard/control_text.h"
#include "maintenance/wizard/wizard_codes.h"

namespace pym::maintenance {

using namespace pym::wizard;

namespace {

// Check box of slot i: the printer's weekday i, slot 0 being the last of the row's keys.
constexpr const char* kDayKeys[7] = {"IDS_CHECK_HUMID2_7", "IDS_CHECK_HUMID2_1", "IDS_CHECK_HUMID2_2",
                                     "IDS_CHECK_HUMID2_3", "IDS_CHECK_HUMID2_4", "IDS_CHECK_HUMID2_5",
                                     "IDS_CHECK_HUMID2_6"};

// Row r stands for extension level r + 1, so the three rows are levels 1 to 3.
constexpr const char* kLevelKeys[3] = {"IDS_RADIO_HUMID3_1", "IDS_RADIO_HUMID3_2", "IDS_RADIO_HUMID3_3"};

QByteArray Numbered(const char* stem, int number) { return QByteArray(stem) + QByteArray::number(number); }

}  // namespace

// The order of the addStep() calls fixes the step numbers 0 to 3 that the switches below rely on.
HumidPages::HumidPages(QWidget* parent) : NSWizardPages(parent), clock_(this) {
  PageStep choice(this);
  texts_ = {{choice.label("label1Step"), "IDS_STEP1"},
            {choice.label("label1Title"), "IDS_HUMID1_1"},
            {choice.label("label1Message"), "IDS_HUMID1_2"}};
  schedule_ = std::make_unique<RadioRows>(choice.widget, choice.layout, "matrix1Schedule",
                                            std::vector<const char*>{"radio1Schedule1", "radio1Schedule2"});
  // Row 0 keeps a schedule; row 1 is the one disabling() tests for.
  schedule_->selectRow(0);
  texts_.push_back({schedule_->cell(0), "IDS_RADIO_HUMID1_ENABLE"});
  texts_.push_back({schedule_->cell(1), "IDS_RADIO_HUMID1_DISABLE"});
  choice.layout->addStretch(1);
  addStep(choice.widget);

  PageStep times(this);
  texts_.push_back({times.label("label2Step"), "IDS_STEP2"});
  texts_.push_back({times.label("label2Title"), "IDS_HUMID2_1"});
  texts_.push_back({times.label("label2Time"), "IDS_CIRCULATION_SCHEDULE2_2"});
  text2Time_ = times.field("text2Time", true);
  clock_.setField(text2Time_);
  texts_.push_back({times.label("label2Message"), "IDS_HUMID2_6"});
  auto* grid = new QGridLayout();
  auto* weekday = Named(new QLabel(times.widget), "label2Weekday");
  auto* start = Named(new QLabel(times.widget), "label2Start");
  auto* end = Named(new QLabel(times.widget), "label2End");
  texts_.push_back({weekday, "IDS_HUMID2_3"});
  texts_.push_back({start, "IDS_HUMID2_4"});
  texts_.push_back({end, "IDS_HUMID2_5"});
  grid->addWidget(weekday, 0, 0);
  grid->addWidget(start, 0, 1);
  grid->addWidget(end, 0, 2);
  for (int i = 0; i < 7; ++i) {
    auto* box = new QCheckBox(times.widget);
    box->setObjectName(QString::fromLatin1(Numbered("check2Day", i + 1)));
    // Counted from 1, as in the object names; pushDay2() takes the 1 off again to get the slot.
    box->setProperty("identifier", i + 1);
    AryCheck[i] = box;
    AryStart[i] = new QLineEdit(times.widget);
    AryStart[i]->setObjectName(QString::fromLatin1(Numbered("text2Start", i + 1)));
    AryStop[i] = new QLineEdit(times.widget);
    AryStop[i]->setObjectName(QString::fromLatin1(Numbered("text2Stop", i + 1)));
    texts_.push_back({box, kDayKeys[i]});
    grid->addWidget(box, i + 1, 0);
    grid->addWidget(AryStart[i], i + 1, 1);
    grid->addWidget(AryStop[i], i + 1, 2);
    // clicked comes from the user and not from setChecked(), so setTimeTable() has to call
    // pushDay2() itself.
    connect(box, &QCheckBox::clicked, this, [this, box] { pushDay2(box); });
    for (QLineEdit* field : {AryStart[i], AryStop[i]}) {
      // Matches the box, which starts unchecked; pushDay2() keeps the two in step from here on.
      field->setEnabled(false);
      field->setProperty(kEnterRunsAction, true);
      connect(field, &QLineEdit::editingFinished, this, [this, field] { editText2(field); });
    }
  }
  times.layout->addLayout(grid);
  texts_.push_back({times.label("label2Note"), "IDS_HUMID2_7"});
  times.layout->addStretch(1);
  addStep(times.widget);

  PageStep level(this);
  // Kept out of texts_ because its number depends on whether the times step was passed;
  // startPage() sets it.
  label3Step_ = level.label("label3Step");
  texts_.push_back({level.label("label3Title"), "IDS_HUMID3_1"});
  texts_.push_back({level.label("label3Message"), "IDS_HUMID3_2"});
  extension_rows_ = std::make_unique<RadioRows>(
      level.widget, level.layout, "matrix3Extension",
      std::vector<const char*>{"radio3Extension1", "radio3Extension2", "radio3Extension3"});
  for (int row = 0; row < 3; ++row) texts_.push_back({extension_rows_->cell(row), kLevelKeys[row]});
  // Step 2 has no Next until a row is chosen, so the buttons are worked out again on each choice.
  connect(extension_rows_->group(), &QButtonGroup::idClicked, this, [this] { adjustWizardButton(); });
  texts_.push_back({level.label("label3Note"), "IDS_NEXT"});
  level.layout->addStretch(1);
  addStep(level.widget);

  PageStep done(this);
  label4Step_ = done.label("label4Step");
  texts_.push_back({done.label("label4Title"), "IDS_RADIO_HUMID"});
  texts_.push_back({done.label("label4Message"), "IDS_HUMID_TO_MAIN"});
  done.layout->addStretch(1);
  addStep(done.widget);
}

// The typing callback holds this, so it is unbound and the clock stopped before the members go.
HumidPages::~HumidPages() { leaveTimes(); }

void HumidPages::setLanguage() {
  for (const auto& [control, key] : texts_) SetControlLocalizedText(control, key);
  SetControlLocalizedText(label4Step_, "IDS_STEP4");
}

void HumidPages::startPage(int step) {
  switch (step) {
    case 0: {
      struct Read {
        int count = 0;
        std::array<int, 7> start{};
        std::array<int, 7> stop{};
      };
      // Shared by both callables: the first fills it from the printer, the second reads it after
      // this function has returned.
      auto read = std::make_shared<Read>();
      read->count = count;
      run([read](const SheetOperations& device) { return device.getHumidifySchedule(read->count, read->start, read->stop); },
          [this, read](int code) {
            // A failed read leaves the table as it was and shows no alert.
            if (code == 0) setTimeTable(read->count, read->start, read->stop);
          });
      break;
    }
    case 1:
      {
        // All fourteen fields are observed, the seven starts first and then the seven stops.
        std::vector<QLineEdit*> fields(AryStart.begin(), AryStart.end());
        fields.insert(fields.end(), AryStop.begin(), AryStop.end());
        typing_.bind(fields, [this](QLineEdit* field) { textDidChange(field); });
      }
      clock_.start();
      break;
    case 2: {
      // The step left out on the way is not counted.
      SetControlLocalizedText(label3Step_, disabling() ? "IDS_STEP2" : "IDS_STEP3");
      SetControlLocalizedText(label4Step_, disabling() ? "IDS_STEP3" : "IDS_STEP4");
      // Level 2 selects row 1. A level of 0, meaning none was read, gives -1 and so no row.
      extension_rows_->selectRow(static_cast<int>(extension_) - 1);
      break;
    }
    default: break;
  }
}

Stop HumidPages::stopPage(int step) {
  switch (step) {
    case 0: {
      // Keeping a schedule sends nothing yet; the printer is written when the times step is left.
      if (!disabling()) return Stop::Yes;
      auto level = std::make_shared<std::uint8_t>(0);
      return later(
          [level](const SheetOperations& device) {
            const int code = device.resetHumidifySchedule();
            if (code == 0) device.getHumidifyExtension(*level);  // an unread level leaves no row chosen
            return code;
          },
          [this, level](int code) {
            sheet()->showAlertIf(code);
            if (code == 0) extension_ = *level;
            return code == 0;
          });
    }
    case 1: {
      // The check works on a copy of the widgets' contents, and showDays() puts that copy back on
      // screen before a refusal is reported, so the alert and the fields agree.
      std::array<DaySlot, 7> table = days();
      const int checked = validateTimeTable(table);
      showDays(table);
      // Any code but 0 is the alert to show, and the step is not left.
      if (checked != 0) {
        sheet()->showAlert(checked);
        return Stop::No;
      }
      auto start = std::make_shared<std::array<int, 7>>();
      auto stop = std::make_shared<std::array<int, 7>>();
      getTimeTable(table, *start, *stop);
      // The whole week is sent, whatever number of days the printer reported before.
      count = 7;
      auto level = std::make_shared<std::uint8_t>(0);
      // Taken when Next is pressed, together with the table, and carried into the operation by
      // value.
      const std::uint32_t now = secondsNow();
      return later(
          [now, start, stop, level, dayCount = count](const SheetOperations& device) {
            // The clock is set first, and a failure there keeps the schedule from being written.
            // The code of the level read is dropped: if it fails, level stays 0 and the next step
            // opens with no row chosen.
            int code = device.setLocalTime(now);
            if (code == 0) code = device.setHumidifySchedule(dayCount, *start, *stop);
            if (code == 0) device.getHumidifyExtension(*level);
            return code;
          },
          [this, level](int code) {
            sheet()->showAlertIf(code);
            if (code != 0) return false;
            extension_ = *level;
            // Reached on success only; after a failure the page stays up with its clock and typing
            // observer still running.
            leaveTimes();
            return true;
          });
    }
    case 2: {
      const int row = extension_rows_->selectedRow();
      // Refused without an alert; adjustWizardButton() already withholds Next in this state.
      if (row < 0) return Stop::No;
      const auto level = static_cast<std::uint8_t>(row + 1);
      return later([level](const SheetOperations& device) { return device.setHumidifyExtension(level); },
                   [this, level](int code) {
                     sheet()->showAlertIf(code);
                     if (code == 0) extension_ = level;
                     return code == 0;
                   });
    }
    default: return Stop::Yes;
  }
}

void HumidPages::adjustWizardButton() {
  // Two states hold the user back: no day checked in the times step, or no level chosen. Close and
  // Back remain, Next does not.
  const bool stuck = (page() == 1 && !isCheckedAnyDays()) || (page() == 2 && extension_rows_->selectedRow() < 0);
  if (stuck) runCallback(kButtonClose | kButtonBack);
  else adjustWizardButtonEx();
}

void HumidPages::actionWizardButton(int button, int step) {
  if (button == kButtonNext && step == 0) {
    // Next from the choice goes to step 2 when disabling and to step 1 otherwise; Back from step 2
    // retraces the same path.
    selectPage(disabling() ? 2 : 1, true);
  } else if (button == kButtonBack && step == 2) {
    selectPage(disabling() ? 0 : 1, false);
  } else {
    // Back does not save the times, so the clock and observer are ended here and not in
    // stopPage().
    if (button == kButtonBack && step == 1) leaveTimes();
    actionWizardButtonEx(button, step);
  }
}

// Unchecking a day disables its two fields but leaves their text, which is there again when the
// day is checked once more.
void HumidPages::pushDay2(QCheckBox* box) {
  // A box without the property reads as 0 and gives slot -1, which the range test below drops.
  const int slot = box->property("identifier").toInt() - 1;
  if (slot >= 0 && slot < 7) {
    AryStart[slot]->setEnabled(box->isChecked());
    AryStop[slot]->setEnabled(box->isChecked());
  }
  adjustWizardButton();
}

bool HumidPages::isCheckedAnyDays() const {
  for (const QCheckBox* box : AryCheck)
    if (box->isChecked()) return true;
  return false;
}

// A day is unchecked only when both of its times are kNoScheduleTime. With just one of them
// missing it stays checked and that field is empty. Slots from shownDays on are not touched.
void HumidPages::setTimeTable(int shownDays, const std::array<int, 7>& start, const std::array<int, 7>& stop) {
  count = shownDays;
  const auto shown = [](int value) { return value == kNoScheduleTime ? QString() : getStringFromTime(value); };
  for (int i = 0; i < std::min(shownDays, 7); ++i) {
    const bool none = start[i] == kNoScheduleTime && stop[i] == kNoScheduleTime;
    AryCheck[i]->setChecked(!none);
    AryStart[i]->setText(none ? QString() : shown(start[i]));
    AryStop[i]->setText(none ? QString() : shown(stop[i]));
    pushDay2(AryCheck[i]);
  }
}

std::array<DaySlot, 7> HumidPages::days() const {
  std::array<DaySlot, 7> table;
  for (int i = 0; i < 7; ++i) table[i] = {AryCheck[i]->isChecked(), AryStart[i]->text(), AryStop[i]->text()};
  return table;
}

// Only texts that differ are set, because setText() moves the cursor to the end and drops the
// selection and undo history.
void HumidPages::showDays(const std::array<DaySlot, 7>& table) {
  for (int i = 0; i < 7; ++i) {
    if (AryStart[i]->text() != table[i].start) AryStart[i]->setText(table[i].start);
    if (AryStop[i]->text() != table[i].stop) AryStop[i]->setText(table[i].stop);
  }
}

void HumidPages::textDidChange(QLineEdit* field) { sheet()->showAlertIf(timeTyped(field)); }

// editingFinished also fires when a field loses focus, which can happen as the page changes; the
// test keeps such a late signal from raising an alert on another step.
void HumidPages::editText2(QLineEdit* field) {
  if (page() == 1) sheet()->showAlertIf(timeEdited(field));
}

// May run twice, since the destructor calls it even after the step was left in the normal way.
void HumidPages::leaveTimes() {
  typing_.unbind();
  clock_.stop();
}

}  // namespace pym::maintenance
