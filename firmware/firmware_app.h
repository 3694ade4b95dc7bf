#pragma once
// The firmware updater's wizard: one page set, made new for each run, Finish in Next's
// place, alerts keyed by the updater's own table.
#include "maintenance/wizard/AppDelegate.h"

namespace pym::firmware {

wizard::PageSetTable pageSetTable();
wizard::AppOptions appOptions();

}  // namespace pym::firmware
