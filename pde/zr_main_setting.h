#pragma once
// The first panel: platen height, ink set, special inks, colour mode, white mode and
// resolution, the choices the other panels follow.
#include "pde/pde_base_view.h"

namespace pde {

class ZRMainSetting : public PDEBaseView {
  Q_OBJECT
 public:
  explicit ZRMainSetting(PDEPluginCallback& callback);
  SummaryInfo summaryInfo() override;

 protected:
  void buildView() override;
  void initializeControls() override;
  void saveValues() override;
  void constrainControls() override;
};

}  // namespace pde
