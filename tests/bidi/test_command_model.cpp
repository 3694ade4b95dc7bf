#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "bidi/commands/command_catalogue.h"
#include "bidi/commands/version_text.h"
#include "bidi/text_format.h"

using namespace ZrBidi;
using commands::CommandDefinition;

namespace {

TEST(CommandDefinition, ConstructorsAndChainedSetters) {
  EXPECT_EQ(CommandDefinition(), CommandDefinition(false, 0, 0));
  EXPECT_EQ(CommandDefinition(true), CommandDefinition(true, 0, 0));
  EXPECT_EQ(CommandDefinition(std::uint16_t{0x87}), CommandDefinition(false, 0x87, 0));
  CommandDefinition definition;
  definition.SetIsMaintenanceModeRequired(true).SetRequestID(0x1B).SetResponseID(0x04);
  EXPECT_EQ(definition, commands::catalogue::FetchFirmwareVersion);
}

TEST(CommandCatalogue, SharedIdsAreWhereTheyBelong) {
  using namespace commands::catalogue;
  const std::pair<CommandDefinition, CommandDefinition> sharedResponse[] = {
      {UpdateFiringAdjustment, UpdateFiringAdjustmentWithIndex},
      {UpdateWhiteColorAlignment, UpdateWhiteSpecialAlignment},
      {UpdateVRating, UpdateVRatingWithIndex},
      {UpdatePrintHeadSeialNumber, UpdatePrintHeadSeialNumberWithIndex},
  };
  for (const auto& [a, b] : sharedResponse) {
    EXPECT_EQ(a.responseId, b.responseId);
    EXPECT_NE(a.requestId, b.requestId);
  }
  EXPECT_EQ(FetchFirmwareVersion, FetchFirmwareVersionForPym6);
  EXPECT_EQ(FetchRealtimeStatusPym6Sp.requestId, FetchRealtimeStatusPym6Sp.responseId);
  EXPECT_EQ(FetchLiveStatusPym6Sp.requestId, FetchLiveStatusPym6Sp.responseId);
  EXPECT_FALSE(ExecuteMaintenanceMode.maintenanceModeRequired);
}

TEST(TextHelpers, ToStrStopsAtTheFirstZero) {
  struct Case {
    std::vector<unsigned char> bytes;
    const char* text;
  };
  const Case cases[] = {{{0x41, 0x42, 0x00, 0x43}, "AB"}, {{0x41, 0x42}, "AB"}, {{}, ""}, {{0x00, 0x41}, ""}};
  for (const auto& c : cases) EXPECT_EQ(to_str(ByteRef(c.bytes)), c.text);
}

TEST(TextHelpers, StringPrintfFormatsExactly) {
  EXPECT_EQ(string_printf("%02d:%02d", 7, 5), "07:05");
  EXPECT_EQ(string_printf("%s,%s", "08:00", ""), "08:00,");
  EXPECT_EQ(string_printf("%d", 0), "0");
  const std::string long_text(5000, 'x');
  EXPECT_EQ(string_printf("%s!", long_text.c_str()), long_text + "!");
}

TEST(TextHelpers, VersionTextIsZeroFilledLowerCaseHex) {
  EXPECT_EQ(commands::string_of_version(0x01020304), "01.02.0304");
  EXPECT_EQ(commands::string_of_version(0x0A0B000C), "0a.0b.000c");
  EXPECT_EQ(commands::string_of_version(0xFFFFFFFF), "ff.ff.ffff");
}

}  // namespace
