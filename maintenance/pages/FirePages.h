#pragma once
// The firing adjustment: one head at a time, its firing reset before every pattern and
// the step sent doubled at resolution 1.
#include "maintenance/pages/AdjustPages.h"

namespace pym::maintenance {

class FirePages : public AdjustPages {
  Q_OBJECT

 public:
  explicit FirePages(QWidget* parent = nullptr);

  void setLanguage() override;
  void startPage(int step) override;
  wizard::Stop stopPage(int step) override;
  // The head-type texts and pictures of the pattern to the check page.
  void setLanguageType(int row);

 protected:
  void viewDidLoad() override;

 private:
  HeadedSteps s_;
  ResultPanel examples_;
};

}  // namespace pym::maintenance
