#pragma once
// The rules the adjustment procedures share, free of widgets: which head rows a head
// page offers and preselects, when every head is done, the button masks, and how a
// popup index becomes the step sent to the printer.
#include <cstdint>
#include <string>
#include <vector>

namespace pym::maintenance::adjust {

// Bit n of a done mask is head row n.
struct HeadRows {
  int count;
  std::uint32_t offered;
};
HeadRows colorRows(bool special);  // colour, (white never), special
HeadRows fireRows(bool special);   // colour 1, 2, white 1, 2, special 1, 2
HeadRows sameRows(bool special);   // colour, white, special

// The first offered row not yet done; row 0 when all are done.
int preselect(const HeadRows& rows, std::int32_t done);
// A row the model has not is shown as done, so that nothing seems left to do.
bool showsDone(const HeadRows& rows, std::int32_t done, int row);
bool allDone(const HeadRows& rows, std::int32_t done);

// Where the shared pages of a page set are; -1 for a page it has not.
struct PageRoles {
  int prepare = 0;  // the preparation box enables Next
  int check = 5;    // Close and Next only
  int result = 6;   // Next only once Yes is chosen
};
// resultColumn: 0 Yes, 1 No, -1 none.
int buttonMask(const PageRoles& roles, int page, bool prepared, int resultColumn);

// Steps by popup index.
inline int colorStep(int index) { return index - 4; }
inline int fireStep(int index) { return 4 - index; }
inline int sameStep(int index) { return 8 - index; }
inline int positionStepX(int index) { return 6 - index; }
inline int positionStepY(int index) { return index - 6; }
inline int feedStep(int index) { return 10 - index; }
// The belt values go out as bytes (index 12 is 254, which the printer reads as -2).
inline int beltByte(int index) { return feedStep(index) & 0xFF; }

inline constexpr int kColorDefault = 4;
inline constexpr int kFireDefault = 4;
inline constexpr int kSameDefault = 8;
inline constexpr int kPositionDefault = 6;
inline constexpr int kFeedDefault = 10;

// The popup's items: the signed step each index sends.
std::vector<std::string> stepItems(int count, int (*step)(int));
// The firing popup's scale "1" to "9".
std::vector<std::string> scaleItems(int count);

// The horizontal position correction may not carry the stored value out of a byte.
inline constexpr int kPositionOutOfRange = -220;
bool positionFits(std::int8_t stored, int step);

}  // namespace pym::maintenance::adjust
