#pragma once
// The colour adjustment: the V-rating of the two heads of a head group, +step for the
// first head and -step for the second.
#include "maintenance/pages/AdjustPages.h"

namespace pym::maintenance {

class ColorPages : public AdjustPages {
  Q_OBJECT

 public:
  explicit ColorPages(QWidget* parent = nullptr);

  void setLanguage() override;
  void startPage(int step) override;
  wizard::Stop stopPage(int step) override;

 protected:
  void viewDidLoad() override;

 private:
  HeadedSteps s_;
};

}  // namespace pym::maintenance
