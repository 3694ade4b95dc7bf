#include "maintenance/procedures.h"

#include "maintenance/MainPages.h"
#include "maintenance/pages/ColorPages.h"
#include "maintenance/pages/FeedPages.h"
#include "maintenance/pages/FirePages.h"
#include "maintenance/pages/PosPages.h"
#include "maintenance/pages/SamePages.h"
#include "maintenance/wizard/EmptyPages.h"
#include "maintenance/wizard/wizard_codes.h"

namespace pym::maintenance {

using namespace pym::wizard;

namespace {

template <typename Pages>
PageSetRow Fresh() {
  return PageSetRow{[](std::uint8_t) { return std::make_shared<Pages>(); }};
}

}  // namespace

PageSetTable procedureTable() {
  // One row per procedure; a procedure still without pages shows EmptyPages.
  return PageSetTable{
      {kPageMain, PageSetRow{[](std::uint8_t) { return std::make_shared<MainPages>(); }, true}},
      {kPageVRate, Fresh<EmptyPages>()},
      {kPageColor, Fresh<ColorPages>()},
      {kPageFire, Fresh<FirePages>()},
      {kPageSame, Fresh<SamePages>()},
      {kPageFeed, Fresh<FeedPages>()},
      {kPagePos, Fresh<PosPages>()},
      {kPageTime, Fresh<EmptyPages>()},
      {kPageCirc, Fresh<EmptyPages>()},
      {kPageHumid, Fresh<EmptyPages>()},
      {kPageIp, PageSetRow{[](std::uint8_t) { return std::make_shared<EmptyPages>(); }, false, true}},
      {kPageLog, Fresh<EmptyPages>()},
  };
}

}  // namespace pym::maintenance
