#pragma once
// A procedure whose pages are not there yet: one blank step, Back and Next lead back.
#include "maintenance/wizard/NSWizardPages.h"

namespace pym::wizard {

class EmptyPages : public NSWizardPages {
  Q_OBJECT

 public:
  explicit EmptyPages(QWidget* parent = nullptr);
  void adjustWizardButton() override { adjustWizardButtonEx(); }
  void actionWizardButton(int button, int step) override { actionWizardButtonEx(button, step); }
};

}  // namespace pym::wizard
