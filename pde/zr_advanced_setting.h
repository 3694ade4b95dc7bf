#pragma once
// The third panel: the image treatment (transparent colour and tolerance, minimum white,
// choke, non-bleed, saturation, brightness, contrast).
#include "pde/advanced_logic.h"
#include "pde/pde_base_view.h"

namespace pde {

class ZRAdvancedSetting : public PDEBaseView {
  Q_OBJECT
 public:
  explicit ZRAdvancedSetting(PDEPluginCallback& callback);
  // Saves the values and puts the colour panel away.
  ~ZRAdvancedSetting() override;
  bool shouldHide() override;
  SummaryInfo summaryInfo() override;

 public slots:
  void PPDOptionKeyValueDidChange(QObject* control) override;
  void selectMinWhite();

 protected:
  void buildView() override;
  std::string determineKey(const QObject* control) const override;
  void initializeControls() override;
  void updateControls() override;
  void resoreValues() override;
  void constrainControls() override;

 private:
  void setMinWhiteRange(bool specialCell);
  AdvancedFlags flags_;
};

}  // namespace pde
