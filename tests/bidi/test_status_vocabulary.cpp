/*
 * Checks the conversions from raw status words and setting codes to flags and JSON text. Flag
 * words ignore bits without a meaning, apart from the maintenance word, where any bit counts, and
 * the first platen word, where zero has a meaning of its own. Unlisted codes give null for
 * settings and "unknown" for models. Most expectations are complete JSON texts, so a renamed,
 * missing or additional member fails them.
 */
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "bidi/device_info.h"
#include "bidi/status/setting_codes.h"
#include "bidi/status/status_flags.h"

namespace ZrBidi {
namespace {

// The dump sorts keys alphabetically, so the expected texts follow that order and not the order of
// the struct members.
template <typename T>
std::string Text(const T& value) {
  return nlohmann::json(value).dump();
}

TEST(StatusFlags, PrinterStatusBits) {
  EXPECT_EQ(Text(ParsePrinterStatus(0x7F)),
            R"({"error":true,"initialized":true,"menu_active":true,"platen_operation_completed":true,)"
            R"("printing":true,"ready":true,"standby":true})");
  // 0x80 is the first bit above the seven flags and must set none of them.
  EXPECT_EQ(Text(ParsePrinterStatus(0x80)),
            R"({"error":false,"initialized":false,"menu_active":false,"platen_operation_completed":false,)"
            R"("printing":false,"ready":false,"standby":false})");
  // One bit at a time: two swapped flags would go unnoticed in the check with all bits set.
  const struct {
    unsigned int word;
    PrinterStatus flags;
  } cases[] = {
      {0x01, {.initialized = true}}, {0x02, {.standby = true}},     {0x04, {.ready = true}},
      {0x08, {.printing = true}},    {0x10, {.menu_active = true}}, {0x20, {.error = true}},
      {0x40, {.platen_operation_completed = true}},
  };
  for (const auto& c : cases) EXPECT_EQ(ParsePrinterStatus(c.word), c.flags) << c.word;
}

TEST(StatusFlags, PlatenStatusStoppingIsTheWholeWordZero) {
  EXPECT_EQ(Text(ParsePlatenStatus(0)),
            R"({"line_feeding":false,"loading":false,"operating":false,"settling":false,"stopping":true,)"
            R"("unloading":false})");
  // A bit without a flag still makes the word nonzero, so stopping is false as well and the result
  // equals the default.
  EXPECT_EQ(ParsePlatenStatus(0x20), PlatenStatus{});
  EXPECT_EQ(ParsePlatenStatus(0x80000000U), PlatenStatus{});
  // Positional values: stopping is the first member and the one that is false. Reordering the
  // struct would change what this line means.
  EXPECT_EQ(ParsePlatenStatus(0x1F), (PlatenStatus{false, true, true, true, true, true}));
  EXPECT_EQ(ParsePlatenStatus(0x02), (PlatenStatus{.line_feeding = true}));
}

TEST(StatusFlags, PlatenStatusOfTheSixColourModels) {
  EXPECT_EQ(ParsePlatenStatusPym6(0x01), PlatenStatusPym6{});
  EXPECT_EQ(ParsePlatenStatusPym6(0x80), (PlatenStatusPym6{.stopping_at_unload_position = true}));
  // 0x8E is 0x80 + 0x08 + 0x04 + 0x02, one bit for each of the four flags.
  EXPECT_EQ(Text(ParsePlatenStatusPym6(0x8E)),
            R"({"line_feeding":true,"loading":true,"stopping_at_unload_position":true,"unloading":true})");
}

TEST(StatusFlags, UnderMaintenanceIsAnyBitOfTheWord) {
  // Bits 40 and 63 have no flag of their own and lie above the low 32 bits, so a word narrowed to
  // 32 bits would wrongly read as no maintenance.
  EXPECT_EQ(ParseMaintainingStatus(1ULL << 40), (MaintainingStatus{.under_maintenance = true}));
  EXPECT_EQ(ParseMaintainingStatus(1ULL << 63), (MaintainingStatus{.under_maintenance = true}));
  EXPECT_EQ(ParseMaintainingStatus(0), MaintainingStatus{});
  // Six bits give seven true members, because under_maintenance is derived from the word and has
  // no bit of its own.
  EXPECT_EQ(Text(ParseMaintainingStatus(0x3F)),
            R"({"auto_cleaning":true,"closure_cleaning":true,"subtank_refill":true,"under_maintenance":true,)"
            R"("white_ink_circulation":true,"white_ink_refill":true,"white_tank_agitation":true})");
  EXPECT_EQ(ParseMaintainingStatus(0x04),
            (MaintainingStatus{.under_maintenance = true, .white_tank_agitation = true}));
}

// Listed codes give their text; others leave the value alone, which reads null from a fresh value.
TEST(SettingCodes, ListedCodesGiveTextOthersNull) {
  // The codes have gaps, such as 1 for the print direction, and each type has its own table: 2
  // means 10 minutes for the screen but 5 for the menu.
  const struct {
    std::string actual;
    const char* expected;
  } cases[] = {
      {Text(PrintDirection{0}), R"("bidirectional")"},
      {Text(PrintDirection{1}), "null"},
      {Text(PrintDirection{2}), R"("unidirectional")"},
      {Text(PrintDirection{6}), R"("auto")"},
      {Text(PrintDirection{7}), "null"},
      {Text(PrintDirection{255}), "null"},
      {Text(ScreenTimeout{0}), R"("none")"},
      {Text(ScreenTimeout{1}), R"("after_5_minutes")"},
      {Text(ScreenTimeout{2}), R"("after_10_minutes")"},
      {Text(ScreenTimeout{3}), R"("after_15_minutes")"},
      {Text(ScreenTimeout{4}), R"("after_30_minutes")"},
      {Text(ScreenTimeout{5}), "null"},
      {Text(MenuTimeout{0}), R"("after_a_minute")"},
      {Text(MenuTimeout{1}), R"("after_3_minutes")"},
      {Text(MenuTimeout{2}), R"("after_5_minutes")"},
      {Text(MenuTimeout{3}), "null"},
      {Text(TemperatureUnit{0}), R"("fahrenheit")"},
      {Text(TemperatureUnit{1}), R"("celsius")"},
      {Text(TemperatureUnit{2}), "null"},
      {Text(AutoCleaningStartTiming{0}), R"("conduct_before_printing")"},
      {Text(AutoCleaningStartTiming{1}), R"("conduct_after_printing")"},
      {Text(AutoCleaningStartTiming{2}), "null"},
  };
  for (const auto& c : cases) EXPECT_EQ(c.actual, c.expected);
}

TEST(SettingCodes, UnlistedCodeKeepsThePreviousValue) {
  // A caller that reuses a JSON value keeps the old text when the code is unlisted; null appears
  // only when the value starts out fresh.
  nlohmann::json value = "kept";
  to_json(value, PrintDirection{1});
  EXPECT_EQ(value, "kept");
  to_json(value, PrintDirection{6});
  EXPECT_EQ(value, "auto");
}

TEST(DeviceInfo, ModelCodesOutsideTheTableAreUnknown) {
  EXPECT_EQ(Text(ModelCode{0}), R"("unknown")");
  EXPECT_EQ(Text(ModelCode{1}), R"("pym4")");
  EXPECT_EQ(Text(ModelCode{2}), R"("pym_pro")");
  EXPECT_EQ(Text(ModelCode{3}), R"("unknown")");
  // The driver's model comes first in the struct and the device's second, while the dump puts
  // "device" first. An empty ModelCode is 0 and so reads as unknown.
  EXPECT_EQ(Text(DeviceInfo{ModelCode::PymPro, ModelCode{}}), R"({"device":"unknown","driver":"pym_pro"})");
  EXPECT_EQ(Text(DeviceInfo{}), R"({"device":"unknown","driver":"unknown"})");
}

}  // namespace
}  // namespace ZrBidi
