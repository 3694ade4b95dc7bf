/*
 * Sets the printer's address either by hand or automatically, over four steps: the choice, the
 * manual values, the host name, and a closing page. Steps 1 and 2 are alternatives, so
 * actionWizardButton() picks the one matching the assignment and goes past the other. Leaving the
 * choice writes the assignment and reads the values of the step it leads to, which keep() stores
 * for startPage() to show. Going back reads from the printer again, so the fields show what it
 * holds and not what was typed.
 */
#include "maintenance/pages/IpPages.h"

#include "maintenance/pages/ip_address.h"
#include "maintenance/wizard/NSWizardSheet.h"
#include "maintenance/wizard/control_text.h"
#include "maintenance/wizard/wizard_codes.h"

namespace pym::maintenance {

using namespace pym::wizard;

namespace {
// Alert for a field that does not parse as an address; it is raised here without asking the
// printer.
constexpr int kAddressRefused = -211;
}

IpPages::IpPages(std::uint8_t assign, QWidget* parent) : NSWizardPages(parent), m_assign(assign) {
  PageStep choice(this);
  texts_ = {{choice.label("label1Step"), "IDS_STEP1"}, {choice.label("label1Title"), "IDS_IP3_1"}};
  // The row number is the assignment itself: row 0 is sent as 0 for manual, row 1 as 1 for
  // automatic.
  select_ = std::make_unique<RadioRows>(choice.widget, choice.layout, "matrix1Select",
                                          std::vector<const char*>{"radio1Manual", "radio1Auto"});
  texts_.push_back({select_->cell(0), "IDS_IP3_RADIO1"});
  texts_.push_back({select_->cell(1), "IDS_IP3_RADIO2"});
  choice.layout->addStretch(1);
  addStep(choice.widget);

  PageStep manual(this);
  texts_.push_back({manual.label("label2Step"), "IDS_STEP2"});
  texts_.push_back({manual.label("label2Title"), "IDS_IP1_1"});
  texts_.push_back({manual.label("label2Message"), "IDS_IP1_2"});
  texts_.push_back({manual.label("label2Address"), "IDS_IP1_3"});
  text2Address_ = manual.field("text2Address");
  texts_.push_back({manual.label("label2Mask"), "IDS_IP1_4"});
  text2Mask_ = manual.field("text2Mask");
  texts_.push_back({manual.label("label2Gateway"), "IDS_IP1_5"});
  text2Gateway_ = manual.field("text2Gateway");
  manual.layout->addStretch(1);
  addStep(manual.widget);

  PageStep automatic(this);
  texts_.push_back({automatic.label("label3Step"), "IDS_STEP2"});
  texts_.push_back({automatic.label("label3Title"), "IDS_IP4_1"});
  texts_.push_back({automatic.label("label3Message"), "IDS_IP4_2"});
  texts_.push_back({automatic.label("label3Hostname"), "IDS_IP4_3"});
  text3Hostname_ = automatic.field("text3Hostname");
  texts_.push_back({automatic.label("label3Note"), "IDS_IP4_4"});
  automatic.layout->addStretch(1);
  addStep(automatic.widget);
  // textEdited fires for the user's typing and not for setText(), so the correction does not call
  // this handler again. Text that needs no change is left alone, which keeps the cursor in place.
  connect(text3Hostname_, &QLineEdit::textEdited, this, [this](const QString& text) {
    const QString filtered = filterHostname(text);
    if (filtered != text) text3Hostname_->setText(filtered);
  });

  PageStep done(this);
  texts_.push_back({done.label("label4Step"), "IDS_STEP3"});
  texts_.push_back({done.label("label4Title"), "IDS_RADIO_IP"});
  texts_.push_back({done.label("label4Message"), "IDS_IP_TO_MAIN"});
  done.layout->addStretch(1);
  addStep(done.widget);
}

void IpPages::setLanguage() {
  for (const auto& [control, key] : texts_) SetControlLocalizedText(control, key);
}

void IpPages::startPage(int step) {
  switch (step) {
    case 0: select_->selectRow(m_assign); break;
    case 1:
      text2Address_->setText(addressString(m_address));
      text2Mask_->setText(addressString(m_mask));
      text2Gateway_->setText(addressString(m_gateway));
      break;
    case 2: text3Hostname_->setText(m_hostname); break;
    default: break;
  }
}

// Fills only the part of values that belongs to assign, and returns 0 on success. It is static and
// works on its arguments alone, so it can run inside a device operation without touching the page.
int IpPages::readValues(const SheetOperations& device, std::uint8_t assign, Values& values) {
  if (assign != 1) return device.getAddress(values.address, values.mask, values.gateway);
  int code = 0;
  const auto name = device.getHostname(code);
  // A successful read without a name counts as an empty host name.
  if (code == 0) values.hostname = name.value_or(std::string());
  return code;
}

// Goes by m_assign, which must therefore already match the assignment the values were read for.
// The values of the other mode stay as they were.
void IpPages::keep(const Values& values) {
  if (m_assign == 1) {
    m_hostname = QString::fromStdString(values.hostname);
  } else {
    m_address = values.address;
    m_mask = values.mask;
    m_gateway = values.gateway;
  }
}

Stop IpPages::stopPage(int step) {
  switch (step) {
    case 0: {
      // With no row selected, -1 becomes 0 and the manual assignment is used.
      const auto assign = static_cast<std::uint8_t>(std::max(select_->selectedRow(), 0));
      m_assign = assign;
      auto values = std::make_shared<Values>();
      // The assignment stays written when reading the next step's values fails.
      return later(
          [assign, values](const SheetOperations& device) {
            const int code = device.setAssign(assign);
            // A failed write is reported as it is and the read is skipped; otherwise the code is
            // that of the read.
            return code != 0 ? code : readValues(device, assign, *values);
          },
          [this, values](int code) {
            sheet()->showAlertIf(code);
            if (code == 0) keep(*values);
            return code == 0;
          });
    }
    case 1: {
      std::uint32_t address = 0, mask = 0, gateway = 0;
      // All three are parsed, so that every field's value is read before the check.
      const bool goodAddress = addressUInt(text2Address_->text(), address);
      const bool goodMask = addressUInt(text2Mask_->text(), mask);
      const bool goodGateway = addressUInt(text2Gateway_->text(), gateway);
      const bool good = goodAddress && goodMask && goodGateway;
      if (!good) {
        sheet()->showAlert(kAddressRefused);
        return Stop::No;
      }
      // The three numbers are captured by value and not stored in the members; a return to this
      // step fetches them from the printer through showAssignStep().
      return later([=](const SheetOperations& device) { return device.setAddress(address, mask, gateway); },
                   [this](int code) {
                     sheet()->showAlertIf(code);
                     return code == 0;
                   });
    }
    case 2: {
      m_hostname = text3Hostname_->text();
      // A copy in the device's string type, so the operation does not use the member.
      const std::string name = m_hostname.toStdString();
      return later([name](const SheetOperations& device) { return device.setHostname(name); },
                   [this](int code) {
                     sheet()->showAlertIf(code);
                     return code == 0;
                   });
    }
    default: return Stop::Yes;
  }
}

// The page changes only after the values have arrived; on an error the alert is shown and the
// current step stays.
void IpPages::showAssignStep() {
  auto values = std::make_shared<Values>();
  const std::uint8_t assign = m_assign;
  run([assign, values](const SheetOperations& device) { return readValues(device, assign, *values); },
      [this, values](int code) {
        if (code != 0) {
          sheet()->showAlert(code);
          return;
        }
        keep(*values);
        selectPage(m_assign == 1 ? 2 : 1, false);
        // keep() has only filled the members; startPage() copies them into the fields of the step
        // just selected.
        startPage(page());
      });
}

void IpPages::actionWizardButton(int button, int step) {
  if (button == kButtonNext && step == 0) {
    // Row 0 leads to step 1 and row 1 to step 2.
    selectPage(std::max(select_->selectedRow(), 0) + 1, true);
  } else if (button == kButtonNext && (step == 1 || step == 2)) {
    // Both alternatives go on to the closing page; plain counting would lead from the manual step
    // into the automatic one.
    selectPage(3, true);
  } else if (button == kButtonBack && (step == 1 || step == 2)) {
    // The assignment is read back before the choice is shown, so the selected row is the printer's
    // own setting.
    auto assign = std::make_shared<std::uint8_t>(0);
    run([assign](const SheetOperations& device) { return device.getAssign(*assign); },
        [this, assign](int code) {
          if (code != 0) {
            sheet()->showAlert(code);
            return;
          }
          m_assign = *assign;
          selectPage(0, false);
          startPage(0);
        });
  } else if (button == kButtonBack && step == 3) {
    showAssignStep();
  } else {
    actionWizardButtonEx(button, step);
  }
}

}  // namespace pym::maintenance
