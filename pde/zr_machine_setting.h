#pragma once
// The fourth panel: the six inks' colour balances and unidirectional printing.
#include "pde/advanced_logic.h"
#include "pde/pde_base_view.h"

namespace pde {

class ZRMachineSetting : public PDEBaseView {
  Q_OBJECT
 public:
  explicit ZRMachineSetting(PDEPluginCallback& callback);
  ~ZRMachineSetting() override;
  bool shouldHide() override;
  SummaryInfo summaryInfo() override;

 protected:
  void buildView() override;
  void resoreValues() override;
  void constrainControls() override;

 private:
  MachineFlags flags_;
};

}  // namespace pde
