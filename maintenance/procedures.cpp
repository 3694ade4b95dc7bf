#include "maintenance/procedures.h"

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
      {kPageMain, PageSetRow{[](std::uint8_t) { return std::make_shared<EmptyPages>(); }, true}},
      {kPageVRate, Fresh<EmptyPages>()},
      {kPageColor, Fresh<EmptyPages>()},
      {kPageFire, Fresh<EmptyPages>()},
      {kPageSame, Fresh<EmptyPages>()},
      {kPageFeed, Fresh<EmptyPages>()},
      {kPagePos, Fresh<EmptyPages>()},
      {kPageTime, Fresh<EmptyPages>()},
      {kPageCirc, Fresh<EmptyPages>()},
      {kPageHumid, Fresh<EmptyPages>()},
      {kPageIp, PageSetRow{[](std::uint8_t) { return std::make_shared<EmptyPages>(); }, false, true}},
      {kPageLog, Fresh<EmptyPages>()},
  };
}

}  // namespace pym::maintenance
