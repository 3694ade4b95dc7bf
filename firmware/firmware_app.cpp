#include "firmware/firmware_app.h"

#include "firmware/FirmwareSheet.h"
#include "firmware/MainPages.h"
#include "firmware/firm_errors.h"
#include "maintenance/wizard/wizard_codes.h"

namespace pym::firmware {

wizard::PageSetTable pageSetTable() {
  return {{wizard::kPageMain, wizard::PageSetRow{[](std::uint8_t) { return std::make_shared<MainPages>(); }}}};
}

wizard::AppOptions appOptions() {
  wizard::AppOptions options;
  options.windowTitleKey = QStringLiteral("IDS_APP_TITLE");
  options.buttons = wizard::ButtonStyle::FinishReplacesNext;
  options.wizard.errorKey = &error_key;
  options.makeSheet = [](QWidget* view, std::function<void(int)> callback, wizard::WizardOptions wizard) {
    return std::make_unique<FirmwareSheet>(view, std::move(callback), std::move(wizard));
  };
  return options;
}

}  // namespace pym::firmware
