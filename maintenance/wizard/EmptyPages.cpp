/*
 * Gives the stack one blank step, which makes page() and pageMax() both 0.
 */
#include "maintenance/wizard/EmptyPages.h"

namespace pym::wizard {

EmptyPages::EmptyPages(QWidget* parent) : NSWizardPages(parent) { addStep(new QWidget(this)); }

}  // namespace pym::wizard
