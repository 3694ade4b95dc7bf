#pragma once
// The definition of every printer command, in one place; each command class returns
// its entry from GetCommandDefinition().
#include "bidi/commands/command_definition.h"

namespace ZrBidi::commands::catalogue {

constexpr bool kMaintenance = true;
constexpr bool kNoMaintenance = false;

// Adjustments.
inline constexpr CommandDefinition UpdateFiringAdjustment{kMaintenance, 0x2E, 0x22};
inline constexpr CommandDefinition UpdateFiringAdjustmentWithIndex{kMaintenance, 0x30, 0x22};
inline constexpr CommandDefinition UpdateVRating{kMaintenance, 0x48, 0x34};
inline constexpr CommandDefinition UpdateVRatingWithIndex{kMaintenance, 0x31, 0x34};
inline constexpr CommandDefinition UpdateVRatingAdjustment{kMaintenance, 0x74, 0x61};
inline constexpr CommandDefinition UpdatePrintHeadSeialNumber{kMaintenance, 0x88, 0x58};
inline constexpr CommandDefinition UpdatePrintHeadSeialNumberWithIndex{kMaintenance, 0x32, 0x58};
inline constexpr CommandDefinition UpdateWhiteColorAlignment{kMaintenance, 0x3F, 0x23};
inline constexpr CommandDefinition UpdateWhiteSpecialAlignment{kMaintenance, 0x3E, 0x23};
inline constexpr CommandDefinition UpdateSameHeadsAlignment{kMaintenance, 0x9D, 0x67};
inline constexpr CommandDefinition ExecuteCarriageSpeedAdjustment{kMaintenance, 0x35, 0x28};
inline constexpr CommandDefinition UpdateCarriageRoundTripMisalignmentCorrection{kMaintenance, 0x6D, 0x3D};
inline constexpr CommandDefinition UpdateBeltPitchPrintHeadLengthCorrection{kMaintenance, 0x72, 0x3E};
inline constexpr CommandDefinition PushButton{kMaintenance, 0xA2, 0x6C};

// Schedules.
inline constexpr CommandDefinition UpdateCirculationSchedule{kMaintenance, 0x82, 0x52};
inline constexpr CommandDefinition FetchCirculationSchedule{kMaintenance, 0x83, 0x53};
inline constexpr CommandDefinition UpdateHumidifySchedule{kMaintenance, 0x99, 0x63};
inline constexpr CommandDefinition FetchHumidifySchedule{kMaintenance, 0x9A, 0x64};
inline constexpr CommandDefinition UpdateHumidifyExtension{kMaintenance, 0x9B, 0x65};
inline constexpr CommandDefinition FetchHumidifyExtension{kMaintenance, 0x9C, 0x66};

// Network settings.
inline constexpr CommandDefinition UpdateIpAddressConfiguration{kMaintenance, 0x4C, 0x41};
inline constexpr CommandDefinition FetchIpAddressConfiguration{kMaintenance, 0x4D, 0x42};
inline constexpr CommandDefinition UpdateIpv4Address{kMaintenance, 0x41, 0x2D};
inline constexpr CommandDefinition UpdateHostName{kMaintenance, 0x4A, 0x3F};
inline constexpr CommandDefinition FetchHostName{kMaintenance, 0x4B, 0x40};

// Identification, firmware and printing.
inline constexpr CommandDefinition FetchIdentifiers{kMaintenance, 0x6C, 0x3C};
inline constexpr CommandDefinition FetchFirmwareVersion{kMaintenance, 0x1B, 0x04};
inline constexpr CommandDefinition FetchFirmwareVersionForPym6{kMaintenance, 0x1B, 0x04};
inline constexpr CommandDefinition ExecuteMaintenanceMode{kNoMaintenance, 0x16, 0x30};
inline constexpr CommandDefinition StartPrint{kMaintenance, 0x89, 0x59};
// Job form: one firmware-image command per image, answered by 0x30.
inline constexpr CommandDefinition UpdateFirmwarePymCommand{kMaintenance, 0x1A, 0x30};

// Status fetches.
inline constexpr CommandDefinition FetchRealtimeStatus{kNoMaintenance, 0x87, 0x57};
inline constexpr CommandDefinition FetchRealtimeStatusEx{kNoMaintenance, 0x8F, 0x5E};
inline constexpr CommandDefinition FetchRealtimeStatusPym6{kNoMaintenance, 0xA4, 0x6E};
inline constexpr CommandDefinition FetchRealtimeStatusPym6Sp{kNoMaintenance, 0xB8, 0xB8};
inline constexpr CommandDefinition FetchLiveStatus{kNoMaintenance, 0x98, 0x62};
inline constexpr CommandDefinition FetchLiveStatusPym6{kNoMaintenance, 0xA5, 0x6F};
inline constexpr CommandDefinition FetchLiveStatusPym6Sp{kNoMaintenance, 0xB9, 0xB9};

// Job forms of the status and polyester operations. FetchStatus sends the identifier
// request and then the realtime-status request in one maintenance-mode job.
inline constexpr CommandDefinition FetchStatusIdentifiers{kMaintenance, 0x6C, 0x3C};
inline constexpr CommandDefinition FetchStatusRealtime{kMaintenance, 0x87, 0x57};
inline constexpr CommandDefinition FetchInkCartridgeStatus{kNoMaintenance, 0x8E, 0x5D};
inline constexpr CommandDefinition UpdatePolyesterPrintingExpirationTime{kMaintenance, 0x91, 0x5F};
inline constexpr CommandDefinition FetchPolyesterPrintingExpirationTime{kMaintenance, 0x92, 0x60};

// Platen, EEPROM and printer clock.
inline constexpr CommandDefinition AdjustPlatenHeight{kMaintenance, 0xA0, 0x6A};
inline constexpr CommandDefinition DrivePlatenUnit{kMaintenance, 0xA1, 0x6B};
inline constexpr CommandDefinition UpdateLocalTime{kMaintenance, 0x80, 0x50};
inline constexpr CommandDefinition FetchLocalTime{kMaintenance, 0x81, 0x51};
inline constexpr CommandDefinition ListEepromBlocks{kNoMaintenance, 0x55, 0x26};

}  // namespace ZrBidi::commands::catalogue
