// The rules of the schedule, address, log and head pages on their own: times typed,
// the humidifier's and the circulation's checks, addresses, log names, head serials.
#include <gtest/gtest.h>

#include <QDateTime>
#include <QTimeZone>
#include <filesystem>

#include "maintenance/pages/head_serial.h"
#include "maintenance/pages/ip_address.h"
#include "maintenance/pages/log_file.h"
#include "maintenance/pages/time_entry.h"
#include "support/temp_dir.h"

using namespace pym::maintenance;

namespace {

struct TimeCase {
  const char* text;
  // Hours times 100 plus minutes, so 930 is 09:30. A negative value is an error: -1 for unreadable
  // text, -222 for a time out of range.
  int value;
  const char* normalised;  // the text after normalising
};

// Digits alone are read from the right: the last two are minutes, the two before them hours, and
// anything further left is dropped, so "7" is 00:07 and "12345" is 23:45. With a colon the parts
// are split there and seconds are ignored. 24:00 is out of range. Spaces, points and full-width
// digits are unreadable.
TEST(TimeEntry, TextsToTimeValues) {
  const TimeCase cases[] = {
      {"0930", 930, "09:30"}, {"930", 930, "09:30"}, {"7", 7, "00:07"},  {"12345", 2345, "23:45"},
      {"9:5", 905, "09:05"},  {"9:05:59", 905, "09:05"}, {"23:59", 2359, "23:59"}, {"2460", -222, ""},
      {"24:00", -222, ""},    {"25:00", -222, ""},   {"ab12", -1, ""},   {"9.30", -1, ""},
      {" 930", -1, ""},       {"０９３０", -1, ""},
  };
  for (const TimeCase& c : cases) {
    EXPECT_EQ(getTimeFromString(QString::fromUtf8(c.text)), c.value) << c.text;
    QString text = QString::fromUtf8(c.text);
    // The function answers 0 for success, not the time, and empties the text when it returns an
    // error.
    EXPECT_EQ(normalizeTimeText(text), c.value < 0 ? c.value : 0) << c.text;
    EXPECT_EQ(text, QString::fromUtf8(c.normalised)) << c.text;
  }
  // An empty text is no error here; the callers that need a time have to test for emptiness
  // themselves.
  QString empty;
  EXPECT_EQ(normalizeTimeText(empty), 0);
  EXPECT_TRUE(empty.isEmpty());
  EXPECT_EQ(getStringFromTime(905), "09:05");
  // A very long run of digits keeps its last ones instead of overflowing.
  EXPECT_EQ(getTimeFromString(QStringLiteral("99999999999999990930")), 930);
  // The hour part doesn't fit in 32 bits and still has to come out as out of range. Leading zeros,
  // however many, do no harm, as the next line shows.
  EXPECT_EQ(getTimeFromString(QStringLiteral("10000000000:00")), -222);
  EXPECT_EQ(getTimeFromString(QStringLiteral("00000000000009:5")), 905);
}

// Fills the days from the first on; the rest stay unchecked with empty texts. At most seven may be
// given, since the copy has no bound of its own.
std::array<DaySlot, 7> Week(std::initializer_list<DaySlot> first) {
  std::array<DaySlot, 7> days{};
  std::copy(first.begin(), first.end(), days.begin());
  return days;
}

struct WeekCase {
  const char* name;
  std::array<DaySlot, 7> days;
  int code;
  std::array<DaySlot, 7> rewritten;
};

// A checked day needs two readable times, or the result is -227. The out-of-range 25:00 ends there
// too, because normalising has emptied it. The stop has to be later than the start on the same
// day: equal times and 22:00 to 02:00 both give -228. An unchecked day is neither judged nor
// rewritten, so its "garbage" stays.
TEST(HumidifierCheck, CheckedDaysOnly) {
  const WeekCase cases[] = {
      {"good", Week({{true, "900", "1800"}, {false, "garbage", ""}}), 0,
       Week({{true, "09:00", "18:00"}, {false, "garbage", ""}})},
      {"empty_stop", Week({{true, "09:00", ""}}), -227, Week({{true, "09:00", ""}})},
      {"out_of_range_start", Week({{true, "25:00", "18:00"}}), -227, Week({{true, "", "18:00"}})},
      {"unreadable_stop", Week({{true, "09:00", "x"}}), -227, Week({{true, "09:00", ""}})},
      {"equal", Week({{true, "10:00", "10:00"}}), -228, Week({{true, "10:00", "10:00"}})},
      {"over_midnight", Week({{true, "22:00", "02:00"}}), -228, Week({{true, "22:00", "02:00"}})},
      // The first bad day ends the check; later days keep their texts.
      {"first_bad_ends", Week({{true, "8", ""}, {true, "930", "1000"}}), -227,
       Week({{true, "00:08", ""}, {true, "930", "1000"}})},
      {"none_checked", Week({}), 0, Week({})},
  };
  for (const WeekCase& c : cases) {
    // The check rewrites the texts in place, so it works on a copy and leaves the case as it was.
    std::array<DaySlot, 7> days = c.days;
    EXPECT_EQ(validateTimeTable(days), c.code) << c.name;
    for (int i = 0; i < 7; ++i) {
      EXPECT_EQ(days[i].start, c.rewritten[i].start) << c.name << " day " << i;
      EXPECT_EQ(days[i].stop, c.rewritten[i].stop) << c.name << " day " << i;
    }
  }
  std::array<int, 7> starts{}, stops{};
  // An unchecked day gives 0xFFFF for both times even if texts are filled in, as on the second
  // day. An empty text on a checked day gives 0xFFFF for that time alone, as for the third day's
  // stop.
  getTimeTable(Week({{true, "09:00", "18:00"}, {false, "10:00", "11:00"}, {true, "07:30", ""}}), starts, stops);
  EXPECT_EQ(starts, (std::array<int, 7>{900, 0xFFFF, 730, 0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF}));
  EXPECT_EQ(stops, (std::array<int, 7>{1800, 0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF}));
}

// Makes the full eight fields whatever number of texts is given, the missing ones empty. The marks
// are field indexes, -1 for none; a mark may point at an empty field.
std::vector<CirculationField> Fields(std::vector<const char*> texts, int mark = -1, int mark2 = -1) {
  std::vector<CirculationField> fields;
  for (std::size_t i = 0; i < 8; ++i)
    fields.push_back({i < texts.size() ? QString::fromUtf8(texts[i]) : QString(),
                      static_cast<int>(i) == mark || static_cast<int>(i) == mark2});
  return fields;
}

struct CircCase {
  const char* name;
  std::vector<CirculationField> fields;
  int code;
  // Sorted, without empty, unreadable or repeated times, and followed by empty fields. This holds
  // for the failing cases here too.
  std::vector<const char*> times;  // the fields afterwards
  int markedField;                 // the one field with its mark afterwards, -1 none
};

// At least six different times are needed (-224), with one mark (-225 without any, -226 beside an
// empty field). Neighbouring times may be neither too close nor too far apart (-221): one hour
// passes, 45 minutes and 6:30 don't. The gap over midnight counts as well: 11:00 to 06:00 is 19
// hours. Gaps have to be measured in minutes, since 1030 - 945 is 85 although only 45 minutes lie
// between.
TEST(CirculationCheck, SortsCountsAndMeasuresTheGaps) {
  // The sorted four-hour timetable that several cases below end in.
  const std::vector<const char*> every4 = {"00:00", "04:00", "08:00", "12:00", "16:00", "20:00"};
  const CircCase cases[] = {
      {"every_four_hours", Fields({"2000", "0", "400", "800", "1200", "1600"}, 0), 0, every4, 5},
      {"gap_over_six_hours", Fields({"00:00", "04:00", "08:00", "12:00", "16:00", "22:30"}, 1), -221,
       {"00:00", "04:00", "08:00", "12:00", "16:00", "22:30"}, 1},
      {"forty_five_minutes", Fields({"09:45", "10:30", "14:00", "18:00", "22:00", "03:00"}, 0), -221,
       {"03:00", "09:45", "10:30", "14:00", "18:00", "22:00"}, 1},
      {"one_hour", Fields({"09:45", "10:45", "14:00", "18:00", "22:00", "03:00", "06:00"}, 0), 0,
       {"03:00", "06:00", "09:45", "10:45", "14:00", "18:00", "22:00"}, 2},
      {"midnight_gap_too_long", Fields({"06:00", "07:00", "08:00", "09:00", "10:00", "11:00"}, 0), -221,
       {"06:00", "07:00", "08:00", "09:00", "10:00", "11:00"}, 0},
      {"duplicates_count_once", Fields({"04:00", "00:00", "04:00", "08:00", "12:00", "16:00", "20:00"}, 2), 0,
       every4, 1},
      {"five_times", Fields({"16:00", "", "04:00", "12:00", "00:00", "04:00", "08:00"}, 0), -224,
       {"00:00", "04:00", "08:00", "12:00", "16:00"}, 4},
      {"no_mark", Fields({"00:00", "04:00", "08:00", "12:00", "16:00", "20:00"}), -225, every4, -1},
      {"mark_beside_empty", Fields({"00:00", "04:00", "08:00", "12:00", "16:00", "20:00"}, 7), -226, every4, -1},
      {"two_marks_later_counts", Fields({"00:00", "04:00", "08:00", "12:00", "16:00", "20:00"}, 1, 4), 0, every4, 4},
      {"unreadable_skipped", Fields({"00:00", "04:00", "xx", "08:00", "12:00", "16:00", "20:00"}, 0), 0, every4, 0},
  };
  for (const CircCase& c : cases) {
    std::vector<CirculationField> fields = c.fields;
    EXPECT_EQ(checkTimetable(fields), c.code) << c.name;
    for (std::size_t i = 0; i < 8; ++i) {
      EXPECT_EQ(fields[i].text, QString::fromUtf8(i < c.times.size() ? c.times[i] : "")) << c.name << " " << i;
      // A mark travels with its time: 20:00, marked in field 0, ends in field 5. It also survives
      // on the merged time when the repeated one carried it. Checking all eight fields catches a
      // second mark left behind.
      EXPECT_EQ(fields[i].longMark, static_cast<int>(i) == c.markedField) << c.name << " " << i;
    }
  }
  // Out of range ends the check at once: that field is emptied, the others stay as typed.
  std::vector<CirculationField> fields = Fields({"0400", "25:00", "0800"}, 0);
  EXPECT_EQ(checkTimetable(fields), -222);
  // The fields are normalised in turn, so the one ahead of the bad field has already been
  // rewritten, while the one after it hasn't been reached.
  EXPECT_EQ(fields[0].text, "04:00");
  EXPECT_EQ(fields[1].text, "");
  EXPECT_EQ(fields[2].text, "0800");

  std::array<int, 8> times{};
  std::array<bool, 8> longs{};
  // The result is the number of times. It is needed because unused places are 0, which is also the
  // value of 00:00.
  EXPECT_EQ(getTimeTable(Fields({"00:00", "04:00", "08:00", "12:00", "16:00", "20:00"}, 3), times, longs), 6);
  EXPECT_EQ(times, (std::array<int, 8>{0, 400, 800, 1200, 1600, 2000, 0, 0}));
  EXPECT_EQ(longs, (std::array<bool, 8>{false, false, false, true, false, false, false, false}));
}

TEST(Addresses, DottedFormsOfInetAton) {
  struct Case {
    const char* text;
    bool good;
    std::uint32_t value;
  };
  const Case cases[] = {
      {"192.168.0.1", true, 0xC0A80001}, {"10.1", true, 0x0A000001},     {"255.255.255.0", true, 0xFFFFFF00},
      {"0x7f.1", true, 0x7F000001},      {"192.168.0.300", false, 0},    {"", false, 0},
      {"abc", false, 0},                 {"1.2.3.4.5", false, 0},        {"１.2.3.4", false, 0},
      {"10.0.0.1 x", false, 0},          {" 10.0.0.1", false, 0},        {"10.0.0.1\n", false, 0},
  };
  for (const Case& c : cases) {
    // Starts at a value that no case expects, so a failure has to set the result to 0 and not just
    // leave it alone.
    std::uint32_t value = 77;
    EXPECT_EQ(addressUInt(QString::fromUtf8(c.text), value), c.good) << c.text;
    EXPECT_EQ(value, c.value) << c.text;
  }
  EXPECT_EQ(addressString(0xC0A800FE), "192.168.0.254");
  EXPECT_EQ(addressString(0), "0.0.0.0");
  // Letters, digits, hyphens and points stay; the space, the underscore, the slash and the
  // accented letter are dropped.
  EXPECT_EQ(filterHostname(QStringLiteral("my printer_1")), "myprinter1");
  EXPECT_EQ(filterHostname(QString::fromUtf8("shop-7.lan/é")), "shop-7.lan");
}

TEST(LogFile, NameFromTheSerialAndTheTimeInUtc) {
  // 09:05 UTC, an hour later in the zone it is given in: the name keeps UTC.
  const QDateTime when(QDate(2024, 3, 7), QTime(10, 5), QTimeZone(3600));
  // The last four characters of the serial are taken first and cleaned afterwards: "12/../AB"
  // gives "./AB" and then "__AB". A shorter serial is used whole. One literal below is split
  // before its 9, as the hexadecimal escape would otherwise swallow that digit.
  const struct {
    const char* serial;
    const char* name;
  } cases[] = {
      {"1234", "PYM6E_xxxx1234_240307_0905.log"},
      {"SN001234", "PYM6E_xxxx1234_240307_0905.log"},
      {"ABCDEFGHIJ", "PYM6E_xxxxEFGH_240307_0905.log"},
      {"AB", "PYM6E_xxxxAB_240307_0905.log"},
      {"", "PYM6E_xxxx_240307_0905.log"},
      {"12/../AB", "PYM6E_xxxx__AB_240307_0905.log"},
      {"1234\n\x01\x7f" "9", "PYM6E_xxxx___9_240307_0905.log"},
      {"12é4", "PYM6E_xxxx12_4_240307_0905.log"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(logFileName(QString::fromUtf8(c.serial), when), QString::fromUtf8(c.name)) << c.serial;
}

TEST(LogFile, DocumentsIsProposedWhereItExistsElseTheHomeFolder) {
  pymtest::TempDir home;
  const QString homePath = QString::fromStdString(home.path().string());
  const QString documents = homePath + QStringLiteral("/Documents");
  EXPECT_EQ(logFolder(documents, homePath), homePath) << "no Documents folder";
  // A regular file of that name must not be taken for the folder.
  home.write("Documents", "a file, not a folder");
  EXPECT_EQ(logFolder(documents, homePath), homePath);
  // The file has to go first, as a directory can't be created over it.
  std::filesystem::remove(home.path() / "Documents");
  std::filesystem::create_directory(home.path() / "Documents");
  EXPECT_EQ(logFolder(documents, homePath), documents);
  EXPECT_EQ(logFolder(QString(), homePath), homePath) << "no Documents location at all";
}

TEST(LogFile, CreatingTheFile) {
  pymtest::TempDir dir;
  const std::string path = (dir / "log.log").string();
  dir.write("log.log", "old contents");
  EXPECT_TRUE(isCreateFile(QString::fromStdString(path)));
  // Creating empties a file that already exists, so its old contents are lost at this point.
  EXPECT_EQ(std::filesystem::file_size(path), 0u);
  // Below a regular file nothing can be created, whoever runs this.
  EXPECT_FALSE(isCreateFile(QString::fromStdString(path + "/inner.log")));
  // A missing parent folder is a failure; it isn't created on the way.
  EXPECT_FALSE(isCreateFile(QString::fromStdString((dir / "missing" / "x.log").string())));
}

// Cleaning folds full-width characters, turns letters to capitals and trims spaces at both ends,
// but keeps one in the middle, which then fails the check. A good serial is a prefix and exactly
// four digits, and the prefix has to suit the row: 6WA passes for rows 2 and 3, 6CA for rows 0 and
// 4. Superscript digits are neither folded nor accepted.
TEST(HeadSerial, CleanedAndChecked) {
  const struct {
    const char* typed;
    int row;
    const char* cleaned;
    bool good;
  } cases[] = {
      {"6wa1234", 2, "6WA1234", true},
      {"\u3000６ｗａ１２３４ ", 3, "6WA1234", true},
      {" 6ca1234\t", 0, "6CA1234", true},
      {"6SA1234", 5, "6SA1234", false},
      {"6CA1234", 4, "6CA1234", true},
      {"6CA1234", 2, "6CA1234", false},
      {"6WA1234", 1, "6WA1234", false},
      {"6WA123", 2, "6WA123", false},
      {"6WA12345", 2, "6WA12345", false},
      {"6WA¹²³⁴", 2, "6WA¹²³⁴", false},
      {"6WA１２３", 2, "6WA123", false},
      {"6W 1234", 2, "6W 1234", false},
  };
  for (const auto& c : cases) {
    const QString cleaned = cleanSerial(QString::fromUtf8(c.typed));
    EXPECT_EQ(cleaned, QString::fromUtf8(c.cleaned)) << c.typed;
    // The check gets the cleaned text: "6wa1234" as typed is good only because cleaning has made
    // it 6WA1234.
    EXPECT_EQ(isHeadSerial(cleaned, c.row), c.good) << c.typed << " row " << c.row;
  }
  // Only the full-width block and the ideographic space are folded.
  EXPECT_EQ(halfWidth(QString::fromUtf8("ｦ①Ａ")), QString::fromUtf8("ｦ①A"));
}

TEST(HeadSerial, VRatingItemsAndDoneHeads) {
  // The list runs downwards, item = 17 - rating, so 17 is item 0 and item 5 is 12. Ratings outside
  // the list, such as 0xFF, give -1, meaning no item.
  EXPECT_EQ(vrateItem(17), 0);
  EXPECT_EQ(vrateItem(0), 17);
  EXPECT_EQ(vrateItem(0xFF), -1);
  EXPECT_EQ(vrateItem(-1), -1);
  EXPECT_EQ(itemVRate(5), 12);
  // The result is the lowest clear bit among the heads present: six with special heads, four
  // without. With 0b101111 that is head 4; once all are done it starts again at 0.
  EXPECT_EQ(firstNotDone(0, true), 0);
  EXPECT_EQ(firstNotDone(0b000111, true), 3);
  EXPECT_EQ(firstNotDone(0b101111, true), 4);
  EXPECT_EQ(firstNotDone(0b111111, true), 0);
  EXPECT_EQ(firstNotDone(0b001111, false), 0);  // no special heads: all done
  EXPECT_EQ(allHeadsMask(false), 0x0F);
  EXPECT_EQ(allHeadsMask(true), 0x3F);
}

}  // namespace
