/*
 * Builds the panels for a dialog and hands them over as owned objects in a fixed order, main panel
 * first. Any other type gets an empty list.
 */
#include "pde/pym6sp_pde_plugin.h"

#include "pde/zr_advanced_setting.h"
#include "pde/zr_ink_setting.h"
#include "pde/zr_machine_setting.h"
#include "pde/zr_main_setting.h"

namespace pde {
namespace {

template <class Panel>
void add_panel(std::vector<std::unique_ptr<PDEBaseView>>& panels, PDEPluginCallback& host) {
  auto panel = std::make_unique<Panel>(host);
  // A panel that is not initialized is destroyed on return, so the list can hold fewer than four.
  if (panel->initialized()) panels.push_back(std::move(panel));
}

}  // namespace

std::vector<std::unique_ptr<PDEBaseView>> PYM6SP_PDEPlugin::PDEPanelsForType(
    const std::string& type, PDEPluginCallback& host) const {
  std::vector<std::unique_ptr<PDEBaseView>> panels;
  if (type != kPrinterPanelsType) return panels;
  add_panel<ZRMainSetting>(panels, host);
  add_panel<ZRInkSetting>(panels, host);
  add_panel<ZRAdvancedSetting>(panels, host);
  add_panel<ZRMachineSetting>(panels, host);
  return panels;
}

}  // namespace pde
