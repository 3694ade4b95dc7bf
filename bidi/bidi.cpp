#include "bidi/bidi.h"

#include "bidi/bidi_exchange.h"
#include "bidi/commands/fetch_status.h"
#include "bidi/commands/firmware_versions.h"
#include "bidi/commands/identifiers.h"
#include "bidi/commands/ink_cartridge_job.h"
#include "bidi/commands/maintenance_mode.h"
#include "bidi/commands/platen.h"
#include "bidi/commands/polyester_expiration.h"
#include "bidi/commands/push_button.h"
#include "bidi/commands/start_print.h"
#include "bidi/commands/status_queries.h"
#include "bidi/communications/connector_factory.h"
#include "bidi/device_info.h"
#include "bidi/json_text.h"
#include "bidi/status/realtime_status.h"
#include "bidi/status/realtime_status_pym6.h"

namespace ZrBidi {

using namespace exchange;

namespace {

// The whole status payload, first byte (the result) included, once the printer accepted.
template <typename StatusCommand>
Bytes FetchStatusPayload(const Printer& printer, std::uint32_t jobId) {
  commands::StatusFetchResponse response = SendCommand(printer, jobId, StatusCommand{});
  ThrowUnlessAccepted(response.result);
  return std::move(response.payload);
}

template <typename Record>
std::string StatusJson(const Bytes& payload) {
  bool complete = false;
  const Record record = Record::From(ByteRef(payload), complete);
  Error::VerifyResponse(complete);
  return JsonText(record);
}

// Job-form commands whose response carries a result code and a payload record.
template <typename JobCommand>
auto FetchJobPayload(const Printer& printer, std::uint32_t jobId, const JobCommand& command) {
  const std::vector<Pym4Job> replies =
      RequestJob(printer, jobId, [&](std::uint32_t id) { return command.CreateJob(id); });
  auto response = command.ParseResponse(SequenceRef<Pym4Job>(replies));
  ThrowUnlessAccepted(response.resultCode);
  return std::move(response.payload);
}

commands::Identifiers FetchIdentifierRecord(const Printer& printer, std::uint32_t jobId) {
  return FetchPayload(printer, jobId, commands::FetchIdentifiers{});
}

}  // namespace

void Bidi::ExecuteMaintenanceMode() { ExecuteCommand(printer_, NextJobId(), commands::ExecuteMaintenanceMode{}); }

std::string Bidi::GetDeviceInfo() {
  DeviceInfo info;
  if (const auto& name = printer_.PrinterName()) {
    const std::string code = communications::GetDriverModelCode(*name);
    if (code == "PYM4xx")
      info.driver = ModelCode::Pym4;
    else if (code == "PYMpro")
      info.driver = ModelCode::PymPro;
  }
  return JsonText(info);
}

std::string Bidi::FetchFirmwareVersion() {
  return JsonText(FetchPayload(printer_, NextJobId(), commands::FetchFirmwareVersion{}));
}

std::string Bidi::FetchFirmwareVersionForPym6() {
  return JsonText(FetchPayload(printer_, NextJobId(), commands::FetchFirmwareVersionForPym6{}));
}

std::string Bidi::FetchIdentifiers() { return JsonText(FetchIdentifierRecord(printer_, NextJobId())); }

std::string Bidi::FetchSerialNumber() { return FetchIdentifierRecord(printer_, NextJobId()).serialNumber; }

std::string Bidi::FetchStatus() { return JsonText(FetchJobPayload(printer_, NextJobId(), commands::FetchStatus{})); }

std::string Bidi::FetchRealtimeStatus() {
  return StatusJson<RealtimeStatus>(FetchStatusPayload<commands::FetchRealtimeStatus>(printer_, NextJobId()));
}

std::string Bidi::FetchRealtimeStatusEx() {
  return StatusJson<RealtimeStatusEx>(FetchStatusPayload<commands::FetchRealtimeStatusEx>(printer_, NextJobId()));
}

std::string Bidi::FetchRealtimeStatusPym6() {
  return StatusJson<RealtimeStatusPym6>(
      FetchStatusPayload<commands::FetchRealtimeStatusPym6>(printer_, NextJobId()));
}

std::string Bidi::FetchRealtimeStatusPym6Sp() {
  return StatusJson<RealtimeStatusPym6>(
      FetchStatusPayload<commands::FetchRealtimeStatusPym6Sp>(printer_, NextJobId()));
}

std::string Bidi::FetchLiveStatus() {
  return StatusJson<LiveStatus>(FetchStatusPayload<commands::FetchLiveStatus>(printer_, NextJobId()));
}

std::string Bidi::FetchLiveStatusPym6() {
  return StatusJson<LiveStatusPym6>(FetchStatusPayload<commands::FetchLiveStatusPym6>(printer_, NextJobId()));
}

std::string Bidi::FetchLiveStatusPym6Sp() {
  return StatusJson<LiveStatusPym6>(FetchStatusPayload<commands::FetchLiveStatusPym6Sp>(printer_, NextJobId()));
}

Bytes Bidi::FetchRealtimeStatusRaw() {
  return FetchStatusPayload<commands::FetchRealtimeStatus>(printer_, NextJobId());
}

Bytes Bidi::FetchRealtimeStatusExRaw() {
  return FetchStatusPayload<commands::FetchRealtimeStatusEx>(printer_, NextJobId());
}

Bytes Bidi::FetchRealtimeStatusPym6Raw() {
  return FetchStatusPayload<commands::FetchRealtimeStatusPym6>(printer_, NextJobId());
}

Bytes Bidi::FetchRealtimeStatusPym6SpRaw() {
  return FetchStatusPayload<commands::FetchRealtimeStatusPym6Sp>(printer_, NextJobId());
}

std::string Bidi::FetchInkCartridgeStatus() {
  return JsonText(FetchJobPayload(printer_, NextJobId(), commands::FetchInkCartridgeStatus{}));
}

void Bidi::EmulatePressingPushButton(zrbidi_push_button_t button) {
  ExecuteCommand(printer_, NextJobId(), commands::PushButton(button));
}

std::uint32_t Bidi::StartPrint(const std::uint8_t* data, std::size_t length) {
  return FetchPayload(printer_, NextJobId(), commands::StartPrint(data, length));
}

void Bidi::AdjustPlatenHeight(zrbidi_platen_height_t height, zrbidi_platen_height_timing_t timing) {
  ExecuteCommand(printer_, NextJobId(), commands::AdjustPlatenHeight(height, timing));
}

void Bidi::DrivePlatenUnit(zrbidi_platen_unit_operation_t operation) {
  ExecuteCommand(printer_, NextJobId(), commands::DrivePlatenUnit(operation));
}

void Bidi::UpdatePolyesterPrintingExpirationTime(const TimePoint& expirationTime, const TimePoint& printerTime) {
  const commands::UpdatePolyesterPrintingExpirationTime command;
  const std::vector<Pym4Job> replies = RequestJob(
      printer_, NextJobId(), [&](std::uint32_t id) { return command.CreateJob(id, expirationTime, printerTime); });
  ThrowUnlessAccepted(command.ParseResponse(SequenceRef<Pym4Job>(replies)));
}

std::string Bidi::FetchPolyesterPrintingExpirationTime() {
  return JsonText(FetchJobPayload(printer_, NextJobId(), commands::FetchPolyesterPrintingExpirationTime{}));
}

}  // namespace ZrBidi
