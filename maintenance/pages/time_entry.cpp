/*
 * Turns typed times into integers of the form HHMM and back to "HH:mm", and checks the weekly and
 * the circulation timetables built from them. The field functions rewrite the text in place and
 * return 0 or a code. The validators also normalise their entries, so the getTimeTable functions
 * are meant to run on what a validator has accepted.
 */
#include "maintenance/pages/time_entry.h"

#include <QLineEdit>
#include <algorithm>

#include "maintenance/wizard/sheet_operations.h"

namespace pym::maintenance {

namespace {

bool allOf(const QString& text, bool colon) {
  return std::all_of(text.begin(), text.end(), [colon](QChar c) {
    return (c >= QLatin1Char('0') && c <= QLatin1Char('9')) || (colon && c == QLatin1Char(':'));
  });
}

constexpr long long kDigitsCap = 1'000'000'000LL;

// The integer of a run of digits. Wrapped: only its last digits are kept (all that hours
// and minutes of a plain number depend on); else a run too long stays too large.
long long digitsValue(const QString& digits, bool wrapped) {
  long long value = 0;
  for (const QChar c : digits) {
    value = value * 10 + (c.unicode() - '0');
    // The cap keeps the value from overflowing on long input. The remainder preserves the last
    // nine digits, while the saturated value stays far above any valid hour or minute.
    if (value >= kDigitsCap) value = wrapped ? value % kDigitsCap : kDigitsCap;
  }
  return value;
}

}  // namespace

// Plain digits are read from the right: "930" gives 930, and "12345" gives 23 and 45, so 2345.
// With a colon the parts count in full, so "9:30" gives 930 and "9:75" is out of range. Empty text
// passes the digit test and yields 0, which is midnight, so callers sort it out first.
int getTimeFromString(const QString& text) {
  long long hours = 0;
  long long minutes = 0;
  if (allOf(text, false)) {
    const long long value = digitsValue(text, true);
    hours = (value / 100) % 100;
    minutes = value % 100;
  } else if (allOf(text, true)) {
    const QStringList parts = text.split(QLatin1Char(':'));
    hours = digitsValue(parts.value(0), false);
    minutes = digitsValue(parts.value(1), false);
  } else {
    return kNoTime;
  }
  if (hours > 23 || minutes > 59) return kTimeOutOfRange;
  return static_cast<int>(hours * 100 + minutes);
}

QString getStringFromTime(int value) {
  return QStringLiteral("%1:%2").arg(value / 100, 2, 10, QLatin1Char('0')).arg(value % 100, 2, 10, QLatin1Char('0'));
}

// Empty text is accepted and stays empty, "930" becomes "09:30", and a text that fails is cleared.
int normalizeTimeText(QString& text) {
  if (text.isEmpty()) return 0;
  const int value = getTimeFromString(text);
  if (value < 0) {
    text.clear();
    return value;
  }
  text = getStringFromTime(value);
  return 0;
}

int normalizeTimeString(QLineEdit* field) {
  QString text = field->text();
  const int code = normalizeTimeText(text);
  // Writing only a changed text spares the cursor position and undo history of a field that was
  // already in form.
  if (text != field->text()) field->setText(text);
  return code;
}

int timeEdited(QLineEdit* field) {
  const int code = normalizeTimeString(field);
  return code == kNoTime ? 0 : code;
}

// Acts on the fourth digit, so "0930" turns into "09:30" while typing. A text with a colon, such
// as "9:30", is left until editing ends.
int timeTyped(QLineEdit* field) {
  const QString text = field->text();
  if (text.size() != 4 || text.contains(QLatin1Char(':'))) return 0;
  return timeEdited(field);
}

namespace {

int parseOrNone(const QString& text) {
  return text.isEmpty() ? wizard::kNoScheduleTime : getTimeFromString(text);
}

QString shown(int value) {
  return value < 0 || value == wizard::kNoScheduleTime ? QString() : getStringFromTime(value);
}

bool isMissing(int value) { return value < 0 || value == wizard::kNoScheduleTime; }

}  // namespace

// Stops at the first checked day that fails; that day is already rewritten, the later ones are
// untouched. Start must be before stop on the same day, so 22:00 to 06:00 gives -228, as do equal
// times.
int validateTimeTable(std::array<DaySlot, 7>& days) {
  for (DaySlot& day : days) {
    if (!day.checked) continue;
    const int start = parseOrNone(day.start);
    const int stop = parseOrNone(day.stop);
    day.start = shown(start);
    day.stop = shown(stop);
    if (isMissing(start) || isMissing(stop)) return -227;
    if (start >= stop) return -228;
  }
  return 0;
}

void getTimeTable(const std::array<DaySlot, 7>& days, std::array<int, 7>& starts, std::array<int, 7>& stops) {
  for (std::size_t i = 0; i < days.size(); ++i) {
    starts[i] = days[i].checked ? parseOrNone(days[i].start) : wizard::kNoScheduleTime;
    stops[i] = days[i].checked ? parseOrNone(days[i].stop) : wizard::kNoScheduleTime;
  }
}

// Normalises, sorts and merges the times, then writes them back from the first field on, even when
// a later check fails. The long mark is remembered by its text, so it follows its time through the
// sorting; if several fields are marked, the last one counts.
int checkTimetable(std::vector<CirculationField>& fields) {
  std::vector<QString> times;
  QString mark = QStringLiteral("*");  // no long mark seen
  for (CirculationField& field : fields) {
    if (!field.text.isEmpty()) {
      const int code = normalizeTimeText(field.text);
      if (code < 0 && code != kNoTime) return code;
      if (code == 0) times.push_back(field.text);
    }
    if (field.longMark) mark = field.text;
  }
  // Two-digit "HH:mm" texts sort in order of time.
  std::sort(times.begin(), times.end());
  times.erase(std::unique(times.begin(), times.end()), times.end());
  for (std::size_t i = 0; i < fields.size(); ++i) {
    fields[i].text = i < times.size() ? times[i] : QString();
    fields[i].longMark = i < times.size() && times[i] == mark;
  }
  if (times.size() < 6) return -224;
  for (std::size_t i = 0; i < times.size(); ++i) {
    // The first time is measured from the last one of the day before: 22:00 becomes -200, so 01:00
    // gives a gap of 300. Differences of HHMM values are not minutes, yet the limits hold exactly
    // at one and six hours: 00:59 to 02:00 gives 141 for 61 minutes, 01:30 to 02:29 gives 99 for
    // 59.
    const int previous = i == 0 ? getTimeFromString(times.back()) - 2400 : getTimeFromString(times[i - 1]);
    const int gap = getTimeFromString(times[i]) - previous;
    if (gap < 100 || gap > 600) return -221;
  }
  if (mark == QLatin1String("*")) return -225;
  if (mark.isEmpty()) return -226;
  return 0;
}

// Fills at most eight entries, leaves the rest as they were and returns the number filled. The
// long mark is read at position count, which is the same field when the filled ones stand first,
// as checkTimetable leaves them.
int getTimeTable(const std::vector<CirculationField>& fields, std::array<int, 8>& times, std::array<bool, 8>& longs) {
  int count = 0;
  for (const CirculationField& field : fields) {
    if (field.text.isEmpty() || count >= static_cast<int>(times.size())) continue;
    times[count] = getTimeFromString(field.text);
    longs[count] = static_cast<std::size_t>(count) < fields.size() && fields[count].longMark;
    ++count;
  }
  return count;
}

}  // namespace pym::maintenance
