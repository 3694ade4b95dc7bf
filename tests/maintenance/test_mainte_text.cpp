// Version words, allowed-character checks and dates in the fixed locale.
#include <gtest/gtest.h>

#include <QDateTime>
#include <QTimeZone>

#include "maintenance/wizard/mainte_text.h"
#include "support/time_zone.h"

using namespace pym::wizard;

// With the points gone, "1.02.0003" becomes 1020003 and reads as 0x01020003. Reading ends at the
// first character that isn't a hexadecimal digit, so "12.3g" gives 0x123 and "xyz" gives 0.
TEST(VersionValue, PointsRemovedReadAsHexadecimal) {
  const std::pair<const char*, std::uint32_t> cases[] = {
      {"1.02.0003", 0x01020003u}, {"0a.0b.000c", 0x0A0B000Cu}, {"FF.FF.FFFF", 0xFFFFFFFFu},
      {"", 0u},                   {"xyz", 0u},                 {"12.3g", 0x123u}};
  for (const auto& [text, value] : cases) EXPECT_EQ(versionValue(QString::fromLatin1(text)), value) << text;
}

// An empty text passes, so a caller that needs some input has to check for that separately.
TEST(ScanCharSet, WholeTextFromTheSet) {
  const QString digits = QStringLiteral("0123456789");
  EXPECT_TRUE(scanCharSet(QString(), digits));
  EXPECT_TRUE(scanCharSet(QStringLiteral("0815"), digits));
  EXPECT_FALSE(scanCharSet(QStringLiteral("08 15"), digits));
  EXPECT_FALSE(scanCharSet(QStringLiteral("12a"), digits));
}

TEST(StringWithFormat, SystemTimeZoneAndEnglishNames) {
  // POSIX zone strings count westward, so JST-9 is nine hours ahead of UTC: 23:05 on 31 December
  // becomes 08:05 on 1 January.
  pymtest::ScopedTimeZone zone("JST-9");
  const QDateTime utc(QDate(2026, 12, 31), QTime(23, 5, 7), Qt::UTC);
  EXPECT_EQ(stringWithFormat(utc, QStringLiteral("HH:mm")), "08:05");
  EXPECT_EQ(stringWithFormat(utc, QStringLiteral("yyyyMMdd ddd MMM")), "20270101 Fri Jan");
}
