/*
 * Shows a running clock on page 0, sends the computer's time to the printer when that page is
 * left, and ends on a closing page. The clock starts on entry to page 0 and stops after a
 * successful write, on Back, or on destruction. A failed write leaves it running, so the user can
 * try again.
 */
#include "maintenance/pages/TimePages.h"

#include "maintenance/wizard/NSWizardSheet.h"
#include "maintenance/wizard/control_text.h"
#include "maintenance/wizard/wizard_codes.h"

namespace pym::maintenance {

using namespace pym::wizard;

TimePages::TimePages(QWidget* parent) : NSWizardPages(parent), clock_(this) {
  PageStep step(this);
  label1Step_ = step.label("label1Step");
  label1Title_ = step.label("label1Title");
  label1Time_ = step.label("label1Time");
  text1Time_ = step.field("text1Time", true);
  label1Note_ = step.label("label1Note");
  label1Message_ = step.label("label1Message");
  step.layout->addStretch(1);
  addStep(step.widget);
  // The clock gets its field as soon as that exists, well before startPage can start it.
  clock_.setField(text1Time_);

  PageStep end(this);
  label2Step_ = end.label("label2Step");
  label2Title_ = end.label("label2Title");
  label2Message_ = end.label("label2Message");
  end.layout->addStretch(1);
  addStep(end.widget);
}

// The body runs before the members and child widgets are destroyed, so the clock stops while its
// field still exists.
TimePages::~TimePages() { clock_.stop(); }

void TimePages::setLanguage() {
  SetControlLocalizedText(label1Step_, "IDS_STEP1");
  SetControlLocalizedText(label1Title_, "IDS_LOCAL_TIME_SETTING1_1");
  SetControlLocalizedText(label1Time_, "IDS_CIRCULATION_SCHEDULE2_2");
  SetControlLocalizedText(label1Note_, "IDS_LOCAL_TIME_SETTING1_4");
  SetControlLocalizedText(label1Message_, "IDS_LOCAL_TIME_SETTING1_3");
  SetControlLocalizedText(label2Step_, "IDS_STEP2");
  SetControlLocalizedText(label2Title_, "IDS_RADIO_LOCAL_TIME_SETTING");
  SetControlLocalizedText(label2Message_, "IDS_LOCAL_TIME_SETTING1_MESSAGEBOX");
}

void TimePages::startPage(int step) {
  if (step == 0) clock_.start();
}

Stop TimePages::stopPage(int step) {
  if (step != 0) return Stop::Yes;
  // The time of the press, not of when the worker gets to it.
  const std::uint32_t now = secondsNow();
  return later([now](const SheetOperations& device) { return device.setLocalTime(now); },
               [this](int code) {
                 // Every code goes to showAlertIf, zero included; only zero gets past the next
                 // line and stops the clock.
                 sheet()->showAlertIf(code);
                 if (code != 0) return false;
                 clock_.stop();
                 return true;
               });
}

void TimePages::actionWizardButton(int button, int step) {
  // Back from the clock leaves it: its time stands still from then on.
  if (button == kButtonBack && step == 0) clock_.stop();
  actionWizardButtonEx(button, step);
}

}  // namespace pym::maintenance
