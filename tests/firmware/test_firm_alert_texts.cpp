// The updater's alerts and finish page say what went wrong: the key of each code and its
// English text, read against the condition that produces the code.
#include <gtest/gtest.h>

#include <initializer_list>
#include <string>

#include "firmware/firm_errors.h"
#include "maintenance/qt_app.h"
#include "platform/qt/texts.h"

namespace {

// Runs one test for each listed result code: the code is turned into a message key, the key into
// its English text, and the text is searched for the words that tell the user what happened. The
// Qt text tables must be installed before the first lookup, which the fixture sees to. The
// condition is printed on a failure and is not itself checked.
struct AlertCase {
  int code;
  const char* condition;
  const char* key;
  std::initializer_list<const char*> says;
};

// Codes may share a key, and then one text has to carry the words of them all: IDS_ERR_COMMU_1
// must speak of failed communication for 1005 and of an answer with an error for 2.
const AlertCase kAlerts[] = {
    {1, "the printer cannot take maintenance mode now", "IDS_ERR_MAINTE", {"cannot take the update now"}},
    {1009, "another program holds the USB port", "IDS_ERR_USB_BUSY", {"USB", "another program"}},
    {6, "the printer reports a fault of its own", "IDS_ERR_DEVICE", {"device error"}},
    {7, "the printer failed to store the data", "IDS_ERR_EEPROM_WRITE", {"store"}},
    {1002, "a printer the library does not support", "IDS_ERR_UNEXPECTED_ERROR", {"not supported"}},
    {1010, "a system service failed", "IDS_ERR_UNEXPECTED_ERROR", {"system service"}},
    {1005, "no answer in time", "IDS_ERR_COMMU_1", {"Communication with the printer failed"}},
    {2, "a printer result no other key names", "IDS_ERR_COMMU_1", {"answered with an error"}},
    {-211, "wrong model or format word, checksum mismatch, short or unreadable file", "IDS_ERR_NOTQWF",
     {"not a valid firmware file", "model", "format", "checksum"}},
    {-231, "the printer's model code is not the supported one", "IDS_ERR_SUPPORT", {"not supported"}},
};

class FirmwareAlertTexts : public pymtest::WithQtApp, public ::testing::TestWithParam<AlertCase> {
 protected:
  // SetUp runs for each code, but the static is set once per process, so the tables are not
  // installed again. If either fails, every case fails.
  void SetUp() override {
    // As the updater has them: its own tables, the wizard's installed beneath by its window.
    static const bool texts = pym::qt::install_texts(pymtest::qtApp(), QStringLiteral("firmware")) &&
                              pym::qt::install_texts(pymtest::qtApp(), QStringLiteral("wizard"));
    ASSERT_TRUE(texts);
  }
};

TEST_P(FirmwareAlertTexts, SayTheConditionOfTheirCode) {
  const AlertCase& c = GetParam();
  const char* key = pym::firmware::error_key(c.code);
  ASSERT_NE(key, nullptr);
  ASSERT_STREQ(key, c.key);
  const std::string text = pym::qt::text(key).toStdString();
  // A key without a text comes back as the key itself.
  ASSERT_NE(text, key) << "no English text";
  for (const char* words : c.says) EXPECT_NE(text.find(words), std::string::npos) << c.condition << ": " << text;
}

// Test names may not hold a minus sign, so -211 becomes "minus211".
INSTANTIATE_TEST_SUITE_P(Codes, FirmwareAlertTexts, ::testing::ValuesIn(kAlerts), [](const auto& info) {
  const int code = info.param.code;
  return (code < 0 ? "minus" + std::to_string(-code) : std::to_string(code));
});

}  // namespace
