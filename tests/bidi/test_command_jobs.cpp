// Every single-form command class as Pym4Command sends it: request id, maintenance-mode
// request, payload size after filling, and the reply id it waits for.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "bidi/commands/CirculationSchedule.h"
#include "bidi/commands/HumidifySchedule.h"
#include "bidi/commands/alignment.h"
#include "bidi/commands/carriage_correction.h"
#include "bidi/commands/firing_adjustment.h"
#include "bidi/commands/firmware_versions.h"
#include "bidi/commands/identifiers.h"
#include "bidi/commands/local_time.h"
#include "bidi/commands/maintenance_mode.h"
#include "bidi/commands/network_settings.h"
#include "bidi/commands/platen.h"
#include "bidi/commands/print_head_serial_number.h"
#include "bidi/commands/push_button.h"
#include "bidi/commands/pym4_command.h"
#include "bidi/commands/start_print.h"
#include "bidi/commands/status_queries.h"
#include "bidi/commands/v_rating.h"

using namespace ZrBidi;
using namespace ZrBidi::commands;

namespace {

struct Sent {
  Pym4RequestJob job;
  std::uint16_t responseId;
};

template <typename T>
Sent Send(const T& command) {
  return Sent{Pym4Command<T>(command).CreateRequest(7), command.GetCommandDefinition().responseId};
}

struct Row {
  const char* name;
  std::function<Sent()> send;
  std::uint16_t request;
  std::uint16_t response;
  bool maintenance;
  std::size_t payload;
};

const std::uint8_t kPrintBytes[4] = {1, 2, 3, 4};
const Resolution kResolution{0};

zrbidi_circulation_schedule_tag OneCirculation() {
  zrbidi_circulation_schedule_tag schedule{};
  schedule.count = 1;
  schedule.entries[0] = {8, 30, 1};
  return schedule;
}

zrbidi_humidify_schedule_tag OneHumidify() {
  zrbidi_humidify_schedule_tag schedule{};
  schedule.count = 1;
  schedule.entries[0] = {1, 8, 0, 17, 0};
  return schedule;
}

const zrbidi_circulation_schedule_tag kCirculation = OneCirculation();
const zrbidi_humidify_schedule_tag kHumidify = OneHumidify();
const zrbidi_humidify_extension_t kExtension = 2;

const Row kRows[] = {
    {"ExecuteMaintenanceMode", [] { return Send(ExecuteMaintenanceMode{}); }, 0x16, 0x30, false, 8},
    {"FetchFirmwareVersion", [] { return Send(FetchFirmwareVersion{}); }, 0x1B, 0x04, true, 8},
    {"FetchFirmwareVersionForPym6", [] { return Send(FetchFirmwareVersionForPym6{}); }, 0x1B, 0x04, true, 8},
    {"UpdateLocalTime", [] { return Send(UpdateLocalTime(1000000000L)); }, 0x80, 0x50, true, 8},
    {"FetchLocalTime", [] { return Send(FetchLocalTime{}); }, 0x81, 0x51, true, 8},
    {"UpdateCirculationSchedule", [] { return Send(UpdateCirculationSchedule(kCirculation)); }, 0x82, 0x52, true, 8},
    {"FetchCirculationSchedule", [] { return Send(FetchCirculationSchedule{}); }, 0x83, 0x53, true, 8},
    {"UpdateHumidifySchedule", [] { return Send(UpdateHumidifySchedule(kHumidify)); }, 0x99, 0x63, true, 16},
    {"FetchHumidifySchedule", [] { return Send(FetchHumidifySchedule{}); }, 0x9A, 0x64, true, 8},
    {"UpdateHumidifyExtension", [] { return Send(UpdateHumidifyExtension(kExtension)); }, 0x9B, 0x65, true, 8},
    {"FetchHumidifyExtension", [] { return Send(FetchHumidifyExtension{}); }, 0x9C, 0x66, true, 8},
    {"UpdateIpAddressConfiguration", [] { return Send(UpdateIpAddressConfiguration(1)); }, 0x4C, 0x41, true, 8},
    {"FetchIpAddressConfiguration", [] { return Send(FetchIpAddressConfiguration{}); }, 0x4D, 0x42, true, 8},
    {"UpdateIpv4Address", [] { return Send(UpdateIpv4Address(zrbidi_ipv4_address_set_tag{})); }, 0x41, 0x2D, true, 12},
    {"UpdateHostName", [] { return Send(UpdateHostName(std::string_view("printer"))); }, 0x4A, 0x3F, true, 32},
    {"FetchHostName", [] { return Send(FetchHostName{}); }, 0x4B, 0x40, true, 8},
    {"UpdatePrintHeadSeialNumber", [] { return Send(UpdatePrintHeadSeialNumber(0, "ABC")); }, 0x88, 0x58, true, 12},
    {"UpdatePrintHeadSeialNumberWithIndex",
     [] { return Send(UpdatePrintHeadSeialNumberWithIndex(PrintHead::White, PrintHeadIndex::Second, "ABC")); }, 0x32,
     0x58, true, 16},
    {"UpdateVRating", [] { return Send(UpdateVRating(1, 5)); }, 0x48, 0x34, true, 8},
    {"UpdateVRatingWithIndex", [] { return Send(UpdateVRatingWithIndex(PrintHead::Color, PrintHeadIndex::First, 5)); },
     0x31, 0x34, true, 16},
    {"UpdateVRatingAdjustment", [] { return Send(UpdateVRatingAdjustment(PrintHead::Color, 1, -1)); }, 0x74, 0x61,
     true, 8},
    {"UpdateFiringAdjustment", [] { return Send(UpdateFiringAdjustment(kResolution, PrintHead::Color)); }, 0x2E, 0x22,
     true, 8},
    {"UpdateFiringAdjustmentWithIndex",
     [] { return Send(UpdateFiringAdjustmentWithIndex(kResolution, PrintHead::Special, PrintHeadIndex::First)); },
     0x30, 0x22, true, 8},
    {"UpdateWhiteColorAlignment", [] { return Send(UpdateWhiteColorAlignment(kResolution, 1, 2)); }, 0x3F, 0x23, true,
     8},
    {"UpdateWhiteSpecialAlignment", [] { return Send(UpdateWhiteSpecialAlignment(kResolution, 1, 2)); }, 0x3E, 0x23,
     true, 8},
    {"UpdateSameHeadsAlignment", [] { return Send(UpdateSameHeadsAlignment(kResolution, PrintHead::White, 3)); }, 0x9D,
     0x67, true, 8},
    {"ExecuteCarriageSpeedAdjustment", [] { return Send(ExecuteCarriageSpeedAdjustment(true)); }, 0x35, 0x28, true,
     16},
    {"UpdateCarriageRoundTripMisalignmentCorrection",
     [] { return Send(UpdateCarriageRoundTripMisalignmentCorrection(1, 2)); }, 0x6D, 0x3D, true, 8},
    {"UpdateBeltPitchPrintHeadLengthCorrection",
     [] { return Send(UpdateBeltPitchPrintHeadLengthCorrection(1, 2, 3, 4)); }, 0x72, 0x3E, true, 8},
    {"FetchRealtimeStatus", [] { return Send(FetchRealtimeStatus{}); }, 0x87, 0x57, false, 8},
    {"FetchRealtimeStatusEx", [] { return Send(FetchRealtimeStatusEx{}); }, 0x8F, 0x5E, false, 8},
    {"FetchRealtimeStatusPym6", [] { return Send(FetchRealtimeStatusPym6{}); }, 0xA4, 0x6E, false, 8},
    {"FetchRealtimeStatusPym6Sp", [] { return Send(FetchRealtimeStatusPym6Sp{}); }, 0xB8, 0xB8, false, 8},
    {"FetchLiveStatus", [] { return Send(FetchLiveStatus{}); }, 0x98, 0x62, false, 8},
    {"FetchLiveStatusPym6", [] { return Send(FetchLiveStatusPym6{}); }, 0xA5, 0x6F, false, 8},
    {"FetchLiveStatusPym6Sp", [] { return Send(FetchLiveStatusPym6Sp{}); }, 0xB9, 0xB9, false, 8},
    {"PushButton", [] { return Send(PushButton(1)); }, 0xA2, 0x6C, true, 8},
    {"StartPrint", [] { return Send(StartPrint(kPrintBytes, sizeof kPrintBytes)); }, 0x89, 0x59, true, 8},
    {"AdjustPlatenHeight", [] { return Send(AdjustPlatenHeight(1, 0)); }, 0xA0, 0x6A, true, 16},
    {"DrivePlatenUnit", [] { return Send(DrivePlatenUnit(1)); }, 0xA1, 0x6B, true, 16},
    {"FetchIdentifiers", [] { return Send(FetchIdentifiers{}); }, 0x6C, 0x3C, true, 8},
};

TEST(CommandJobs, EveryClassIsSentAsItsControlJob) {
  EXPECT_EQ(std::size(kRows), 41u);
  for (const Row& row : kRows) {
    SCOPED_TRACE(row.name);
    const Sent sent = row.send();
    const Pym4RequestJob& job = sent.job;
    EXPECT_EQ(job.start.kind, 0x0C);
    EXPECT_EQ(job.start.type, 0x43);
    EXPECT_EQ(job.start.jobId, 7u);
    EXPECT_EQ(job.end.kind, 0);
    EXPECT_EQ(job.end.jobId, 7u);
    ASSERT_EQ(job.commands.size(), row.maintenance ? 2u : 1u);
    if (row.maintenance) { EXPECT_EQ(job.commands[0].id, 0x16); }
    EXPECT_EQ(job.commands.back().id, row.request);
    EXPECT_EQ(job.commands.back().payload.size(), row.payload);
    EXPECT_EQ(job.RequiredResponseCount(), job.commands.size());
    EXPECT_EQ(sent.responseId, row.response);
  }
}

TEST(CommandJobs, FirmwareVersionRequestStartsWithFive) {
  EXPECT_EQ(Send(FetchFirmwareVersion{}).job.commands.back().payload, (Bytes{5, 0, 0, 0, 0, 0, 0, 0}));
  EXPECT_EQ(Send(FetchFirmwareVersionForPym6{}).job.commands.back().payload, (Bytes{5, 0, 0, 0, 0, 0, 0, 0}));
  EXPECT_EQ(Send(StartPrint(kPrintBytes, sizeof kPrintBytes)).job.commands.back().payload,
            (Bytes{1, 2, 3, 4, 0, 0, 0, 0}));
}

}  // namespace
