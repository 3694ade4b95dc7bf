#pragma once
// The one integer a page set reports: 0 or above a button mask, below 0 a page-set code.

namespace pym::wizard {

// WizardButtonMask bits.
inline constexpr int kButtonClose = 1;
inline constexpr int kButtonBack = 2;
inline constexpr int kButtonNext = 4;
inline constexpr int kButtonFinish = 8;

// WizardPageCode values of the maintenance application; the firmware updater has only -1.
enum PageCode : int {
  kPageMain = -1,
  kPageVRate = -2,
  kPageColor = -3,
  kPageFire = -4,
  kPageSame = -5,
  kPageFeed = -6,
  kPagePos = -7,
  kPageTime = -8,
  kPageCirc = -9,
  kPageHumid = -10,
  kPageIp = -11,
  kPageLog = -12,
};

}  // namespace pym::wizard
