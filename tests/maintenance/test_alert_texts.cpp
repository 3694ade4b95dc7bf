// The alert of each result code says what went wrong: the code's key, and the English
// text of that key, read against the condition that produces the code.
#include <gtest/gtest.h>

#include <initializer_list>
#include <string>

#include "maintenance/wizard/ZrBidiWrap.h"
#include "platform/qt/texts.h"
#include "qt_app.h"

namespace {

struct AlertCase {
  int code;
  const char* condition;  // what makes the code, in the words of the page that checks it
  const char* key;
  std::initializer_list<const char*> says;     // each must be in the text
  std::initializer_list<const char*> saysNot;  // none may be in it
};

const AlertCase kAlerts[] = {
    {1, "the printer cannot take maintenance mode now", "IDS_ERR_MAINTE", {"maintenance mode"}, {}},
    {16, "the printer cannot take maintenance mode now", "IDS_ERR_MAINTE", {"maintenance mode"}, {}},
    // The wizard's text, which the firmware updater shows too.
    {6, "the printer reports a fault of its own", "IDS_ERR_DEVICE", {"device error"}, {}},
    {7, "the printer failed to store the value", "IDS_ERR_EEPROM_WRITE", {"store"}, {}},
    {12, "the printer refused the address settings", "IDS_IP1_FAILED1", {"IP address"}, {}},
    {13, "the printer refused the host name", "IDS_IP1_FAILED2", {"host name"}, {}},
    {19, "the printer refused the clock value", "IDS_ERR_TIME", {"time"}, {}},
    {1001, "printer not found", "IDS_ERR_UNEXPECTED_ERROR", {"not found"}, {}},
    {1004, "access to the printer denied", "IDS_ERR_UNEXPECTED_ERROR", {"denied"}, {}},
    {1007, "out of memory", "IDS_ERR_UNEXPECTED_ERROR", {"memory"}, {}},
    {1005, "no answer in time", "IDS_EER_COMMUNICATION", {"in time"}, {}},
    {1006, "an answer that cannot be read", "IDS_EER_COMMUNICATION", {"could not be read"}, {}},
    {1009, "another program holds the USB port", "IDS_ERR_USB_BUSY", {"USB", "another program"}, {}},
    {-211, "an address, mask or gateway that is not an IPv4 address", "IDS_IP1_2",
     {"IP address", "subnet mask", "default gateway"}, {}},
    {-220, "the horizontal step would carry the stored value outside -64..63", "IDS_POS_ERR_1",
     {"horizontal", "-64 to 63"}, {}},
    {-221, "a gap between consecutive times below 1 h or above 6 h, across midnight too",
     "IDS_CIRCULATION_SCHEDULE2_MESSAGEBOX1", {"at least 1 hour", "at most 6 hours", "last of the day"}, {"same"}},
    // The humidifier shows this one too: it may not speak of circulation.
    {-222, "an hour above 23 or a minute above 59", "IDS_CIRCULATION_SCHEDULE2_MESSAGEBOX3",
     {"out of range", "0 to 23", "0 to 59"}, {"circulation", "same"}},
    {-223, "a serial number not of the head's form", "IDS_ERR_HEADNO", {"6W", "6C", "four digits"}, {}},
    {-224, "fewer than six distinct times", "IDS_CIRCULATION_SCHEDULE2_MESSAGEBOX4", {"at least six"},
     {"hour apart"}},
    {-225, "no long circulation marked", "IDS_CIRCULATION_SCHEDULE2_MESSAGEBOX5", {"No long circulation"},
     {"at least one"}},
    {-226, "the long mark stands beside an empty field", "IDS_CIRCULATION_SCHEDULE2_MESSAGEBOX6",
     {"long circulation", "empty field"}, {"At most"}},
    {-227, "a ticked day with its start or stop empty or not a time", "IDS_HUMID2_MESSAGE1",
     {"start and a stop", "0 to 23", "0 to 59"}, {}},
    {-228, "a ticked day whose start is not before its stop", "IDS_HUMID2_MESSAGE2",
     {"start time must come before the stop time", "midnight"}, {}},
    {1008, "a library failure no other key names", "IDS_ERR_BUG", {"unexpected"}, {}},
    {-1006, "the check pattern could not be sent (sending code -6 less 1000)", "IDS_ERR_BUG",
     {"check pattern could not be sent"}, {}},
};

class AlertTexts : public pymtest::WithQtApp, public ::testing::TestWithParam<AlertCase> {
 protected:
  void SetUp() override {
    // As the tool has them: its own tables, the wizard's installed beneath by its window.
    static const bool texts = pym::qt::install_texts(pymtest::qtApp(), QStringLiteral("maintenance")) &&
                              pym::qt::install_texts(pymtest::qtApp(), QStringLiteral("wizard"));
    ASSERT_TRUE(texts);
  }
};

TEST_P(AlertTexts, SayTheConditionOfTheirCode) {
  const AlertCase& c = GetParam();
  const char* key = pym::wizard::ZrBidiWrap::getErrMsg(c.code);
  ASSERT_NE(key, nullptr);
  ASSERT_STREQ(key, c.key);
  const std::string text = pym::qt::text(key).toStdString();
  ASSERT_NE(text, key) << "no English text";
  for (const char* words : c.says) EXPECT_NE(text.find(words), std::string::npos) << c.condition << ": " << text;
  for (const char* words : c.saysNot) EXPECT_EQ(text.find(words), std::string::npos) << c.condition << ": " << text;
}

INSTANTIATE_TEST_SUITE_P(Codes, AlertTexts, ::testing::ValuesIn(kAlerts), [](const auto& info) {
  const int code = info.param.code;
  return (code < 0 ? "minus" + std::to_string(-code) : std::to_string(code));
});

}  // namespace
