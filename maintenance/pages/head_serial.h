#pragma once
// Head serial numbers and V-ratings as the operator enters them.
#include <QString>
#include <array>

namespace pym::maintenance {

// Head rows: colour 1, colour 2, white 1, white 2, special 1, special 2.
inline constexpr int kHeadRows = 6;
inline constexpr int kVRateMax = 17;

// Full-width ASCII (U+FF01 to U+FF5E) and the ideographic space to their plain forms;
// nothing else is touched.
QString halfWidth(const QString& text);
// The text as it is checked and written: half width, upper case, trimmed.
QString cleanSerial(const QString& text);
// "6", "W" for a white head or "C" for the others, a letter, four digits.
bool isHeadSerial(const QString& serial, int row);

// The popup lists V-ratings from 17 down to 0; -1 for a value outside them.
inline int vrateItem(int vrate) { return vrate >= 0 && vrate <= kVRateMax ? kVRateMax - vrate : -1; }
inline int itemVRate(int item) { return kVRateMax - item; }

// The heads of the model: four, or six with the special-ink heads.
int allHeadsMask(bool special);
// The first row not done; row 0 when all are.
int firstNotDone(int doneMask, bool special);

}  // namespace pym::maintenance
