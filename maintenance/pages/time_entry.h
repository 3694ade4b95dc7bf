#pragma once
// Typing schedule times: the rules of the humidifier and circulation pages, on texts so
// that they can be checked without a window. A time value is hour*100 + minute.
#include <QString>
#include <array>
#include <vector>

class QLineEdit;

namespace pym::maintenance {

inline constexpr int kNoTime = -1;        // the text is no time
inline constexpr int kTimeOutOfRange = -222;

// "0930", "930", "9:30" and "9:5" are times; hours above 23 or minutes above 59 are -222.
int getTimeFromString(const QString& text);
QString getStringFromTime(int value);  // "%02d:%02d"

// An empty text gives 0 and stays; a time is rewritten "HH:MM" (0); anything else is
// emptied and its code returned.
int normalizeTimeText(QString& text);
int normalizeTimeString(QLineEdit* field);
// The user typed in a time field: four characters without ":" are a whole time and are
// normalised at once. Returns the code to alert, 0 for none (an unreadable text is only
// emptied).
int timeTyped(QLineEdit* field);
// The user finished editing a time field: normalised, with the code to alert.
int timeEdited(QLineEdit* field);

// One weekday of the humidifier schedule as the page shows it.
struct DaySlot {
  bool checked = false;
  QString start;
  QString stop;
};
// Checks the checked days in order, rewriting their texts, until the first bad one:
// -227 a missing or unreadable time, -228 a start not before its stop.
int validateTimeTable(std::array<DaySlot, 7>& days);
// The days as the printer takes them: unchecked days and empty texts have no time.
void getTimeTable(const std::array<DaySlot, 7>& days, std::array<int, 7>& starts, std::array<int, 7>& stops);

// One field of the circulation schedule with its long mark.
struct CirculationField {
  QString text;
  bool longMark = false;
};
// Normalises, removes duplicates and sorts the times into the first fields, then checks
// them: -222 a time out of range, -224 fewer than six, -221 a gap (midnight included)
// under one or over six hours, -225 no long mark, -226 a mark beside no time.
int checkTimetable(std::vector<CirculationField>& fields);
// The non-empty fields in order; a time's long flag is the mark of its position.
int getTimeTable(const std::vector<CirculationField>& fields, std::array<int, 8>& times, std::array<bool, 8>& longs);

}  // namespace pym::maintenance
