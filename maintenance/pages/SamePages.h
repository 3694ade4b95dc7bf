#pragma once
// The same-heads alignment: the heads of one group aligned with each other, one signed
// step sent as it is at resolution 1.
#include "maintenance/pages/AdjustPages.h"

namespace pym::maintenance {

class SamePages : public AdjustPages {
  Q_OBJECT

 public:
  explicit SamePages(QWidget* parent = nullptr);

  void setLanguage() override;
  void startPage(int step) override;
  wizard::Stop stopPage(int step) override;
  void setLanguageType(int row);

 protected:
  void viewDidLoad() override;

 private:
  HeadedSteps s_;
  ResultPanel examples_;
};

}  // namespace pym::maintenance
