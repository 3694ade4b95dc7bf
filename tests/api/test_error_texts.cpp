// The index of error codes: one text per code, and every code a failed job can end with.
#include <gtest/gtest.h>

#include <set>

#include "api/error_texts.h"
#include "api/print_handle.h"

namespace {

TEST(ErrorTexts, EachCodeOnceWithWords) {
  std::set<int> seen;
  for (const pym::ErrorText& row : pym::error_texts()) {
    EXPECT_TRUE(seen.insert(row.code).second) << row.code << " is listed twice";
    EXPECT_GT(std::string_view(row.text).size(), 10u) << row.code;
  }
}

TEST(ErrorTexts, EveryCodeOfTheOptionCheckAndThePrintHandleHasItsOwnText) {
  const std::string_view general = pym::error_text(-1);
  for (const int code : {-1101, -1102, -1105, -1139, -1106, -1140, -1141, -1107, -1110, -1111, -1108,
                         -1109, -1135, -1137, -1116, -1117, -1118, -1120, -1121, -1122, -1123, -1124,
                         -1125, -1133, -1142, -1143, -1127, -1128, -1129, -1130, -1131, -1132})
    EXPECT_NE(pym::error_text(code), general) << code;
  // A full disk while the layers are appended to the job file ends with the sink's code.
  for (const int code : std::initializer_list<int>{PRINT_OPEN_FAILED, PRINT_NO_SINK, PRINT_BAND_BAD_SIZE, PRINT_BAND_WRITE_FAILED,
                         SENDDATA_APPEND_FAILED})
    EXPECT_NE(pym::error_text(code), general) << code;
}

TEST(ErrorTexts, MessageCarriesTheFileAndTheCode) {
  EXPECT_EQ(pym::error_message(-1102), "The number of copies must be 1 to 999 (-1102)");
  EXPECT_EQ(pym::error_message(-522, "/d/PYM6SP.vqa"),
            "An ink-limit file of the driver folder cannot be opened: /d/PYM6SP.vqa (-522)");
  EXPECT_EQ(pym::error_message(-31337), "The job cannot be printed (-31337)");
  EXPECT_TRUE(pym::names_a_file(-522));
  EXPECT_FALSE(pym::names_a_file(-1102));
}

}  // namespace
