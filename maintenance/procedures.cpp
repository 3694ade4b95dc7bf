/*
 * Builds the table in which AppDelegate looks up a page-set code. The rows hold factories, not
 * page sets, so a procedure's widgets are built only when its code is shown; the main page set is
 * made at launch and kept instead.
 */
#include "maintenance/procedures.h"

#include "maintenance/MainPages.h"
#include "maintenance/pages/ColorPages.h"
#include "maintenance/pages/FeedPages.h"
#include "maintenance/pages/FirePages.h"
#include "maintenance/pages/PosPages.h"
#include "maintenance/pages/SamePages.h"
#include "maintenance/pages/CircPages.h"
#include "maintenance/pages/HumidPages.h"
#include "maintenance/pages/IpPages.h"
#include "maintenance/pages/LogPages.h"
#include "maintenance/pages/TimePages.h"
#include "maintenance/pages/VRatePages.h"
#include "maintenance/wizard/EmptyPages.h"
#include "maintenance/wizard/wizard_codes.h"

namespace pym::maintenance {

using namespace pym::wizard;

namespace {

// The lambda drops the assign byte and makes a new object at each call, so no widget of an earlier
// visit to the procedure is reused.
template <typename Pages>
PageSetRow Fresh() {
  return PageSetRow{[](std::uint8_t) { return std::make_shared<Pages>(); }};
}

}  // namespace

// The trailing flags of a written-out row are keep and asksAssign, in that order; Fresh() leaves
// both false.
PageSetTable procedureTable() {
  // One row per procedure; a procedure still without pages shows EmptyPages.
  return PageSetTable{
      {kPageMain, PageSetRow{[](std::uint8_t) { return std::make_shared<MainPages>(); }, true}},
      {kPageVRate, Fresh<VRatePages>()},
      {kPageColor, Fresh<ColorPages>()},
      {kPageFire, Fresh<FirePages>()},
      {kPageSame, Fresh<SamePages>()},
      {kPageFeed, Fresh<FeedPages>()},
      {kPagePos, Fresh<PosPages>()},
      {kPageTime, Fresh<TimePages>()},
      {kPageCirc, Fresh<CircPages>()},
      {kPageHumid, Fresh<HumidPages>()},
      {kPageIp, PageSetRow{[](std::uint8_t assign) { return std::make_shared<IpPages>(assign); }, false, true}},
      {kPageLog, Fresh<LogPages>()},
  };
}

}  // namespace pym::maintenance
