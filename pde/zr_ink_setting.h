#pragma once
// The second panel: ink amounts and the white-ink treatment, with the whiteness and
// print-time estimates of the settings of all four panels.
#include "pde/ink_logic.h"
#include "pde/pde_base_view.h"

namespace pde {

class ZRInkSetting : public PDEBaseView {
  Q_OBJECT
 public:
  explicit ZRInkSetting(PDEPluginCallback& callback);
  SummaryInfo summaryInfo() override;
  PYM6SP_OPTION option() const;
  const InkState& state() const { return state_; }

 public slots:
  void PPDOptionKeyValueDidChange(QObject* control) override;

 protected:
  void buildView() override;
  void initializeControls() override;
  void resoreValues() override;
  void constrainControls() override;

 private:
  OtherSetting otherSetting() const;
  InkState state_;
};

}  // namespace pde
