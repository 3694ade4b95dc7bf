#pragma once
// The maintenance application's page sets by page-set code.
#include "maintenance/wizard/AppDelegate.h"

namespace pym::maintenance {

pym::wizard::PageSetTable procedureTable();

}  // namespace pym::maintenance
