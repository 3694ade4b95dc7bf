#pragma once
// Printer communication in layers, each using only those below it:
//   communications/  connectors: USB, TCP and SNMP transports that move bytes (connector.h)
//   pym_job_client   one exchange: a request job out, its reply jobs in (pym_job_client.h)
//   commands/        one command each: its request payload and the parse of its reply
//   status/          the status records the replies decode into (realtime_status.h)
//   control/         the network control port's own frames and queries
//   facade           Bidi, below: one printer operation per call (this header, network_control.h)
//   C interface      zrbidi.h, zrbidictrl: handles and error records at the library's edge
//                    (c_boundary.h catches every exception there)
// The byte views, dates and texts of bidi/ itself (sequence_ref.h, date_time.h,
// text_format.h) serve every layer.
//
// The printer operations of the print port: each call is one control job over a fresh
// connection, released before the call returns. Failures are thrown as Error.
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "bidi/commands/eeprom_blocks.h"
#include "bidi/commands/fetch_log.h"
#include "bidi/commands/print_head.h"
#include "bidi/job_id.h"
#include "bidi/printer.h"
#include "bidi/pym4_job.h"
#include "bidi/zrbidi_types.h"

namespace ZrBidi {

using commands::LogSink;
using TimePoint = std::chrono::system_clock::time_point;

struct LoadedEepromBlock {
  std::uint32_t blockId = 0;
  std::uint32_t secondWord = 0;
  Bytes data;
};

class Bidi {
 public:
  explicit Bidi(const Printer& printer, SteadyClockReading clock = &std::chrono::steady_clock::now)
      : printer_(printer), clock_(clock) {}

  // Identity, versions and maintenance mode.
  void ExecuteMaintenanceMode();
  std::string GetDeviceInfo();
  std::string FetchFirmwareVersion();
  std::string FetchFirmwareVersionForPym6();
  std::string FetchIdentifiers();
  std::string FetchSerialNumber();

  // Status.
  std::string FetchStatus();
  std::string FetchRealtimeStatus();
  std::string FetchRealtimeStatusEx();
  std::string FetchRealtimeStatusPym6();
  std::string FetchRealtimeStatusPym6Sp();
  std::string FetchLiveStatus();
  std::string FetchLiveStatusPym6();
  std::string FetchLiveStatusPym6Sp();
  Bytes FetchRealtimeStatusRaw();
  Bytes FetchRealtimeStatusExRaw();
  Bytes FetchRealtimeStatusPym6Raw();
  Bytes FetchRealtimeStatusPym6SpRaw();
  std::string FetchInkCartridgeStatus();

  // Printer actions, platen and polyester.
  void EmulatePressingPushButton(zrbidi_push_button_t button);
  std::uint32_t StartPrint(const std::uint8_t* data, std::size_t length);
  void AdjustPlatenHeight(zrbidi_platen_height_t height, zrbidi_platen_height_timing_t timing);
  void DrivePlatenUnit(zrbidi_platen_unit_operation_t operation);
  void UpdatePolyesterPrintingExpirationTime(const TimePoint& expirationTime, const TimePoint& printerTime);
  std::string FetchPolyesterPrintingExpirationTime();

  // Adjustments.
  void UpdatePrintHeadSeialNumber(zrbidi_print_head_t head, std::string_view serial);
  void UpdatePrintHeadSeialNumberWithIndex(commands::PrintHead head, commands::PrintHeadIndex index,
                                           std::string_view serial);
  void UpdateVRating(zrbidi_print_head_t head, std::uint32_t rating);
  void UpdateVRatingWithIndex(commands::PrintHead head, commands::PrintHeadIndex index, std::uint32_t rating);
  void UpdateVRatingAdjustment(commands::PrintHead head, std::int8_t a, std::int8_t b);
  void ResetVRatingAdjustment(commands::PrintHead head);
  void UpdateColorFiringAdjustment(commands::Resolution r, std::int8_t a, std::int8_t b, std::int8_t c,
                                   std::int8_t d);
  void UpdateColorFiringAdjustmentWithIndex(commands::Resolution r, commands::PrintHeadIndex i, std::int8_t a,
                                            std::int8_t b, std::int8_t c, std::int8_t d);
  void ResetColorFiringAdjustment(commands::Resolution r);
  void ResetColorFiringAdjustmentWithIndex(commands::Resolution r, commands::PrintHeadIndex i);
  void UpdateWhiteFiringAdjustment(commands::Resolution r, std::int8_t a, std::int8_t b, std::int8_t c,
                                   std::int8_t d);
  void UpdateWhiteFiringAdjustmentWithIndex(commands::Resolution r, commands::PrintHeadIndex i, std::int8_t a,
                                            std::int8_t b, std::int8_t c, std::int8_t d);
  void ResetWhiteFiringAdjustment(commands::Resolution r);
  void ResetWhiteFiringAdjustmentWithIndex(commands::Resolution r, commands::PrintHeadIndex i);
  void UpdateSpecialFiringAdjustmentWithIndex(commands::Resolution r, commands::PrintHeadIndex i, std::int8_t a,
                                              std::int8_t b, std::int8_t c, std::int8_t d);
  void ResetSpecialFiringAdjustmentWithIndex(commands::Resolution r, commands::PrintHeadIndex i);
  void UpdateWhiteColorAlignment(commands::Resolution r, std::int8_t a, std::int8_t b);
  void ResetWhiteColorAlignment(commands::Resolution r);
  void UpdateWhiteSpecialAlignment(commands::Resolution r, std::int8_t a, std::int8_t b);
  void ResetWhiteSpecialAlignment(commands::Resolution r);
  void UpdateColorHeadsAlignment(commands::Resolution r, std::int8_t x);
  void UpdateWhiteHeadsAlignment(commands::Resolution r, std::int8_t x);
  void UpdateSpecialHeadsAlignment(commands::Resolution r, std::int8_t x);
  void ResetColorHeadsAlignment(commands::Resolution r);
  void ResetWhiteHeadsAlignment(commands::Resolution r);
  void ResetSpecialHeadsAlignment(commands::Resolution r);
  void ExecuteCarriageSpeedAdjustment(bool flag);
  void UpdateCarriageRoundTripMisalignmentCorrection(std::int8_t a, std::int8_t b);
  void ResetCarriageRoundTripMisalignmentCorrection();
  void UpdateBeltPitchPrintHeadLengthCorrection(std::int8_t a, std::int8_t b, std::int8_t c, std::int8_t d);

  // Settings, clock and schedules.
  void UpdateIpAddressConfiguration(zrbidi_ip_address_configuration_t mode);
  zrbidi_ip_address_configuration_t FetchIpAddressConfiguration();
  void UpdateIpv4Address(zrbidi_ipv4_address_set_tag addresses);
  void UpdateHostName(std::string_view name);
  std::string FetchHostName();
  void UpdateLocalTime(long time);
  std::string FetchLocalTime();
  void UpdateCirculationSchedule(zrbidi_circulation_schedule_tag& schedule);
  std::string FetchCirculationSchedule();
  void UpdateHumidifySchedule(zrbidi_humidify_schedule_tag& schedule);
  std::string FetchHumidifySchedule();
  void UpdateHumidifyExtension(zrbidi_humidify_extension_t& extension);
  zrbidi_humidify_extension_t FetchHumidifyExtension();

  // Logs, firmware and EEPROM.
  void FetchLog(const LogSink& sink);
  std::string FetchPartsLog(const TimePoint& since, std::uint32_t value, const LogSink& sink);
  std::string FetchPartsLogPym6(const TimePoint& since, std::uint32_t value, const LogSink& sink);
  void UpdateFirmware(const zrbidi_firmware_tag* entries, std::size_t count);
  std::vector<EepromBlockInfo> ListEepromBlocks();
  LoadedEepromBlock LoadEepromBlockData(std::uint32_t blockId);
  void StoreEepromBlockData(const EepromBlockData& block);

 private:
  std::string FetchPartsLogGeneric(std::uint32_t responseId, const TimePoint& since, std::uint32_t value,
                                   const LogSink& sink);
  std::uint32_t NextJobId() const { return JobIdFromSteadyTime(clock_()); }

  const Printer& printer_;
  SteadyClockReading clock_;
};

}  // namespace ZrBidi
