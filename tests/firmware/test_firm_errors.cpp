// The updater's message keys for each kind of result code.
#include <string>

#include <gtest/gtest.h>

#include "firmware/firm_errors.h"

namespace {

using namespace pym::firmware;

// Puts each result code through the three key lookups, for an operation, for communication and for
// the alert, and compares them with one table. A lookup without a key returns null, which is
// turned into "(none)" so that it can be compared and printed like any other.
std::string text(const char* key) { return key ? key : "(none)"; }

TEST(FirmwareErrorKeys, EachCodeHasItsKinds) {
  // No row has both an operation and a communication key, and the alert repeats whichever is
  // there. The exceptions are -211 and -231, whose alerts name the file or the model while their
  // communication key stays the general one. Code 0 has no key at all.
  const struct {
    int code;
    const char* operation;
    const char* communication;
    const char* alert;
  } cases[] = {
      {0, nullptr, nullptr, nullptr},
      {1, "IDS_ERR_MAINTE", nullptr, "IDS_ERR_MAINTE"},
      {14, "IDS_ERR_MAINTE", nullptr, "IDS_ERR_MAINTE"},
      {18, "IDS_ERR_MAINTE", nullptr, "IDS_ERR_MAINTE"},
      {1009, "IDS_ERR_USB_BUSY", nullptr, "IDS_ERR_USB_BUSY"},
      {2, nullptr, "IDS_ERR_COMMU_1", "IDS_ERR_COMMU_1"},
      {6, nullptr, "IDS_ERR_DEVICE", "IDS_ERR_DEVICE"},
      {7, nullptr, "IDS_ERR_EEPROM_WRITE", "IDS_ERR_EEPROM_WRITE"},
      {13, nullptr, "IDS_ERR_COMMU_1", "IDS_ERR_COMMU_1"},
      {19, nullptr, "IDS_ERR_COMMU_1", "IDS_ERR_COMMU_1"},
      {1000, nullptr, "IDS_ERR_COMMU_1", "IDS_ERR_COMMU_1"},
      {1001, nullptr, "IDS_ERR_UNEXPECTED_ERROR", "IDS_ERR_UNEXPECTED_ERROR"},
      {1007, nullptr, "IDS_ERR_UNEXPECTED_ERROR", "IDS_ERR_UNEXPECTED_ERROR"},
      {1010, nullptr, "IDS_ERR_UNEXPECTED_ERROR", "IDS_ERR_UNEXPECTED_ERROR"},
      {1005, nullptr, "IDS_ERR_COMMU_1", "IDS_ERR_COMMU_1"},
      {1011, nullptr, "IDS_ERR_COMMU_1", "IDS_ERR_COMMU_1"},
      {-211, nullptr, "IDS_ERR_COMMU_1", "IDS_ERR_NOTQWF"},
      {-231, nullptr, "IDS_ERR_COMMU_1", "IDS_ERR_SUPPORT"},
      {-5, nullptr, "IDS_ERR_COMMU_1", "IDS_ERR_COMMU_1"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(text(operation_error_key(c.code)), text(c.operation)) << c.code;
    EXPECT_EQ(text(communication_error_key(c.code)), text(c.communication)) << c.code;
    EXPECT_EQ(text(error_key(c.code)), text(c.alert)) << c.code;
  }
}

}  // namespace
